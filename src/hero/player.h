#pragma once

#include "hero/dressed_figure.h"

namespace tobrik {

/// What the hero can be asked to do. His age and mood decide which animation shows it.
enum class AnimState {
    BabyIdle,
    KidIdle,
    AdultIdle,
    ToiletIdle,
    ToiletSit,
    ToiletStand,
    FridgeEat,
    BenchEat,
    WardrobeWear,
    WardrobeNaked,
};

/// The hero of the home, character and wardrobe rooms. Whenever an animation ends he chooses the next.
class Player : public DressedFigure {
public:
    /// Also takes that stage's skeleton and starts its idle.
    void UpdatePlayerModel(AgeStage stage) override;
    void SetAnimation(AnimState state);

    /// Fades the shadow in (1) or out (-1) from where it stands.
    void fadeShadow(int direction);

private:
    enum Timer { ShadowFade };

    void onCreate() override;
    void onTimer(int) override;
    void onAnimationEnd() override { UpdatePlayerAnim(); }

    void UpdatePlayerAnim();
    /// Empty if the state asks for no change.
    std::string chooseAnimation(AnimState state);
    std::string chooseIdle(AgeStage stage);
    bool plays(std::string_view fragment) const;

    int idleBreakAnim = 0; ///< The plain idles left before a livelier one.
    int fadeDir = 1;
    double fadeStep = 1;
};

/// These two do nothing where there is no `Player`.
void ShowPlayerShadow();
void HidePlayerShadow();

} // namespace tobrik
