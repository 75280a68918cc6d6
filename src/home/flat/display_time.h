#pragma once

#include "core/prelude.h"
#include "core/vocabulary.h"

namespace tobrik {

enum class TimeForm {
    Short, ///< Hours and minutes, a started minute counting as a whole one.
    Long,  ///< Minutes and seconds, after the hours if there are any.
};

std::string FormatTime(UnixTime duration, TimeForm form = TimeForm::Long);

/// An adult's countdowns: at home the time until sleep has filled his energy, on the character screen the time left of
/// each running buff.
class DisplayTime : public Instance {
public:
    void refresh();
    void TimersDraw(Canvas& canvas) const;

private:
    enum Timer { Tick };

    struct BuffCountdown {
        BuffKind kind;
        double x;
        std::string bonus;
        std::string timeLeft;
    };

    void onCreate() override;
    void onTimer(int) override;
    void onDraw(Canvas& canvas) override { TimersDraw(canvas); }

    void drawSleepCountdown(Canvas& canvas) const;
    void drawBuffCountdown(Canvas& canvas, const BuffCountdown& buff) const;

    std::string sleepTimeLeft; ///< Empty while there is nothing to wait for.
    std::vector<BuffCountdown> buffs;
    bool colon = true; ///< Flips every second, to make the colons blink.
};

} // namespace tobrik
