#pragma once

#include "core/prelude.h"
#include "core/vocabulary.h"

namespace tobrik {

/// Draws the room of the flat that is shown, or two side by side while they slide.
class BackgroundController : public Instance {
public:
    /// The rooms as the hero's age has them.
    static Sprite roomSet();
    /// The frame of that set which shows a room, at this hour and season.
    static int frameOf(Need room);
    /// Draws one frame of it over the whole view, or that far to the right of it.
    static void drawFrame(Canvas& canvas, int frame, double offset = 0);

private:
    void onDraw(Canvas& canvas) override;
};

} // namespace tobrik
