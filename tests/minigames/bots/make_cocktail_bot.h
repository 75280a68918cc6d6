#pragma once

#include "minigames/bot.h"
#include "minigames/make_cocktail/cocktail_item.h"
#include "minigames/make_cocktail/make_cocktail_game.h"

#include <algorithm>

namespace tobrik {

/// Reads the card and drags one of the ingredients it still asks for into the blender's jar, at the pace of a hand
/// that has to find it first.
class MakeCocktailBot : public Bot {
public:
    static constexpr int DragFrames = 24;

private:
    void think() override {
        const MakeCocktailController& game = *first<MakeCocktailController>();
        if (game.gameEnd || game.gamePause || game.isDrag || !game.blender || !isIdle() || !canTap())
            return;
        for (const CocktailItem& item : all<CocktailItem>()) {
            if (item.state == CocktailItemState::Ready && std::ranges::count(game.recipe, item.type) > 0) {
                const Vec2 jar = game.blender->position() - Vec2(0, 260 * game.scale);
                drag(item.position(), jar, DragFrames);
                return;
            }
        }
    }
};

} // namespace tobrik
