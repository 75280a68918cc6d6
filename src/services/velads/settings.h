#pragma once

#include "core/prelude.h"

// What the cross-promotion package is told about the game that carries it.
namespace tobrik {

struct VeladsApp {
    std::string id;
    std::string language;
};

struct VeladsConfig {
    /// How many house-ad requests are skipped after a showing.
    struct {
        int min = 1;
        int max = 3;
    } a_freq;
    double a_depth = -10'000;
    int firstLevel = 3;      ///< Nothing is promoted to a hero below it.
    double a_entry = 0.5;    ///< The seconds that a panel takes to fade.
    UnixTime a_timeout = 30; ///< The seconds that a picture may take to arrive.
};

/// As the server numbers them.
enum class Orientation { Landscape, Portrait };

struct VeladsView {
    Vec2 size;
    Orientation orientation = Orientation::Portrait;

    Rect area() const { return Rect::at({}, size); }
    /// What is left of the screen without that share of it along each edge.
    Rect inset(double margin) const { return Rect::around(size / 2, size * (1 - 2 * margin)); }
};

/// The look of the our-games panel.
struct OurGamesLook {
    double shadeStrength = 0.2;
    Colour shadeColour = Black;
    Sprite tile;
    Sprite store;
    Sprite frame;
    Sprite close; ///< At rest, then pressed.
    Font font;
};

VeladsApp velads_pam_app();
constexpr VeladsConfig velads_pam_cfg() {
    return {};
}
VeladsView velads_pam_view();
OurGamesLook velads_pam_ourgames();
/// The scheme and host of the house-ads server.
std::string velads_pam_server();
/// The page with the terms of use.
std::string velads_pam_privpol();
void velads_pam_soundclick();

/// While one of the package's panels is up, the game counts a panel as open.
void velads_game_pause();
void velads_game_resume();

} // namespace tobrik
