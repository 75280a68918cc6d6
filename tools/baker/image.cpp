/*
 * Wraps a Cairo ARGB32 surface as a picture that can be measured, cropped, overlaid and encoded as
 * PNG. Cropping and overlaying share one painting helper, and ink() grows its box row by row
 * through unitedWith().
 */
#include "image.h"

#include "files.h"

#include <algorithm>
#include <cstdint>

namespace baker {
namespace {

void paintOnto(Image& target, const Image& source, int left, int top) {
    cairo_t* painter = cairo_create(target.surface());
    cairo_set_source_surface(painter, source.surface(), left, top);
    cairo_paint(painter);
    cairo_destroy(painter);
}

} // namespace

PixelBox PixelBox::unitedWith(const PixelBox& other) const {
    // An empty box must not stretch the result: {0, 0, 0, 0} with {5, 3, 9, 4} gives {5, 3, 9, 4},
    // not a box from the corner.
    if (empty() || other.empty())
        return empty() ? other : *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Image::Image(int width, int height)
    : pixels(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS)
        fail("can't make a picture of {} x {}", width, height);
}

PixelBox Image::ink() const {
    // Cairo may still hold back drawing, so it is flushed before the pixels are read directly.
    cairo_surface_flush(surface());
    const unsigned char* data = cairo_image_surface_get_data(surface());
    const int stride = cairo_image_surface_get_stride(surface());
    PixelBox box;
    for (int y = 0; y < height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        int left = 0, right = width();
        while (left < right && row[left] == 0)
            ++left;
        while (left < right && row[right - 1] == 0)
            --right;
        box = box.unitedWith({left, y, right, y + 1});
    }
    // Blank rows leave an empty box with odd edges, such as {8, 7, 8, 8} for a blank 8 x 8
    // picture, which becomes all zeros here.
    return box.empty() ? PixelBox{} : box;
}

Image Image::cropped(const PixelBox& box) const {
    Image part(box.right - box.left, box.bottom - box.top);
    // The negative offset moves the box's corner to 0, 0, and whatever falls outside the new
    // picture is clipped.
    paintOnto(part, *this, -box.left, -box.top);
    return part;
}

void Image::overlay(const Image& other) {
    paintOnto(*this, other, 0, 0);
}

std::string Image::png() const {
    std::string bytes;
    const auto append = [](void* out, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (const auto status = cairo_surface_write_to_png_stream(surface(), append, &bytes))
        fail("can't encode a PNG: {}", cairo_status_to_string(status));
    return bytes;
}

} // namespace baker
