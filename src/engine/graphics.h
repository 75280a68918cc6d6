#pragma once

#include "engine/canvas.h"
#include "engine/rooms.h"

namespace engine {

class Glyphs;
class Painter;
class Renderer;
class SpriteLibrary;
struct Image;

/// Owns the baked sprites, the glyphs and the canvas, and turns what is drawn into the renderer's triangles.
class Graphics {
public:
    explicit Graphics(Renderer& renderer);
    ~Graphics();

    void beginFrame();
    /// Points the canvas at a view's port.
    Canvas& beginView(int number, const View& view);
    void endFrame();

    void flushTextures();

    /// Whether the texts that are drawn are remembered. They are not until this is called.
    void recordTexts(bool record) { recordingTexts = record; }
    /// The texts drawn in the last frame, each once.
    std::vector<std::string> drawnTexts() const;

    // What the canvas, the sprites and the fonts work with.
    Painter& painter();
    SpriteLibrary& sprites();
    Glyphs& glyphs();
    void noteText(std::string_view text);
    /// What `paint` draws in an area of the room, as a sprite fine enough for the display.
    Sprite paintSprite(const Rect& area, const std::function<void(Canvas&)>& paint);
    /// The same in memory, a pixel for each of the room's.
    Image rasterise(const Rect& area, const std::function<void(Canvas&)>& paint);

private:
    struct State;
    std::unique_ptr<State> state;
    bool recordingTexts = false;
};

Graphics& graphics();

} // namespace engine
