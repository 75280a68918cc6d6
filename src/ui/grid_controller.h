#pragma once

#include "ui/layout.h"
#include "ui/scroll_container.h"

namespace tobrik {

/// The modal panel: a shade over the room, a picture, and the controls that a layout describes. Every button made while
/// it exists is one of its controls and goes with it. One that is still unnamed a frame after its creation takes the
/// default layout.
///
/// A subclass with another picture sets it before it runs this class's `onCreate`.
class GridController : public ScrollContainer {
public:
    /// Between the picture's edges and its elements.
    static constexpr double spriteTopMargin = 50;
    static constexpr double spriteBotMargin = 50;

    /// Builds the panel and starts its fade-in. With no layouts at all, a panel without controls of its own closes.
    void LayoutLoad(std::string_view layoutName);

    void fadeIn(bool silent);
    void fadeOut(bool silent);
    /// Removes the panel and its controls at once, and opens nothing in its place.
    void closeNow();
    /// What the back key does: leaves the shop page, or else clicks the close button.
    void goBack();

    bool fadeEvent() const { return fadeDelta != 0; }
    /// Of the shade and the picture.
    double opacity() const { return forceDraw ? 1 : alpha; }

    double left() const { return x - sprite().origin().x; }
    double top() const { return y - sprite().origin().y * gridScaleY; }
    /// Where the bottom group ends.
    double contentBottom() const { return top() + sprite().height() * gridScaleY - spriteBotMargin; }

    void destroyGroup(Group group);
    /// Has the middle group scroll if it ends below `botPosY`, from the queued position, in an area that is the given
    /// distance in from the panel's sides.
    void fitMiddleGroup(double sideInset);

    std::string identity() const override { return name; }

    std::string name; ///< Of its layout.
    std::string page; ///< The shop page shown; empty for none.
    Sprite gridSprite;
    int gridImage = 0;
    double gridScaleX = 1;
    double gridScaleY = 1;
    Colour shadowColor = Black;
    bool allowRoomActionButton = true;
    bool isBackAllowed = true;
    bool forceDraw = false; ///< The shade and the picture stay opaque through a silent fade.

    double marginTop = 0; ///< Where the top group ends.
    double marginBot = 0; ///< Where the middle group ends, unscrolled.
    double botPosY = 0;   ///< Where the bottom group starts.

protected:
    enum PanelTimer { Fade, LoadDefault, Unlock, FirstFreeTimer };

    void onCreate() override;
    void onDestroy() override;
    void onTimer(int slot) override;
    void onKeyPress(Key key) override;
    void onDraw(Canvas& canvas) override;
    bool startsDrag(Vec2 pointer) const override;

    void drawShade(Canvas& canvas) const;
    /// The y at which the close button just fits above the picture.
    double restingY() const;

    double shadeAlpha = 0.6;

private:
    void LayoutCreateItems(const Layout& layout);
    void placeGroups(const Layout& layout);
    void centreMiddleGroup();
    /// On a short display the rows come first: while the middle group would scroll, the pictures that stand alone in
    /// a row of the middle group and then of the bottom one are shrunk, or left out where that is not enough.
    void dropDecorations(const Layout& layout);
    void lockControls(bool locked);

    void AlarmPanelFade();
    void EndFadePanel();

    void drawScrollAids(Canvas& canvas) const;
    void drawDebug(Canvas& canvas) const;

    bool enableSlider = true;
    bool enableGridLimiter = false;
    bool isCooldownActive = false;

    double panelAlpha = 1; ///< The fade of the shade and the picture; it may leave 0 to 1.
    double fadeAlpha = 1;  ///< The fade of the controls.
    double fadeDelta = 0;  ///< The controls' step a frame.
    double fadeStr = 1;    ///< How many times that the picture's step is.
};

} // namespace tobrik
