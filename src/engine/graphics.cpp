/*
 * Runs the frame for drawing and bakes drawings into textures. Between beginFrame and endFrame,
 * beginView maps a view's area onto its port in display pixels and hands out one shared canvas, so
 * a view has to be drawn before the next one begins. Both paintSprite and rasterise go through
 * paintTexture, which runs the callback on a canvas of its own while the painter is aimed at a
 * texture.
 */
#include "engine/graphics.h"

#include "engine/glyphs.h"
#include "engine/painter.h"
#include "engine/runtime.h"
#include "engine/sprite_data.h"
#include "engine/sprite_library.h"

#include <algorithm>

namespace engine {
namespace {

std::shared_ptr<Texture> paintTexture(Graphics& graphics, const Rect& area, double density,
                                      const std::function<void(Canvas&)>& paint) {
    constexpr double LongestSide = 8192;
    const auto side = [density](double length) {
        // A length of 100 at density 2 gives 200 pixels. Even an empty area gets one pixel, and a
        // huge one stops at the longest side.
        return int(std::lround(std::fmin(std::fmax(length * density, 1), LongestSide)));
    };
    auto target = std::make_shared<Texture>(side(area.width()), side(area.height()));
    Canvas canvas(graphics);
    graphics.painter().paintOn(Surface::showing(area, {0, 0, target->width, target->height}, target.get(), 0),
                               [&] { paint(canvas); });
    return target;
}

} // namespace

struct Graphics::State {
    // The canvas is built before the Graphics has its state pointer, so its constructor must not
    // call back into the Graphics.
    State(Graphics& graphics, Renderer& renderer) : renderer(renderer), painter(renderer), canvas(graphics) {}

    Renderer& renderer;
    Painter painter;
    Canvas canvas;
    SpriteLibrary sprites;
    Glyphs glyphs;
    /// Only the first `textCount` are this frame's; the rest are kept for their memory.
    std::vector<std::string> texts;
    std::size_t textCount = 0;
};

Graphics::Graphics(Renderer& renderer) : state(std::make_unique<State>(*this, renderer)) {}

// Defined here because State has to be a complete type where the pointer deletes it.
Graphics::~Graphics() = default;

void Graphics::beginFrame() {
    state->textCount = 0;
    state->glyphs.trim();
    state->renderer.beginFrame();
}

Canvas& Graphics::beginView(int number, const View& view) {
    const Vec2 scale = {displaySize().x / viewWidth(), displaySize().y / viewHeight()};
    const Rect pixels = Rect::at(view.port.topLeft() * scale, view.port.size() * scale);
    state->painter.setSurface(Surface::showing(view.area, pixels, nullptr, number));
    state->canvas.resetPen();
    return state->canvas;
}

void Graphics::endFrame() {
    state->painter.setSurface({});
    state->renderer.endFrame();
}

void Graphics::flushTextures() {
    state->sprites.dropPixels();
}

std::vector<std::string> Graphics::drawnTexts() const {
    return {state->texts.begin(), state->texts.begin() + state->textCount};
}

Painter& Graphics::painter() {
    return state->painter;
}

SpriteLibrary& Graphics::sprites() {
    return state->sprites;
}

Glyphs& Graphics::glyphs() {
    return state->glyphs;
}

void Graphics::noteText(std::string_view text) {
    if (!recordingTexts)
        return;
    // The search ends at this frame's texts, as older strings beyond them may hold the same words.
    const auto end = state->texts.begin() + state->textCount;
    if (std::find(state->texts.begin(), end, text) != end)
        return;
    if (end == state->texts.end())
        state->texts.emplace_back();
    // Assigning to an old string can reuse its memory.
    state->texts[state->textCount++] = text;
}

Sprite Graphics::paintSprite(const Rect& area, const std::function<void(Canvas&)>& paint) {
    // A display twice as wide as the room gives density 2, while a narrower one still gives 1. The
    // sprite keeps the area's size in room units either way.
    const double density = std::max(displaySize().x / RoomSize.x, 1.0);
    auto picture = std::make_shared<Picture>(state->renderer, paintTexture(*this, area, density, paint), density);
    return Sprite(SpriteData::of(std::move(picture), area.size()));
}

Image Graphics::rasterise(const Rect& area, const std::function<void(Canvas&)>& paint) {
    return state->renderer.read(*paintTexture(*this, area, 1, paint));
}

} // namespace engine
