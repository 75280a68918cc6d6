#include "minigames/rhythm/rhythm_game.h"

#include "core/save.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "minigames/countdown.h"
#include "minigames/steering.h"

#include <algorithm>

namespace tobrik {

namespace {

constexpr std::array RhythmTracks = {3, 1, 2};
constexpr int MusicPriority = 100;
/// Which of the pattern's letters each dumbbell of the cycle takes.
constexpr std::array LetterOfCycle = {0, 0, 1, 2};
constexpr double TickSeconds = 0.1;
/// A dumbbell that is this far past the tap area has been missed.
constexpr double MissDistance = 50;

Vec2 rowEntrance() {
    return {viewWidth(), 260 * ViewScale()};
}

/// Draws one of the two buttons, 100 pixels in from its side of the screen.
void drawButton(Canvas& canvas, const Sprite& picture, Key side) {
    const double inset = 100 + picture.width() / 2;
    const Vec2 place = {side == Key::Left ? inset : viewWidth() - inset, viewHeight() * 5 / 6 + 50};
    canvas.draw(picture, place, {.scale = uniform(ViewScale())});
}

} // namespace

void MiniRhythm_LoadParams(const IniFile& ini, std::string_view section) {
    ReadGameParams(ini, section,
                   {{"dumbBellsSpeedStart", 3.2},
                    {"dumbBellsSpeedIncrement", 0.5},
                    {"startDumbell", 2},
                    {"gameScoreIncrement", 2},
                    {"musicSpeedIncrement", 0.1}});
}

void MiniRhythm_Pause() {
    StopGame();
}

void RhythmGameController::onCreate() {
    MiniGameController::onCreate();
    dumbBellsSpeed = GameParam("dumbBellsSpeedStart");
    dumbBellsSpeedInc = GameParam("dumbBellsSpeedIncrement");
    scoreLabel->colBack = engine::Red;
    LoadGymRhythmMusic();

    const Vec2 stand = RhythmTobrik::roomPosition();
    tobrik = create<RhythmTobrik>({viewCentre().x, stand.y * ViewScale()});
    AlignBackdrop(stand.y, tobrik->y);
    tapArea = create<RhythmTapArea>({tapAreaX, (Sprite("spr_RhythmTapArea").width() + 190) * ViewScale()});
    create<RhythmSpeaker>(rowEntrance());
    addDumbBell();

    AddSideTouchKeys();
    arm(SpeedTick, seconds(TickSeconds));
    arm(Second, seconds(1));
    create<Countdown>({}, [this] { start(); });
}

void RhythmGameController::start() {
    isGameRunning = true;
    playMusic();
    arm(LetDumbBellsGo, std::max(1.0, seconds(GameParam("startDumbell"))));
}

void RhythmGameController::onStop() {
    isTrackBegun = false;
    audio().stop(music);
    stopDumbBells();
}

void RhythmGameController::LoadGymRhythmMusic() {
    int& index = userData->gymRhytmSoundIndex;
    const bool inRotation = index >= 0 && index < std::ssize(RhythmTracks);
    // A stray index plays the first track, with its own patterns, and starts the rotation again.
    const int track = inRotation ? index : 0;
    music = GymTrack(RhythmTracks[track]);
    tune = &rhythms.tune(track);
    index = inRotation ? (index + 1) % std::ssize(RhythmTracks) : 0;
    SaveData();
}

void RhythmGameController::playMusic() {
    musicFrames = currentMusicLenght = 0;
    isTrackBegun = true;
    PlayMusic(music, false, MusicPriority);
}

void RhythmGameController::onTimer(int slot) {
    switch (slot) {
    case SpeedTick:
        arm(SpeedTick, seconds(TickSeconds));
        if (!isGameRunning || !isDumbBellCreating)
            break;
        driveDumbBells();
        if (!trackPlays()) {
            LoadGymRhythmMusic();
            playMusic();
        }
        break;
    case Second:
        arm(Second, seconds(1));
        countSecond();
        break;
    case LetDumbBellsGo: isDumbBellCreating = isGameRunning; break;
    default: MiniGameController::onTimer(slot);
    }
}

// With the music switched off the track goes on in silence for as long as it lasts, so that the patterns, the gaps and
// the turn of the tracks follow the same time as when it is heard.
bool RhythmGameController::trackPlays() const {
    if (!isTrackBegun)
        return false;
    if (userData->musicEnabled)
        return audio().isPlaying(music);
    return musicFrames < seconds(audio().length(music));
}

void RhythmGameController::countSecond() {
    if (trackPlays()) {
        ++currentMusicLenght;
        ++currentMusicLenghtDelta;
    }
    dumbBellsDeltaX = rhythms.gapAt(currentMusicLenghtDelta).value_or(dumbBellsDeltaX);
}

void RhythmGameController::onStep() {
    MiniGameController::onStep();
    if (!isGameRunning)
        return;
    ++musicFrames;
    isLeftKeyPress = input().keyHeld(Key::Left);
    isRightKeyPress = input().keyHeld(Key::Right);
    Rhythm_CreateDumbBells();
    if (first<RhythmDumbBells>([](const Instance& dumbBell) { return dumbBell.x < tapAreaX - MissDistance; }))
        fail();
}

void RhythmGameController::Rhythm_CreateDumbBells() {
    // With a very wide gap the newest one is hit before it has gone that far.
    if (newest && viewWidth() - newest->x <= dumbBellsDeltaX)
        return;
    dumbBellsCreateCounter = (dumbBellsCreateCounter + 1) % std::ssize(LetterOfCycle);
    addDumbBell();
}

void RhythmGameController::addDumbBell() {
    if (const auto pattern = tune->patterns.find(currentMusicLenght); pattern != tune->patterns.end())
        dumbellRhythm = pattern->second;
    newest = CreateDumbBell(dumbellRhythm[LetterOfCycle[dumbBellsCreateCounter]], rowEntrance());
}

void RhythmGameController::driveDumbBells() {
    for (RhythmDumbBells& dumbBell : all<RhythmDumbBells>()) {
        if (dumbBell.velocity.x == 0)
            putOnTheBeat(dumbBell);
        dumbBell.velocity.x = -dumbBellsSpeed;
    }
    if (--incTimer < 0) {
        incTimer = frameRate();
        dumbBellsSpeed += dumbBellsSpeedInc;
    }
}

// The tracks differ in tempo and share their gaps, so no gap can fit them all. A dumbbell that is setting off therefore
// steps back, out of sight, by as much as brings it to the middle of the tap area on a beat.
void RhythmGameController::putOnTheBeat(RhythmDumbBells& dumbBell) const {
    if (tune->bpm <= 0 || dumbBellsSpeed <= 0 || !trackPlays())
        return;
    const double beat = seconds(60 / tune->bpm);
    const double soonest = musicFrames + (dumbBell.x - tapAreaX) / dumbBellsSpeed;
    const double journey = std::ceil(soonest / beat) * beat - musicFrames;
    const double afterSpeedUp = std::max(0.0, journey - (incTimer + 1) * seconds(TickSeconds));
    dumbBell.x = tapAreaX + journey * dumbBellsSpeed + afterSpeedUp * dumbBellsSpeedInc;
}

void RhythmGameController::stopDumbBells() {
    for (RhythmDumbBells& dumbBell : all<RhythmDumbBells>())
        dumbBell.velocity = {};
}

void RhythmGameController::onCollisions() {
    for (RhythmDumbBells& dumbBell : all<RhythmDumbBells>())
        if (isGameRunning && dumbBell.touches(*tapArea))
            judge(dumbBell);
}

void RhythmGameController::judge(RhythmDumbBells& dumbBell) {
    const bool wantsLeft = dumbBell.kind != DumbBellKind::Right;
    const bool wantsRight = dumbBell.kind != DumbBellKind::Left;
    if ((isLeftKeyPress && !wantsLeft) || (isRightKeyPress && !wantsRight)) {
        fail();
    } else if (isLeftKeyPress == wantsLeft && isRightKeyPress == wantsRight) {
        tobrik->lift(dumbBell.kind, dumbBellsSpeed);
        tapArea->showHit();
        PlaySound("snd_RhythmHit");
        addScore(static_cast<int>(std::clamp(GameParam("gameScoreIncrement"), 0.0, 10'000.0)));
        dumbBell.destroy();
    }
}

void RhythmGameController::fail() {
    isGameRunning = false;
    stopDumbBells();
    tobrik->slip();
}

void RhythmGameController::onDraw(Canvas& canvas) {
    MiniGameController::onDraw(canvas);
    drawButton(canvas, isLeftKeyPress ? "spr_RhythmLeftButtonPress" : "spr_RhythmLeftButton", Key::Left);
    drawButton(canvas, isRightKeyPress ? "spr_RhythmRightButtonPress" : "spr_RhythmRightButton", Key::Right);
    const Sprite band = "spr_RhythmGrayBar";
    canvas.draw(band, {0, tapArea->y - band.height() / 2 * ViewScale()}, {.scale = {1, ViewScale()}, .alpha = 0.8});
}

} // namespace tobrik
