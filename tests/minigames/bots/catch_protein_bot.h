#pragma once

#include "minigames/bot.h"
#include "minigames/catch_protein/catch_protein_game.h"

#include <algorithm>

namespace tobrik {

/// Runs to where the next protein will come down, and steps aside from junk that would land in the bag. It knows
/// where he will be once what it has already decided is done, as a person feels it.
class CatchProteinBot : public Bot {
    struct Landing {
        const CatchProteinItem* item;
        int frames; ///< Until it reaches the rim.
        double x;
    };

    void think() override {
        const CatchProteinController& game = *first<CatchProteinController>();
        const double rim = game.carried().bounds().top;
        const double halfBag = game.carried().width() / 2;
        std::vector<Landing> landings;
        for (const CatchProteinItem& item : all<CatchProteinItem>())
            if (!item.uncaught && !item.fading)
                landings.push_back(landingOf(item, rim));
        std::ranges::sort(landings, {}, &Landing::frames);

        const double ahead = projected(game);
        double goal = ahead;
        const auto protein = std::ranges::find_if(
            landings, [](const Landing& landing) { return landing.item->itemType == ItemType::Protein; });
        if (protein != landings.end())
            goal = protein->x;
        // Junk that would land in the bag on his way is waited for on this side of it.
        for (const Landing& junk : landings) {
            if (junk.item->itemType == ItemType::Protein || junk.frames > ReactionFrames + 40)
                continue;
            const double step = std::clamp(goal - ahead, -1.0, 1.0) * CatchProteinController::KeySpeed;
            const double there = ahead + step * std::max(0, junk.frames - ReactionFrames);
            const double passing = std::abs(goal - ahead) < std::abs(there - ahead) ? goal : there;
            if (std::abs(passing - junk.x) < halfBag + 10)
                goal = asideOf(junk.x, ahead, halfBag + 40);
        }
        steerTowards(goal - ahead, CatchProteinController::KeySpeed / 2);
    }

    /// The nearer to the goal of the two places that far to either side, of those that he can stand at.
    static double asideOf(double x, double goal, double distance) {
        const double left = x - distance;
        const double right = x + distance;
        if (left < CatchProteinController::EdgeMargin)
            return right;
        if (right > viewWidth() - CatchProteinController::EdgeMargin)
            return left;
        return std::abs(goal - left) < std::abs(goal - right) ? left : right;
    }

    static Landing landingOf(const CatchProteinItem& item, double rim) {
        const double half = item.height() / 2;
        int frames = 0;
        while (frames < 600 && item.positionAfter(frames).y + half < rim)
            ++frames;
        return {&item, frames, item.positionAfter(frames).x};
    }

    /// Where he will stand once the keys decided in the last reaction time have had their effect.
    double projected(const CatchProteinController& game) const {
        double x = game.hero().x;
        for (const int way : recentSteering())
            x += way * CatchProteinController::KeySpeed;
        return std::clamp(x, CatchProteinController::EdgeMargin, viewWidth() - CatchProteinController::EdgeMargin);
    }
};

} // namespace tobrik
