#include "engine/opacity.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Pixel Solid = {10, 20, 30, 255};
constexpr Pixel Clear = {};

/// 12 x 12: a clear edge all round, and a clear band over the top three rows, as under a panel's shadow.
Image panel() {
    Image image(12, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            image.row(y)[x] = x == 0 || x == 11 || y < 3 || y == 11 ? Clear : Solid;
    return image;
}

/// The two triangles of a rectangle, as the painter gives them, showing all of the picture.
std::vector<Vertex> rectangle(Rect rect, std::uint8_t alpha = 255) {
    const Pixel colour = {alpha, alpha, alpha, alpha};
    const Vertex corners[4] = {{float(rect.left), float(rect.top), colour, 0, 0},
                               {float(rect.right), float(rect.top), colour, 1, 0},
                               {float(rect.right), float(rect.bottom), colour, 1, 1},
                               {float(rect.left), float(rect.bottom), colour, 0, 1}};
    return {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
}

DrawState clippedTo(PixelRect clip, Blend blend = Blend::Normal) {
    return {nullptr, blend, clip};
}

} // namespace

TEST(Opacity, FindsTheOpaqueBlockAboutTheMiddle) {
    Image solid(8, 6);
    std::ranges::fill(solid.pixels, Solid);
    Image hollow = panel();
    hollow.row(6)[6] = Clear;

    EXPECT_EQ(Opacity::of(solid).opaque, (PixelRect{0, 0, 8, 6}));
    EXPECT_EQ(Opacity::of(panel()).opaque, (PixelRect{1, 3, 11, 11}));
    EXPECT_TRUE(Opacity::of(hollow).opaque.empty());
    EXPECT_TRUE(Opacity::of(Image()).opaque.empty());
}

TEST(Opacity, CoversOnlyWhereEveryPixelDrawnIsOpaque) {
    // Ten pixels of the screen to each of the picture's.
    const Opacity opacity = Opacity::of(panel());
    const auto sprite = rectangle({0, 0, 120, 120});
    const PixelRect inside = {30, 50, 90, 90};
    EXPECT_TRUE(opacity.covers(clippedTo(inside), sprite));
    // A clip whose first row of pixels is filtered from the band's last row.
    EXPECT_FALSE(opacity.covers(clippedTo({30, 33, 90, 90}), sprite));
    EXPECT_FALSE(opacity.covers(clippedTo({0, 0, 120, 120}), sprite));
    // Drawn only outside the clip, or see-through, or blended otherwise.
    EXPECT_FALSE(opacity.covers(clippedTo({200, 200, 300, 300}), sprite));
    EXPECT_FALSE(opacity.covers(clippedTo(inside), rectangle({0, 0, 120, 120}, 254)));
    EXPECT_FALSE(opacity.covers(clippedTo(inside, Blend::Additive), sprite));
    // A picture moved so that its clear edge falls within the clip.
    EXPECT_FALSE(opacity.covers(clippedTo(inside), rectangle({80, 0, 200, 120})));

    // Turned, only a picture that is opaque throughout is known to cover.
    auto turned = sprite;
    turned[1].y = turned[2].y = 10;
    EXPECT_FALSE(opacity.covers(clippedTo(inside), turned));
    Image solid(4, 4);
    std::ranges::fill(solid.pixels, Solid);
    EXPECT_TRUE(Opacity::of(solid).covers(clippedTo(inside), turned));
    EXPECT_FALSE(Opacity().covers(clippedTo(inside), sprite));
}

TEST(Opacity, PlainColourCoversWhenItsCornersAreOpaque) {
    EXPECT_TRUE(Opacity::plain().covers(clippedTo({0, 0, 50, 50}), rectangle({0, 0, 100, 100})));
    auto shaded = rectangle({0, 0, 100, 100});
    shaded[5].colour.alpha = 128;
    EXPECT_FALSE(Opacity::plain().covers(clippedTo({0, 0, 50, 50}), shaded));
    EXPECT_FALSE(Opacity::plain().covers(clippedTo({0, 0, 50, 50}, Blend::Erase), rectangle({0, 0, 100, 100})));
}
