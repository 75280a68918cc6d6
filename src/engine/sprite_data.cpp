/*
 * Hands out the picture of a frame. Frames of run-time sprites arrive with theirs; a baked frame
 * gets one in picture(), whose source reads and decodes the PNG file later, when it is called.
 */
#include "engine/sprite_data.h"

#include "engine/runtime.h"
#include "engine/sdl/png.h"

#include <fmt/format.h>

namespace engine {
namespace {

Image readBakedFrame(const std::string& file) {
    const std::optional<std::string> png = readFile(dataPath(file));
    Image image = png ? sdl::decodePng(*png) : Image();
    if (image.empty())
        log(fmt::format("The picture {} is {}", file, png ? "broken" : "missing"));
    return image;
}

} // namespace

std::shared_ptr<SpriteData> SpriteData::of(std::shared_ptr<Picture> picture, Vec2 size) {
    auto data = std::make_shared<SpriteData>();
    data->size = size;
    data->box = Rect::at({}, size);
    data->frames.push_back({std::move(picture)});
    return data;
}

const std::shared_ptr<Picture>& SpriteData::picture(int frame) {
    static const std::shared_ptr<Picture> none;
    const int count = int(frames.size());
    if (count == 0)
        return none;
    // The second remainder brings negative numbers into range: frame -1 of 4 gives (-1 + 4) % 4 =
    // 3.
    const int number = (frame % count + count) % count;
    auto& [picture, leftOut] = frames[number];
    // This also rebuilds a picture that SpriteLibrary::dropPixels has let go.
    if (!picture && !leftOut)
        picture = std::make_shared<Picture>(
            [file = fmt::format("sprites/{}/{}.png", name, number)] { return readBakedFrame(file); }, density);
    return picture;
}

} // namespace engine
