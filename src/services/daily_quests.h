#pragma once

#include "core/prize.h"
#include "services/services.h"

namespace tobrik {

/// A task for one day. The feature is switched off: none is ever made, counted or shown.
struct Quest {
    bool active = false;
    QuestGroup group = QuestGroup::Earn;
    std::string tag; ///< What is counted, such as "money".
    int progress = 0;
    int target = 0;
    int icon = 0;
    std::string title;
    std::string description;
    engine::UnixTime expiry = 0; ///< The next midnight, UTC.
    std::vector<Prize> prizes;
    bool isSum = false; ///< Whether amounts add up, or one must reach the target by itself.
};

std::vector<Quest> DailyQuestGen(const std::vector<Quest>& previous = {});

} // namespace tobrik
