#pragma once

#include "minigames/player_mini.h"
#include "minigames/toilet/bar/bar_glasses.h"

namespace tobrik {

class BarController;

/// The hero behind the counter. He grabs the beer at its end by the handle, downs it and puts the emptied mug back;
/// handed a juice, or nothing, he pulls a face of disgust and the run is over.
class BarTobrik : public PlayerMini {
public:
    static constexpr std::string_view Idle = "idle_1";
    static constexpr std::string_view Drink = "Tobrik_w_barze_1";
    static constexpr std::string_view Fail = "Tobrik_w_barze_2";

    BarTobrik() : PlayerMini("spr_BarTobrik") {}

    Handle<BarController> ctrl;
    bool drikBeer = false; ///< The mug is in his hand.
    BarItem::Look index_sprite = BarItem::Full;

    /// Starts the drinking, at that speed.
    void drink(double speed);
    /// Pulls the face that ends the run.
    void refuse();
    /// Stands still behind the end panel: no animation and no sound goes on.
    void stop();

private:
    enum Timer { Grab, Emptied, Gulp };

    void onCreate() override;
    void onTimer(int slot) override;
    void onAnimationEnd() override;
    void onDraw(Canvas& canvas) override;

    double drinkSpeed = 1;
};

} // namespace tobrik
