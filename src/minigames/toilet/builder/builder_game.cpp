/*
 * Runs the tower game through three states: building, roofing and ended. While building, each step
 * moves the current storey, raises the view and then reads the tap. A landing trims the storey
 * against the one below and scores it, then either starts the next storey or topples this one and
 * switches to roofing. The tower is a list with its top storey at the front, and roofLast is the
 * line that a falling storey's lower edge must reach; both shift together as the view rises.
 */
#include "minigames/toilet/builder/builder_game.h"

#include "core/log.h"
#include "core/mini_data.h"
#include "core/sound.h"
#include "core/values.h"
#include "minigames/minigames.h"
#include "minigames/run_controls.h"
#include "minigames/toilet/builder/builder_scenery.h"

#include <cmath>
#include <numbers>

namespace tobrik {

namespace {

constexpr std::string_view Music = "snd_BuilderMusic";
constexpr std::string_view DropSound = "snd_BuilderDrop";
constexpr std::string_view LandSound = "snd_BuilderLand";

constexpr Colour Ink = rgb(0x2b1d3a);
constexpr double InkWidth = 5;
constexpr Colour ScoreColour = rgb(0xFF002D);

/// A new storey enters from this far beyond the side of the screen.
constexpr double EntryMargin = 32;
constexpr int MostClouds = 6;
constexpr double SkyOpacity = 0.6;
constexpr double MoonRise = 1000;
/// The ground goes out of sight once the view has risen this far.
constexpr double GroundInSight = 300;
constexpr double DustSpacing = 40;
constexpr double DustSpread = 30;
constexpr double CutPieceSpeed = 5;
constexpr double CutPieceTurn = 1.5;
constexpr double LostBlockSpeed = 6;
constexpr double LostBlockLift = -0.5;
/// The roof starts above the screen and rests this far above the top storey's top.
constexpr double RoofStart = -60;
constexpr double RoofOverlap = 2;
constexpr double RoofSpeed = 15;
/// A storey whose top has sunk this far below the screen is out of sight for good.
constexpr double OutOfSight = 30;

/// The sky from the ground up, red first.
constexpr std::array SkyColours = {0x6E96C8, 0xE98178, 0xFFEE63, 0xBF6EB1, 0x66F0FE, 0x5EB572, 0x1DC6F0};

/// The corners of a rectangle turned about its top left corner.
std::array<Vec2, 4> turnedCorners(Vec2 topLeft, Vec2 size, double angle) {
    // The order is top left, top right, bottom right, bottom left. drawInkedPart relies on it when
    // it joins 0 to 3 and 1 to 2 for the two sides.
    return {topLeft, topLeft + rotated({size.x, 0}, angle), topLeft + rotated(size, angle),
            topLeft + rotated({0, size.y}, angle)};
}

/// A stretch of the wall or the roof, with ink down its cut sides so that it reads as a piece of its own.
void drawInkedPart(Canvas& canvas, const Sprite& picture, double left, double width, Vec2 topLeft, double angle = 0,
                   double alpha = 1) {
    if (width <= 0)
        return;
    canvas.drawPart(picture, {left, 0, left + width, picture.height()}, topLeft, {.angle = angle, .alpha = alpha});
    // Moving the line in by half its width keeps the ink inside the part's edge. A part 3 px wide
    // gets an inset of 1.5 instead of 2.5, so its two lines meet in the middle rather than cross.
    const double inset = std::min(InkWidth / 2, width / 2);
    const auto corners =
        turnedCorners(topLeft + rotated({inset, 0}, angle), {width - 2 * inset, picture.height()}, angle);
    canvas.colour = Ink;
    canvas.alpha = alpha;
    canvas.line(corners[0], corners[3], InkWidth);
    canvas.line(corners[1], corners[2], InkWidth);
    canvas.alpha = 1;
}

// Fills an ellipse with a strip that goes back and forth between the centre and the rim. A rim
// point, the centre and the next rim point make one sector; the triangles between those use the
// centre twice and have no area. The loop includes i = 64 so that the last rim point meets the
// first, which makes 2 * 64 + 2 points.
void fillGlow(Canvas& canvas, Vec2 centre, Vec2 radius, Colour middle, Colour rim, double alpha) {
    constexpr int Segments = 64;
    std::vector<engine::ColouredPoint> strip;
    strip.reserve(2 * Segments + 2);
    for (int i = 0; i <= Segments; ++i) {
        const double turn = 2 * std::numbers::pi * i / Segments;
        strip.push_back({centre, middle, alpha});
        strip.push_back({centre + Vec2(std::cos(turn) * radius.x, std::sin(turn) * radius.y), rim, alpha});
    }
    canvas.triangleStrip(strip);
}

} // namespace

void MiniBuilder_LoadParams(const IniFile& ini, std::string_view section) {
    ReadGameParams(ini, section, {});
}

void MiniBuilder_Pause() {
    StopGame();
}

// The division is between whole numbers, so the multiplier goes up in jumps: drop 14 gives 1 and
// drop 15 gives 2. A 15th drop that keeps 0.8 of its width scores 50 * 0.8 * 2 = 80.
int BuilderGameController::pointsFor(double keptShare) const {
    const int multiplier = blocksDropped / DropsPerMultiplier + 1;
    return std::max(0, roundToInt(PerfectDropPoints * keptShare * multiplier));
}

void BuilderGameController::onCreate() {
    MiniGameController::onCreate();
    const Vec2 view = viewSize();
    roofLast = view.y - 112;
    spawnY = 0.28 * view.y;
    blockNewShowMargins = {0.1 * view.x, 0.9 * view.x};
    windowWidth = window.width();
    alCloud = randomInt(roundToInt(seconds(0.5)), roundToInt(seconds(1.5)));
    gradient_length = 1.5 * view.y;
    for (const int colour : SkyColours)
        gradient.push_back(rgb(colour));
    if (!wall)
        LogDebug("MiniBuilder_CreateRoomGC - the wall picture is missing, so every storey is lost");

    // The ground is the first entry, so the first storey is cut against it like any other. Its top
    // equals roofLast, and land and riseView keep roofLast at the top of the highest storey while
    // building goes on.
    blockLst.push_back({160, roofLast, wall.width(), std::nullopt, {}});
    blockNewDir = choose({-1, 1});
    blockNewSpdCur = blockNewSpdSpawn;
    newBlock(wall.width());
    blockNew->imageOffset = 0;

    if (scoreLabel) {
        scoreLabel->colBack = White;
        scoreLabel->colFront = ScoreColour;
    }
    audio().stopAll();
    engine::Backdrop& backdrop = engine::backdrop();
    if (backdrop.sprite.width() > 0)
        backdrop.scale.x = view.x / backdrop.sprite.width();
    PlayMusic(Music, true);
    isGameRunning = true;
}

// Starts a storey wholly off the screen, on the side it will move away from. It can't be dropped
// until moveBlock has seen it reach the far limit. The random offset picks which part of the wall
// picture it shows and leaves room for its width, up to rounding; a storey of full width can only
// get 0.
void BuilderGameController::newBlock(double width) {
    blockNewDir = choose({-1, 1});
    blockNewFall = false;
    blockNewReady = false;
    blockNewSpdCur = blockNewSpdSpawn;
    const double x = blockNewDir < 0 ? viewWidth() + EntryMargin : -EntryMargin - width;
    const double offset = randomInt(0, std::max(0, roundToInt(wall.width() - width)));
    blockNew = BuilderBlock{x, spawnY, width, offset, {}};
}

void BuilderGameController::onStep() {
    MiniGameController::onStep();
    sendClouds();
    if (blockLastWindowAlpha < 1)
        blockLastWindowAlpha += 0.05;
    // The tap is read after the move, so a dropped storey begins to fall one frame later. When
    // moveBlock topples a storey, the two calls after it still run in that frame, but dropOnTap
    // finds no moving storey and does nothing.
    if (gameState == BuilderState::Building) {
        moveBlock();
        riseView();
        dropOnTap();
    } else if (gameState == BuilderState::Roofing) {
        roofOver();
    }
}

void BuilderGameController::sendClouds() {
    if (--alCloud >= 0)
        return;
    // The cloud picks a depth offset of 5 one way or the other; adding the controller's depth
    // turns that into behind or in front of the tower, which isBehind reads. With the sky full,
    // the wait simply starts again.
    if (count<BuilderCloud>() < MostClouds)
        create<BuilderCloud>({}).depth += depth;
    alCloud = randomInt(roundToInt(seconds(0.8)), roundToInt(seconds(2.5)));
}

void BuilderGameController::moveBlock() {
    if (!blockNew)
        return;
    BuilderBlock& block = *blockNew;
    if (blockNewFall) {
        block.y += blockNewFallSpd;
        // The lower edge can pass the line within a frame, and land then sets the exact height.
        // land also replaces or clears blockNew, which block refers to, so block must not be used
        // after this call.
        if (block.y + BlockHeight >= roofLast)
            land();
        return;
    }
    block.x += blockNewDir * blockNewSpdCur;
    const auto [left, right] = blockNewShowMargins;
    // Only the limit on the side it is heading for counts, since it enters from beyond the other
    // one. Here it first becomes ready and slows from the entry speed to the swing speed. With a
    // left limit of 100, a storey that gets to 90 is put back at 100 and sent right, so it doesn't
    // turn again on the next frame.
    if ((blockNewDir < 0 && block.x < left) || (blockNewDir > 0 && block.right() > right)) {
        blockNewReady = true;
        blockNewSpdCur = blockNewSpdMove;
        blockNewDir = -blockNewDir;
        block.x = minmax(block.x, left, right - block.width);
    }
}

// Settles the fallen storey on the one below. Say the lower one spans 160 to 460 and this one 190
// to 490: cutRight takes 30 px, 270 of 300 are kept, and the share of 0.9 scores 45 points before
// the 15th drop.
void BuilderGameController::land() {
    BuilderBlock block = *blockNew;
    // This refers into blockLst, so it holds only until the insert below, which moves the
    // elements.
    const BuilderBlock& below = blockLst.front();
    block.y = std::min(below.y - StoreyStep, roofLast);
    // The uncut storey, already at its landing height, is needed for the score and for topple.
    const BuilderBlock whole = block;

    cutLeft(block, below);
    cutRight(block, below);
    putWindows(block);
    blockLst.insert(blockLst.begin(), block);
    // The dust belongs at the seam under the storey, so it is raised before roofLast moves up to
    // the new top.
    raiseDust(block.x + block.width / 2, block.width, roofLast);
    roofLast -= StoreyStep;
    addScore(pointsFor(whole.width > 0 ? block.width / whole.width : 0));

    // The storey is already in the list and scored at this point. topple counts on that, as it
    // takes the front entry out again.
    if (block.width < NarrowestBlock) {
        topple(whole);
        return;
    }
    PlaySound(LandSound);
    newBlock(block.width);
}

// Cuts off what lies to the left of the lower storey. The cut is capped at the block's width, so a
// storey that misses altogether on that side ends with width 0, and cutRight then finds nothing to
// cut. The block must have an image offset, which newBlock gives it.
void BuilderGameController::cutLeft(BuilderBlock& block, const BuilderBlock& below) {
    const double cut = minmax(below.x - block.x, 0, block.width);
    if (cut <= 0)
        return;
    BuilderCollapsed& piece = create<BuilderCollapsed>({block.x, block.y});
    // The piece takes the old left edge and offset, so it is set up before the block is trimmed.
    // Moving x and the offset by the same amount keeps the rest of the wall picture still on the
    // screen.
    piece.spr_left = *block.imageOffset;
    piece.spr_width = cut;
    piece.velocity = {-CutPieceSpeed, 0};
    piece.rot_spd = -CutPieceTurn;
    block.x += cut;
    *block.imageOffset += cut;
    block.width -= cut;
}

void BuilderGameController::cutRight(BuilderBlock& block, const BuilderBlock& below) {
    const double cut = minmax(block.right() - below.right(), 0, block.width);
    if (cut <= 0)
        return;
    // Here the block is trimmed first, so that its right edge and its offset plus width mark where
    // the cut piece begins.
    block.width -= cut;
    BuilderCollapsed& piece = create<BuilderCollapsed>({block.right(), block.y});
    piece.spr_left = *block.imageOffset + block.width;
    piece.spr_width = cut;
    piece.velocity = {CutPieceSpeed, 0};
    piece.rot_spd = CutPieceTurn;
}

void BuilderGameController::putWindows(BuilderBlock& block) {
    // Only whole windows fit: a block of 200 px with windows of 60 has 3 slots. drawBlock centres
    // them, which leaves 10 px on either side.
    const int slots = windowWidth > 0 ? static_cast<int>(std::floor(block.width / windowWidth)) : 0;
    if (slots <= 0)
        return;
    const int frames = window.frameCount();
    for (int slot = 0; slot < slots; ++slot) {
        // The upper bound is included, and drawing it stands for a bare slot, so bare wall is as
        // likely as any one window picture.
        const int look = randomInt(0, frames);
        block.windows.push_back(look < frames ? std::optional(look) : std::nullopt);
    }
    // The windows of the new top storey fade in from here, by 0.05 a frame in onStep.
    blockLastWindowAlpha = 0;
}

void BuilderGameController::raiseDust(double centre, double width, double height) {
    // One pair of puffs covers 80 px. A width of 200 gives 3 pairs, at 0, 40 and 80 px to either
    // side of the centre, each shifted by up to 15 px. A width of 0 raises none.
    const int pairs = static_cast<int>(std::ceil(width / (2 * DustSpacing)));
    for (int i = 0; i < pairs; ++i)
        for (const int side : {-1, 1})
            create<BuilderDust>({centre + side * DustSpacing * i + DustSpread / 2 - randomReal(0, DustSpread), height});
}

// Swaps the cut pieces for one whole storey that tumbles off to a random side. Removing the entry
// that land has just inserted leaves the last good storey at the front for the roof, or the ground
// if the first storey was lost.
void BuilderGameController::topple(const BuilderBlock& whole) {
    destroyAll<BuilderCollapsed>();
    BuilderCollapsed& lost = create<BuilderCollapsed>({whole.x, whole.y});
    lost.spr_left = whole.imageOffset.value_or(0);
    lost.spr_width = whole.width;
    const int side = choose({-1, 1});
    lost.launch(side * LostBlockSpeed, side * CutPieceTurn, LostBlockLift);
    blockLst.erase(blockLst.begin());
    blockNew.reset();
    gameState = BuilderState::Roofing;
}

void BuilderGameController::riseView() {
    // The view rises towards 60 px for each drop beyond the sixth. After 7 drops the goal is 60,
    // reached in 20 frames of 3 px each.
    if (blocksDropped <= DropsBeforeRise || cameraZ >= (blocksDropped - DropsBeforeRise) * BlockHeight)
        return;
    cameraZ += RiseStep;
    // The landing line, the scenery and the tower must all shift by the same step, or storeys
    // would land beside their drawn place. The moving storey is left out and keeps its height on
    // the screen.
    roofLast += RiseStep;
    for (BuilderEntity& entity : all<BuilderEntity>())
        entity.y += RiseStep;
    for (BuilderBlock& block : blockLst)
        block.y += RiseStep;
    // Whatever has sunk out of sight is forgotten, from the bottom up.
    while (!blockLst.empty() && blockLst.back().y - OutOfSight > viewHeight())
        blockLst.pop_back();
}

bool BuilderGameController::tapped() const {
    return input().pointerPressed() || input().keyPressed(Key::Space);
}

void BuilderGameController::dropOnTap() {
    if (!tapped() || !canDrop())
        return;
    // Counting at the tap means that the landing scores with this drop's multiplier, and that the
    // view can start to rise while the storey still falls.
    ++blocksDropped;
    blockNewFall = true;
    blockNewReady = false;
    PlaySound(DropSound);
}

void BuilderGameController::roofOver() {
    // The code below reads the front of the list, which needs at least one entry.
    if (blockLst.empty()) {
        endRun();
        return;
    }
    if (!exists<BuilderRoof>()) {
        const BuilderBlock& top = blockLst.front();
        BuilderRoof& roof = create<BuilderRoof>({top.x, RoofStart});
        roof.width = top.width;
        roof.target = top.y - RoofOverlap;
        roof.timer = roundToInt(seconds(1));
        roof.spd = RoofSpeed;
    }
    for (BuilderRoof& roof : all<BuilderRoof>()) {
        // fall is true only in the frame of landing, so the sound and the dust come once. The
        // timer starts counting on the frame after.
        if (roof.fall()) {
            PlaySound(LandSound);
            raiseDust(roof.x + roof.width / 2, roof.width, roof.y + roof.height());
        } else if (roof.hasLanded() && --roof.timer <= 0) {
            endRun();
        }
    }
    if (tapped())
        endRun();
}

void BuilderGameController::endRun() {
    // While miniData is paused, neither the roof's timer nor a tap ends the run.
    if (!miniData->isPause)
        MiniGame_DataEnd();
}

void BuilderGameController::onStop() {
    audio().pauseAll();
    // This state stops both the game's steps and the drawing of the scene.
    gameState = BuilderState::Ended;
    for (BuilderEntity& entity : all<BuilderEntity>())
        entity.freeze();
    blockLst.clear();
    blockNew.reset();
}

void BuilderGameController::onDraw(Canvas& canvas) {
    if (gameState != BuilderState::Ended) {
        drawSky(canvas);
        const Vec2 view = viewSize();
        if (cameraZ < GroundInSight)
            canvas.draw("spr_BuilderGround", {view.x / 2, view.y + cameraZ});
        // The moon sinks as the view rises, from 0.4 of the screen's height to 0.7 at a rise of
        // 1000 px, and stays there. At 500 px it is at 0.55.
        canvas.draw("spr_BuilderMoon", {0.8 * view.x, view.y * (0.4 + 0.3 * std::min(1.0, cameraZ / MoonRise))});
        drawClouds(canvas, true);

        // Drawn from the bottom up, so that each storey covers the pixel it shares with the one
        // below. The last one drawn is the front of the list, the only one whose windows may still
        // be fading in.
        for (auto block = blockLst.rbegin(); block != blockLst.rend(); ++block)
            drawBlock(canvas, *block, block == blockLst.rend() - 1 ? blockLastWindowAlpha : 1);
        if (blockNew)
            drawBlock(canvas, *blockNew, blockLastWindowAlpha);

        for (const BuilderRoof& roof : all<BuilderRoof>())
            drawInkedPart(canvas, roof.sprite(), 0, roof.width, roof.position());
        for (const BuilderCollapsed& piece : all<BuilderCollapsed>())
            drawInkedPart(canvas, wall, piece.spr_left, piece.spr_width, piece.position(), piece.angle, piece.alpha);
        drawClouds(canvas, false);
        for (const BuilderDust& dust : all<BuilderDust>())
            dust.drawSelf(canvas);

        if (isDebugMode) {
            canvas.colour = engine::Red;
            canvas.line({0, roofLast}, {view.x, roofLast}, 2);
            canvas.colour = White;
        }
    }
    MiniGameController::onDraw(canvas);
}

// Each band of the sky glows from its own colour in the middle to the lowest one at its rim, and the higher bands come
// into sight one after another as the view rises.
void BuilderGameController::drawSky(Canvas& canvas) const {
    if (gradient_length <= 0)
        return;
    // Only the nearest band and the next one are drawn. With a band length of 1500 and a rise of
    // 900, the quotient 0.6 rounds to 1, so bands 1 and 2 are drawn. The loop's second test stops
    // at the last colour.
    const int band = roundToInt(cameraZ / gradient_length);
    const Vec2 radius = {gradient_length, gradient_length / 2};
    for (int k = band; k <= band + 1 && k < std::ssize(gradient); ++k) {
        const Vec2 centre = {viewWidth() / 2, viewHeight() + cameraZ - gradient_length * k};
        fillGlow(canvas, centre, radius, gradient[k], gradient[0], SkyOpacity);
    }
}

void BuilderGameController::drawBlock(Canvas& canvas, const BuilderBlock& block, double windowAlpha) const {
    if (!block.imageOffset)
        return;
    drawInkedPart(canvas, wall, *block.imageOffset, block.width, {block.x, block.y});
    const double margin = (block.width - windowWidth * std::ssize(block.windows)) / 2;
    // A bare slot is skipped but still takes up its width, so the other windows keep their places.
    for (std::size_t slot = 0; slot < block.windows.size(); ++slot)
        if (const std::optional<int> look = block.windows[slot])
            canvas.draw(window, {block.x + margin + slot * windowWidth, block.y},
                        {.frame = *look, .alpha = windowAlpha});
    if (isDebugMode) {
        canvas.colour = engine::Red;
        canvas.strokeRect(Rect::at({block.x, block.y}, {block.width, BlockHeight}), 2);
        canvas.colour = White;
    }
}

void BuilderGameController::drawClouds(Canvas& canvas, bool behind) const {
    for (const BuilderCloud& cloud : all<BuilderCloud>())
        if (cloud.isBehind(*this) == behind)
            cloud.drawSelf(canvas);
}

} // namespace tobrik
