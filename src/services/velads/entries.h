#pragma once

#include "engine/colour.h"
#include "engine/geometry.h"

#include <optional>
#include <string>

// What the server's answers are turned into.
namespace tobrik {

/// A picture that an entry needs. The picture itself stays with the loader, so entries can share it.
struct PromoAsset {
    std::string link;
    std::optional<int> res_id = {}; ///< Its record with the loader.
};

/// A full-screen ad that waits to be shown.
struct HouseAd {
    std::string ref;
    std::string ad_link;
    int cap = 0;

    PromoAsset backdrop;
    PromoAsset picture;
    PromoAsset buttonAtRest;
    PromoAsset buttonPressed;

    engine::Vec2 backdropPercent; ///< Of half the screen, from its centre.
    double turningSpeed = 0;      ///< In degrees a second.
    double turningStep = 0;       ///< In degrees; 0 for smooth.
    engine::Colour backdropTint;
    engine::Colour shadeColour;
    engine::Vec2 buttonPercent; ///< Of half the ad's picture, from its centre.
};

/// One of our other games.
struct OurGame {
    std::string ref;
    std::string link;
    std::string description;
    PromoAsset logo;
    PromoAsset picture;
};

/// How often an ad has been shown.
struct AdViews {
    int views = 0;
    int cap = 0; ///< 0 or less for no cap.

    bool isExhausted() const { return cap > 0 && views >= cap; }
};

} // namespace tobrik
