/*
 * Computes and draws the countdowns. A tick each second flips the colon and calls
 * UpdateTimeDisplay(), which has refresh() rebuild the cached texts; drawing only shows what is
 * cached. The buff icons on the character panes are renewed in the same pass.
 */
#include "home/flat/display_time.h"

#include "core/draw_text.h"
#include "core/log.h"
#include "core/need_timers.h"
#include "core/needs.h"
#include "core/rooms.h"
#include "core/texts.h"
#include "core/time_data.h"
#include "core/user_data.h"
#include "core/values.h"
#include "hero/player.h"
#include "home/home.h"
#include "home/progress/label_character.h"

namespace tobrik {

namespace {

constexpr Colour ClockGreen = rgb(0x42AA67);
constexpr Font ClockFont = {engine::Typeface::Clock, 46};
/// A period's energy arrives only with the next check of the timers.
constexpr UnixTime CheckAllowance = 5;

UnixTime timeToFullEnergy() {
    const NeedRate& rate = timeManager->config[DayPart::Night][Need::Energy];
    const double maximum = userData->needsMax[Need::Energy];
    const double gain = rate.percent / 100 * maximum;
    // The period now running is counted apart, hence the - 1. With a maximum of 100, energy at 75
    // and a gain of 10, 2.5 periods are missing, so two follow the current one: 75, 85, 95, full.
    // The test on gain avoids a division by zero.
    const int laterPeriods = gain > 0 ? roundToInt(std::ceil((maximum - GetNeed(Need::Energy)) / gain - 1)) : 0;
    const UnixTime toNextPeriod = timeManager->timer.periodEnd[DayPart::Night][Need::Energy] - date_now();
    // With 200 seconds to the next period and two more of 600, this gives 5 + 200 + 1200 = 1405.
    // The clamps keep an overdue period or full energy from shortening the wait.
    return CheckAllowance + std::max<UnixTime>(0, toNextPeriod) + std::max(0, laterPeriods) * rate.period;
}

std::vector<BuffKind> runningBuffs() {
    std::vector<BuffKind> kinds;
    for (const BuffKind kind : AllBuffKinds)
        if (timeManager->timer.buffEnd[kind])
            kinds.push_back(kind);
    return kinds;
}

std::string withoutColons(std::string text) {
    std::ranges::replace(text, ':', ' ');
    return text;
}

} // namespace

std::string FormatTime(UnixTime duration, TimeForm form) {
    duration = std::max<UnixTime>(0, duration);
    // The added minute makes up for the seconds that the division drops: 61 seconds show as 00:02,
    // while zero stays 00:00.
    if (form == TimeForm::Short && duration > 0)
        duration += SecondsPerMinute;
    const UnixTime hours = duration / SecondsPerHour;
    const UnixTime minutes = duration % SecondsPerHour / SecondsPerMinute;
    if (form == TimeForm::Short)
        return fmt::format("{:02}:{:02}", hours, minutes);
    const std::string rest = fmt::format("{:02}:{:02}", minutes, duration % SecondsPerMinute);
    // 3725 seconds give 01:02:05, and 125 give 02:05.
    return hours > 0 ? fmt::format("{:02}:{}", hours, rest) : rest;
}

void UpdateTimeDisplay() {
    if (!exists<DisplayTime>())
        return;
    for (DisplayTime& display : all<DisplayTime>())
        display.refresh();
    for (LabelCharacter& pane : all<LabelCharacter>())
        pane.buffIco = runningBuffs();
}

Instance& CreateTimeDisplay(Vec2 position) {
    return create<DisplayTime>(position);
}

void DisplayTime::onCreate() {
    // At home it starts hidden, and refresh() leaves the sleep text empty until visible is set.
    visible = currentRoom() == rm_Character;
    arm(Tick, seconds(1));
}

void DisplayTime::onTimer(int) {
    colon = !colon;
    UpdateTimeDisplay();
    arm(Tick, seconds(1));
}

void DisplayTime::refresh() {
    const bool isResting = currentRoom() == rm_Game && visible && GetNeedShare(Need::Energy) < 1;
    sleepTimeLeft = isResting ? FormatTime(timeToFullEnergy(), TimeForm::Short) : "";

    buffs.clear();
    if (currentRoom() != rm_Character)
        return;
    const Player* hero = first<Player>();
    const double spread = hero ? 0.25 * hero->width() * hero->scale.x : 0;
    for (const BuffKind kind : runningBuffs()) {
        // runningBuffs() lists only kinds with an end time, so there is a value to dereference.
        const UnixTime left = *timeManager->timer.buffEnd[kind] - date_now();
        // The return matters: the nested refresh has already filled buffs, and going on would add
        // to its list.
        if (left < 0)
            return CheckTimers(); // That ends the buff, and comes back here.
        // Experience stands a quarter of the hero's width right of the middle, another kind as far
        // left; without a hero they share the middle.
        buffs.push_back({kind, viewCentre().x + (kind == BuffKind::Experience ? spread : -spread),
                         fmt::format("+{}%", userData->bonusBuff[kind]), FormatTime(left)});
    }
}

void DisplayTime::TimersDraw(Canvas& canvas) const {
    if (!visible || !userData->isAdult() || canvas.view() != 0)
        return;
    canvas.alignCentre();
    if (!sleepTimeLeft.empty())
        drawSleepCountdown(canvas);
    for (const BuffCountdown& buff : buffs)
        drawBuffCountdown(canvas, buff);
}

void DisplayTime::drawSleepCountdown(Canvas& canvas) const {
    const Vec2 centre = {viewCentre().x, y};
    canvas.draw("spr_SleepTimer", centre);
    canvas.font = ClockFont;
    canvas.colour = ClockGreen;
    // In this font a blank is as wide as a colon.
    canvas.text(centre, colon ? withoutColons(sleepTimeLeft) : sleepTimeLeft);
    draw_text_outline(canvas, centre - Vec2(0, 70), GetText("stats#sleep_timer"), White, ClockGreen, 24);
}

void DisplayTime::drawBuffCountdown(Canvas& canvas, const BuffCountdown& buff) const {
    canvas.draw("spr_BuffTimer", {buff.x, y}, {.frame = indexOf(buff.kind)});
    draw_text_outline(canvas, {buff.x, y - 75}, buff.bonus, Black, rgb(0xCCFFCC), 24);
    draw_text_outline(canvas, {buff.x, y + 40}, colon ? buff.timeLeft : withoutColons(buff.timeLeft), Black,
                      rgb(0xD8BFFF), 24);
}

} // namespace tobrik
