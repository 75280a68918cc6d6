/*
 * Picks an item's kind, picture and path at random when it is created, then works out one launch
 * speed and acceleration that carry it over its arc. After that update() only adds these up frame
 * by frame, until the item is below the floor and fades.
 */
#include "minigames/catch_protein/protein_item.h"

namespace tobrik {

namespace {

constexpr double ItemScale = 0.6;
constexpr double ItemDepth = -20;
constexpr double FadeStep = 0.05;
/// The height from which every item is thrown.
constexpr double ThrowY = 200;

constexpr std::array<const char*, 6> ProteinPictures = {"spr_CatchProteinTub",       "spr_CatchProteinShaker",
                                                        "spr_CatchProteinBar",       "spr_CatchProteinEgg",
                                                        "spr_CatchProteinDrumstick", "spr_CatchProteinSteak"};
constexpr std::array<const char*, 6> OtherPictures = {"spr_CatchProteinDoughnut",  "spr_CatchProteinPizza",
                                                      "spr_CatchProteinHotDog",    "spr_CatchProteinIceCream",
                                                      "spr_CatchProteinChocolate", "spr_CatchProteinCrisps"};

} // namespace

ItemPath PathOf(int path) {
    constexpr std::array<ItemPath, 6> Paths = {{{250, 50}, {150, 100}, {50, 150}, {-50, 150}, {-150, 100}, {-250, 50}}};
    const ItemPath& fromCentre = Paths.at(path);
    return {viewCentre().x + fromCentre.landingX, fromCentre.highestY};
}

void CatchProteinItem::onCreate() {
    itemType = chance(0.5) ? ItemType::Protein : ItemType::Other;
    setSprite(randomElement(itemType == ItemType::Protein ? ProteinPictures : OtherPictures));
    animationSpeed = 0;
    scale = uniform(ItemScale);
    depth = ItemDepth;

    int path = randomInt(0, 2);
    if (chance(0.5)) {
        x = viewWidth();
        path += 3;
    }
    throwAlong(path);
}

// It rises from the throwing height to the top of its arc and drops from there to the bag, each under the same pull,
// and crosses the screen evenly all the while.
void CatchProteinItem::throwAlong(int path) {
    const auto [landingX, top] = PathOf(path);
    highestY = top;
    directionItem = path < 3 ? 1 : -1;
    // With a fall of 120 frames from a top at 100 to a bag at 1000, a is 2 * 900 / 14400 = 0.125.
    // Rising the 100 from the throw to the top then takes 40 frames at a starting speed of -5, and
    // a landing 480 away needs a dx of 480 / 160 = 3.
    const double t2 = std::max(1.0, time * frameRate());
    const double h1 = ThrowY - highestY;
    const double h2 = std::max(1.0, landingY - highestY);
    a = 2 * h2 / (t2 * t2);
    const double t1 = a > 0 ? std::sqrt(2 * h1 / a) : 0;
    v0 = -t1 * a;
    dx = std::abs(x - landingX) / (t1 + t2) * directionItem;
}

// Matches the order in update(), which moves by v0 before adding a: three frames give 3 * v0 + 3 *
// a. Changing one means changing the other.
Vec2 CatchProteinItem::positionAfter(double frames) const {
    return {x + dx * frames, y + v0 * frames + a * frames * (frames - 1) / 2};
}

bool CatchProteinItem::update(double floorY) {
    if (y > floorY && !fading)
        fading = true;
    if (!fading) {
        y += v0;
        v0 += a;
        x += dx;
        return false;
    }
    alpha -= FadeStep;
    if (alpha > 0)
        return false;
    destroy();
    return itemType == ItemType::Protein;
}

} // namespace tobrik
