#pragma once

#include "ui/panel_control.h"

namespace tobrik {

/// The button that closes the open panel. The back key works only on a panel that has one.
class BtnGridClose : public PanelControl {
public:
    static constexpr std::string_view Picture = "spr_BtnGridClose";

    explicit BtnGridClose(const Sprite& picture = Picture) { setSprite(picture); }

    void onClick() override;

protected:
    void onDraw(Canvas& canvas) override;
};

} // namespace tobrik
