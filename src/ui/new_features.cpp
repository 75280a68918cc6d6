/*
 * Fetches the title and message once, when the panel is created, and draws both at fixed offsets
 * from its position.
 */
#include "ui/new_features.h"

#include "core/draw_text.h"
#include "core/texts.h"

namespace tobrik {

namespace {
constexpr int titleSize = 40;
constexpr int messageSize = 32;
constexpr Vec2 TitleOffset = {0, -170};
constexpr Vec2 MessageOffset = {0, 50};
constexpr double MessageMargin = 44;
} // namespace

void NewFeatures::onCreate() {
    // The base goes first, since it centres the panel and the confirm button is placed from there.
    InfoPanel::onCreate();
    title = GetText("settings#title_features");
    message = GetText("settings#content_features");
    addConfirmButton();
    show();
}

void NewFeatures::drawContent(Canvas& canvas) {
    // The margin comes off both sides of the message, so a panel 600 wide leaves it 512.
    draw_text_outline(canvas, position() + TitleOffset, title, Black, White, titleSize);
    draw_text_outline_ext(canvas, position() + MessageOffset, message, Black, White, messageSize, 0,
                          width() - 2 * MessageMargin);
}

} // namespace tobrik
