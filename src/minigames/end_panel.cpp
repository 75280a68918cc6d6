/*
 * Closes a run on screen. One call picks the ending sound and spawns the panel; another writes the
 * run's figures into the headers, matched by their ids, and decides whether replay stays open.
 * Both only read the run, so its rewards must be worked out beforehand.
 */
#include "minigames/end_panel.h"

#include "core/needs.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "ui/button_ui.h"
#include "ui/header_ui.h"
#include "ui/ui.h"

#include <fmt/core.h>

namespace tobrik {

namespace {

constexpr int JingleCount = 4;
constexpr int SpentEnergyIcon = 6;

void playEnding(const MiniData& run) {
    // The hill drive's crash is its own ending, and is left to ring out.
    if (run.gameTag == "Toilet_HillDrive") {
        audio().stop("snd_CarEngine");
        return;
    }
    // Silence comes first, since stopping everything after the jingle began would cut that off
    // too.
    audio().stopAll();
    PlaySound(fmt::format("snd_MiniEnd_{}", randomInt(1, JingleCount)));
}

void fillHeader(HeaderUI& header, const MiniData& run) {
    // These are references into the header, so each assignment below changes its text. The best
    // score and the rewards are joined to the caption already there, so filling a header twice
    // would turn "+5 x" into "+5 +5 x".
    auto& [left, centre, right] = header.strTxt;
    if (header.itemID == "MiniScore") {
        right = std::to_string(std::max(0, run.scoreCurrent));
    } else if (header.itemID == "MiniBest" && !run.isNewRecord) {
        centre = fmt::format("{} {}", centre, std::max(0, run.scoreBest));
    } else if (header.itemID == "MiniEarnedMoney") {
        centre = fmt::format("+{} {}", run.coinsEarned, centre);
    } else if (header.itemID == "MiniEarnedExp") {
        centre = fmt::format("+{} {}", run.expEarned, centre);
    } else if (header.itemID == "MiniNeedDec") {
        right = fmt::format("-{}", run.valNeedDec);
        header.icoImage = SpentEnergyIcon;
    } else if (header.itemID == "MiniNeedInc") {
        right = fmt::format("+{}", run.valNeedInc);
        if (run.needSource)
            header.icoImage = indexOf(*run.needSource);
    }
}

} // namespace

void OpenEndPanel(const MiniData& run) {
    if (OpenPanel())
        return;
    playEnding(run);
    SpawnGrid("lo_mini_end");
}

void FillEndPanel(const MiniData& run) {
    for (HeaderUI& header : all<HeaderUI>())
        fillHeader(header, run);

    // Energy equal to the run's cost is enough.
    if (userData->isAdult() && GetNeed(Need::Energy) >= run.valNeedDec)
        return;
    for (ButtonUI& button : all<ButtonUI>())
        if (button.role == ButtonUI::Role::Replay)
            button.lockReplay();
}

} // namespace tobrik
