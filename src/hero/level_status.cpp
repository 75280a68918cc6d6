/*
 * Lays out the character screen around the level bar and draws the bar. `onCreate` fixes the bar's
 * place, then reads the progress, whose `barHeight` is needed to place the drawer and fit the
 * hero; the countdown comes last because it hangs from the hero's final position and size. The
 * texts and the bar's width are worked out once there, and drawing only shows them.
 */
#include "hero/level_status.h"

#include "core/draw_text.h"
#include "core/game_data.h"
#include "core/gating.h"
#include "core/texts.h"
#include "core/user_data.h"
#include "hero/character_buttons.h"
#include "hero/player.h"
#include "hero/stats_panel.h"
#include "home/home.h"

#include <fmt/core.h>

namespace tobrik {

namespace {
enum BarFrame { BarBack, BarGloss };

// Depths from the bar's: the drawer passes over the hero and the buttons, but under the bar.
constexpr double BarBeforeHero = 10;
constexpr double HeroBehind = 15;
constexpr double ButtonsBehind = 12;
constexpr double ArrowBehind = 10;
constexpr double DrawerBehind = 9;

/// The countdowns float this far over his head, clear of his face.
constexpr double CountdownLift = 64;
/// Between the hero's head and the bar, and between his feet and the settings button, in the button's heights.
constexpr double HeroRoom = 1.5;
constexpr double HeroFeet = 1.1;
} // namespace

void LevelStatus::onCreate() {
    setSprite("spr_LevelStatus");
    Player* hero = first<Player>();
    // The bar's depth is taken from the hero before he is himself moved back: if he starts at 0,
    // the bar gets -10 and he ends at 5.
    depth = (hero ? hero->depth : 0) - BarBeforeHero;
    x = viewWidth() / 2;
    ButtonSingleImage::onCreate();
    ResolutionPosFix(*this, HAlign::Centre, VAlign::Top, true);
    readProgress();

    BtnSettings* settings = first<BtnSettings>();
    if (hero)
        hero->depth = depth + HeroBehind;
    for (CharacterButton& button : all<CharacterButton>())
        button.depth = depth + ButtonsBehind;

    // When this is blocked, neither drawer nor arrow is made, and `onClick` finds the handle
    // empty.
    if (!CheckIfBlocked(Block::P_STATS))
        placeDrawer(settings ? settings->depth : depth + DrawerBehind);
    if (hero && settings)
        fitHero(*settings);
    if (hero) {
        Instance& countdown = CreateTimeDisplay({hero->x, hero->y - hero->height() - CountdownLift});
        countdown.depth = hero->depth - 1;
        UpdateTimeDisplay();
    }
}

// The text counts in running totals, the bar within the level. With `expPointCur` 100,
// `experience` 50, `expPointNeeded` 200 and `expPointNext` 300 it reads 150/300 while a quarter of
// the bar is filled.
void LevelStatus::readProgress() {
    const Sprite fill = "spr_LevelStatusFill";
    barPosX = x - fill.width() / 2;
    barHeight = fill.height();

    int target = userData->expPointNext;
    const int current = userData->expPointCur + userData->experience;
    if (userData->level >= gameData->lvlCap) {
        target = current;
        barWidth = fill.width();
    } else if (userData->experience > 0) {
        barWidth = std::min(1.0, static_cast<double>(userData->experience) / userData->expPointNeeded) * fill.width();
    }
    txtLevel = GetText("stats#bar_level") + " " + std::to_string(userData->level);
    txtExperience = fmt::format("{}/{} {}", current, target, GetText("stats#bar_exp"));
}

void LevelStatus::placeDrawer(double settingsDepth) {
    StatsPanel& panel = create<StatsPanel>({x, y + barHeight / 2});
    panel.depthOn = depth + DrawerBehind;
    // While shut, the drawer lies just behind the settings button.
    panel.depthOff = settingsDepth + 1;
    panel.depth = panel.depthOff;
    drawer = &panel;
    create<LevelStatusArrow>({x, y + barHeight}).depth = depth + ArrowBehind;
}

void LevelStatus::fitHero(const Instance& settings) {
    Player& hero = *first<Player>();
    // With the settings button at 1000 and 100 high, and the bar ending at 80, there is room for
    // 770. His feet go to 890, so his head comes to 120.
    const double space = settings.y - HeroRoom * settings.height() - y - barHeight;
    if (hero.height() <= space || hero.sprite().height() <= 0)
        return;
    const double rise = hero.y - (settings.y - HeroFeet * settings.height());
    hero.y -= rise;
    hero.scale = uniform(space / hero.sprite().height());
    // The backdrop moves by the same amount, so that he keeps his place in it.
    engine::backdrop().offset.y -= rise;
}

void LevelStatus::onClick() {
    if (drawer)
        drawer->onClick();
}

void LevelStatus::onDraw(Canvas& canvas) {
    const Sprite fill = "spr_LevelStatusFill";
    canvas.draw(sprite(), position(), {.frame = BarBack});
    // The fill is cut to `barWidth`, not squeezed, and the gloss goes over it.
    canvas.drawPart(fill, {0, 0, barWidth, barHeight}, {barPosX, y});
    canvas.draw(sprite(), position(), {.frame = BarGloss});
    canvas.alignCentre();
    draw_text_outline(canvas, {x, y - barHeight / 2}, txtLevel, Black, White, 40);
    draw_text_outline(canvas, {x, y + barHeight / 2}, txtExperience, Black, White, 24);
}

void LevelStatusArrow::onCreate() {
    setSprite("spr_LevelStatusArrow");
    ButtonSingleImage::onCreate();
}

void LevelStatusArrow::onClick() {
    if (StatsPanel* drawer = first<StatsPanel>())
        drawer->onClick();
}

} // namespace tobrik
