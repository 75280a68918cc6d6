/*
 * Turns the hero's animation and position into game events: each step times the blow and fall
 * sounds by frame, while a finished animation, or leaving the room sideways, is passed to the
 * first DriveGameController, which settles its outcome.
 */
#include "minigames/toilet/ustawka/drive_tobrik.h"

#include "core/sound.h"
#include "minigames/toilet/ustawka/drive_game.h"

namespace tobrik {

void DriveTobrik::onCreate() {
    PlayerMini::onCreate();
    scale = uniform(Scale);
    depth = 10;
    play(Idle);
}

void DriveTobrik::onStep() {
    PlayerMini::onStep();
    if (plays(AttackLeft) || plays(AttackRight))
        cue(BlowLands, "snd_DrivePunch");
    else if (plays(AttackFail))
        cue(FailLands, "snd_Fail");
    // Stored last, because cue() compares this step's frame with the one before; stored earlier,
    // the two would match and no sound would play.
    lastFrame = frame();
}

void DriveTobrik::cue(double cueFrame, std::string_view sound) const {
    if (lastFrame < cueFrame && frame() >= cueFrame)
        PlaySound(sound);
}

void DriveTobrik::onAnimationEnd() {
    if (auto* game = first<DriveGameController>())
        game->heroAnimationEnded();
}

void DriveTobrik::onOutsideRoom() {
    if (x < 0 || x > viewWidth())
        if (auto* game = first<DriveGameController>())
            game->endRun();
}

} // namespace tobrik
