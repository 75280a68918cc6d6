/*
 * Loads a drawing as an XML tree, completes it with borrowed parts and styles, and draws it
 * through librsvg onto a cairo surface. Both public ways in end at the private constructor, so a
 * finished Svg has a checked view box and its styles in place. render and cutOut then serialise a
 * tree into a renderer, and paint draws either the whole picture or one element with it.
 */
#include "svg.h"

#include "borrowing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

[[noreturn]] void failWith(GError* error) {
    // The text belongs to the error, so it is copied before the error is freed.
    const std::string message = error ? error->message : "unknown error";
    g_clear_error(&error);
    fail("can't be drawn: {}", message);
}

} // namespace

Svg::Svg(Bench& bench, const fs::path& file, const std::string& extraStyle)
    : Svg(bench, bench.read(file), file, extraStyle) {}

Svg Svg::fromText(Bench& bench, const std::string& text, const std::string& extraStyle) {
    return Svg(bench, text, "the generated drawing", extraStyle);
}

Svg::Svg(Bench& bench, const std::string& text, const fs::path& name, const std::string& extraStyle)
    : document(xml::parse(text, name.string())) {
    const std::vector<double> box = parseNumbers(xml::attribute(root(), "viewBox"));
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0)
        fail("{} needs a viewBox=\"left top width height\"", name.string());
    // A width of 30.2 becomes 31. The rounded box goes back into the drawing, so that librsvg
    // scales by the same numbers as viewBox() reports.
    view = {box[0], box[1], std::ceil(box[2]), std::ceil(box[3])};
    xml::setAttribute(root(), "viewBox", fmt::format("{} {} {} {}", view.left, view.top, view.width, view.height));
    xml::setAttribute(root(), "width", "100%");
    xml::setAttribute(root(), "height", "100%");

    resolveBorrowing(bench, document, name);
    xmlNode* houseStyle = xml::append(root(), "style", bench.read("art/style.css"));
    // Among rules of equal weight the later one wins, so the house style goes first, where the
    // drawing's own rules can override it, and extraStyle goes last. This call moves the node from
    // the end to the front.
    xmlAddPrevSibling(root()->children, houseStyle);
    xml::append(root(), "style", extraStyle);
}

double Svg::density() const {
    const std::vector<double> density = parseNumbers(xml::attribute(root(), "data-density"));
    if (density.size() > 1 || (!density.empty() && density[0] <= 0))
        fail("data-density must be one number above 0");
    return density.empty() ? 1 : density[0];
}

xmlNode* Svg::find(const std::string& id) const {
    for (xmlNode* element : xml::subtree(root()))
        if (xml::attribute(element, "id") == id)
            return element;
    return nullptr;
}

Image Svg::render(double density, const std::vector<std::string>& hidden) const {
    // Hidden elements move into <defs>, where those that are shown can still use them.
    const xml::Document copy(xmlCopyDoc(document.get(), 1));
    xmlNode* offstage = xml::append(xml::root(copy), "defs");
    // children returns a list made beforehand, so moving elements away doesn't upset the loop.
    for (xmlNode* element : xml::children(xml::root(copy))) {
        if (std::ranges::count(hidden, xml::attribute(element, "id")) > 0) {
            xmlUnlinkNode(element);
            xmlAddChild(offstage, element);
        }
    }
    return paint(makeRenderer(copy), density, nullptr);
}

std::optional<Cutout> Svg::cutOut(const std::string& id, double density) const {
    if (!find(id))
        fail("there is no id \"{}\"", id);
    // The renderer holds the tree as it was at the first cutout; changes made through root() after
    // that show in render but not here.
    if (!cutter)
        cutter = makeRenderer(document);
    const Image whole = paint(cutter, density, ('#' + id).c_str());
    const PixelBox ink = whole.ink();
    if (ink.empty())
        return std::nullopt;
    // A clear pixel all round keeps the edges smooth when the cutout is turned or scaled.
    const PixelBox box{ink.left - 1, ink.top - 1, ink.right + 1, ink.bottom + 1};
    // With a view from -20, a density of 2 and ink from pixel 7, the box starts at 6 and the
    // cutout lies at -20 + 3 = -17.
    return Cutout{whole.cropped(box), view.left + box.left / density, view.top + box.top / density};
}

Svg::Renderer Svg::makeRenderer(const xml::Document& document) {
    const std::string text = xml::serialise(document);
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (!handle)
        failWith(error);
    return {handle, g_object_unref};
}

Image Svg::paint(const Renderer& renderer, double density, const char* selector) const {
    // The viewport keeps the exact size and only the image is rounded up: 31 room pixels at
    // density 1.5 are drawn 46.5 wide in an image of 47, so the scale stays true.
    const RsvgRectangle viewport{0, 0, view.width * density, view.height * density};
    Image image(static_cast<int>(std::ceil(viewport.width)), static_cast<int>(std::ceil(viewport.height)));
    cairo_t* painter = cairo_create(image.surface());
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_layer(renderer.get(), painter, selector, &viewport, &error);
    cairo_destroy(painter);
    if (!drawn)
        failWith(error);
    return image;
}

} // namespace baker
