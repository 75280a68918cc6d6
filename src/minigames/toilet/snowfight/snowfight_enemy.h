#pragma once

#include "core/prelude.h"

namespace tobrik {

/// An enemy behind a cover. The controller moves and draws it; its body picture is what a ball must touch.
class SnowfightEnemy : public Instance {
public:
    SnowfightEnemy(Sprite body, Sprite arms, int cover)
        : sprite_body(std::move(body)), sprite_arms(std::move(arms)), spawner(cover) {}

    Sprite sprite_body;
    Sprite sprite_arms;
    int spawner = 0; ///< The cover's index.

private:
    void onCreate() override { setSprite(sprite_body); }
    void onDraw(Canvas&) override {}
};

} // namespace tobrik
