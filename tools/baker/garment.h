#pragma once

#include "ini.h"
#include "svg.h"

#include <set>

namespace baker {

/// One entry of the clothes catalogue, with its cuts read: what it draws on each bone, and in which colours.
class Garment {
public:
    /// Fails on anything in the entry that it doesn't understand.
    Garment(Bench& bench, const IniSection& entry);
    /// The hero himself, for pictures of him wearing things.
    static Garment bareBody(Bench& bench);

    /// "chest" and "hoodie" for the entry `chest_hoodie`.
    const std::string& part() const { return partName; }
    const std::string& name() const { return itemName; }
    bool isTrinket() const { return partName == "trinket"; }
    /// Whether it hangs over the shoes.
    bool coversShoes() const { return belowLegs; }

    bool dresses(const std::string& bone) const { return !markup(bone).empty(); }
    /// The SVG elements that draw it on a bone, in figure coordinates; "" if it leaves the bone alone.
    std::string markup(const std::string& bone) const;

    /// Makes a drawing of such elements, in this garment's colours and pattern.
    Svg draw(Bench& bench, const ViewBox& view, const std::string& elements, const std::string& extraStyle = "") const;

private:
    /// A drawing with a group for each bone that it dresses.
    struct Cut {
        /// From `art/`.
        std::string file;
        std::set<std::string> groups;
    };

    Garment() = default;

    void addCut(Bench& bench, const std::string& path);
    void setColours(const std::vector<std::string>& values);

    std::string partName;
    std::string itemName;
    std::vector<Cut> cuts;
    std::string colourRules;
    std::string pattern;
    std::string print;
    bool belowLegs = false;
};

/// "arm_right" for "arm_left". Any bone but a left one is its own.
std::string rightTwin(const std::string& bone);

/// The bones that clothes follow, from back to front.
std::vector<std::string> readClothingBones(Bench& bench);

/// Holds the hero in his tallest hat, with the longest thing he can carry.
constexpr ViewBox figureView{-230, -580, 460, 610};

} // namespace baker
