#pragma once

#include "minigames/game_controller.h"
#include "minigames/run_controls.h"
#include "minigames/toilet/bar/bar_glasses.h"
#include "minigames/toilet/bar/bar_tobrik.h"

namespace tobrik {

/// The bar counter, along which the glasses ride to its left end.
class BarTable : public Instance {
    void onCreate() override { setSprite("spr_BarTable"); }
};

/// The bar's end button. It looks and stands as the framework's does, and ends the run through the bar's own end.
class BtnMiniEndBar : public BtnMiniEnd {
public:
    using BtnMiniEnd::BtnMiniEnd;
    void onClick() override;
};

/// The big button under the counter: a tap drinks the glass at the counter's end.
class BarButtonDrink : public ButtonSingleImage {
    void onCreate() override;
    void onPress() override;
    void onClick() override;
};

/// The bar game. Glasses of beer and of juice ride along the counter towards the hero, ever faster, and a tap on the
/// drink button makes him drink the one that has reached the counter's end. A beer scores; a juice, a tap with no glass
/// there, or a full beer let fall off the end loses. A return from the background lets the run go on.
class BarController : public MiniGameController {
public:
    /// How far past a glass's left edge it tips off the counter's end, and how far its left edge may be inside.
    static constexpr double TippingPoint = 74;
    static constexpr double areaToDrink = 115;

    double speedElements = 0; ///< The glasses' speed, pixels a frame.
    double distance = 0;      ///< Their spacing, in pixels.
    double acceleration = 0;  ///< Added to the speed with every new glass.
    double animationSpeed = 1;
    bool spawnElement = true; ///< The counter runs; not while he drinks.
    bool isPause = false;     ///< Everything is frozen: the run is lost or over.
    bool endGame = false;
    double saveAlarm0 = -1; ///< What was left of the wait for the next glass when the counter stopped.
    double drinkStart = 0;  ///< The drink zone, for the glasses' left edges beyond the tipping point.
    double drinkEnd = 0;
    Handle<BarItem> drinkItem;
    Handle<BarTobrik> tobrikIns;
    Handle<BarButtonDrink> buttonDrink;

    /// Where a glass comes onto the counter: a juice there, a beer further left and higher.
    double elementStartX = 0;
    double elementY = 0;
    static constexpr Vec2 BeerOffset = {-104, -90};
    /// Where the hero puts down an emptied glass.
    static double putDownX() { return viewWidth() / 2 - 144; }

    /// The glass that a tap now would drink: the first, in order of creation, that stands in the zone.
    BarItem* glassAtTheEnd() const;
    /// The tap of the drink button.
    void drinkRequest();
    /// He has put the emptied glass down: the beer counts, and the counter runs again.
    void drinkingDone();
    /// Ends the run: a full beer has fallen, he has made his face, or the end button was tapped.
    void end();

private:
    enum Timer { NextGlass = FirstGameTimer };

    void onCreate() override;
    void onTimer(int slot) override;
    void onStep() override;
    void onStop() override;

    void newGlass();
    void drink(BarItem& glass);
    void startDrinking();
    void lose();
    void freeze();

    Handle<BarTable> barTable;
};

void MiniBar_LoadParams(const IniFile& ini, std::string_view section);
void MiniBar_Pause();

} // namespace tobrik
