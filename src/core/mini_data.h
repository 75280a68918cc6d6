#pragma once

#include "core/prelude.h"
#include "core/vocabulary.h"

namespace tobrik {

/// The current mini-game run.
class MiniData : public Instance {
public:
    std::string gameTag; ///< Empty while no game is on.
    int scoreCurrent = 0;
    int scoreBest = 0;
    int coinsEarned = 0;
    int expEarned = 0;
    bool isPause = false; ///< The run has ended.
    bool isNewRecord = false;
    double rewardRatioCoins = 0.01;
    double rewardRatioExperience = 0.01;
    NameMap<double> gameParams;
    std::optional<Need> needSource; ///< The need that the run fills.
    int valNeedInc = 0;
    int valNeedDec = 0;
    double sourceIncr = 0; ///< The share of that need's maximum that a run adds.
    double energyDrop = 0; ///< The share of the energy maximum that a run takes.

    bool isRunning() const { return !gameTag.empty() && !isPause; }
};

inline Handle<MiniData> miniData;

} // namespace tobrik
