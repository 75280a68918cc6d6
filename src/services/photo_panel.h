#pragma once

#include "ui/info_panel.h"
#include "ui/item_ui.h"

namespace tobrik {

/// Shows the last photo as an instant print that slowly develops. Creating it opens it.
class PhotoPanel : public InfoPanel {
public:
    PhotoPanel() : InfoPanel("spr_PhotoPanel") {}

private:
    void onCreate() override;
    void onStep() override;
    void drawContent(Canvas& canvas) override;

    double photoAlpha = -1.3; ///< It starts below 0, so that the flash is over before anything shows.
};

/// The button under the print, with its caption written on the print's edge.
class BtnPhotoShare : public ItemUI {
public:
    void onClick() override;

private:
    void onCreate() override;
    void drawItem(Canvas& canvas) override;

    std::string txtShare;
};

} // namespace tobrik
