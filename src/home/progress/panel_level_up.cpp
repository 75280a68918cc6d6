/*
 * Shows the panel for a newly reached level. OpenLevelUp reads the rewards of the current level
 * and hands them to the panel, which displays them but pays nothing. panel_index decides between
 * the banner and the face, and also sets the grid colour.
 */
#include "home/progress/panel_level_up.h"

#include "core/draw_text.h"
#include "core/log.h"
#include "core/sound.h"
#include "core/texts.h"
#include "core/user_data.h"
#include "home/drawing.h"
#include "home/items/item_model.h"
#include "ui/ui.h"

namespace tobrik {

namespace {

enum PlateFrame { CoinPlate, ItemPlate };

// Index 0 is the banner's colour; an index above 4 falls back to white.
Colour variantColour(int variant) {
    switch (variant) {
    case 0: return rgb(0, 220, 100);
    case 1:
    case 2:
    case 3: return rgb(0, 190, 200);
    case 4: return rgb(150, 0, 240);
    default: return White;
    }
}

} // namespace

std::string LevelText(int level) {
    return fmt::format("{} {}", GetText("rewardlvl#lvl"), level);
}

void OpenLevelUp() {
    // Lowered before allow_panel is checked, so a level without a panel doesn't leave the flag
    // standing.
    userData->showPanelLevelUp = false;
    const LevelRewards rewards = GetLvlRewards(userData->level);
    if (!rewards.allow_panel)
        return;
    PlaySound("snd_LevelUp");
    create<PanelLevelUp>({}, userData->level, rewards).show();
}

void PanelLevelUp::onCreate() {
    InfoPanel::onCreate();
    name = LevelUpLayout;
    // Keeps the lower edge within 95 percent of the view. With a view of 1000, a height of 600 and
    // an origin at 300, y is at most 650.
    y = std::min(restingY(), 0.95 * viewHeight() - (height() - sprite().origin().y));
    gridColour = variantColour(rewards.panel_index);
    // Loaded once here rather than on each draw; without permission for rewards it stays empty.
    if (rewards.allow_rewards)
        itemIcon = rewards.loadItemIcon();
    addConfirmButton();
}

void PanelLevelUp::drawContent(Canvas& canvas) {
    const bool showsFace = rewards.panel_index > 0;
    const DrawStyle faded = {.alpha = opacity()};
    if (showsFace) {
        canvas.draw("spr_AgeRosette", {x, y - 110}, faded);
        canvas.draw("spr_AgeIcon", {x, y - 110}, WithFrame(faded, indexOf(userData->playerState)));
    } else {
        canvas.draw("spr_LevelUpBanner", {x, top()}, faded);
        draw_text_outline(canvas, {x, y - 150}, LevelText(level), Black, White, 40);
    }
    // The message moves down by 100 under the face, which takes more room than the banner's text.
    draw_text_outline_ext(canvas, {x, showsFace ? y + 100 : y}, GetText(rewards.message), Black, White, 32, 0,
                          0.8 * width() + 32);
    if (rewards.allow_rewards)
        drawRewards(canvas);
}

void PanelLevelUp::drawRewards(Canvas& canvas) const {
    // Two rewards stand a fifth of the width to either side, 100 each way for a width of 500. A
    // single one is centred.
    const double spread = rewards.gold > 0 && itemIcon ? width() / 5 : 0;
    if (rewards.gold > 0) {
        const Vec2 centre = {x - spread, y + 140};
        canvas.draw("spr_RewardPlate", centre, {.frame = CoinPlate, .alpha = opacity()});
        draw_text_outline(canvas, centre, fmt::format("{}#+{}", GetText("mini-end#TagMoney"), rewards.gold), Orange,
                          engine::Yellow, 32);
    }
    // Depends on the picture, not on the item: an item without one is still granted, but isn't
    // shown here.
    if (itemIcon) {
        const Vec2 centre = {x + spread, y + 140};
        canvas.draw("spr_RewardPlate", centre, {.frame = ItemPlate, .alpha = opacity()});
        DrawCentred(canvas, itemIcon, centre, {.scale = uniform(ListIconScale), .alpha = opacity()});
        if (rewards.add_quantity > 0)
            draw_text_outline(canvas, centre, fmt::format("#x{}", rewards.add_quantity), Black, White, 32);
    }
}

} // namespace tobrik
