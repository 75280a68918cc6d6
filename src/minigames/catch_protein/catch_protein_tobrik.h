#pragma once

#include "minigames/player_mini.h"

namespace tobrik {

/// The hero at the bottom of the screen, holding the bag out in both hands and looking up for what comes.
class CatchProteinTobrik : public PlayerMini {
public:
    CatchProteinTobrik() : PlayerMini("spr_CatchProteinTobrik") {}

private:
    void onCreate() override {
        PlayerMini::onCreate();
        scale = uniform(0.72);
        play("Tobrik_catch_protein");
    }
};

} // namespace tobrik
