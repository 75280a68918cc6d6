/*
 * Builds, places, fades and draws a modal panel over the room. LayoutLoad looks a layout up and
 * hands it to LayoutCreateItems, where placeGroups stacks three groups of elements around
 * marginTop, marginBot and botPosY; a middle group that does not fit scrolls. The fade then runs
 * on a timer, a frame at a time: AlarmPanelFade moves the alphas, and EndFadePanel either settles
 * the open panel or, after a negative fadeDelta, removes it and opens what comes next. Elements
 * must be placed before the fade starts, as it resets the controls that exist at that moment.
 */
#include "ui/grid_controller.h"

#include "core/game_data.h"
#include "core/log.h"
#include "core/room_fades.h"
#include "core/sound.h"
#include "hero/hero.h"
#include "home/home.h"
#include "services/services.h"
#include "ui/btn_grid_close.h"
#include "ui/grid_corner_gfx.h"
#include "ui/item_ui.h"
#include "ui/panel_rows.h"
#include "ui/separator_ui.h"
#include "ui/ui.h"

#include <algorithm>

namespace tobrik {

namespace {

constexpr double ScrollAreaInset = 20;
/// The smallest that a panel's picture is shrunk to on a short display before it is left out.
constexpr double LeastPictureScale = 0.6;
/// The panel is widened there to cover the wardrobe's own.
constexpr double WardrobeScaleX = 1.05;

// The share of a fade that one frame covers: a fade lasting 20 frames gives 0.05. A duration of 0
// gives a full step of 1 instead of a division by zero.
double fadeStep(double duration) {
    return duration > 0 ? 1 / seconds(duration) : 1;
}

template <typename Action>
void forEachControl(Action action) {
    // Goes by the flag at the moment of the call, so a control that is made or flagged later has
    // missed the action.
    for (PanelControl& control : all<PanelControl>())
        if (control.isGridComponent)
            action(control);
}

/// Views are drawn in order, so a list in a later view, like the wardrobe's, would paint over a panel's scroll area.
/// This starts such lists no higher than `top`.
void keepOtherListsBelow(const ScrollContainer& panel, double top) {
    for (ScrollContainer& list : all<ScrollContainer>()) {
        if (list.swipeGrid && list.clipView > panel.clipView) {
            Rect window = list.swipeGridArea;
            // A list from 300 to 900 starts at 651 for a `top` of 651, is left with no height for
            // 1000, and gets its own start of 300 back for 0. Only the view is clipped;
            // swipeGridArea keeps the full window, which is what makes the way back possible.
            window.top = std::clamp(top, window.top, window.bottom);
            engine::view(list.clipView).clipTo(window);
        }
    }
}

/// What follows a panel: the queued one, else one of the start of play, else the inventory that the shop has filled.
void openNextPanel() {
    // A queued panel returns early and leaves shopPurchases as it is, so the count still stands
    // when that panel closes in its turn.
    if (IsPanelQueued()) {
        ReopenPreviousGrid();
        return;
    }
    // SessionStartPanels comes first because it may open a panel itself; the inventory follows
    // only if it had none. The count is cleared in both cases.
    if (SessionStartPanels() == StartPanel::None && gameData->shopPurchases > 0)
        PressBtnRoomShop();
    gameData->shopPurchases = 0;
}

} // namespace

void GridController::onCreate() {
    if (!sprite())
        setSprite("spr_Panel");
    // gridSprite is what gets drawn, while left(), top() and contentBottom() measure by sprite().
    // Changing gridSprite later alters the look without moving the layout.
    gridSprite = sprite();
    animationSpeed = 0;
    depth = PanelDepth;
    moveTo({viewWidth() / 2, restingY()});
    CloseInventoryGrid();
    gameData->isGridVisible = true;
    arm(LoadDefault, 1);
}

// A `top` of 0 lets the lists that fadeIn pushed below this panel's scroll area start at their own
// top again.
void GridController::onDestroy() {
    engine::view(clipView).visible = false;
    keepOtherListsBelow(*this, 0);
    gameData->isGridVisible = false;
}

void GridController::onTimer(int slot) {
    switch (slot) {
    case Fade: AlarmPanelFade(); break;
    case LoadDefault:
        // A panel whose maker has loaded a layout by now has a name and is left alone.
        if (name.empty())
            LayoutLoad("lo_default");
        break;
    case Unlock:
        lockControls(false);
        LogDebug("Layout: {} CD=NULL", name);
        break;
    }
}

void GridController::onKeyPress(Key key) {
    if (key == Key::Back)
        goBack();
}

// The cooldown has to hold back the scrolling too, as a drag starts on the panel itself and not on
// one of the locked controls.
bool GridController::startsDrag(Vec2 pointer) const {
    return !isCooldownActive && ScrollContainer::startsDrag(pointer);
}

void GridController::goBack() {
    // Closing during a leaving fade would take a game's tile away before it has changed the room.
    BtnGridClose* closeButton = first<BtnGridClose>();
    if (!isBackAllowed || !closeButton || exists<RoomLeaveAnim>())
        return;

    // A shop page leads back to the shop's front, which is the same layout spawned again. With a
    // panel queued, the close button is clicked instead, so that the queue goes on.
    if (!page.empty() && gameData->previousGridId.empty()) {
        PlaySound(ClickSound);
        LogDebug("BtnGridClose - Close page");
        SpawnGridPage(name);
    } else {
        closeButton->onClick();
    }
}

void GridController::closeNow() {
    // allowRoomActionButton is false only if LayoutCreateItems has sent the room's button behind
    // the panel, so the depth is restored just in that case.
    if (!allowRoomActionButton)
        RestoreRoomActionDepth();
    // Cleared before the loop below, which chooses what to destroy by the same kind of flag.
    SetRoomActionGridComponent(false);
    for (ButtonSingleImage& button : all<ButtonSingleImage>())
        if (button.isGridComponent)
            button.destroy();
    destroy();
}

// Building.

double GridController::restingY() const {
    return std::round(sprite().origin().y + 0.6 * Sprite(BtnGridClose::Picture).height());
}

void GridController::LayoutLoad(std::string_view layoutName) {
    if (layoutName.empty())
        return;
    // Without a layout the name stays empty and nothing is built. The panel then survives only if
    // it has a button of its own.
    const Layout* layout = FindLayout(layoutName);
    if (!layout) {
        LogDebug("LayoutLoad: ERROR layout list seems empty");
        if (!first<ButtonSingleImage>([](const ButtonSingleImage& button) { return button.isGridComponent; }))
            closeNow();
        return;
    }

    // Set before the items are built, since fitMiddleGroup compares the name and the log lines
    // print it.
    name = layout->name;
    shadowColor = layout->shadowColor;
    enableSlider = layout->enableSlider;
    enableGridLimiter = layout->enableGridLimiter;
    if (layout->cornerSE || layout->cornerSW || layout->cornerNW || layout->cornerNE)
        create<GridCornerGfx>({}, *layout);
    LayoutCreateItems(*layout);
    // This follows LayoutCreateItems, whose fade-in zeroes and whose cooldown locks the controls
    // that are flagged by then.
    if (layout->useRoomActionButton)
        SetRoomActionGridComponent(true);
    LogDebug("LayoutLoad: {}", name);
}

void GridController::LayoutCreateItems(const Layout& layout) {
    if (!layout.allowRoomActionButton) {
        allowRoomActionButton = false;
        SendRoomActionBehind(depth);
    }

    // With no rows in any group, placeGroups is skipped: the scales stay at 1, the margins keep
    // their values and nothing scrolls.
    if (std::ranges::all_of(layout.mapItems, &std::vector<LayoutRow>::empty))
        LogDebug("{} mapItems size is 0", name);
    else
        placeGroups(layout);

    // A panel's maker may have put the cross somewhere else already.
    const auto isCross = [](const BtnGridClose& button) { return button.sprite().name() == BtnGridClose::Picture; };
    // The cross is made after placeGroups, because top() depends on the y and the scale set there.
    // Without a back button, isBackAllowed also turns off the back key.
    if (!layout.enableBackButton)
        isBackAllowed = false;
    else if (!first<BtnGridClose>(isCross))
        create<BtnGridClose>({x + sprite().origin().x, top()});

    // silentLoad holds for one load: it is passed on here and cleared, so that the next panel
    // fades in visibly again.
    fadeIn(gameData->silentLoad);
    gameData->silentLoad = false;

    // The fade-in counts towards the lock: a cooldown of 0.5 with a fade of 0.25 locks the
    // controls for 0.75 seconds. If both are 0, nothing is locked and no timer is set.
    if (const double cooldown = layout.controlsCooldown + gameData->panelsFadeInTime; cooldown > 0) {
        lockControls(true);
        arm(Unlock, seconds(cooldown));
        LogDebug("Layout: {} CD={:g}s ({:g}f)", name, cooldown, seconds(cooldown));
    }
}

void GridController::placeGroups(const Layout& layout) {
    // The scale and y must be final before any group is built, as top() and contentBottom() are
    // worked out from both.
    gridScaleY = viewHeight() / RoomSize.y;
    if (currentRoom() == rm_Wardrobe)
        gridScaleX = WardrobeScaleX;
    // Scaling the whole resting place scales the gap above the picture as well. With an origin of
    // 400 and a close button 100 high, restingY is 460; at a scale of 1.25, y is 575 and top() is
    // 575 - 500 = 75, or 1.25 times 60.
    y = gridScaleY * restingY();

    // BuildPanelGroup returns the y at which its group ends, which is where the next one starts.
    // The bottom group is first built right under the middle one, just to learn its height.
    marginTop = BuildPanelGroup(layout, Group::Top, {left(), top() + spriteTopMargin});
    marginBot = BuildPanelGroup(layout, Group::Mid, {left(), marginTop});
    const double botSize = BuildPanelGroup(layout, Group::Bot, {left(), marginBot}) - marginBot;

    // Moves the bottom group to the panel's foot. If it was built from 700 to 820 and the content
    // ends at 1000, botPosY is 880 and the group goes down by 180. With middle rows that end at
    // 1100, it goes up by 220 instead.
    botPosY = contentBottom() - botSize;
    for (ItemUI& element : all<ItemUI>())
        if (element.group == Group::Bot)
            element.y += botPosY - marginBot;
    centreMiddleGroup();
    dropDecorations(layout);
    // The room's button stands in front of the shops; on a short display the scrolling rows stop above it.
    if (const std::optional<Rect> button = RoomActionBounds();
        button && layout.useRoomActionButton && marginBot > botPosY && button->left < left() + sprite().width() &&
        button->top < botPosY)
        botPosY = std::max(marginTop, button->top - layout.yPadding);
    // Comes last, as the scroll range is taken from marginBot and botPosY, which the steps above
    // may still change.
    fitMiddleGroup(ScrollAreaInset);
}

void GridController::centreMiddleGroup() {
    // On a display taller than the room the picture is stretched, and the middle rows take the middle of the height
    // that this adds, rather than leave all of it below them.
    const double added = (gridScaleY - 1) * sprite().height();
    // Half of the added height or of the free space, whichever is less: 200 added and 120 free
    // give a shift of 60. Rows that already overflow, or a display no taller than the room, give 0
    // or less, and nothing moves.
    const double shift = std::round(std::min(added, botPosY - marginBot) / 2);
    if (shift <= 0 || currentRoom() == rm_Wardrobe)
        return;
    for (ItemUI& element : all<ItemUI>())
        if (element.group == Group::Mid)
            element.y += shift;
    // Kept in step with the rows, because the later checks for overflow compare marginBot with
    // botPosY.
    marginBot += shift;
}

void GridController::dropDecorations(const Layout& layout) {
    // Two elements of a group share a row if their heights overlap; edges that only touch do not
    // count.
    const auto sharesRow = [](const ItemUI& one, const ItemUI& other) {
        return &one != &other && one.group == other.group && one.bounds().top < other.bounds().bottom &&
               other.bounds().top < one.bounds().bottom;
    };
    for (Group group : {Group::Mid, Group::Bot}) {
        // Beside the room's button, which stands in front of the shops, a picture at the bottom keeps its corner clear.
        if (group == Group::Bot && layout.useRoomActionButton)
            continue;
        for (SeparatorUI& picture : all<SeparatorUI>()) {
            // Checked again for each picture, so that no more of them go than the rows need.
            if (marginBot <= botPosY)
                return;
            if (picture.group != group || picture.sprite().name() == SeparatorUI::Rule ||
                first<ItemUI>([&](const ItemUI& element) { return sharesRow(picture, element); }))
                continue;

            // A picture gives up as much of its height as the rows lack, down to a least scale, or else its row.
            // The rows below one in the middle move up; those above one at the bottom move down.
            const double height = picture.itemHeight();
            const double lack = marginBot - botPosY;
            // For a picture 200 high with a padding of 10, a lack of 60 is within the 80 it may
            // give up, so it shrinks to 140. A lack of 100 is too much: the picture goes, and
            // frees 210.
            const bool shrinks = lack <= (1 - LeastPictureScale) * height;
            const double gap = shrinks ? lack : height + layout.yPadding;
            for (ItemUI& element : all<ItemUI>()) {
                if (element.group != group || &element == &picture)
                    continue;
                if (group == Group::Mid && element.y > picture.y)
                    element.y -= gap;
                else if (group == Group::Bot && element.y < picture.y)
                    element.y += gap;
            }
            (group == Group::Mid ? marginBot -= gap : botPosY += gap);
            if (shrinks) {
                const double originY = picture.sprite().origin().y;
                // Scaling works around the sprite's origin, so y is set anew from the top edge. In
                // the middle group that edge stays put. At the bottom it moves down by the gap,
                // which keeps the lower edge in place: 300 to 500 becomes 360 to 500.
                const double top = picture.y - originY * picture.scale.y + (group == Group::Bot ? gap : 0);
                picture.scale = picture.scale * ((height - lack) / height);
                picture.y = top + originY * picture.scale.y;
                LogDebug("{}: {} shrunk, as the rows need its room", name, picture.itemID);
                // The gap was exactly the lack, so marginBot now equals botPosY and no other
                // picture has to give way.
                return;
            }
            LogDebug("{}: {} left out, as the rows need its room", name, picture.itemID);
            picture.destroy();
        }
    }
}

// The margins are left as they were. Whoever fills the group anew has to update them before
// calling fitMiddleGroup.
void GridController::destroyGroup(Group group) {
    for (ItemUI& element : all<ItemUI>())
        if (element.group == group)
            element.destroy();
}

void GridController::fitMiddleGroup(double sideInset) {
    // Ends any earlier scrolling first, so that this can be called again after the rows have
    // changed, even if they now fit.
    stopScrolling();
    if (marginBot <= botPosY)
        return;

    for (ItemUI& element : all<ItemUI>())
        if (element.group == Group::Mid)
            addScrolling(element);
    // During a run the queued position belongs to the games panel back home.
    const double position = name == "lo_mini_end" ? 0 : gameData->previousGridPos;
    // The range is what sticks out: rows ending at 1100 with botPosY at 880 can scroll by 220.
    startScrolling({left() + sideInset, marginTop, left() + sprite().width() - sideInset, botPosY}, marginBot - botPosY,
                   position);
}

void GridController::lockControls(bool locked) {
    isCooldownActive = locked;
    forEachControl([locked](PanelControl& control) { control.isCooldownActive = locked; });
}

// Fading.

void GridController::fadeIn(bool silent) {
    forEachControl([](PanelControl& control) { control.fadeAlpha = 0; });
    CloseStatsDrawer();
    if (swipeGrid)
        keepOtherListsBelow(*this, swipeGridArea.bottom + 1);

    alpha = panelAlpha = fadeAlpha = 0;
    fadeDelta = fadeStep(gameData->panelsFadeInTime);
    fadeStr = gameData->panelsFadeStr;
    forceDraw = silent;
    arm(Fade, 1);
}

// With panelsCloseTime and panelsFadeStr at 1 and a step of 0.1, a full panelAlpha starts at 2:
// the controls are gone after ten frames, and only then does the picture thin out over ten more. A
// silent fade starts at 1, and forceDraw keeps the picture opaque until the panel goes.
void GridController::fadeOut(bool silent) {
    forEachControl([](PanelControl& control) { control.fadeAlpha = std::min(control.fadeAlpha, 1.0); });

    // The picture starts above 1, so that it stays opaque while the controls begin to go.
    const double hold = std::min(panelAlpha, gameData->panelsCloseTime);
    const double fade = gameData->panelsFadeOutTime > 0 ? 1 : 0;
    panelAlpha = silent ? hold * fade : hold + fade;
    fadeDelta = -fadeStep(gameData->panelsFadeOutTime);
    // The inverse of the fade-in's factor: at a panelsFadeStr of 2 the picture comes in twice as
    // fast as the controls and leaves at half their speed.
    fadeStr = 1 / gameData->panelsFadeStr;
    forceDraw = silent;
    arm(Fade, 1);
}

void GridController::AlarmPanelFade() {
    panelAlpha += fadeDelta * fadeStr;
    alpha = std::clamp(panelAlpha, 0.0, 1.0);
    fadeAlpha += fadeDelta;
    forEachControl([this](PanelControl& control) { control.fadeAlpha += fadeDelta; });

    // Fading in ends once fadeAlpha has passed 1, fading out once panelAlpha is below 0. With
    // steps of 0.25 the fourth frame reaches 1 and the fifth ends the fade.
    if (fadeDelta > 0 ? fadeAlpha > 1 : panelAlpha < 0)
        EndFadePanel();
    else
        arm(Fade, 1);
    // Must stay below the check: clamped any earlier, fadeAlpha could not exceed 1 and the fade-in
    // would never end.
    fadeAlpha = std::clamp(fadeAlpha, 0.0, 1.0);
}

void GridController::EndFadePanel() {
    if (fadeDelta < 0) {
        closeNow();
        // An info panel may already have opened its successor as it went.
        if (!OpenPanel())
            openNextPanel();
        return;
    }

    forceDraw = false;
    // Also makes fadeEvent() false, which tells others that the panel has settled.
    fadeDelta = 0;
    // The last step overshoots, to 1.25 for example, and controls may have started from different
    // values; this brings them all to exactly 1.
    forEachControl([](PanelControl& control) { control.fadeAlpha = 1; });
    if (swipeGrid)
        engine::view(clipView).visible = true;
}

// Drawing.

void GridController::onDraw(Canvas& canvas) {
    drawShade(canvas);
    canvas.draw(gridSprite, position(), {.frame = gridImage, .scale = {gridScaleX, gridScaleY}, .alpha = opacity()});
    if (swipeGrid)
        drawScrollAids(canvas);
    if (isDebugMode)
        drawDebug(canvas);
}

void GridController::drawShade(Canvas& canvas) const {
    canvas.colour = shadowColor;
    canvas.alpha = shadeAlpha * opacity();
    canvas.fillRect(viewRect());
    // Resets the pen so that the shade's colour and alpha do not carry over to what is drawn next.
    canvas.resetPen();
}

void GridController::drawScrollAids(Canvas& canvas) const {
    constexpr double FaintAlpha = 0.1;
    constexpr double ThumbAlpha = 0.6;
    constexpr double TrackWidth = 8;
    constexpr double ThumbWidth = 14;

    const Sprite limiter = "spr_PanelFrame";
    // The track reaches half a limiter's height beyond the scroll area at both ends, so the
    // limiters drawn at `start` and `end` border the rows instead of covering them.
    const double start = marginTop - limiter.height() / 2;
    const double end = botPosY + limiter.height() / 2;
    if (enableSlider) {
        const double barX = x + limiter.width() / 2 + 30;
        const Scroll::Thumb thumb = scroll.thumb(end - start);
        canvas.colour = Black;
        // Uses alpha and not opacity(), so the scroll aids fade even while forceDraw keeps the
        // picture opaque.
        canvas.alpha = FaintAlpha * alpha;
        canvas.fillRect(Rect::at({barX - TrackWidth / 2, start}, {TrackWidth, end - start}));
        canvas.colour = White;
        canvas.alpha = ThumbAlpha * alpha;
        canvas.fillRect(Rect::at({barX - ThumbWidth / 2, start + thumb.start}, {ThumbWidth, thumb.length}));

        if (isDebugMode) {
            const double travel = end - start - thumb.length;
            canvas.colour = engine::Red;
            canvas.alpha = 1;
            // Marks the middle of the thumb at the top of its travel, where it is now, and at the
            // bottom.
            for (double offset : {0.0, thumb.start, travel})
                canvas.fillRect(Rect::around({barX, start + thumb.length / 2 + offset}, {2 * ThumbWidth, 2}));
            canvas.text({30, 30},
                        fmt::format("swipeGridLength:{:g}#curPosLength:{:g}#indSize:{:g}#curPos:{:g}#botY:{:g}",
                                    scroll.range(), thumb.length, travel, thumb.start, end - thumb.length / 2),
                        {.lineSpacing = 15});
        }
    }
    if (enableGridLimiter)
        for (double lineY : {start, end})
            canvas.draw(limiter, {x, lineY}, {.alpha = FaintAlpha * alpha});
}

// Green lines show marginTop and botPosY, and the red one marginBot. Red below the lower green
// line means that the middle group overflows and scrolls.
void GridController::drawDebug(Canvas& canvas) const {
    canvas.colour = engine::Magenta;
    canvas.alpha = 0.1;
    canvas.fillRect(swipeGridArea);
    canvas.alpha = 1;

    const Rect whole = Rect::at({left(), top()}, {sprite().width(), sprite().height() * gridScaleY});
    canvas.colour = engine::Red;
    canvas.strokeRect(swipeGridArea);
    canvas.line({whole.left, marginBot}, {whole.right, marginBot});
    canvas.colour = engine::Cyan;
    canvas.strokeRect(whole);
    canvas.strokeRect(
        {whole.left + spriteTopMargin, whole.top + spriteTopMargin, whole.right - spriteTopMargin, contentBottom()});
    canvas.colour = engine::Green;
    for (double lineY : {marginTop, botPosY})
        canvas.line({whole.left, lineY}, {whole.right, lineY});
    canvas.line({x, whole.top}, {x, whole.bottom});
}

} // namespace tobrik
