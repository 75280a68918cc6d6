#pragma once

#include "image.h"
#include "job.h"
#include "xml.h"

#include <optional>

struct _RsvgHandle;

namespace baker {

/// The part of a drawing that is its picture, in room pixels from the origin.
struct ViewBox {
    double left = 0, top = 0, width = 0, height = 0;

    bool operator==(const ViewBox&) const = default;
};

/// One element of a drawing, cropped to its ink.
struct Cutout {
    Image image;
    /// Where the image's top left corner lies, in room pixels from the drawing's origin.
    double left = 0, top = 0;
};

/// A drawing ready to render: in the house style, with all that it borrows.
class Svg {
public:
    /// Loads a file, by its path from the source root. `extraStyle` is CSS that comes after every other rule.
    Svg(Bench& bench, const fs::path& file, const std::string& extraStyle = "");

    /// A drawing put together in code. It may borrow like any other.
    static Svg fromText(Bench& bench, const std::string& text, const std::string& extraStyle = "");

    const ViewBox& viewBox() const { return view; }
    /// The root's `data-density`: baked pixels to a room pixel.
    double density() const;
    xmlNode* root() const { return xml::root(document); }
    /// The element of an id, or null.
    xmlNode* find(const std::string& id) const;

    /// The whole picture, less the top-level elements whose ids are `hidden`.
    Image render(double density, const std::vector<std::string>& hidden = {}) const;

    /// One element alone, where it stands; nothing if it leaves no ink inside the view box.
    std::optional<Cutout> cutOut(const std::string& id, double density) const;

private:
    using Renderer = std::shared_ptr<_RsvgHandle>;

    Svg(Bench& bench, const std::string& text, const fs::path& name, const std::string& extraStyle);

    static Renderer makeRenderer(const xml::Document& document);
    Image paint(const Renderer& renderer, double density, const char* selector) const;

    xml::Document document;
    ViewBox view;
    /// Made for the first cutout and kept for the rest.
    mutable Renderer cutter;
};

} // namespace baker
