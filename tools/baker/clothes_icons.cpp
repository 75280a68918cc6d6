#include "clothes_icons.h"

#include <algorithm>

namespace baker {
namespace {

constexpr int iconSize = 256;
constexpr int iconMargin = 14;
/// The house style's outline, and the most that it may grow to when a small thing is enlarged.
constexpr double inkWidth = 5, boldestInk = 9;
/// Degrees by which the arms are held away from the body.
constexpr int armSpread = 14;
/// The group in which a cut may lay itself out for its icon.
const std::string ownIcon = "icon";

/// Elements in one garment's colours.
struct Layer {
    const Garment* garment;
    std::string elements;
};

std::string transformed(const std::string& elements, const std::string& transform) {
    return fmt::format(R"(<g transform="{}">{}</g>)", transform, elements);
}

/// Collects an icon's layers from back to front, then fits them into the picture.
class Arrangement {
public:
    Arrangement(Bench& bench, const Joints& joints) : bench(bench), joints(joints) {}

    void add(const Garment& garment, const std::string& elements) {
        if (layers.empty() || layers.back().garment != &garment)
            layers.push_back({&garment, ""});
        layers.back().elements += elements;
    }

    /// Adds what a garment draws on a bone of a figure that stands with its arms a little out.
    void addPosed(const Garment& garment, const std::string& bone) {
        if (!garment.dresses(bone))
            return;
        const bool isLeft = bone.ends_with("_left");
        const bool onArm = bone.starts_with("arm") || bone.starts_with("forearm") || bone.starts_with("hand");
        const engine::Vec2 shoulder = joints.at(isLeft ? "arm_left" : "arm_right");
        const int angle = !onArm ? 0 : isLeft ? armSpread : -armSpread;
        add(garment, transformed(garment.markup(bone), fmt::format("rotate({} {} {})", angle, shoulder.x, shoulder.y)));
    }

    Image fit(const std::string& style) const {
        const PixelBox ink = paint(figureView, "", style).ink();
        if (ink.empty())
            fail("it draws nothing");
        const double scale = double(iconSize - 2 * iconMargin) / std::max(ink.right - ink.left, ink.bottom - ink.top);
        const double middleX = figureView.left + (ink.left + ink.right) / 2.0;
        const double middleY = figureView.top + (ink.top + ink.bottom) / 2.0;
        const double outline = std::min(inkWidth, boldestInk / scale);
        return paint({-iconSize / 2, -iconSize / 2, iconSize, iconSize},
                     fmt::format("scale({}) translate({} {})", scale, -middleX, -middleY),
                     style +
                         fmt::format(".ink{{stroke-width:{}}} .thin,.seam{{stroke-width:{}}}", outline, outline * 0.7));
    }

private:
    Image paint(const ViewBox& view, const std::string& transform, const std::string& style) const {
        Image image(static_cast<int>(view.width), static_cast<int>(view.height));
        for (const auto& [garment, elements] : layers)
            image.overlay(garment->draw(bench, view, transformed(elements, transform), style).render(1));
        return image;
    }

    Bench& bench;
    const Joints& joints;
    std::vector<Layer> layers;
};

} // namespace

Image drawGarmentIcon(Bench& bench, const Joints& joints, const Garment& garment) {
    Arrangement icon(bench, joints);
    if (garment.dresses(ownIcon)) {
        icon.add(garment, garment.markup(ownIcon));
    } else {
        // A pair of shoes or armbands would be two specks at the picture's edges, so one stands for both.
        const bool showsOneSide = garment.isTrinket() || garment.part() == "feet";
        for (const std::string& bone : readClothingBones(bench)) {
            if (!showsOneSide)
                icon.addPosed(garment, bone);
            else if (rightTwin(bone) == bone || !garment.dresses(rightTwin(bone)))
                icon.add(garment, garment.markup(bone));
        }
    }
    return icon.fit(bench.read("art/hero/clothes/icon.css"));
}

Image drawOutfitIcon(Bench& bench, const Joints& joints, const std::vector<Garment>& pieces) {
    const Garment body = Garment::bareBody(bench);
    Arrangement icon(bench, joints);
    std::vector<std::string> bones = readClothingBones(bench);
    if (std::ranges::any_of(pieces, &Garment::coversShoes))
        std::ranges::stable_partition(bones, [](const std::string& bone) { return bone.starts_with("foot"); });

    // As in the game: the head lies beneath what is worn on it, and a hand over what it holds.
    for (const std::string& bone : bones) {
        const bool isHand = bone.starts_with("hand");
        const auto covers = [&](const Garment& piece) { return !piece.isTrinket() && piece.dresses(bone); };
        if (bone == "head" || (!isHand && std::ranges::none_of(pieces, covers)))
            icon.addPosed(body, bone);
        for (const bool trinkets : {false, true})
            for (const Garment& piece : pieces)
                if (piece.isTrinket() == trinkets)
                    icon.addPosed(piece, bone);
        if (isHand)
            icon.addPosed(body, bone);
    }
    return icon.fit("");
}

} // namespace baker
