/*
 * Builds the inventory panel, lays its items out in a scrolling list, and turns a drag that ends
 * on the hero into the use of an item. An entry hands itself to pickUp, which remembers it in
 * DNDButtonID and shows its icon in the drag sprite; the next release anywhere takes it back and
 * decides in drop. One timer fades the panel and its contents at separate rates, and fading out
 * ends in the panel's destruction, which takes the entries and the drag sprite with it. Scrolling
 * waits until the fade is over.
 */
#include "home/items/inv_grid.h"

#include "core/draw_text.h"
#include "core/focus.h"
#include "core/game_data.h"
#include "core/log.h"
#include "core/sound.h"
#include "core/strings.h"
#include "hero/player.h"
#include "home/drawing.h"
#include "home/items/inv_drag_sprite.h"
#include "home/items/inv_grid_item.h"
#include "home/items/inventory.h"
#include "home/items/item_use.h"
#include "home/shop/shop.h"
#include "ui/grid_controller.h"
#include "ui/ui.h"

#include <algorithm>

namespace tobrik {

namespace {

constexpr double itemSpacing = 4;
constexpr double AreaInset = 16;

bool strictlyInside(const Rect& rect, Vec2 point) {
    return point.x > rect.left && point.x < rect.right && point.y > rect.top && point.y < rect.bottom;
}

/// The highest that the cupboard's top may stand: below the buttons in the top left corner.
constexpr double LowestTop = 324;
/// The rounded top and bottom of the cupboard, which are never squeezed, and the least that remains between them.
constexpr double CupboardTop = 60;
// Both ends together: 60 at the top, which leaves 100 for the bottom.
constexpr double CupboardEnds = 160;
// The cupboard's sprite must be at least 360 high, these 200 and the ends, or the upper bound of
// the clamp in onCreate would fall below 0.
constexpr double MinCupboard = 200;

} // namespace

void CloseInventoryGrid() {
    for (InvGrid& panel : all<InvGrid>())
        panel.close();
}

void InvGrid::onCreate() {
    setSprite("spr_InvGrid");
    depth = Depth;
    DNDSprite = create<InvDragSprite>(position());

    // It is created even if the shop is closed, because the panel's lower edge is measured from
    // it; it is destroyed once that is done.
    InvGridItem& shortcut = create<InvGridItem>(position(), *this);
    shortcut.x += shortcut.width();
    shortcut.y += 0.75 * shortcut.height() - buttonHeight / 2;
    // On a squat display the room's button stands higher, and the cupboard on it would reach over the corner buttons
    // at the top left and off the screen. Its middle is squeezed to keep its top where a phone's display has it.
    squeeze = std::clamp(LowestTop - (y - height()), 0.0, height() - CupboardEnds - MinCupboard);
    // At y 900 and 700 high, the cupboard's top would stand at 200. The squeeze is then 124,
    // within its limit of 340, and the area starts at 324.
    panelArea = {x - width() / 2, y - height() + squeeze, x + width() / 2,
                 shortcut.y - shortcut.height() / 2 - itemSpacing};
    swipeGridArea = Rect::around(panelArea.centre(), panelArea.size() - uniform(2 * AreaInset));
    if (!IsShopOpen(type))
        shortcut.destroy();

    createEntries();
    RecalcInventoryGrid();
    // The panel and its contents start invisible, before the first tick of the fade.
    alpha = 0;
    showContents();
    startFade(FadeStep(seconds(gameData->invGridFadeInTime)), gameData->invGridFadeStr);
}

void InvGrid::onDestroy() {
    // A panel that has opened meanwhile may have taken the view over.
    if (const GridController* panel = OpenPanel(); !panel || !panel->swipeGrid)
        engine::view(clipView).visible = false;
    destroyAll<InvGridItem>();
    destroyAll<InvDragSprite>();
}

void InvGrid::createEntries() {
    const auto models = LoadItemModels(type);
    if (!models)
        return;
    for (const std::string& id : GetInventoryContents(type)) {
        std::optional<ItemModel> item = ReadItemModel(*models, id);
        if (!item) {
            // Listed with its count all the same, so that nothing the player owns is hidden; it can't be used.
            LogDebug("SpawnInventoryGrid:: '{}' has no section in {}", id, ItemModelPath(type).name);
            item.emplace().id = id;
        }
        // The y of 0 is a placeholder; RecalcInventoryGrid sets the real one.
        create<InvGridItem>({swipeGridArea.centre().x, 0}, *this, *item);
    }
}

void InvGrid::RecalcInventoryGrid() {
    // Read before scrolling stops, so that a list which is stacked anew after an item is used up
    // can return to where it was.
    const double position = scroll.cursor();
    stopScrolling();
    double cursor = swipeGridArea.top + itemSpacing;
    for (InvGridItem& entry : all<InvGridItem>()) {
        if (!entry.isShortcut()) {
            entry.y = cursor;
            cursor += entry.height() + itemSpacing;
        }
    }

    // How far the list sticks out below. With an area from 200 to 500 and four entries 96 high,
    // the cursor ends at 604 and the range is 104; an old position of -150 is then limited to
    // -104.
    const double range = cursor - swipeGridArea.bottom;
    if (range <= 0)
        return;
    for (InvGridItem& entry : all<InvGridItem>())
        if (!entry.isShortcut())
            addScrolling(entry);
    startScrolling(swipeGridArea, range, std::max(position, -range));
}

bool InvGrid::startsDrag(Vec2 pointer) const {
    return !fadeEvent() && ScrollContainer::startsDrag(pointer);
}

void InvGrid::pickUp(InvGridItem& entry) {
    LogDebug("Drag event: {}.{}", entry.className(), entry.identity());
    PlaySound(ClickSound);
    DNDButtonID = entry;
    DNDSprite->pickUp(entry.iconSprite, entry.middle());
}

void InvGrid::onGlobalRelease() {
    ScrollContainer::onGlobalRelease();
    // The handle is emptied before drop runs, which may destroy the entry, and a later release
    // finds nothing to drop.
    if (const Handle<InvGridItem> entry = std::exchange(DNDButtonID, {}))
        drop(*entry);
}

// The list takes precedence: a point inside it doesn't count, even where the hero stands behind
// it. His box starts at his position less the scaled origin of his sprite.
bool InvGrid::isOverHero(Vec2 pointer) const {
    const Player* hero = first<Player>();
    return hero && !strictlyInside(swipeGridArea, pointer) &&
           strictlyInside(
               Rect::at(hero->position() - hero->sprite().origin() * hero->scale, {hero->width(), hero->height()}),
               pointer);
}

void InvGrid::drop(InvGridItem& entry) {
    LogDebug("Drop event: {}.{}", entry.className(), entry.identity());
    entry.putBack();
    // The order matters: UseInventoryItem is not called unless the pointer is over the hero. The
    // item is there to dereference, since a shortcut never gets picked up.
    const bool used = isOverHero(input().pointer()) && UseInventoryItem(type, *entry.item);
    DNDSprite->drop(used);
    if (!used) {
        PlaySound(RefuseSound);
    } else if (CountOwned(type, entry.item->id) < 1) {
        // The last one was used up. The gap is closed, and if just the shortcut or nothing
        // remains, the panel closes too.
        entry.destroy();
        RecalcInventoryGrid();
        if (!InvGridItem::firstItem())
            close();
    }
}

void InvGrid::close() {
    // Fading in leaves this above 1, and without the cut the entries would stay opaque for the
    // first moments of fading out. A fade-in that is interrupted goes on from the value it has
    // reached.
    fadeAlpha = std::min(fadeAlpha, 1.0);
    startFade(-FadeStep(seconds(gameData->invGridFadeOutTime)), 2 / gameData->invGridFadeStr);
}

void InvGrid::startFade(double delta, double strength) {
    fadeDelta = delta;
    fadeStr = strength;
    arm(Fade, 1);
}

// Fading in ends when fadeAlpha passes 1, fading out when alpha drops below 0, which is why alpha
// has no lower limit here. With a step of 0.25 and a strength of 2, the panel is opaque after 2
// ticks and the entries after 4; the fifth sets the step to 0, which lets presses and scrolling
// through.
void InvGrid::AlarmInvGridFade() {
    alpha = std::min(1.0, alpha + fadeDelta * fadeStr);
    fadeAlpha += fadeDelta;
    showContents();
    if (fadeDelta > 0 && fadeAlpha > 1)
        fadeDelta = 0;
    else if (fadeDelta < 0 && alpha < 0)
        destroy();
    else
        arm(Fade, 1);
}

void InvGrid::showContents() {
    DNDSprite->alpha = std::min(fadeAlpha, 1.0);
    for (InvGridItem& entry : all<InvGridItem>())
        entry.alpha = DNDSprite->alpha;
}

void InvGrid::drawCupboard(Canvas& canvas) const {
    const Sprite& cupboard = sprite();
    if (squeeze <= 0) {
        drawSelf(canvas);
        return;
    }
    // The three parts must meet. For a cupboard 700 high squeezed by 124, the top part covers 124
    // to 184 from the corner, the middle shrinks from 540 to 416 and ends at 600, and the bottom
    // part starts there, where it would stand unsqueezed.
    const Vec2 corner = position() - cupboard.origin();
    const double top = corner.y + squeeze;
    const double middle = cupboard.height() - CupboardEnds;
    const DrawStyle style = {.alpha = alpha};
    canvas.drawPart(cupboard, {0, 0, cupboard.width(), CupboardTop}, {corner.x, top}, style);
    canvas.drawPart(cupboard, {0, CupboardTop, cupboard.width(), CupboardTop + middle}, {corner.x, top + CupboardTop},
                    {.scale = {1, (middle - squeeze) / middle}, .alpha = alpha});
    canvas.drawPart(cupboard, {0, CupboardTop + middle, cupboard.width(), cupboard.height()},
                    {corner.x, corner.y + CupboardTop + middle}, style);
}

void InvGrid::onDraw(Canvas& canvas) {
    drawCupboard(canvas);
    canvas.alpha = alpha;
    canvas.fillRect({panelArea.left + 12, panelArea.bottom - 1, panelArea.right - 12, panelArea.bottom + 1});
    if (!isDebugMode)
        return;
    canvas.colour = engine::Red;
    canvas.strokeRect(panelArea);
    canvas.colour = rgb(0, 128, 0);
    canvas.strokeRect(swipeGridArea);
    const std::string state = fmt::format("DragDrop:{} id:{}", string_bool(static_cast<bool>(DNDButtonID)),
                                          DNDButtonID ? DNDButtonID->serial() : -1);
    draw_text_outline(canvas, {x + 100, y + 30}, state, Black, engine::Magenta, 32);
}

} // namespace tobrik
