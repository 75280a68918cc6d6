#pragma once

#include "ui/info_panel.h"

namespace tobrik {

/// The panel that tells of what an update has brought. Creating it opens it.
class NewFeatures : public InfoPanel {
private:
    void onCreate() override;
    void drawContent(Canvas& canvas) override;

    std::string title;
    std::string message;
};

} // namespace tobrik
