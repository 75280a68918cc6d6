/*
 * Fills the debug room with its buttons, writes the player's state and the timers over them, and
 * places the few debug buttons that don't belong to its grid. The grid's buttons call back into
 * the controller, which only moves an index into the colours or changes the font size; onDraw
 * reads these, so the test text follows by itself. The backdrop holds its own colour and has to be
 * given each new one.
 */
#include "home/debug/debug_room.h"

#include "core/dates.h"
#include "core/draw_text.h"
#include "core/game_data.h"
#include "core/log.h"
#include "core/time_data.h"
#include "core/user_data.h"
#include "home/debug/btn_debug.h"
#include "home/flat/btn_need.h"
#include "home/home.h"

#include <fmt/core.h>

namespace tobrik {

namespace {

// Covers the codes 200 to 349, far more than there are actions. The surplus buttons remove
// themselves, so a code keeps its place in the grid whether or not its neighbours exist.
constexpr int ButtonCount = 150;
constexpr int FirstButtonCode = 200;
constexpr int Columns = 5;
constexpr Vec2 GridStart = {90, 130};
constexpr Vec2 GridPitch = {130, 75};

constexpr PerStage<const char*> AgeNames = {"baby", "kid", "adult"};

/// Digits, keyboard signs, the letters by the rows of a keyboard and the Polish ones, with a line break before every
/// fifth letter.
std::string FontTestText() {
    // The sign "#" is left out, since it would break the line.
    const std::string letters = "1234567890!@$%^&*()-_=+[]{};:'\",.<>/?~qwertyuiopasdfghjklzxcvbnmęóąśłżźćń";
    std::string text;
    int count = 0;
    for (const char byte : letters) {
        // Counts letters and not bytes. In UTF-8 every byte of a letter after the first has 10 as
        // its top bits: "ę" is 0xC4 0x99, and only 0xC4 counts, so a break can't split it.
        const bool startsLetter = (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
        // The letter is counted before the test, so the first line has four letters and the next
        // ones five: 1234#56789#0 and so on.
        if (startsLetter && ++count % 5 == 0)
            text += '#';
        text += byte;
    }
    return text;
}

} // namespace

void PopulateDebugRoom() {
    create<DebugRoomController>();
}

void PlaceDebugButtons() {
    // Small, in the corner below the awards button, which only a phone has.
    if (engine::device() == engine::DeviceKind::Desktop) {
        BtnDebug& toggle = create<BtnDebug>({44, viewHeight() - 18}, BtnDebug::ToggleDebugMode);
        // Set after create, because BtnDebug::onCreate gives the button a scale of its own.
        toggle.scale = {0.4, 0.28};
        toggle.depth = -10;
    }
    constexpr double FirstY = 420;
    constexpr double Pitch = 80;
    // Actions 1, 2 and 3 stand at 420, 500 and 580.
    for (int action = 1; action <= 3; ++action)
        create<BtnDebug>({90, FirstY + Pitch * (action - 1)}, action).depth = -10;
}

void DebugRoomController::onCreate() {
    RoomController::onCreate();
    debugString = FontTestText();
    // The indices start at 0, 1 and 16, so the list is filled before the backdrop takes its colour
    // and must keep at least 17 entries.
    cols = {rgb(0xFFFFFF), rgb(0x000000), rgb(0x0000FF), rgb(0x404040), rgb(0xFF00FF), rgb(0x808080), rgb(0x008000),
            rgb(0x00FF00), rgb(0xC0C0C0), rgb(0x800000), rgb(0x000080), rgb(0x808000), rgb(0xFFA040), rgb(0x800080),
            rgb(0xFF0000), rgb(0xC0C0C0), rgb(0x008080), rgb(0xFFFF00), rgb(0x00FFFF)};
    // In the order of Need, by whose index timerDump finds the name.
    needStr = {"FOOD", "ENERGY", "GYM", "TOILET", "BENCH"};
    engine::backdrop().colour = cols[colBg];

    // Behind the controller, whose texts are written over them.
    const double needY = CreateNeedButtons(depth + 1);
    UpdateBtnNeed();
    for (int k = 0; k < ButtonCount; ++k) {
        // Rows fill from the left and climb from the need buttons. For k = 7 the column is 2 and
        // the row 1, which gives x = 90 + 260 = 350 and y = needY - 130 - 75.
        const Vec2 position = {GridStart.x + GridPitch.x * (k % Columns),
                               needY - GridStart.y - GridPitch.y * (k / Columns)};
        create<BtnDebug>(position, FirstButtonCode + k).depth = depth + 1;
    }
}

void DebugRoomController::stepColour(ColourSlot slot, int step) {
    int& index = slot == ColourSlot::Front ? colFront : slot == ColourSlot::Back ? colBack : colBg;
    const int count = static_cast<int>(cols.size());
    // A remainder in C++ keeps the minus sign, so the count is added and the remainder taken
    // again. With 19 colours, a step back from 0 gives -1, then 18.
    index = ((index + step) % count + count) % count;
    if (slot == ColourSlot::Room)
        engine::backdrop().colour = cols[colBg];
}

void DebugRoomController::nextFontSize() {
    constexpr int Smallest = 16;
    constexpr int Largest = 40;
    constexpr int Step = 8;
    // Goes 16, 24, 32, 40 and back to 16; a size off these steps also returns to 16.
    fontSize = fontSize >= Smallest && fontSize < Largest && fontSize % Step == 0 ? fontSize + Step : Smallest;
}

void DebugRoomController::onBack() {
    RoomController::onBack();
    // Reached by the return button too, as goBack() calls onBack().
    isDebugMode = false;
}

std::string DebugRoomController::stateText() const {
    return fmt::format("money = {}#age = {}#level = {}/{}#exp = {}#nextlvl = {}", userData->money,
                       AgeNames[userData->playerState], userData->level, gameData->lvlCap, userData->experience,
                       userData->expPointNeeded);
}

std::string DebugRoomController::timerDump() const {
    // Day and night have separate stamps, and only the set in use is shown.
    const DayPart part = userData->isSleepMode ? DayPart::Night : DayPart::Day;
    const Stamps& stamps = timeManager->timer;
    std::string dump = fmt::format("[UTC+0 {} triggers]#", DayPartNames[part]);
    for (const Need need : AllNeeds)
        dump += fmt::format("{} - N_{}#", date_string_unix(stamps.periodEnd[part][need]), needStr[indexOf(need)]);
    dump += date_string_unix(stamps.last_timecheck) + " - last_check#";
    dump += date_string_unix(date_now()) + " - now()#";
    return dump;
}

void DebugRoomController::onDraw(Canvas& canvas) {
    RoomController::onDraw(canvas);
    // Where they stand on a screen of the room's height, and as far from the buttons, which keep to the bottom.
    const auto at = [](double x, double y) {
        // Moves y down by as much as the screen is taller than the room. With a room of 1280 on a
        // screen of 1400, 0.23 gives 294.4 + 120 = 414.4.
        return Vec2(x * viewWidth(), y * RoomSize.y + viewHeight() - RoomSize.y);
    };
    canvas.align(HAlign::Right, VAlign::Bottom);
    draw_text_outline(canvas, at(0.98, 0.39), debugString, cols[colBack], cols[colFront], fontSize);

    canvas.align(HAlign::Left, VAlign::Top);
    draw_text_outline(canvas, at(0.05, 0.23), stateText(), Black, White, 16);
    draw_text_outline(canvas, at(0.3, 0.23), timerDump(), Black, White, 16);
}

} // namespace tobrik
