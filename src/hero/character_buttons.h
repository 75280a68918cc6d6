#pragma once

#include "ui/button.h"

namespace tobrik {

/// A wide button of the character screen's bottom row, with a caption beside its picture. It stands at the foot of the
/// screen, whatever its height.
class CharacterButton : public ButtonSingleImage {
protected:
    void setUp(std::string_view picture, Block block, std::string_view caption, Colour captionColour);
    void onDraw(Canvas& canvas) override;

private:
    std::string text;
    Colour textFront = Black;
};

/// Opens the settings panel.
class BtnSettings : public CharacterButton {
public:
    void onClick() override;

private:
    void onCreate() override;
};

/// Opens the game service's achievements. Only there while the player is signed in to it.
class BtnAchievements : public CharacterButton {
public:
    void onClick() override;

private:
    void onCreate() override;
};

/// Opens the game service's leaderboards. Only there while the player is signed in to it.
class BtnLeaderboards : public CharacterButton {
public:
    void onClick() override;

private:
    void onCreate() override;
};

/// The way back to the room the player came from.
class BtnCharacterBack : public ButtonSingleImage {
public:
    void onClick() override;

private:
    void onCreate() override;
};

/// The daily quests and the daily reward once had buttons here. Both features now open by themselves, so these
/// remove themselves as soon as they are placed.
class BtnDailyQuests : public ButtonSingleImage {
private:
    void onCreate() override { destroy(); }
};

class BtnDailyRewards : public ButtonSingleImage {
private:
    void onCreate() override { destroy(); }
};

} // namespace tobrik
