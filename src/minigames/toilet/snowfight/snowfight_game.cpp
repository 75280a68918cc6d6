#include "minigames/toilet/snowfight/snowfight_game.h"

#include "core/colours.h"
#include "core/log.h"
#include "core/mini_data.h"
#include "core/sound.h"
#include "core/values.h"
#include "minigames/minigames.h"
#include "minigames/toilet/snowfight/snowfight_ball.h"

#include <algorithm>
#include <cmath>

namespace tobrik {

namespace {

constexpr std::string_view ThrowSound = "snd_SnowThrow";
constexpr std::string_view PourSound = "snd_SnowPour";
constexpr int MusicTrack = 6;

constexpr Colour ScoreColour = rgb(0xFF5300);

constexpr double HeroBallSpeed = 15;
constexpr double EnemyBallSpeed = 12;
constexpr int AimSpread = 5;
/// The hero's throw is seen from its release on.
constexpr double ThrowFrame = 20;

struct CoverPlace {
    Vec2 fraction;
    const char* picture;
    int frame;
};

/// How far above its cover a kid is put when he rises, at most, and the gap kept between the highest kid and the
/// end button.
constexpr double HighestRise = 80;
constexpr double BelowEndButton = 12;

constexpr std::array<CoverPlace, 5> CoverPlaces = {{
    {{0.15, 0.17}, "spr_SFCover1", 0},
    {{0.8, 0.1}, "spr_SFCover1", 1},
    {{0.12, 0.7}, "spr_SFCover2", 0},
    {{0.87, 0.66}, "spr_SFCover2", 1},
    {{0.45, 0.42}, "spr_SFCover3", 0},
}};

double randomSeconds(double low, double high) {
    return seconds(randomReal(low, high));
}

} // namespace

void MiniSnowfight_LoadParams(const IniFile&, std::string_view) {
    miniData->gameParams.clear();
}

void MiniSnowfight_Pause() {
    StopGame();
}

void SnowfightGameController::onCreate() {
    MiniGameController::onCreate();
    CreateRoomGC();
}

void SnowfightGameController::CreateRoomGC() {
    if (scoreLabel) {
        scoreLabel->colBack = White;
        scoreLabel->colFront = ScoreColour;
    }
    audio().stopAll();
    engine::Backdrop& backdrop = engine::backdrop();
    backdrop.colour = engine::DarkGrey;
    if (backdrop.sprite && backdrop.sprite.width() > 0)
        backdrop.scale.x = viewWidth() / backdrop.sprite.width();

    playerPos = {viewWidth() / 2, viewHeight() - 125};
    clearOfEndButton();
    gameArea = {viewWidth(), playerPos.y - 50 - marginTop};
    playerIns = create<SnowfightPlayer>(playerPos);

    spawn_timer = randomSeconds(0.5, 1.5);

    for (int n = 0; n < std::ssize(enemy_def); ++n) {
        const std::string number = std::to_string(n + 1);
        enemy_def[n] = {false, Sprite("spr_SFMobBody_" + number), Sprite("spr_SFMobArms_" + number)};
    }
    for (int index = 0; index < std::ssize(spawner); ++index) {
        const CoverPlace& place = CoverPlaces[index];
        spawner[index] = {};
        SnowfightCover& cover = spawner[index];
        cover.x = gameArea.x * place.fraction.x;
        cover.y = marginTop + gameArea.y * place.fraction.y;
        cover.picture = Sprite(place.picture);
        cover.frame = place.frame;
        if (chance(0.3))
            placeEnemy(index, 50);
    }

    snowballs = snowballs_max = StockMax;
    const Sprite ball("spr_SFBall");
    for (SnowfightHeldBall& shown : ui_snowball)
        shown = {randomFrame(ball), static_cast<double>(randomInt(0, 360))};
    bonusValue = 4.0 / frameRate();
    bonusActive = false;
    dogIns = create<SnowfightDog>(playerPos + Vec2(200, 10));
    dogIns->ctrl = *this;

    gameState = Playing;
    endingCounter = static_cast<int>(std::lround(seconds(1.5)));
    isGameRunning = true;
    PlayMusic(GymTrack(MusicTrack), true);
}

int SnowfightGameController::chooseLook() {
    int look = randomInt(0, std::ssize(enemy_def) - 1);
    if (enemy_def[look].inUse) {
        look = -1;
        for (int other = std::ssize(enemy_def) - 1; other >= 0 && look < 0; --other)
            if (!enemy_def[other].inUse)
                look = other;
    }
    if (look >= 0)
        enemy_def[look].inUse = true;
    return look;
}

void SnowfightGameController::clearOfEndButton() {
    const BtnMiniEnd* endButton = first<BtnMiniEnd>();
    if (!endButton)
        return;
    // On a display shorter than the room the field is squeezed upwards, and a kid rising from a top cover would stand
    // behind the end button. The field then begins lower.
    double tallest = 0;
    for (int n = 1; n <= std::ssize(enemy_def); ++n)
        tallest = std::max(tallest, Sprite("spr_SFMobBody_" + std::to_string(n)).origin().y);
    double highest = 1;
    for (const CoverPlace& place : CoverPlaces)
        highest = std::min(highest, place.fraction.y);
    const double needed = endButton->bounds().bottom + BelowEndButton + HighestRise + tallest;
    const double bottom = playerPos.y - 50;
    marginTop = std::max(marginTop, (needed - highest * bottom) / (1 - highest));
}

bool SnowfightGameController::placeEnemy(int index, double above) {
    SnowfightCover& cover = spawner.at(index);
    if (cover.enemy)
        return false;
    const int look = chooseLook();
    if (look < 0)
        return false;
    const SnowfightLook& def = enemy_def[look];
    cover.enemy = create<SnowfightEnemy>({cover.x, cover.y - above}, def.body, def.arms, index);
    cover.enemy->scale.y = 0;
    cover.phase = SnowfightPhase{SnowfightPhaseKind::Rising, 0, seconds(0.5)};
    cover.ball.reset();
    cover.look = look;
    cover.phaseCount = 0;
    return true;
}

void SnowfightGameController::onStep() {
    MiniGameController::onStep();
    StepGC();
}

void SnowfightGameController::StepGC() {
    refill();
    if (gameState == Hit && --endingCounter <= 0)
        MiniGame_DataEnd();
    if (gameState == Playing) {
        throwBall();
        spawnWave();
    }
    advancePhases();
}

void SnowfightGameController::refill() {
    if (snowballs < snowballs_max)
        snowballs = std::min(snowballs_max, snowballs + snowballs_regain);
    if (bonusActive && snowballs >= snowballs_max) {
        bonusActive = false;
        snowballs_regain = snowballs_regain_default;
        for (SnowfightPee& puddle : all<SnowfightPee>())
            puddle.hide = 1;
    }
}

void SnowfightGameController::throwBall() {
    if (bonusActive || !input().pointerPressed() || snowballs < 1)
        return;
    const Vec2 press = input().pointer();
    if (press.y >= lowestThrow())
        return;
    // The end button takes its own presses.
    if (const BtnMiniEnd* endButton = first<BtnMiniEnd>(); endButton && endButton->covers(press))
        return;

    const Vec2 from = throwPoint();
    const double heading = headingOf(press - from) + randomInt(-AimSpread, AimSpread);
    SnowfightBall& ball = create<SnowfightBall>(from);
    ball.ctrl = *this;
    ball.velocity = polar(HeroBallSpeed, heading);
    snowballs -= 1;

    if (playerIns) {
        const double facing = std::fmod(heading + 360, 360);
        playerIns->play(facing > 90 && facing < 270 ? "snowfight_throw_1" : "snowfight_throw_0", 2);
        playerIns->setFrame(ThrowFrame);
    }
    PlaySound(ThrowSound);
    if (snowballs < 1)
        startRefill();
}

void SnowfightGameController::startRefill() {
    snowballs_regain = bonusValue;
    bonusActive = true;
    PlaySound(PourSound);
    if (dogIns) {
        dogIns->play(SnowfightDog::Pees);
        create<SnowfightPee>(dogIns->position() - Vec2(0, 20));
    }
}

void SnowfightGameController::spawnWave() {
    if (--spawn_timer >= 0)
        return;
    spawn_timer = randomSeconds(0.5, 1.5);
    const int roll = randomInt(1, 11);
    const int wanted = roll <= 8 ? 1 : roll <= 10 ? 2 : 3;
    const int covers = std::ssize(spawner);
    for (int n = 0; n < wanted; ++n) {
        const int start = randomInt(0, covers - 1);
        const int step = choose({1, -1});
        int index = start;
        while (spawner[index].enemy) {
            index = (index + step + covers) % covers;
            if (index == start)
                return;
        }
        if (!placeEnemy(index, HighestRise))
            return;
    }
}

void SnowfightGameController::advancePhases() {
    for (int index = 0; index < std::ssize(spawner); ++index) {
        SnowfightCover& cover = spawner[index];
        if (!cover.enemy || !cover.phase)
            continue;
        if (++cover.phase->elapsed >= cover.phase->duration) {
            ++cover.phaseCount;
            nextPhase(index);
        }
        if (SnowfightEnemy* enemy = cover.enemy.get(); enemy && cover.phase) {
            const double done = cover.phase->duration > 0 ? cover.phase->elapsed / cover.phase->duration : 1;
            const SnowfightPhaseKind kind = cover.phase->phase;
            enemy->scale.y = kind == SnowfightPhaseKind::Rising    ? done
                             : kind == SnowfightPhaseKind::Sinking ? 1 - done
                                                                   : 1;
        }
    }
}

void SnowfightGameController::nextPhase(int index) {
    SnowfightCover& cover = spawner[index];
    SnowfightPhase& phase = *cover.phase;
    const int level = score() / 300;
    phase.elapsed = 0;
    switch (phase.phase) {
    case SnowfightPhaseKind::Rising:
        phase = {SnowfightPhaseKind::Standing, 0, seconds(std::max(0.5, randomReal(0.5, 4) - 0.3 * level))};
        break;
    case SnowfightPhaseKind::Standing:
        if (gameState == Playing) {
            phase = {SnowfightPhaseKind::WindingUp, 0, seconds(std::max(1.0, randomReal(1.5, 2) - 0.1 * level))};
            cover.ball = SnowfightHeldBall{randomFrame(Sprite("spr_SFBall")), static_cast<double>(randomInt(0, 360))};
        } else {
            phase = {SnowfightPhaseKind::Standing, 0, randomSeconds(1.5, 6)};
        }
        break;
    case SnowfightPhaseKind::WindingUp:
        phase = {SnowfightPhaseKind::Throwing, 0, seconds(0.3)};
        enemyThrow(cover);
        break;
    case SnowfightPhaseKind::Throwing:
        phase = {SnowfightPhaseKind::Standing, 0, seconds(std::max(1.0, randomReal(0.5, 4) - 0.3 * level))};
        break;
    case SnowfightPhaseKind::Sinking:
        if (cover.look >= 0)
            enemy_def[cover.look].inUse = false;
        if (cover.enemy)
            cover.enemy->destroy();
        cover.enemy = {};
        cover.phase.reset();
        cover.ball.reset();
        cover.look = -1;
        cover.phaseCount = 0;
        break;
    }
}

void SnowfightGameController::enemyThrow(SnowfightCover& cover) {
    PlaySound(ThrowSound);
    const SnowfightEnemy& enemy = *cover.enemy;
    const Sprite& arms = enemy.sprite_arms;
    const Vec2 from = {enemy.x, enemy.y - 100 - arms.height() + arms.origin().y};
    SnowfightBall& ball = create<SnowfightBall>(from);
    ball.ctrl = *this;
    ball.target = throwPoint();
    ball.state = SnowfightBall::Incoming;
    ball.velocity = polar(EnemyBallSpeed, headingOf(ball.target - from));
    const SnowfightHeldBall held = cover.ball.value_or(SnowfightHeldBall{});
    ball.setFrame(held.frame);
    ball.angle = held.angle;
    ball.tint = SnowfightYellow;
    ball.scale = {1, 1};
    ball.scl_inc = 0;
    cover.ball.reset();
}

void SnowfightGameController::strike(int index) {
    SnowfightCover& cover = spawner.at(index);
    cover.phase = SnowfightPhase{SnowfightPhaseKind::Sinking, 0, randomSeconds(0.4, 0.8)};
    cover.ball.reset();
}

void SnowfightGameController::heroHit() {
    if (gameState == Playing)
        gameState = Hit;
}

void SnowfightGameController::MiniSnowfight_Score(int source, int index) {
    if (gameState != Playing)
        return;
    const double ammunition = std::max(1.0, (StockMax - snowballs) / 2);
    double points = 0;
    if (source == EnemyHit) {
        if (index < 0 || index >= std::ssize(spawner)) {
            LogDebug("MiniSnowfight_Score - no cover {}", index);
            return;
        }
        const double life = std::max(1, 4 - spawner[index].phaseCount);
        points = randomReal(1, 1.3) * (ammunition * life * 7 + 5 + randomInt(0, 10));
    } else {
        points = ammunition * 5;
    }
    const int total = static_cast<int>(std::ceil(score() + points));
    if (total > score())
        addScore(total - score());
}

void SnowfightGameController::onStop() {
    audio().stop(GymTrack(MusicTrack));
    audio().pauseAll();
    gameState = Ended;
}

void SnowfightGameController::onDraw(Canvas& canvas) {
    DrawGC(canvas);
    MiniGameController::onDraw(canvas);
}

void SnowfightGameController::DrawGC(Canvas& canvas) const {
    const double w = viewWidth();
    const double h = viewHeight();
    canvas.draw("spr_SFBackground", {0, h}, {.scale = {2, 2}});

    // Row by row from the back, so that each kid hides behind his own cover and stands in front of those further off.
    std::array<const SnowfightCover*, std::tuple_size_v<decltype(spawner)>> rows;
    std::ranges::transform(spawner, rows.begin(), [](const SnowfightCover& cover) { return &cover; });
    std::ranges::stable_sort(rows, {}, &SnowfightCover::y);
    for (const SnowfightCover* cover : rows) {
        if (cover->enemy && cover->phase)
            drawEnemy(canvas, *cover);
        canvas.draw(cover->picture, {cover->x, cover->y}, {.frame = cover->frame});
    }

    for (SnowfightPee& puddle : all<SnowfightPee>())
        puddle.drawSelf(canvas);
    canvas.draw("spr_SFBushFront", playerPos - Vec2(0, 40), {.scale = {2, 2}});
    if (dogIns)
        dogIns->drawSelf(canvas);
    for (SnowfightBall& ball : all<SnowfightBall>())
        ball.drawSelf(canvas);
    if (playerIns)
        playerIns->DrawPlayer(canvas);
    for (SnowfightParticle& flake : all<SnowfightParticle>())
        flake.drawSelf(canvas);

    drawStock(canvas);

    if (isDebugMode) {
        canvas.colour = engine::Red;
        const double top = marginTop;
        const double height = gameArea.y;
        canvas.line({0, top}, {w, top}, 2);
        canvas.line({0, top + height}, {w, top + height}, 2);
        canvas.line({0, top + 0.25 * height}, {w, top + 0.33 * height}, 2);
        canvas.line({0, top + 0.5 * height}, {w, top + 0.66 * height}, 2);
    }
}

void SnowfightGameController::drawEnemy(Canvas& canvas, const SnowfightCover& cover) const {
    const SnowfightEnemy& enemy = *cover.enemy;
    const SnowfightPhase& phase = *cover.phase;
    const double done = phase.duration > 0 ? std::min(1.0, phase.elapsed / phase.duration) : 1;
    double rise = 1;
    double swing = 1;
    switch (phase.phase) {
    case SnowfightPhaseKind::Rising: rise = done; break;
    case SnowfightPhaseKind::Sinking: rise = 1 - done; break;
    case SnowfightPhaseKind::WindingUp: swing = 1 - 2 * done; break;
    case SnowfightPhaseKind::Throwing: swing = -1 + 2 * done; break;
    case SnowfightPhaseKind::Standing: break;
    }
    const Vec2 point = enemy.position();
    const int bodyFrame = phase.phase == SnowfightPhaseKind::Sinking ? 1 : 0;
    canvas.draw(enemy.sprite_body, point, {.frame = bodyFrame, .scale = {1, rise}});
    canvas.draw(enemy.sprite_arms, point - Vec2(0, 100 * rise), {.scale = {1, rise * swing}});
    if (phase.phase == SnowfightPhaseKind::WindingUp && cover.ball) {
        const Sprite& arms = enemy.sprite_arms;
        const double reach = arms.height() - arms.origin().y;
        canvas.draw("spr_SFBall", point - Vec2(0, (1 - swing) * reach),
                    {.frame = cover.ball->frame, .angle = cover.ball->angle, .tint = SnowfightYellow});
    }
}

void SnowfightGameController::drawStock(Canvas& canvas) const {
    const double h = viewHeight();
    for (int i = 0; i < std::ssize(ui_snowball) && i < snowballs; ++i) {
        const double left = snowballs - i;
        const double size = left < 1 ? left : 1;
        canvas.draw("spr_SFBall", {65 + 100.0 * i, h - 70},
                    {.frame = ui_snowball[i].frame, .scale = {size, size}, .angle = ui_snowball[i].angle});
    }
}

} // namespace tobrik
