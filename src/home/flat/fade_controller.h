#pragma once

#include "core/prelude.h"
#include "core/text_style.h"

namespace tobrik {

/// The fade through black in which the hero is seen to fall asleep or wake. It also writes the room's title, which
/// lies under that black and over everything else.
class FadeController : public Instance {
public:
    /// Darkens the screen; once it is black, the look catches up with the sleep flag.
    void start();
    bool isFading() const { return fadePart != Phase::Idle; }
    bool showsNight() const;
    double darkness() const { return fadeAlpha; }

private:
    enum Timer { Step };
    enum class Phase { Idle, AwakeLook, AsleepLook };

    void onCreate() override;
    void onTimer(int) override;
    void onDraw(Canvas& canvas) override;

    void reachBlack();

    TextStyle titleStyle = {40, Black, White};
    std::vector<std::string> roomTitle;
    Phase fadePart = Phase::Idle;
    double fadeAlpha = 0;
    int fadeDir = 1;
};

/// Whether the flat has its night look. Never outside the home room.
bool ShowsNight();

} // namespace tobrik
