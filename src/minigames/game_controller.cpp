/*
 * Handles what the mini-games share: the score and its label, a gym playlist that a timer moves on
 * when each track's length has passed, and the shutdown that hands over the score. The place in
 * the playlist is kept in the user data, so the next game carries on from there.
 */
#include "minigames/game_controller.h"

#include "core/mini_data.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/user_data.h"

#include <algorithm>

namespace tobrik {

namespace {

constexpr std::array GymRotation = {3, 2, 1, 4, 5, 6, 7, 8};

} // namespace

std::string GymTrack(int number) {
    return "snd_Gym_" + std::to_string(number);
}

void MiniGameController::addScore(int points) {
    gameScore += points;
    if (scoreLabel)
        scoreLabel->txtScore = gameScore;
}

void MiniGameController::LoadGymMusic() {
    int& index = userData->gymSoundIndex;
    const bool inRotation = index >= 0 && index < std::ssize(GymRotation);
    backgroundMusic = GymTrack(GymRotation[inRotation ? index : 0]);
    // A stored index outside 0 to 7 plays track 3 and is reset to 0; any other moves on by one,
    // and 7 wraps to 0.
    index = inRotation ? (index + 1) % std::ssize(GymRotation) : 0;
    SaveData();
    arm(NextTrack, seconds(audio().length(backgroundMusic)));
    PlayMusic(backgroundMusic);
}

void MiniGameController::StopGymMusic() {
    disarm(NextTrack);
    if (!backgroundMusic.empty())
        audio().stop(backgroundMusic);
}

void MiniGameController::stop() {
    StopGymMusic();
    isGameRunning = false;
    onStop();
    // Slots below `FirstGameTimer` are left armed, apart from the music's, which is already
    // disarmed above.
    for (int slot = FirstGameTimer; slot < TimerSlots; ++slot)
        disarm(slot);
    miniData->scoreCurrent = gameScore;
}

void MiniGameController::onTimer(int slot) {
    if (slot == NextTrack)
        LoadGymMusic();
    else
        RoomController::onTimer(slot);
}

void AlignBackdrop(double roomY, double viewY) {
    engine::Backdrop& backdrop = engine::backdrop();
    const double fromCentre = roomY - RoomSize.y / 2;
    const double half = backdrop.sprite.height() / 2;
    // Beyond the picture's edge a divisor below would be zero or negative.
    if (std::abs(fromCentre) >= half)
        return;
    // The picture must reach both ends of the view from the aligned line. With `half` 1000,
    // `fromCentre` 500, a view 2400 high and `viewY` 2100, it needs 2100 / 1500 = 1.4 above and
    // 300 / 500 = 0.6 below, so 1.4 wins.
    const double zoom = std::max({1.0, viewY / (half + fromCentre), (viewHeight() - viewY) / (half - fromCentre)});
    backdrop.scale = uniform(zoom);
    backdrop.offset.y = viewY - viewCentre().y - fromCentre * zoom;
}

} // namespace tobrik
