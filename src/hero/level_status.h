#pragma once

#include "ui/button.h"

namespace tobrik {

class StatsPanel;

/// The bar at the top of the character screen: the hero's level over a bar of the experience gained in it. It is set
/// when the room is entered, and lays out the hero, the stats drawer and the countdowns around itself. A tap on it
/// slides the drawer.
class LevelStatus : public ButtonSingleImage {
public:
    void onClick() override;

    double barWidth = 0;
    std::string txtLevel;
    std::string txtExperience;

private:
    void onCreate() override;
    void onDraw(Canvas& canvas) override;

    void readProgress();
    void placeDrawer(double settingsDepth);
    void fitHero(const Instance& settings);

    Handle<StatsPanel> drawer;
    double barPosX = 0;
    double barHeight = 0;
};

/// The tab under the level bar that pulls the drawer out.
class LevelStatusArrow : public ButtonSingleImage {
public:
    void onClick() override;

private:
    void onCreate() override;
};

} // namespace tobrik
