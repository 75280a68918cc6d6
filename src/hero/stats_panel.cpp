/*
 * Slides a drawer down and up in timed steps and draws the hero's needs on it. A click turns the
 * sign of statsPaneDelta and arms the Slide timer; each tick then moves statsPanePos by that step
 * and arms the next, until 0 or statsPaneHeight is reached. The clipped view, the dimming and the
 * places of the tiles all follow from statsPanePos. onCreate has to come first, since it measures
 * the sprite, sets the speed and loads the texts.
 */
#include "hero/stats_panel.h"

#include "core/draw_text.h"
#include "core/game_data.h"
#include "core/log.h"
#include "core/needs.h"
#include "core/sound.h"
#include "core/texts.h"
#include "core/user_data.h"
#include "core/values.h"
#include "hero/hero.h"
#include "services/services.h"

#include <fmt/core.h>

namespace tobrik {

namespace {

constexpr double DimAlpha = 0.3;
/// The drawer's view begins this far below its anchor, under the bar.
constexpr double viewShiftY = 20;
constexpr double FirstTileY = 48;
constexpr double TileSpacing = 1.1;
/// The lowest share of a bar that is drawn, so that an empty need still shows its colour.
constexpr double LeastFill = 0.03;
constexpr Colour HideOutline = rgb(128, 128, 128);

// Places in a need's tile, from the drawer's left edge and the tile's top.
constexpr Vec2 IconAnchor = {75, 54};
constexpr Vec2 ValueAnchor = {339, 73};
constexpr Vec2 NameAnchor = {138, 26};
constexpr Vec2 DescriptionAnchor = {540, 26};

enum ArrowFrame { ArrowOpen, ArrowHide };
enum ValueFrame { ValueTrough, ValueGloss };

DrawStyle Doubled(int frame = 0) {
    return {.frame = frame, .scale = uniform(StatsPanel::paneGfxScale)};
}

} // namespace

// Both limits are exclusive: with needGreen at 0.6 and a maximum of 100, a value of 60 is still
// yellow and 61 is green.
NeedBarColour NeedBarColourOf(double value, double maximum) {
    if (value > gameData->needGreen * maximum)
        return NeedBarColour::Green;
    if (value > gameData->needYellow * maximum)
        return NeedBarColour::Yellow;
    return NeedBarColour::Red;
}

void CloseStatsDrawer() {
    for (StatsPanel& drawer : all<StatsPanel>()) {
        // onClick turns the sign, so a positive step here makes the drawer close whichever way it
        // was moving. One that is already shut stays shut, since slide() clamps it at 0.
        drawer.statsPaneDelta = std::abs(drawer.statsPaneDelta);
        drawer.onClick();
    }
}

bool IsStatsDrawerOpen() {
    return first<StatsPanel>([](const StatsPanel& drawer) { return drawer.isOpen(); }) != nullptr;
}

void StatsPanel::onCreate() {
    setSprite("spr_StatsPanel");
    ButtonSingleImage::onCreate();
    scale = uniform(paneGfxScale);
    statsPaneWidth = width();
    statsPaneHeight = height();
    // A drawer 800 high that opens in 20 frames moves 40 a step.
    const double frames = seconds(gameData->statsPanelExpandTime);
    // No time at all is a single step.
    statsPaneSpeed = frames >= 1 ? statsPaneHeight / frames : statsPaneHeight;
    // Negative while shut, so that the first click turns it into an opening step.
    statsPaneDelta = -statsPaneSpeed;
    // The drawer's top relative to y: minus its whole height when shut, 0 when fully open.
    panelPosY = statsPanePos - statsPaneHeight;
    txtHide = GetText("stats#panel_hide");
    for (const Need need : AllNeeds) {
        const std::string key = "stats#n" + std::to_string(indexOf(need));
        elTxt[need] = {GetText(key + "_name"), "'" + GetText(key + "_desc") + "'"};
    }
}

void StatsPanel::onClick() {
    PlaySound(ClickSound);
    statsPaneDelta = -statsPaneDelta;
    arm(Slide, 1);
}

void StatsPanel::onTimer(int slot) {
    if (slot == Slide)
        slide();
    else
        ButtonSingleImage::onTimer(slot);
}

void StatsPanel::onPress() {
    // Shut, it is all under the bar: a tap on the hero or the room beneath must not pull it out.
    if (isOpen() && shownArea().contains(input().pointer()))
        ButtonSingleImage::onPress();
}

Rect StatsPanel::shownArea() const {
    // x is the drawer's middle. At a statsPanePos of 15 the height is held at 0, because the first
    // 20 are still under the bar.
    const Vec2 corner = {x - statsPaneWidth / 2, y + viewShiftY};
    return Rect::at(corner, {statsPaneWidth, std::max(0.0, statsPanePos - viewShiftY)});
}

void StatsPanel::slide() {
    statsPanePos += statsPaneDelta;
    const bool opening = statsPaneDelta > 0;
    if (opening)
        depth = depthOn;

    // The depth falls back only here, so a closing drawer keeps depthOn all the way up.
    if (!opening && statsPanePos <= 0) {
        statsPanePos = 0;
        statsPane = false;
        depth = depthOff;
    } else if (opening && statsPanePos >= statsPaneHeight) {
        // Reached once for each full opening; a drawer turned back halfway reports nothing.
        SendAnalytics("ui", "room", "open_stats");
        statsPanePos = statsPaneHeight;
        statsPane = true;
    } else {
        arm(Slide, 1);
    }
    panelPosY = statsPanePos - statsPaneHeight;
    showClip();
}

void StatsPanel::showClip() {
    engine::View& clip = engine::view(clipView);
    if (statsPanePos <= 0) {
        clip.visible = false;
        return;
    }
    clip.clipTo(shownArea());
}

Vec2 StatsPanel::anchor(Vec2 point) const {
    // Tiles are drawn from x, but the places count from the left edge, so the doubled origin comes
    // off. With an origin 280 across, the icon lands at 75 - 560 = -485 from x.
    return point - sprite().origin() * paneGfxScale;
}

void StatsPanel::onDraw(Canvas& canvas) {
    if (statsPanePos <= 0)
        return;
    canvas.colour = Black;
    // The dimming grows with the drawer: 0.15 halfway, 0.3 when fully open.
    canvas.alpha = DimAlpha * statsPanePos / statsPaneHeight;
    canvas.fillRect(viewRect());
    canvas.resetPen();
    if (canvas.view() != clipView)
        return;

    // The source is in unscaled pixels: at a statsPanePos of 200 the sprite's lowest 100 rows are
    // drawn doubled, filling 200 below y.
    const Rect lowest = {0, sprite().height() - statsPanePos / paneGfxScale, sprite().width(), sprite().height()};
    canvas.drawPart(sprite(), lowest, {x - statsPaneWidth / 2, y}, Doubled());

    const Sprite arrow = "spr_LevelStatusArrow";
    const double bottom = y + panelPosY + statsPaneHeight;
    canvas.draw(arrow, {x, bottom - 2.5 * arrow.height()}, {.frame = ArrowHide});
    canvas.alignCentre();
    draw_text_outline(canvas, {x, bottom - arrow.height()}, txtHide, HideOutline, White, 32);

    const Sprite tile = "spr_StatsTile";
    for (const Need need : AllNeeds)
        drawNeed(canvas, need, y + panelPosY + FirstTileY + tile.height() * paneGfxScale * TileSpacing * indexOf(need));
}

void StatsPanel::drawNeed(Canvas& canvas, Need need, double tileY) const {
    const Vec2 tile = {x, tileY};
    canvas.draw("spr_StatsTile", tile, Doubled());
    canvas.draw("spr_StatsNeedIcon", tile + anchor(IconAnchor), Doubled(indexOf(need)));

    // Rounded before the division, so that the bar, its colour and the printed number agree.
    const double value = std::round(GetNeed(need));
    const double maximum = std::round(userData->needsMax[need]);
    // A maximum of 0 can only come from the configuration; such a need shows as empty.
    const double ratio = maximum > 0 ? std::max(LeastFill, value / maximum) : LeastFill;
    const Sprite fill = "spr_StatsValueFill";
    const Vec2 valueCentre = tile + anchor(ValueAnchor);
    const Vec2 fillCorner = valueCentre - fill.size() * paneGfxScale / 2;
    canvas.draw("spr_StatsValue", valueCentre, Doubled(ValueTrough));
    // The fill is cut on the right, not squeezed: 50 of 200 draws its left quarter. A value above
    // the maximum fills the bar but is still printed in full.
    canvas.drawPart(fill, {0, 0, fill.width() * std::min(ratio, 1.0), fill.height()}, fillCorner,
                    Doubled(indexOf(NeedBarColourOf(value, maximum))));
    canvas.draw("spr_StatsValue", valueCentre, Doubled(ValueGloss));

    const auto& [name, description] = elTxt[need];
    canvas.alignCentre();
    draw_text_outline(canvas, valueCentre, fmt::format("{}/{}", roundToInt(value), roundToInt(maximum)), Black, White,
                      24);
    canvas.align(HAlign::Right, VAlign::Middle);
    draw_text_outline(canvas, tile + anchor(DescriptionAnchor), description, Black, White, 16);
    canvas.align(HAlign::Left, VAlign::Middle);
    draw_text_outline(canvas, tile + anchor(NameAnchor), name, Black, White, 24);

    if (isDebugMode) {
        canvas.colour = engine::Red;
        canvas.alpha = 1;
        for (const Vec2 point : {IconAnchor, ValueAnchor, NameAnchor, DescriptionAnchor})
            canvas.strokeRect(Rect::around(tile + anchor(point), {10, 10}));
    }
}

} // namespace tobrik
