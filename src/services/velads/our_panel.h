#pragma once

#include "services/velads/button.h"
#include "services/velads/game_tile.h"

namespace tobrik {

/// Our other games as tiles in a frame. A list that is too long can be dragged, and until it is touched it scrolls back
/// and forth by itself.
class velads_ourpanel : public velads_panel {
public:
    velads_ourpanel(const VeladsView& screen, std::vector<GameTile> games, bool silent)
        : velads_panel(screen, silent), games(std::move(games)) {}

    const Rect margin = screen.inset(0.15); ///< The list's area.
    bool swipeEnabled = false;

private:
    /// A tile, drawn once. It stands wherever its button does.
    struct Item {
        Sprite image;
        Handle<velads_button> button;
    };

    static constexpr double swipeContentMin = -20;
    static constexpr double IdleSpeed = 48; ///< Pixels a second.

    void onCreate() override;
    void onStep() override;
    void onKeyPress(Key key) override;
    void onDraw(Canvas& canvas) override;

    void createCloseButtons();
    void createTiles();
    void fitList();
    void velads_ourpanel_swipe_step(double elapsed);
    /// Whether the list moved.
    bool scrollBy(double change);
    void moveTiles(double distance);
    void drawListEnd(Canvas& canvas, Vec2 inward) const;

    /// The direction in which the list runs.
    Vec2 axis() const { return screen.orientation == Orientation::Portrait ? Vec2{0, 1} : Vec2{1, 0}; }
    double along(Vec2 point) const { return point.x * axis().x + point.y * axis().y; }
    Vec2 frameScale() const;

    const std::vector<GameTile> games;
    const OurGamesLook panel = velads_pam_ourgames();
    Vec2 s_size; ///< Of a drawn tile, with the room around it.
    std::vector<Item> items;

    double swipeContentCursor = swipeContentMin;
    double swipeContentMax = swipeContentMin;
    double swipeIdleDir = IdleSpeed;
    std::optional<double> swipeMousePos; ///< Along the list, while it is dragged.
};

/// Opens the panel or, if the games and their pictures are not at hand, our page in the store.
void velads_ourgames_spawn(bool silent = false);

} // namespace tobrik
