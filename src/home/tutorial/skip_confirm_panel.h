#pragma once

#include "ui/btn_grid_close.h"
#include "ui/info_panel.h"

namespace tobrik {

/// Asks whether the tutorial is really to be skipped.
class SkipConfirmPanel : public InfoPanel {
private:
    void onCreate() override;
    void drawContent(Canvas& canvas) override;
};

/// Its yes or its no. Both close it.
class SkipConfirmBtn : public BtnGridClose {
public:
    enum class Action { No, Yes };

    explicit SkipConfirmBtn(Action action);

    void onClick() override;
    std::string identity() const override { return std::to_string(static_cast<int>(action)); }

private:
    void onDraw(Canvas& canvas) override;

    Action action;
};

} // namespace tobrik
