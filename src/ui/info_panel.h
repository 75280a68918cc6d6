#pragma once

#include "ui/grid_controller.h"

namespace tobrik {

/// The base of the panels that draw their own content: new features, the level-up, the daily reward and the skip
/// confirmation. It stands in the middle of the screen with the room action button behind it. Its maker adds the
/// buttons and then calls `show`.
class InfoPanel : public GridController {
public:
    /// The picture's frame 0 is drawn in `gridColour`; a frame 1 is laid over it untinted.
    explicit InfoPanel(const Sprite& picture = "spr_PanelInfo") { setSprite(picture); }

    /// The green tick at the bottom, which closes the panel.
    void addConfirmButton();
    /// Starts a plain fade-in.
    void show();

    Colour gridColour = White;

protected:
    void onCreate() override;
    /// Opens a pending level-up panel, or else the queued one, at once.
    void onDestroy() override;
    void onDraw(Canvas& canvas) override;

    /// The pen comes centred and at the panel's opacity.
    virtual void drawContent(Canvas& canvas) = 0;
};

} // namespace tobrik
