#pragma once

#include "core/room_controller.h"
#include "ui/button.h"

// The room that asks the player to rate the game.
namespace tobrik {

void SkipRateUs();
/// Marks the game as rated and opens its page in the store.
void ConfirmRateUs();

/// Sets the question and its two answers on the stage.
class RateUsRoomControler : public RoomController {
public:
    /// Every way out. It counts as a skip unless the game has been rated.
    void onBack() override;

private:
    void onCreate() override;
};

/// The question.
class RateUsCloud : public Instance {
    void onCreate() override;
    void onDraw(Canvas& canvas) override;

    std::string text;
};

/// An answer with its caption.
class BtnRateUs : public ButtonSingleImage {
protected:
    BtnRateUs(const Sprite& picture, std::string_view textKey);

    virtual Vec2 captionCentre() const { return position(); }

private:
    void onDraw(Canvas& canvas) override;

    std::string buttonText;
};

class BtnRateUsConfirm : public BtnRateUs {
public:
    BtnRateUsConfirm() : BtnRateUs("spr_BtnRateConfirm", "settings#rateus_confirm") {}
    void onClick() override;

private:
    /// Left of the stars.
    Vec2 captionCentre() const override { return {x - sprite().origin().x + 130, y}; }
};

class BtnRateUsCancel : public BtnRateUs {
public:
    BtnRateUsCancel() : BtnRateUs("spr_BtnRateCancel", "settings#rateus_cancel") {}
    void onClick() override;
};

} // namespace tobrik
