#pragma once

#include "core/prelude.h"

namespace tobrik {

class SnowfightGameController;

/// The hero's dog, who pees the snow that the balls are made of.
class SnowfightDog : public Instance {
public:
    static constexpr std::string_view Pees = "omen_sika";
    static constexpr std::string_view Angry = "omen_triggered";

    Handle<SnowfightGameController> ctrl;

    void play(std::string_view animation) { skeleton().setAnimation(animation); }
    bool plays(std::string_view animation) const { return skeleton().animation() == animation; }

private:
    void onCreate() override { setSprite("spr_SFDog"); }
    void onAnimationEnd() override;
    void onDraw(Canvas&) override {}
};

/// The dog's puddle, which spreads and, once the stock is full, fades.
class SnowfightPee : public Instance {
public:
    int hide = 0;

private:
    void onCreate() override;
    void onStep() override;
    void onDraw(Canvas&) override {}
};

} // namespace tobrik
