/*
 * Opens a list of our games when no picture has to wait for the download queue, and the store page
 * otherwise. TilesAtHand gathers the tiles; onCreate then makes the close buttons, the tiles and
 * the scrolling, with fitList last because it measures the finished row. The buttons' positions
 * are the only record of where the tiles stand: scrolling moves the buttons, and onDraw reads the
 * positions back.
 */
#include "services/velads/our_panel.h"

#include "core/log.h"
#include "core/save.h"
#include "core/values.h"
#include "services/services.h"
#include "services/velads/manager.h"

namespace tobrik {

namespace {

using Kind = PromoAction::Kind;

constexpr double RimMargin = 0.05; ///< The share of the screen along each edge where a tap closes the panel.

// In tile sizes.
constexpr double TileSurface = 1.2;
constexpr double TileSpacing = 1.1;
constexpr double TileButton = 1.05;

/// The opacity of a list end's glow along the edge, from one side to the other.
constexpr double panel_grad_tex[] = {0, 0.2, 0.3, 0.2, 0};
constexpr double GlowDepth = 0.15; ///< As a share of the list's area.

/// Whether the tile can be drawn without waiting for the queue. A picture that is on its way is left out of it.
bool Prepare(PromoAsset& asset) {
    ResourceLoader& loader = adsData->loader;
    // An empty link counts as ready, so a game that lacks a picture doesn't keep the whole list
    // from opening.
    if (asset.link.empty())
        return true;
    if (!asset.res_id) {
        // The number is kept in the asset, so later openings reuse this record instead of adding
        // another.
        asset.res_id = loader.resources_add(asset.link, 0);
        loader.resources_load_call(*asset.res_id);
    }
    return loader.isDownloading(*asset.res_id) || loader.loadFromCache(*loader.resource_get(*asset.res_id));
}

/// In the server's order; none if the panel can't be shown.
std::vector<GameTile> TilesAtHand() {
    if (!adsData || adsData->loader.killswitch)
        return {};
    destroyAll<velads_ourpanel>();
    std::vector<OurGame>& games = adsData->our_stack;
    ResourceLoader& loader = adsData->loader;
    if (games.empty())
        LogDebug("velads_ourgames_spawn - no game info loaded");
    // The check stops at the first picture that isn't ready, so those after it aren't registered
    // until a later attempt. An empty list passes, but the lack of tiles still leads to the store
    // page.
    if (!std::ranges::all_of(games, [](OurGame& game) { return Prepare(game.logo) && Prepare(game.picture); })) {
        loader.resource_queue_pop();
        return {};
    }

    std::vector<GameTile> tiles;
    for (auto game = games.rbegin(); game != games.rend(); ++game)
        tiles.push_back({static_cast<int>(tiles.size()), game->link, game->description, loader.imageOf(game->logo),
                         loader.imageOf(game->picture)});
    return tiles;
}

} // namespace

void velads_ourgames_spawn(bool silent) {
    std::vector<GameTile> tiles = TilesAtHand();
    if (tiles.empty()) {
        OpenDeveloperPage();
        return;
    }
    create<velads_ourpanel>({}, velads_pam_view(), std::move(tiles), silent);
    SaveData();
}

void velads_ourpanel::onCreate() {
    velads_panel::onCreate();
    createCloseButtons();
    createTiles();
    fitList();
}

/// The list's area is a share of the screen, so its frame has to stretch with the screen too.
Vec2 velads_ourpanel::frameScale() const {
    return Vec2{screen.size.x / RoomSize.x, screen.size.y / RoomSize.y} * 2;
}

void velads_ourpanel::createCloseButtons() {
    // Two stacked areas make the rim: the whole screen closes the panel, but the idle area has a
    // smaller priority and swallows taps on all but the outer edge. The close picture and the
    // tiles have smaller priorities still, so they win over both.
    velads_button_create(*this, depth - 1, {Kind::Close}, screen.area());
    velads_button_create(*this, depth - 2, {Kind::Idle}, screen.inset(RimMargin));

    const Vec2 halfFrame = panel.frame.size() * frameScale() / 2;
    const double inset = 0.1 * std::min(halfFrame.x, halfFrame.y);
    const Rect safe = screen.inset(RimMargin);
    Vec2 corner = {x + halfFrame.x - inset, y - halfFrame.y + inset};
    // Each direction is corrected by itself, and only where the button would cross the right or
    // top edge of the screen; otherwise it stays at the frame's corner.
    if (corner.x + panel.close.width() / 2 > screen.size.x)
        corner.x = minmax(corner.x, safe.left, safe.right);
    if (corner.y - panel.close.height() / 2 < 0)
        corner.y = minmax(corner.y, safe.top, safe.bottom);
    velads_button_create(*this, depth - 3, {Kind::Close}, Rect::around(corner, panel.close.size()),
                         {.atRest = panel.close, .pressed = panel.close, .pressedFrame = 1});
}

void velads_ourpanel::createTiles() {
    const Vec2 t_size = panel.tile.size();
    s_size = {std::round(t_size.x * TileSurface), std::round(t_size.y * TileSurface)};
    // Puts the first tile's near edge at the start of the list's area. With an area 900 long and a
    // tile of 300, the centre lies 300 before the middle, so the tile spans -450 to -150.
    Vec2 centre = position() + axis() * along(s_size - margin.size()) / 2;
    for (const GameTile& game : games) {
        const Sprite image = engine::paintSprite(Rect::at({}, s_size), [&](Canvas& canvas) {
            velads_ourpanel_tilerender(canvas, s_size / 2, game, panel, screen.orientation);
        });
        velads_button& button = velads_button_create(*this, depth - 5, {Kind::Ourlink, game.link},
                                                     Rect::around(centre, t_size * TileButton));
        button.listArea = margin;
        items.push_back({image, button});
        centre += axis() * t_size * TileSpacing;
    }
}

/// Centres a list that fits, and lets any other scroll.
void velads_ourpanel::fitList() {
    // Needs at least one tile, which velads_ourgames_spawn sees to by creating the panel only for
    // a list that isn't empty.
    const double lastStart = along(items.back().button->position() - s_size / 2);
    const double overhang = lastStart + along(s_size) - along({margin.right, margin.bottom});
    if (overhang <= 0) {
        // The tiles start flush with the area's beginning, so all the free room is at the end. An
        // overhang of -200 moves them 100 onwards, leaving 100 on either side.
        moveTiles(-overhang / 2);
        return;
    }
    swipeEnabled = true;
    // The cursor starts at -20, so an overhang of 400 needs a maximum of at least 380 to bring the
    // last tile's end to the area's end. The second value can only lengthen that range.
    swipeContentMax = std::max(swipeContentMin + overhang, lastStart + along(s_size / 4 - margin.size()));
    for (const Item& item : items)
        item.button->isInScrollingList = true;
}

void velads_ourpanel::onStep() {
    if (swipeEnabled)
        velads_ourpanel_swipe_step(engine::frameTime());
    velads_panel::onStep();
}

void velads_ourpanel::onKeyPress(Key key) {
    if (key == Key::Back && !isFading())
        close();
}

void velads_ourpanel::velads_ourpanel_swipe_step(double elapsed) {
    const double pointer = along(input().pointer());
    const bool isInside = margin.contains(input().pointer());
    if (!swipeMousePos) {
        // No movement means that an end was reached, so the idle scrolling turns round. After a
        // touch the speed is 0, and changing its sign keeps the list still.
        if (!scrollBy(swipeIdleDir * elapsed))
            swipeIdleDir = -swipeIdleDir;
    } else if (isInside) {
        // The difference is taken backwards so that the tiles follow the pointer: going from 300
        // to 280 raises the cursor by 20 and moves the tiles by -20.
        scrollBy(*swipeMousePos - pointer);
        swipeMousePos = pointer;
    }

    // Checked after the scrolling, so the movement in the frame of the release still counts.
    // Leaving the area ends a drag just as a release does.
    if (!isInside || input().pointerReleased()) {
        swipeMousePos.reset();
    } else if (input().pointerPressed()) {
        swipeMousePos = pointer;
        swipeIdleDir = 0;
    }
}

bool velads_ourpanel::scrollBy(double change) {
    const double before = swipeContentCursor;
    swipeContentCursor = minmax(before + change, swipeContentMin, swipeContentMax);
    // Uses the distance the cursor really went, not the one asked for. At 375 with a maximum of
    // 380, a change of 20 moves the tiles by only 5, so they never drift from the cursor.
    moveTiles(before - swipeContentCursor);
    return swipeContentCursor != before;
}

void velads_ourpanel::moveTiles(double distance) {
    for (const Item& item : items)
        item.button->moveTo(item.button->position() + axis() * distance);
}

void velads_ourpanel::onDraw(Canvas& canvas) {
    drawShade(canvas, panel.shadeColour, 3.5 * panel.shadeStrength);
    canvas.draw(panel.frame, position(), {.scale = frameScale(), .alpha = 2.8 * entry_val()});
    canvas.clipped(margin, [&] {
        for (const Item& item : items)
            if (const Rect tile = Rect::around(item.button->position(), s_size); tile.overlaps(margin))
                canvas.draw(item.image, tile.topLeft(), {.alpha = entry_val()});
    });
    if (swipeEnabled) {
        drawListEnd(canvas, axis());
        drawListEnd(canvas, -axis());
    }
}

void velads_ourpanel::drawListEnd(Canvas& canvas, Vec2 inward) const {
    const Vec2 middle = position() - inward * margin.size() / 2;
    // Swapping the axis's components gives the direction across the list.
    const Vec2 breadth = Vec2{axis().y, axis().x} * margin.size();
    // The points alternate between the edge and a line further in, as a triangle strip needs. The
    // inner ones have no opacity, so the glow fades inwards; the five values give ten points, a
    // quarter of the breadth apart.
    std::vector<engine::ColouredPoint> panel_grad;
    Vec2 onEdge = middle - breadth / 2;
    for (const double glow : panel_grad_tex) {
        panel_grad.push_back({onEdge, White, glow * entry_val()});
        panel_grad.push_back({onEdge + inward * margin.size() * GlowDepth, White, 0});
        onEdge += breadth / (std::size(panel_grad_tex) - 1);
    }
    canvas.alpha = 1;
    canvas.triangleStrip(panel_grad);
    canvas.draw("spr_our_limiter", middle,
                {.scale = uniform(2), .angle = headingOf(axis()) + 90, .alpha = entry_val()});
}

} // namespace tobrik
