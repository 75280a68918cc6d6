/*
 * Sprites are handles to shared SpriteData. Baked ones come by name from the graphics object's
 * library, while load, decode and join build new data. PNG bytes are checked for their size at
 * once, but the pixels for drawing are decoded later, when the Picture calls its source. The
 * getters answer zero or empty for a handle without data.
 */
#include "engine/sprite.h"

#include "engine/graphics.h"
#include "engine/runtime.h"
#include "engine/sdl/png.h"
#include "engine/skeleton.h"
#include "engine/sprite_data.h"
#include "engine/sprite_library.h"

#include <fmt/format.h>

#include <utility>

namespace engine {
namespace {

/// Keeps the file's bytes, which are far smaller than its pixels, and decodes them when it is first drawn.
Sprite fromPng(std::string png, std::string description, Vec2 pixelSize, double density) {
    // The bytes sit behind a shared pointer, so a copy of this callable does not copy the file.
    auto source = [png = std::make_shared<const std::string>(std::move(png)), description = std::move(description)] {
        Image image = sdl::decodePng(*png);
        if (image.empty())
            log(fmt::format("The picture {} is broken", description));
        return image;
    };
    return Sprite(SpriteData::of(std::make_shared<Picture>(std::move(source), density), pixelSize / density));
}

} // namespace

Sprite::Sprite(std::string_view name) : Sprite(find(name)) {
    if (!shared && !name.empty())
        noteMissing(name);
}

Sprite Sprite::find(std::string_view name) {
    return name.empty() ? Sprite() : Sprite(graphics().sprites().find(name));
}

Sprite Sprite::load(const Path& path, Vec2 origin, double density) {
    std::optional<std::string> png = readFile(path);
    const std::optional<Vec2> pixelSize = png ? sdl::checkPng(*png) : std::nullopt;
    if (!pixelSize) {
        log(fmt::format("The picture {} is {}", path.name, png ? "broken" : "missing"));
        return {};
    }
    Sprite sprite = fromPng(std::move(*png), path.name, *pixelSize, density);
    // Origin and size are both divided by the density: an origin of {50, 20} at density 2 becomes
    // {25, 10}, and setOrigin moves the box to {-25, -10}.
    sprite.setOrigin(origin / density);
    return sprite;
}

Sprite Sprite::decode(std::string_view png, std::size_t maxPixels) {
    const std::optional<Vec2> pixelSize = sdl::checkPng(png);
    if (pixelSize && pixelSize->x * pixelSize->y > double(maxPixels)) {
        log(fmt::format("A picture of {} x {} is too large", pixelSize->x, pixelSize->y));
        return {};
    }
    // Decoded once here and thrown away, so that bad bytes give an empty sprite now rather than a
    // log line at drawing.
    if (!pixelSize || sdl::decodePng(png).empty()) {
        log("A picture in memory is broken");
        return {};
    }
    return fromPng(std::string(png), "in memory", *pixelSize, 1);
}

Sprite Sprite::join(const std::vector<Sprite>& frames) {
    if (frames.empty())
        return {};
    auto joined = std::make_shared<SpriteData>();
    joined->size = frames.front().size();
    joined->origin = frames.front().origin();
    joined->box = frames.front().box();
    for (const Sprite& frame : frames) {
        const std::shared_ptr<Picture> picture = frame ? frame.shared->picture(0) : nullptr;
        // A frame without a picture is marked as left out; otherwise SpriteData::picture would
        // make one that reads a file.
        joined->frames.push_back({picture, !picture});
    }
    return Sprite(std::move(joined));
}

bool Sprite::save(const Path& path) const {
    if (!shared)
        return false;
    const Rect area = Rect::at({}, size());
    const Image image = graphics().rasterise(area, [&](Canvas& canvas) { canvas.drawStretched(*this, area); });
    const std::optional<std::string> png = sdl::encodePng(image);
    if (!png)
        log(fmt::format("The picture {} could not be encoded", path.name));
    return png && writeFile(path, *png);
}

const std::string& Sprite::name() const {
    static const std::string none;
    return shared ? shared->name : none;
}

Vec2 Sprite::size() const {
    return shared ? shared->size : Vec2();
}

Vec2 Sprite::origin() const {
    return shared ? shared->origin : Vec2();
}

void Sprite::setOrigin(Vec2 origin) {
    if (!shared)
        return;
    // The box is measured from the origin, so it shifts the opposite way and keeps its place on
    // the picture. This needs the old origin, hence the order.
    shared->box = Rect::at(shared->box.topLeft() + shared->origin - origin, shared->box.size());
    shared->origin = origin;
}

Rect Sprite::box() const {
    return shared ? shared->box : Rect();
}

int Sprite::frameCount() const {
    return shared ? int(shared->frames.size()) : 0;
}

bool Sprite::hasFrame(int frame) const {
    // frameCount is 0 for an empty sprite, so the range test also guards the use of shared.
    return frame >= 0 && frame < frameCount() && !shared->frames[frame].leftOut;
}

std::shared_ptr<const SkeletonData> Sprite::skeletonData() const {
    if (!shared)
        return nullptr;
    // The flag is cleared before loading, so a load that gives null is not tried again.
    if (std::exchange(shared->skeletonUnread, false))
        shared->skeleton = loadSkeletonData(shared->name);
    return shared->skeleton;
}

} // namespace engine
