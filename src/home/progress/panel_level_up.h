#pragma once

#include "home/progress/level_rewards.h"
#include "ui/info_panel.h"

namespace tobrik {

/// Announces a level: under a banner with its rewards, or with the hero's face when he has reached a new age.
class PanelLevelUp : public InfoPanel {
public:
    PanelLevelUp(int level, LevelRewards rewards) : level(level), rewards(std::move(rewards)) {}

private:
    void onCreate() override;
    void drawContent(Canvas& canvas) override;

    void drawRewards(Canvas& canvas) const;

    int level;
    LevelRewards rewards;
    Sprite itemIcon;
};

} // namespace tobrik
