#pragma once

#include "engine/files.h"
#include "engine/geometry.h"

#include <memory>

namespace engine {

struct SkeletonData;
struct SpriteData;

/// A picture with frames and an origin, or a skeleton. It is a cheap value: copies share the pixels, which are loaded
/// when first drawn, and a picture made at run time is freed with its last copy. An empty one draws nothing and
/// measures 0.
class Sprite {
public:
    Sprite() = default;
    /// The baked sprite of that name; an empty one, remembered as missing, if there is none. Allocates nothing.
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
    explicit Sprite(std::shared_ptr<SpriteData> data) : shared(std::move(data)) {}

    /// As the constructor, for a picture that need not exist.
    static Sprite find(std::string_view name);

    /// A single frame from a PNG file; empty, with a log line, if it is missing or broken. The origin is in the file's
    /// pixels, `density` of which make one room pixel.
    static Sprite load(const Path& path, Vec2 origin = {}, double density = 1);
    /// As `load`, from the bytes of a PNG file. One of more than `maxPixels` is refused before it is decoded.
    static Sprite decode(std::string_view png, std::size_t maxPixels);
    /// One sprite whose frames are the first frames of the given ones, all of one size.
    static Sprite join(const std::vector<Sprite>& frames);
    /// Writes frame 0 as a PNG file.
    [[nodiscard]] bool save(const Path& path) const;

    explicit operator bool() const { return shared != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty for a picture made at run time.
    const std::string& name() const;
    Vec2 size() const;
    double width() const { return size().x; }
    double height() const { return size().y; }
    /// From the top left corner.
    Vec2 origin() const;
    /// For a picture made at run time; every copy follows.
    void setOrigin(Vec2 origin);
    /// What takes presses and collisions, measured from the origin.
    Rect box() const;
    int frameCount() const;
    /// Whether the sprite has that frame and it is not one left out.
    bool hasFrame(int frame) const;

    /// The bones and animations of a skeleton, read when first asked for; null for a plain picture.
    std::shared_ptr<const SkeletonData> skeletonData() const;

    SpriteData* data() const { return shared.get(); }

private:
    std::shared_ptr<SpriteData> shared;
};

} // namespace engine
