/*
 * Paints in a running game and checks what comes out on the screen. shoot() hands a painting
 * function to a temporary instance, runs one frame, saves a screenshot and reads it back as a
 * Screen. The tests then probe pixels or take the box around matching ones, both in room units, so
 * the same expectations hold at any display scale. Test pictures are built pixel by pixel and go
 * through PNG encoding and decoding on their way to a sprite; the tests on broken files damage
 * such bytes on purpose.
 */
#include "engine/sdl/png.h"
#include "harness/harness.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

using Paint = std::function<void(Canvas&)>;

constexpr Pixel WhitePixel = {255, 255, 255, 255};
constexpr Pixel BlackPixel = {0, 0, 0, 255};
constexpr Pixel RedPixel = {255, 0, 0, 255};
constexpr Pixel BluePixel = {0, 0, 255, 255};

/// Draws whatever it is told to.
class Easel : public Instance {
public:
    explicit Easel(Paint paint) : paint(std::move(paint)) {}

private:
    // Called once for each view drawn, so a painting function that should differ between views has
    // to ask canvas.view().
    void onDraw(Canvas& canvas) override { paint(canvas); }

    Paint paint;
};

// The default display is 360 wide for a room of 720, half a pixel to a room unit. Without
// screenshots nothing is rasterised: painted sprites keep their size but their pixels stay clear.
harness::Options emptyRoom(bool screenshots, Vec2 displaySize = {360, 640}) {
    return {.displaySize = displaySize, .screenshots = screenshots, .rooms = {{"rm_Empty"}}};
}

std::string pngOf(int width, int height, const std::function<Pixel(int x, int y)>& pixelAt) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.row(y)[x] = pixelAt(x, y);
    return sdl::encodePng(image).value();
}

// The second argument of decode() is the most pixels it accepts, here exactly the picture's own
// count. Widening the width first keeps the product from being computed as an int.
Sprite spriteOf(int width, int height, const std::function<Pixel(int x, int y)>& pixelAt) {
    return Sprite::decode(pngOf(width, height, pixelAt), std::size_t(width) * height);
}

// Looks in the working folder, so shoot() has to save its screenshot to that same folder under the
// same name.
Image readImage(const std::string& name) {
    return sdl::decodePng(readFile(workingPath(name)).value_or(""));
}

/// A screenshot, asked about in room coordinates.
struct Screen {
    // Display pixels to one room unit: 360 / 720 = 0.5 on the default display.
    double scale() const { return image.width / RoomSize.x; }
    Pixel at(Vec2 point) const {
        // Rounds down to a pixel: at 0.5, room point (200, 200) reads column 100 of row 100. The
        // index is only checked against the whole image, so a point beyond the right edge would
        // read from the next row; keep x within the room.
        return image.pixels.at(int(point.y * scale()) * image.width + int(point.x * scale()));
    }

    /// The box around the pixels that meet the condition; an empty one if none does.
    Rect boxOf(const std::function<bool(Pixel)>& condition) const {
        // Rows are scanned from the top, so the first match fixes the top edge and the latest one
        // gives the bottom; only left and right need comparing. Right and bottom lie one past the
        // last pixel: a single match at (3, 4) gives 3, 4, 4, 5.
        std::optional<Rect> box;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (condition(image.row(y)[x]))
                    box =
                        box ? Rect(std::min<double>(box->left, x), box->top, std::max<double>(box->right, x + 1), y + 1)
                            : Rect(x, y, x + 1, y + 1);
        // Back to room units, so at half scale that same single pixel becomes the box 6, 8, 8, 10.
        // Edges are therefore only as fine as one display pixel, two units here.
        return box ? Rect::at(box->topLeft() / scale(), box->size() / scale()) : Rect();
    }
    Rect ink() const {
        // Counts white and red but neither blue nor the black background. Softened edges count
        // from about half strength up.
        return boxOf([](Pixel pixel) { return pixel.red > 127; });
    }

    Image image;
};

Screen shoot(harness::Harness& game, Paint paint) {
    // Tests that build their own harness may come here before its first step; a step of no frames
    // readies the room without using up a frame.
    game.step(0);
    Easel& easel = create<Easel>({}, std::move(paint));
    game.step();
    // The frame is already drawn, so the easel can go before the screenshot is saved. Left alive,
    // it would paint again in every later frame, spoiling a second shoot() with the same game and
    // calling a function whose captured locals may be gone.
    easel.destroy();
    EXPECT_TRUE(game.shot(game.saveFolder() + "/shot.png"));
    return {readImage("shot.png")};
}

/// On a display of half the room's size.
class DrawingTest : public testing::Test {
protected:
    // Tests set views and paint sprites before they call shoot(), so the room has to be running by
    // then.
    void SetUp() override { game.step(0); }

    harness::Harness game{emptyRoom(true)};
};

} // namespace

TEST_F(DrawingTest, ViewsAndClipsHoldDrawingToTheirAreas) {
    // The first rectangle is the part of the room the view looks at, the second where it appears:
    // 100 units shown over 200, so everything doubles. The fill ends at x = 1050, halfway across,
    // and so reaches 100 + 50 * 2 = 200 on the screen.
    view(1) = {true, {1000, 1000, 1100, 1100}, {100, 200, 300, 400}};
    const Screen screen = shoot(game, [](Canvas& canvas) {
        if (canvas.view() == 1) {
            canvas.colour = Red;
            canvas.fillRect({0, 0, 1050, 2000});
            return;
        }
        // Nested clips intersect: x from 400-600 and 500-720 leaves 500-600, y from 500-700 and
        // 0-600 leaves 500-600. The fill asks for the whole view, so only the clips can limit it.
        canvas.clipped({400, 500, 600, 700}, [&] {
            canvas.colour = Blue;
            canvas.clipped({500, 0, 720, 600}, [&] { canvas.fillRect(viewRect()); });
        });
        // Lies outside both clips, and so appears only if they ended with their functions.
        canvas.colour = White;
        canvas.fillRect({0, 1000, 100, 1100});
    });

    EXPECT_EQ(screen.boxOf([](Pixel pixel) { return pixel == RedPixel; }), Rect(100, 200, 200, 400));
    EXPECT_EQ(screen.boxOf([](Pixel pixel) { return pixel == BluePixel; }), Rect(500, 500, 600, 600));
    EXPECT_EQ(screen.at({50, 1050}), WhitePixel);
}

TEST_F(DrawingTest, AHoleErasedInASheetPaintedMidFrameShowsWhatLiesBeneath) {
    const Screen screen = shoot(game, [](Canvas& canvas) {
        canvas.colour = Red;
        canvas.fillRect(viewRect());
        // Painted while the screen's own frame is under way, so drawing must go back to the screen
        // afterwards with the red still there. The painter works in room coordinates: the hole at
        // (200, 200) is 100 units in from the sheet's corner.
        const Sprite sheet = paintSprite({100, 100, 500, 500}, [](Canvas& offScreen) {
            offScreen.colour = Blue;
            offScreen.alpha = 0.6;
            offScreen.fillRect(viewRect());
            offScreen.alpha = 1;
            offScreen.blend = Blend::Erase;
            offScreen.fillCircle({200, 200}, 50);
        });
        // Drawn at its own corner, the sheet puts the hole back at (200, 200). At a quarter of the
        // size and from (100, 600), the same hole is centred on 100 + 100 * 0.25 = 125 and 625.
        canvas.draw(sheet, {100, 100});
        canvas.draw(sheet, {100, 600}, {.scale = uniform(0.25)});
        canvas.colour = Blue;
        canvas.blend = Blend::Additive;
        canvas.fillRect({600, 0, 700, 100});
    });

    // Blue at 0.6 over red: 255 * 0.4 = 102 of red stays and 255 * 0.6 = 153 of blue is added.
    constexpr Pixel Shaded = {102, 0, 153, 255};
    EXPECT_EQ(screen.at({200, 200}), RedPixel);
    // About 64 units from the hole's centre, so just outside its radius of 50.
    EXPECT_EQ(screen.at({245, 245}), Shaded);
    EXPECT_EQ(screen.at({125, 625}), RedPixel);
    EXPECT_EQ(screen.at({180, 680}), Shaded);
    // Additive blue leaves the red beneath at full strength, where normal blending would have
    // replaced it.
    EXPECT_EQ(screen.at({650, 50}), (Pixel{255, 0, 255, 255}));
}

TEST_F(DrawingTest, SpritesTurnAboutTheirOriginAndPartsStayWithinThem) {
    Sprite flag = spriteOf(80, 40, [](int x, int) { return x < 40 ? RedPixel : BluePixel; });
    // The origin is the bottom left corner, so unturned the flag stands above the point it is
    // drawn at.
    flag.setOrigin({0, 40});
    // The joined sprite takes the flag's origin; the white picture has none set.
    const Sprite frames = Sprite::join({flag, spriteOf(80, 40, [](int, int) { return WhitePixel; })});
    const Screen screen = shoot(game, [&](Canvas& canvas) {
        // Stretched to 160 x 40 and turned a quarter anticlockwise about its origin, the flag runs
        // upwards from (200, 200) and lies to the left of it: x 160-200, y 40-200. Its red half is
        // the lower one, below y = 120.
        canvas.draw(flag, {200, 200}, {.scale = {2, 1}, .angle = 90});
        // The part reaches past the picture above and to the right, and what is outside must stay
        // undrawn. The part's corner lands on (400, 400) whatever the origin, so picture point
        // (60, 20) shows at (420, 440), while (60, -10) and (90, 20) give nothing.
        canvas.drawPart(flag, {40, -20, 200, 40}, {400, 400});
        // Frame -1 counts back to the last one, which is white. With the origin at its foot it
        // covers y 960-1000.
        canvas.draw(frames, {0, 1000}, {.frame = -1});
    });

    EXPECT_EQ(screen.at({180, 160}), RedPixel);
    EXPECT_EQ(screen.at({180, 60}), BluePixel);
    EXPECT_EQ(screen.at({420, 440}), BluePixel);
    EXPECT_EQ(screen.at({420, 410}), BlackPixel);
    EXPECT_EQ(screen.at({450, 440}), BlackPixel);
    EXPECT_EQ(screen.at({20, 980}), WhitePixel);
}

TEST_F(DrawingTest, ScaledPicturesLeaveNoFringesOrSeams) {
    // At 0.7 a tile is 23.1 units wide and starts off the pixel grid, so neighbours share display
    // pixels. If their edges didn't add up to full cover, the black background would show through
    // as seams.
    const Sprite tile = spriteOf(33, 33, [](int, int) { return WhitePixel; });
    // Squares of three pixels, white and fully clear by turns. Clear pixels hold black, which
    // would darken the white edges if filtering mixed it in as a colour.
    const Sprite dots = spriteOf(33, 33, [](int x, int y) { return (x / 3 + y / 3) % 2 ? WhitePixel : Pixel(); });
    const Screen screen = shoot(game, [&](Canvas& canvas) {
        for (double y = -0.3; y < viewHeight(); y += 33 * 0.7)
            for (double x = -0.6; x < viewWidth(); x += 33 * 0.7)
                canvas.draw(tile, {x, y}, {.scale = uniform(0.7)});
        // White dots on white tiles should change nothing, whether enlarged and turned or shrunk
        // and half transparent.
        canvas.draw(dots, {100.5, 300}, {.scale = uniform(7.3), .angle = 20});
        canvas.draw(dots, {100.5, 800}, {.scale = uniform(0.6), .alpha = 0.5});
    });

    // One level of rounding is allowed: 254 passes, 253 would give a box.
    EXPECT_EQ(screen.boxOf([](Pixel pixel) { return pixel.red < 254; }), Rect());
}

TEST_F(DrawingTest, FineStripesShrinkToAnEvenGrey) {
    // At 0.57 on a half-size display a pixel covers about 3.5 stripes. Picking single columns
    // would give black or white; averaging them gives about 128.
    const Sprite stripes = spriteOf(200, 200, [](int x, int) { return x % 2 ? WhitePixel : BlackPixel; });
    const Screen screen = shoot(game, [&](Canvas& canvas) { canvas.draw(stripes, {}, {.scale = uniform(0.57)}); });

    // Steps by one display pixel and stops short of the picture's right edge at 200 * 0.57 = 114.
    for (int x = 0; x < 110; x += 2)
        EXPECT_NEAR(screen.at({x, 50}).red, 128, 2) << x;
}

TEST(TextTest, CapitalsAreCentredAndOfOneSizeOnEveryDisplay) {
    // These displays have 0.6 and 1.5 pixels to a room unit.
    for (const Vec2 display : {Vec2(432, 768), Vec2(1080, 2400)}) {
        harness::Harness game(emptyRoom(true, display));
        const Rect ink = shoot(game, [](Canvas& canvas) {
                             canvas.font.size = 96;
                             canvas.alignCentre();
                             canvas.text({360, 400}, "HIH");
                         }).ink();

        EXPECT_NEAR(ink.centre().x, 360, 2);
        EXPECT_NEAR(ink.centre().y, 400, 2);
        // Capitals are 0.73 of the font size, about 70 units here. The tolerance allows for edges
        // found only to a pixel, 1.7 units on the smaller display.
        EXPECT_NEAR(ink.height(), 96 * 0.73, 3);
    }
}

TEST_F(DrawingTest, WrappedTextIsDrawnWithinItsMeasure) {
    const Font font = {.size = 40};
    const std::string text = "Zażółć gęślą jaźń, a potem idź spać";
    const TextFlow flow = {.wrapWidth = 320};
    const Vec2 size = font.measure(text, flow);
    // Aligned right and bottom, the measured block should end at (600, 800) and extend left and up
    // by its size.
    const Rect ink = shoot(game, [&](Canvas& canvas) {
                         canvas.font = font;
                         canvas.align(HAlign::Right, VAlign::Bottom);
                         canvas.text({600, 800}, text, flow);
                         canvas.text({600, 800}, text, flow);
                     }).ink();

    EXPECT_NEAR(ink.left, 600 - size.x, 4);
    EXPECT_NEAR(ink.right, 600, 4);
    EXPECT_NEAR(ink.top, 800 - size.y, 10);
    EXPECT_NEAR(ink.bottom, 800, 10);
    // The text is drawn twice in the frame but listed once, and the list starts afresh with the
    // next frame.
    EXPECT_EQ(game.texts(), std::vector{text});
    game.step();
    EXPECT_TRUE(game.texts().empty());
}

TEST(TextTest, LinesBreakAtHashesAndAtBlanks) {
    harness::Harness game(emptyRoom(false));
    game.step(0);
    const Font font = {.size = 32};
    const double twoWords = font.measure("żółw żółw").x;

    // A hash ends a line even when nothing follows it, so "a#żółw##b" has four lines, one of them
    // empty. A width of 0 turns wrapping off; a line exactly as wide as the limit still fits, a
    // run of blanks makes one break, and a word wider than the limit stays whole. Bytes that
    // aren't valid UTF-8 measure as question marks.
    const struct {
        std::string_view text;
        double wrapWidth;
        std::string_view widest;
        int lines;
    } cases[] = {
        {"a#żółw##b", 0, "żółw", 4},
        {"żółw żółw żółw", twoWords, "żółw żółw", 2},
        {"żółw żółw   żółw", twoWords - 1, "żółw", 3},
        {"a unbreakable b", 10, "unbreakable", 3},
        {"a\xFF\xC5#\xE2\x82", 0, "a??", 2},
    };
    // Lines are 50 apart and the last adds its own height, so four lines measure 150 plus
    // lineHeight().
    for (const auto& [text, wrapWidth, widest, lines] : cases)
        EXPECT_EQ(font.measure(text, {wrapWidth, 50}),
                  Vec2(font.measure(widest).x, (lines - 1) * 50 + font.lineHeight()))
            << text;
    EXPECT_LT(font.measure("To").x, font.measure("T").x + font.measure("o").x - 0.5) << "pairs are kerned";
}

TEST(SpriteTest, ABrokenPictureOrFontIsLoggedOnceAndTheRestIsDrawn) {
    harness::Harness game(emptyRoom(true));
    // Of the three frames, the first gets a broken file, the second is declared empty and only the
    // third has a picture.
    game.writeData("sprites/index.ini",
                   "[spr_Flag]\nwidth=20\nheight=10\norigin=10|5\nbox=-8|-5|8|5\nframes=3\nempty=1\n");
    game.writeData("sprites/spr_Flag/0.png", "not a picture");
    game.writeData("sprites/spr_Flag/2.png", pngOf(20, 10, [](int, int) { return RedPixel; }));
    game.removeData("fonts/text.otf");
    const auto paint = [](Canvas& canvas) {
        for (int frame = 0; frame < 3; ++frame)
            canvas.draw("spr_Flag", {100 * (frame + 1), 105}, {.frame = frame});
        canvas.draw("spr_Nothing", {});
        canvas.text({400, 400}, "Hello");
    };
    // The first pass meets every problem; the second has to draw the same without logging the
    // broken picture again.
    shoot(game, paint);

    // Only the third frame leaves ink: at (300, 105) with its origin at 10|5, the 20 x 10 picture
    // covers 290-310 by 100-110.
    EXPECT_EQ(shoot(game, paint).ink(), Rect(290, 100, 310, 110));
    EXPECT_EQ(std::ranges::count(game.logLines(), "The picture sprites/spr_Flag/0.png is broken"), 1);
    EXPECT_TRUE(game.logged("text.otf is missing"));
    EXPECT_EQ(game.missing(), (std::vector<std::string>{"fonts/text.otf", "spr_Nothing"}));
    // Comes from the index file; the picture itself would reach from -10 to 10.
    EXPECT_EQ(Sprite("spr_Flag").box(), Rect(-8, -5, 8, 5));
    EXPECT_FALSE(Sprite("spr_Flag").hasFrame(1));

    // Drawing has to recover by itself once the textures are dropped.
    flushTextures();
    EXPECT_EQ(shoot(game, paint).ink(), Rect(290, 100, 310, 110));
}

TEST(SpriteTest, FilesThatAreBrokenMissingOrTooLargeGiveEmptySprites) {
    harness::Harness game(emptyRoom(false));
    const std::string png = pngOf(40, 20, [](int, int) { return RedPixel; });
    std::string garbled = png;
    // One flipped bit is enough, since PNG keeps a checksum for each chunk.
    garbled[png.size() / 2] ^= 1;
    game.writeData("whole.png", png);
    // PNG's closing chunk takes 12 bytes, so losing 20 also cuts into the chunk before it.
    game.writeData("cut.png", png.substr(0, png.size() - 20));
    game.writeData("garbled.png", garbled);
    game.step(0);

    // Two picture pixels to a room unit: 40 x 20 with its origin in the middle becomes a box of 20
    // x 10 about zero.
    EXPECT_EQ(Sprite::load(dataPath("whole.png"), {20, 10}, 2).box(), Rect(-10, -5, 10, 5));
    for (const char* name : {"cut.png", "garbled.png", "absent.png"}) {
        EXPECT_FALSE(Sprite::load(dataPath(name))) << name;
        EXPECT_TRUE(game.logged(name)) << name;
    }
    // The picture has 40 * 20 = 800 pixels; the limit itself is still accepted.
    EXPECT_TRUE(Sprite::decode(png, 800));
    EXPECT_FALSE(Sprite::decode(png, 799));
    EXPECT_FALSE(Sprite::decode("", 800));
}

TEST(SpriteTest, APaintedPictureIsSavedAtItsRoomSizeWhateverTheDisplay) {
    for (const bool rasterised : {true, false}) {
        harness::Harness game(emptyRoom(rasterised, {1080, 2400}));
        game.step(0);
        // The painted area is 60 x 40 room units, and the saved file has just that many pixels
        // even at 1.5 display pixels to a unit.
        const Sprite photo = paintSprite({100, 100, 160, 140}, [](Canvas& canvas) {
            canvas.colour = Red;
            canvas.alpha = 0.4;
            canvas.fillRect({0, 0, 200, 120});
        });

        ASSERT_TRUE(photo.save(workingPath("photo.png")));
        const Image saved = readImage("photo.png");
        ASSERT_EQ(Vec2(saved.width, saved.height), Vec2(60, 40));
        // Row 10 is room y 110, inside the fill that ends at 120; row 30 is y 130, outside it.
        // Colour is stored multiplied by alpha: 255 * 0.4 = 102 for both.
        EXPECT_EQ(saved.row(10)[30], (rasterised ? Pixel{102, 0, 0, 102} : Pixel()));
        EXPECT_EQ(saved.row(30)[30], Pixel());
    }
}
