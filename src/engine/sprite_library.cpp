/*
 * Looks up baked sprites and turns their index sections into SpriteData. The index is loaded when
 * a lookup first needs it, and an entry is built once and then kept, so later finds return the
 * same shared data. Frames start without pictures; SpriteData::picture makes them, and dropPixels
 * lets them go again.
 */
#include "engine/sprite_library.h"

#include "engine/sprite_data.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int MaxFrames = 1000;

/// The numbers of a text such as "62|62", made up to the least count with zeros.
std::vector<double> splitNumbers(std::string_view text, std::size_t leastCount = 0) {
    std::vector<double> numbers;
    while (!text.empty()) {
        const std::string_view field = text.substr(0, text.find('|'));
        numbers.push_back(parseNumber(field).value_or(0));
        // Steps past the bar too; the last field has none, hence the minimum. "62|62" leaves "62",
        // then nothing.
        text.remove_prefix(std::min(field.size() + 1, text.size()));
    }
    numbers.resize(std::max(numbers.size(), leastCount));
    return numbers;
}

std::shared_ptr<SpriteData> readEntry(const IniFile& index, std::string_view name) {
    auto sprite = std::make_shared<SpriteData>();
    const std::vector<double> origin = splitNumbers(index.text(name, "origin"), 2);
    const std::vector<double> box = splitNumbers(index.text(name, "box"), 4);
    sprite->name = name;
    sprite->size = {index.number(name, "width"), index.number(name, "height")};
    sprite->origin = {origin[0], origin[1]};
    sprite->box = {box[0], box[1], box[2], box[3]};
    sprite->density = index.number(name, "density", 1);
    sprite->skeletonUnread = index.integer(name, "skeleton") != 0;
    // The clamp keeps a wrong count from asking for a negative or huge size. With 0 frames nothing
    // is drawn.
    sprite->frames.resize(std::clamp(index.integer(name, "frames", 1), 0, MaxFrames));
    for (const double frame : splitNumbers(index.text(name, "empty")))
        if (frame >= 0 && frame < double(sprite->frames.size()))
            sprite->frames[std::size_t(frame)].leftOut = true;
    return sprite;
}

} // namespace

std::shared_ptr<SpriteData> SpriteLibrary::find(std::string_view name) {
    if (const auto known = sprites.find(name); known != sprites.end())
        return known->second;
    // A failed load leaves an empty index in place, so it is not tried again.
    if (!index)
        index = IniFile::load(dataPath("sprites/index.ini")).value_or(IniFile());
    if (!index->hasSection(name))
        return nullptr;
    return sprites.emplace(name, readEntry(*index, name)).first->second;
}

// Sprites made by Sprite::join still hold the pictures they took.
void SpriteLibrary::dropPixels() {
    for (const auto& [name, sprite] : sprites)
        for (SpriteData::Frame& frame : sprite->frames)
            frame.picture.reset();
}

} // namespace engine
