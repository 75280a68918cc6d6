#pragma once

#include "core/prelude.h"

namespace tobrik {

/// The picture of something just bought, which flies from its card to the room's action button and fades on the way.
class ShopSprite : public Instance {
public:
    ShopSprite(Instance& card, const Sprite& icon, const Instance& button);

private:
    enum Timer { Steer };

    void onCreate() override;
    void onTimer(int) override;
    void onStep() override;

    Handle<Instance> card;
    Vec2 dest;
};

} // namespace tobrik
