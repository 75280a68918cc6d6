#include "hero/wardrobe/wardrobe_grid.h"

#include "core/game_data.h"
#include "core/log.h"
#include "core/outfit_data.h"
#include "hero/hero.h"
#include "hero/wardrobe/button_wardrobe_ui.h"
#include "hero/wardrobe/unlocking.h"
#include "ui/grid_page.h"

#include <algorithm>

namespace tobrik {

namespace {

constexpr double gridAreaMargin = 30;
/// Of the first column and row from the area's corner.
constexpr double FirstItemInset = 4;
constexpr Vec2 ItemGap = {24, 48}; ///< The second leaves room for the price or the level under a card.
/// How far beyond the area an item still keeps its icon.
constexpr double drawRegionMarginX = 30;

constexpr double ScrollBarRise = 15; ///< From the foot of the screen.
constexpr Colour TrackColour = rgb(80, 50, 40);
constexpr Colour ThumbColour = rgb(255, 180, 40);

struct RowLayout {
    Sprite frame;
    int rows;
};

RowLayout layoutOf(std::string_view category) {
    if (category == "outfits")
        return {"spr_BtnWardrobeOutfit", 1};
    return {"spr_BtnWardrobeItem", 2};
}

} // namespace

void WardrobeGrid::onCreate() {
    setSprite("spr_WardrobeGrid");
    depth = Depth;
    gridAreaWidth = width() - 2 * gridAreaMargin;
    gridAreaLeft = (viewWidth() - gridAreaWidth) / 2;
    gridAreaTop = y + gridAreaMargin;
}

void WardrobeGrid::WardrobeOpen(const std::string& category, int tab) {
    stopScrolling();
    const std::optional<GridPage> page =
        ReadGridPage(dataPath(fmt::format("panels\\wardrobe\\tab_{}.ini", category)), "WardrobeOpen");
    if (!page)
        return;
    const engine::Path modelPath = dataPath(fmt::format("model\\wardrobe\\{}.ini", category));
    const std::optional<IniFile> models = IniFile::load(modelPath);
    if (!models) {
        LogDebug("WardrobeOpen:: {} no such file", modelPath.name);
        return;
    }

    const RowLayout layout = layoutOf(category);
    const Sprite placeholder = ButtonWardrobeUI::LoadPlaceholder(category == "outfits");
    const Vec2 first = {gridAreaLeft + FirstItemInset, gridAreaTop + FirstItemInset};
    const Vec2 pitch = layout.frame.size() + ItemGap;
    int row = 0;
    int column = 0;
    for (const std::string& id : page->models) {
        if (!models->hasSection(id))
            continue;
        // The pieces of an outfit stay out of sight until it is bought.
        if (const std::string outfit = models->text(id, "outfit"); !outfit.empty() && !IsWardrobeItemOwned(outfit))
            continue;

        ItemUI& element = page->createElement(first + Vec2(column * pitch.x, row * pitch.y));
        auto* button = dynamic_cast<ButtonWardrobeUI*>(&element);
        if (!button) {
            LogDebug("WardrobeOpen:: {} can't show clothes", element.className());
            element.destroy();
            return;
        }
        button->depth = depth - 10;
        button->gridCtrl = this;
        button->setSprite(layout.frame);
        button->showModel(*models, id);
        button->placeholder = placeholder;
        if (++row == layout.rows) {
            row = 0;
            ++column;
        }
    }
    // A column that is only partly filled takes its place too.
    const double rightEnd = first.x + (column + (row != 0)) * pitch.x;

    if (rightEnd >= gridAreaRight()) {
        for (ButtonWardrobeUI& button : all<ButtonWardrobeUI>())
            addScrolling(button);
        const double range = rightEnd - gridAreaRight();
        // The tab may have lost items since its place was saved.
        const double saved = std::clamp(outfitData->cursorTabPos[tab], -range, 0.0);
        startScrolling({gridAreaLeft, gridAreaTop, gridAreaRight(), viewHeight()}, range, saved);
    }
    for (ButtonWardrobeUI& button : all<ButtonWardrobeUI>())
        if (button.drawState)
            button.loadIcon("WardrobeItemsLoad");

    outfitData->lastTab = tab;
    WardrobeTryReset();
    WardrobeHighlight();
}

void WardrobeGrid::onScrolled() {
    scrolledThisFrame = true;
    for (ButtonWardrobeUI& button : all<ButtonWardrobeUI>())
        if (button.swipe)
            button.GridButtonMove(gridAreaLeft - drawRegionMarginX, gridAreaRight() + drawRegionMarginX);
}

void WardrobeGrid::onStep() {
    followFinger();
    // Icons that came into sight are loaded once the row stops, so that nothing is loaded while it moves.
    if (!std::exchange(scrolledThisFrame, false))
        for (ButtonWardrobeUI& button : all<ButtonWardrobeUI>())
            button.loadDueIcon();
}

void WardrobeGrid::followFinger() {
    if (swipeGrid && scroll.isHeld()) {
        const double pointer = input().pointer().x;
        if (pointer < 0 || pointer > viewWidth()) {
            scroll.letGo();
            return;
        }
        // A finger that held the row when a panel opened over it no longer moves it; the row settles.
        if (gameData->isGridVisible) {
            if (!swipeElemPressed && scroll.coast())
                placeElements();
            return;
        }
    }
    ScrollContainer::onStep();
}

void WardrobeGrid::onDraw(Canvas& canvas) {
    drawSelf(canvas);
    if (swipeGrid && canvas.view() == clipView)
        drawScrollBar(canvas);
    // A scrolling row paints over view 0 in its own view.
    if (isDebugMode && canvas.view() == (swipeGrid ? clipView : 0))
        drawDebug(canvas);
}

void WardrobeGrid::drawScrollBar(Canvas& canvas) const {
    const double barY = viewHeight() - ScrollBarRise;
    canvas.colour = TrackColour;
    canvas.fillRoundRect({gridAreaLeft, barY - 3, gridAreaRight(), barY + 3}, 3);
    const Scroll::Thumb thumb = scroll.thumb(gridAreaWidth);
    canvas.colour = ThumbColour;
    canvas.fillRoundRect({gridAreaLeft + thumb.start, barY - 5, gridAreaLeft + thumb.start + thumb.length, barY + 5},
                         5);
}

void WardrobeGrid::drawDebug(Canvas& canvas) const {
    canvas.colour = rgb(0, 255, 0);
    canvas.alpha = 0.4;
    canvas.fillRect({gridAreaLeft, gridAreaTop, gridAreaRight(), viewHeight()});
    canvas.alpha = 1;
    canvas.colour = engine::Red;
    canvas.align(HAlign::Left, VAlign::Top);
    int drawn = 0;
    for (const ButtonWardrobeUI& button : all<ButtonWardrobeUI>())
        drawn += button.drawState;
    canvas.text({gridAreaLeft + 10, gridAreaTop + 10}, std::to_string(drawn));
}

} // namespace tobrik
