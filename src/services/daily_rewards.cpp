/*
 * Draws the daily gift panel: the title, the two gifts, a tile for each day of the chain and the
 * time left. onCreate loads the texts and the item's icon once and works out the panel's scale and
 * place, which the draw methods then read. Positions go through at(), which measures down the
 * panel in fifths of its height. Sizes follow fit() or gridScaleY, except for the title.
 */
#include "services/daily_rewards.h"

#include "core/dates.h"
#include "core/draw_text.h"
#include "core/sound.h"
#include "core/texts.h"
#include "core/values.h"
#include "home/items/item_model.h"
#include "ui/btn_grid_close.h"

#include <fmt/core.h>

namespace tobrik {

namespace {

using engine::DarkGrey, engine::Red;

constexpr Colour CoinOrange = rgb(255, 160, 64);
constexpr Colour PastGreen = rgb(0, 128, 0);
constexpr Colour Silver = rgb(192, 192, 192);

constexpr double GlowOffset = 130;
constexpr double GlowTurnMilliseconds = 3000;
constexpr Vec2 AmountOffset = {35, 65};
/// Pixels from the middle, and fifths of the panel's height from its top.
constexpr Vec2 TilePlaces[DailyChainDays] = {{-190, 2.6}, {0, 2.6}, {190, 2.6}, {-110, 3.7}, {110, 3.7}};
constexpr Vec2 CaptionOffset = {0, -90};

enum TileFrame { AnyDay, Today, FutureVeil, PastVeil };

std::string TimeToMidnight() {
    const engine::DateTime now = engine::toDateTime(date_now());
    // At 14:20 this gives 09:40. On the full hour the minutes would be 60, so the cap shows 09:59
    // at 14:00.
    return fmt::format("{:02}:{:02}", 23 - now.hour, std::min(60 - now.minute, 59));
}

Sprite IconOf(const Prize& item) {
    const auto models =
        LoadItemModels(item.type == Prize::Type::BenchItem ? InventoryType::Bench : InventoryType::Fridge);
    // Without models or an icon name the sprite stays empty, while a named picture that isn't on
    // disk is replaced by the blank one.
    const std::string name = models ? models->text(item.tag, "icon") : "";
    if (name.empty())
        return {};
    const engine::Path own = dataPath("icons\\" + name);
    Sprite icon = Sprite::load(engine::fileExists(own) ? own : dataPath("icons\\wardrobe\\gfx_iconBlank.png"));
    icon.setOrigin(icon.size() / 2);
    return icon;
}

} // namespace

void DailyRewards::onCreate() {
    InfoPanel::onCreate();
    txtTitle = GetText("daily_rewards#title");
    // Worked out once, so the time stands still while the panel is open.
    txtTimer = GetText("daily_rewards#timer") + "#" + TimeToMidnight();
    txtShout = GetText("daily_rewards#shout");
    txtDay = GetText("daily_rewards#day");
    itemSpr = IconOf(gift.item);

    const double closeHeight = Sprite(BtnGridClose::Picture).height();
    const double bottomMargin = 1.5 * std::round(0.6 * closeHeight);
    // The scale has to be set before `y`, which uses it to leave the scaled margin below the
    // panel. A close button 100 high gives a margin of 1.5 * 60 = 90 before scaling.
    gridScaleY = viewHeight() / RoomSize.y;
    y = viewHeight() - (bottomMargin + sprite().height() - sprite().origin().y) * gridScaleY;
    create<BtnGridClose>({x + sprite().origin().x, closeHeight});

    PlaySound("snd_DailyGift");
    show();
}

Vec2 DailyRewards::at(double offsetX, double units) const {
    // Zero units is the top edge and 5 the bottom one. Only the downward distance is scaled here;
    // drawTile scales its own sideways offset.
    const double unitH = gridScaleY * sprite().height() / 5;
    return {x + offsetX, top() + units * unitH};
}

int DailyRewards::scaled(int size) const {
    return roundToInt(size * fit());
}

void DailyRewards::drawContent(Canvas& canvas) {
    canvas.draw("spr_daily_title", at(0, 0), {.alpha = opacity()});
    draw_text_outline(canvas, at(0, 0) - Vec2{0, 5}, txtTitle, Black, White, 40);
    drawGift(canvas);
    draw_text_outline(canvas, at(0, 1.65), txtShout, White, Red, scaled(56));
    for (int index = 0; index < DailyChainDays; ++index)
        drawTile(canvas, index);
    draw_text_outline(canvas, at(0, 4.5), txtTimer, DarkGrey, White, scaled(40));
}

void DailyRewards::drawGift(Canvas& canvas) const {
    const auto draw = [&](const Sprite& picture, Vec2 place, double size, double turn = 0) {
        canvas.draw(picture, place, {.scale = uniform(size * gridScaleY), .angle = turn, .alpha = opacity()});
    };
    const Vec2 itemPlace = at(-GlowOffset, 1);
    const Vec2 coinPlace = at(GlowOffset, 1);
    const double time = engine::millisecondsRun();
    // A full turn takes 3000 ms, so 750 ms gives 90 degrees. The glows turn opposite ways and
    // swell between 0.4 and 1, out of step because one follows the sine and the other the cosine.
    const double turn = 360 * std::fmod(time / GlowTurnMilliseconds, 1);

    draw("spr_daily_highlight", itemPlace, 0.7 + 0.3 * std::sin(time / 100), turn);
    draw("spr_daily_highlight", coinPlace, 0.7 + 0.3 * std::cos(time / 100), -turn);
    draw(itemSpr, itemPlace, 0.6);
    draw("spr_daily_coin", coinPlace, 1);
    const Vec2 offset = AmountOffset * gridScaleY;
    draw_text_outline(canvas, itemPlace + offset, fmt::format("x {}", gift.item.quantity), DarkGrey, White, scaled(40));
    draw_text_outline(canvas, coinPlace + offset, fmt::format("+{}", gift.coins.quantity), White, CoinOrange,
                      scaled(40));
}

void DailyRewards::drawTile(Canvas& canvas, int index) const {
    // Each day takes its own entry in TilePlaces and its own frame of the reward picture, so a
    // longer chain needs more of both.
    const Vec2 place = at(TilePlaces[index].x * fit(), TilePlaces[index].y);
    const auto draw = [&](const Sprite& picture, int frame) {
        canvas.draw(picture, place, {.frame = frame, .scale = uniform(fit()), .alpha = opacity()});
    };
    const auto caption = [&](Colour outline, Colour colour) {
        draw_text_outline(canvas, place + CaptionOffset * fit(), fmt::format("{} {}", txtDay, index + 1), outline,
                          colour, scaled(32));
    };

    draw("spr_daily_icon_tile", index == tileDay ? Today : AnyDay);
    draw("spr_daily_icon_reward", index);
    // The veil goes over the reward but under the claimed mark and the caption, so the order of
    // the draws matters. On day 3, tiles 0 and 1 are past, 2 is today's and the rest lie ahead.
    if (index < tileDay) {
        draw("spr_daily_icon_tile", PastVeil);
        draw("spr_daily_icon_claimed", 0);
        caption(White, PastGreen);
    } else if (index == tileDay) {
        caption(White, Red);
    } else {
        draw("spr_daily_icon_tile", FutureVeil);
        caption(Silver, DarkGrey);
    }
}

} // namespace tobrik
