/*
 * Opens an SDL window with a renderer and draws batches of vertices on the screen or into
 * textures. Drawing, clearing and reading go through aimAt first, which points the renderer at a
 * target, null being the screen. resolve makes the SDL texture behind a Texture when it is first
 * needed, and afresh once the device that held it is gone. Textures hold the device weakly, so
 * they can tell whether their handles still exist. endFrame shows what has been drawn since the
 * screen was cleared.
 */
#include "engine/sdl/window.h"

#include "engine/opacity.h"
#include "engine/sdl/owned.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

namespace engine::sdl {
namespace {

// SDL keeps the message of its latest error, so call this before another SDL call can overwrite
// it.
[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

/// Keeps SDL's video running.
struct Video {
    // SDL picks its driver when the video starts, so the hints come first. If the start fails, the
    // constructor throws and the destructor, with its matching quit, does not run.
    explicit Video(Window::Kind kind) {
        if (kind == Window::Kind::Offscreen) {
            // Override priority beats the SDL_VIDEODRIVER environment variable. The hint also
            // tells fellBackToNoDisplay that this driver was asked for.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            fail("There is no display to open a window on");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // A driver that was asked for is no fallback: "dummy" with no hint gives true, "offscreen"
    // with the hint "offscreen" gives false.
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && *asked);
}

/// Waiting for a display that is slower than the game would slow the game.
bool displayKeepsUp(SDL_Window* window) {
    // SDL gives whole numbers, so 59.94 Hz may read as 59. An unknown rate reads as 0 and counts
    // as too slow.
    constexpr int NearlySixtyHertz = 59;
    SDL_DisplayMode mode;
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 &&
           mode.refresh_rate >= NearlySixtyHertz;
}

/// All colours are premultiplied, which SDL's ready-made modes don't expect.
SDL_BlendMode blendMode(Blend blend) {
    const auto compose = [](SDL_BlendFactor drawnColour, SDL_BlendFactor drawnAlpha, SDL_BlendFactor kept) {
        return SDL_ComposeCustomBlendMode(drawnColour, kept, SDL_BLENDOPERATION_ADD, drawnAlpha, kept,
                                          SDL_BLENDOPERATION_ADD);
    };
    if (blend == Blend::Additive)
        return compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE);
    // Erasing adds nothing and keeps one minus the drawn alpha of what is there: an alpha of 0.25
    // leaves 75%. The ordinary blend keeps as much and adds the drawn pixel.
    const SDL_BlendFactor drawn = blend == Blend::Erase ? SDL_BLENDFACTOR_ZERO : SDL_BLENDFACTOR_ONE;
    return compose(drawn, drawn, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

} // namespace

// Members are destroyed in reverse order: the renderer, then its window, then the video that both
// need.
struct Window::Device {
    explicit Device(Kind kind) : video(kind) {}

    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    int width = 0;
    int height = 0;
};

/// A sprite may outlive the device, which takes its textures with it.
struct Window::DeviceTexture : Texture::Resource {
    ~DeviceTexture() override {
        // Destroying a renderer frees its textures, so once the owner has expired the handle must
        // not be freed again.
        if (handle && !owner.expired())
            SDL_DestroyTexture(handle);
    }

    std::weak_ptr<Device> owner;
    SDL_Texture* handle = nullptr; ///< Null if there are no pixels to be had.
    Opacity opacity;               ///< Known only for pixels that come from a source.
};

Window::Window(Kind kind, const std::string& title, Vec2 size) : device(std::make_shared<Device>(kind)) {
    if (fellBackToNoDisplay())
        throw std::runtime_error("There is no display to open a window on.");
    const bool shown = kind == Kind::Shown;
    device->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x),
                                          int(size.y), SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI));
    SDL_Window* window = device->window.get();
    if (!window)
        fail("The window could not be opened");

    const Uint32 pacing = shown && displayKeepsUp(window) ? SDL_RENDERER_PRESENTVSYNC : 0;
    device->renderer.reset(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | pacing));
    if (!device->renderer)
        fail("OpenGL could not be started");
    if (shown)
        SDL_ShowWindow(window);
    // Should the window manager force another size on the window, the picture is fitted into it.
    SDL_GetRendererOutputSize(device->renderer.get(), &device->width, &device->height);
    SDL_RenderSetLogicalSize(device->renderer.get(), device->width, device->height);
}

Window::~Window() = default;

Vec2 Window::pixelSize() const {
    return {device->width, device->height};
}

void Window::draw(Texture* target, const DrawState& state, std::span<const Vertex> vertices) {
    // Resolved before aimAt, because making a target texture leaves the renderer aimed at that
    // texture.
    const DeviceTexture* resolved = state.texture ? &resolve(*state.texture) : nullptr;
    SDL_Texture* texture = resolved ? resolved->handle : nullptr;
    if ((state.texture && !texture) || !aimAt(target))
        return;
    // Opaque pixels laid over the old ones replace them, whichever the blend: without blending, the rasteriser needn't
    // read what is there, and it drops whatever was drawn earlier where they cover it.
    const bool covers = (resolved ? resolved->opacity : Opacity::plain()).covers(state, vertices);
    const SDL_BlendMode mode = covers ? SDL_BLENDMODE_NONE : blendMode(state.blend);

    SDL_Renderer* renderer = device->renderer.get();
    const auto& [left, top, right, bottom] = state.clip;
    // SDL wants a size, not the far edges: left 10 and right 50 give a width of 40. Changing the
    // target changes the clip, so this follows aimAt.
    const SDL_Rect clip = {left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(renderer, &clip);
    if (texture)
        SDL_SetTextureBlendMode(texture, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer, mode);

    // The span must hold at least one vertex, as front() needs one. Without indices, each three
    // vertices make a triangle.
    const Vertex& first = vertices.front();
    constexpr int Stride = sizeof(Vertex);
    SDL_RenderGeometryRaw(renderer, texture, &first.x, Stride, reinterpret_cast<const SDL_Color*>(&first.colour),
                          Stride, &first.u, Stride, int(vertices.size()), nullptr, 0, 0);
}

void Window::endFrame() {
    // The last draw may have left a texture as the target, and it is the screen that is presented.
    aimAt(nullptr);
    SDL_RenderPresent(device->renderer.get());
}

Image Window::read(Texture& target) {
    Image image(target.width, target.height);
    if (aimAt(&target))
        SDL_RenderReadPixels(device->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.row(0),
                             image.width * int(sizeof(Pixel)));
    aimAt(nullptr);
    return image;
}

void Window::clear(Texture* target) {
    if (!aimAt(target))
        return;
    SDL_SetRenderDrawColor(device->renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(device->renderer.get());
}

Window::DeviceTexture& Window::resolve(Texture& texture) {
    // A failed attempt also leaves a resource, with a null handle, so a source that gave no pixels
    // isn't asked again at each draw.
    if (auto* known = static_cast<DeviceTexture*>(texture.resource.get()); known && !known->owner.expired())
        return *known;

    SDL_Renderer* renderer = device->renderer.get();
    auto made = std::make_unique<DeviceTexture>();
    made->owner = device;
    // Without a source the texture is one to draw into. Its pixels start undefined, hence the
    // clear to transparent.
    if (!texture.source) {
        made->handle = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, texture.width,
                                         texture.height);
        if (made->handle && SDL_SetRenderTarget(renderer, made->handle) == 0) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
            SDL_RenderClear(renderer);
        }
    } else if (const Image image = texture.source(); !image.empty()) {
        made->handle =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        if (made->handle)
            SDL_UpdateTexture(made->handle, nullptr, image.row(0), image.width * int(sizeof(Pixel)));
        made->opacity = Opacity::of(image);
    }
    texture.resource = std::move(made);
    return static_cast<DeviceTexture&>(*texture.resource);
}

// A target without a handle must be refused here, because SDL takes a null texture to mean the
// screen.
bool Window::aimAt(Texture* target) {
    SDL_Texture* handle = target ? resolve(*target).handle : nullptr;
    return (!target || handle) && SDL_SetRenderTarget(device->renderer.get(), handle) == 0;
}

} // namespace engine::sdl
