#pragma once

#include "services/velads/settings.h"

namespace tobrik {

/// What the package's two panels share: they lie over the whole screen, fade in and out, and take their buttons along.
class velads_panel : public Instance {
public:
    const VeladsView screen;

    /// How far it is shown, from 0 to 1.
    double entry_val() const { return entry_pos / entry_lng; }
    bool isFading() const { return entry_dir != Fade::None; }
    /// Starts the fade-out, always from fully shown.
    void close();

protected:
    /// A silent panel opens without its fade.
    velads_panel(const VeladsView& screen, bool silent);

    void onCreate() override;
    void onStep() override;
    void onDestroy() override;
    /// It has faded out and is gone.
    virtual void onClosed() {}

    void drawShade(Canvas& canvas, Colour colour, double strength) const;

private:
    enum class Fade { Out = -1, None = 0, In = 1 };
    static constexpr double entry_lng = velads_pam_cfg().a_entry;

    Fade entry_dir;
    double entry_pos; ///< In seconds.
};

} // namespace tobrik
