#pragma once

#include <cairo.h>

#include <memory>
#include <string>

namespace baker {

/// A rectangle of whole pixels. The right and bottom edges lie just outside it.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    /// The smallest box that holds both.
    PixelBox unitedWith(const PixelBox& other) const;
};

/// A picture in memory, transparent until it is drawn on.
class Image {
public:
    Image(int width, int height);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return pixels.get(); }

    /// The box round every pixel that is not transparent.
    PixelBox ink() const;
    Image cropped(const PixelBox& box) const;
    /// Paints another picture over this one, corner to corner.
    void overlay(const Image& other);
    /// The bytes of a PNG file, with straight alpha.
    std::string png() const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> pixels;
};

} // namespace baker
