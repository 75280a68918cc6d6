#pragma once

#include "core/prelude.h"

namespace tobrik {

/// One label of the help overlay: a title centred on its position with a description under it.
struct HelpLabel {
    Vec2 position;
    Colour colour = White;
    std::string title;
    std::string description;
};

/// Explains a screen: it tints everything, covers it with a dark sheet in which the explained controls show through
/// holes, and names what they do. It fades in, swallows every press while it is there, and fades out at the first
/// touch or back key once it is fully in.
///
/// The holes are cut once, from the controls as they are when it is first drawn.
class HelpOverlay : public Instance {
public:
    /// Begins the fade-out, if it has faded in.
    void close();
    bool isShown() const { return fadeDir == 0 && fadeCur > 0; }

    double fadeTime = 1; ///< In frames.
    double fadeCur = 0;  ///< From 0 to 100.
    double fadeMax = 100;
    double fadeDir = 0;
    std::vector<HelpLabel> labels;

private:
    void onCreate() override;
    void onStep() override { HelpOverlayStep(); }
    void onGlobalPress() override;
    void onKeyPress(Key key) override;
    void onDraw(Canvas& canvas) override { HelpOverlayDraw(canvas); }
    void onDestroy() override { HelpOverlayDestroy(); }

    void HelpOverlayRenderMask();
    void HelpOverlayRenderClip();
    void HelpOverlayDraw(Canvas& canvas);
    void HelpOverlayStep();
    void HelpOverlayDestroy();

    Sprite mask_surface;
    Sprite clip_surface;
    Vec2 clipCorner;
    Vec2 clipSize;
};

/// Opens the overlay over the room. From then on no control outside a panel takes a press.
void HelpOverlayCreate();
/// The name of what is on the screen, as in "adult_room0_grid".
std::string HelpOverlayGetView();
/// The labels that the view shows, in order; nothing for a view that has none.
std::optional<std::vector<std::string>> HelpOverlayGetTags(std::string_view view);
/// The label placed by the control that it explains; nothing if the tag has no place or its control isn't there.
std::optional<HelpLabel> HelpOverlayGetLabelPos(HelpLabel label, std::string_view tag, std::string_view view);
/// The heading, then a label for each tag of the current view that has a place.
std::vector<HelpLabel> HelpOverlaySetLabels();

} // namespace tobrik
