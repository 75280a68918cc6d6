/*
 * Empty implementations that let callers run as usual while no quests exist.
 */
#include "services/daily_quests.h"

namespace tobrik {

std::vector<Quest> DailyQuestGen(const std::vector<Quest>&) {
    return {};
}

bool DailyQuestPanelSetup(bool) {
    return false;
}

void DailyQuestAdvance(QuestGroup, std::string_view, int) {}

} // namespace tobrik
