#pragma once

#include "ui/button.h"

namespace tobrik {

/// What an ingredient is doing.
enum class CocktailItemState {
    Hidden = -1,
    Appearing = 0,
    Vanishing = 1,
    Ready = 2,
    FlyingBack = 3,
    Dragged = 4,
    Frozen = 100,
};

/// An ingredient on the grid, which the player drags into the blender.
class CocktailItem : public ButtonSingleImage {
public:
    CocktailItem(int type, Vec2 place) : type(type), startX(place.x), startY(place.y) {}

    int type = 0;
    CocktailItemState state = CocktailItemState::Hidden;
    double startX = 0;
    double startY = 0;
    double addScale = 0;

    Vec2 startPlace() const { return {startX, startY}; }
    std::string identity() const override { return std::to_string(type); }
    /// Whether a press on it would take it.
    bool canBeTaken() const;
    /// Stops it where it is, for good.
    void freeze();
    /// The pointer has been let go while it was being dragged.
    void ReactOnItemRealaseMakeCocktail();

private:
    enum Timer { Appear };

    void onCreate() override;
    void onTimer(int slot) override;
    void onPress() override;
    void onPressed() override;
    void onClick() override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;

    void appear();
    void vanish();
    void flyBack();
};

} // namespace tobrik
