#pragma once

#include "core/rooms.h"
#include "core/text_style.h"
#include "core/vocabulary.h"

namespace tobrik {

/// A quantity that grows with the level L as L x L x a + L x b + c.
struct LevelCurve {
    double a = 0;
    double b = 0;
    double c = 0;

    double at(int level) const { return (a * level + b) * level + c; }
};

/// What a kind of game asks of the hero before it starts.
struct NeedLimit {
    std::vector<double> minimumPercent; ///< In need order, as many as the configuration gave.
    std::string layout;                 ///< The panel that explains a refusal.
};

/// One achievement's definition.
struct Achievement {
    std::string group;
    std::string hash; ///< Its id with the game service.
    std::string name;
    std::string desc;
    std::string icon;
    int target = 0;
};

enum class LoadingCardKind { Intro, Gym, Toilet };

/// The configuration, the texts and the state that screens share. Never saved. Durations are in seconds unless marked.
class GameData : public Instance {
public:
    static constexpr int eWardrobeTabsCount = 6;
    static constexpr int gameRoomCount = indexOf(Need::Count);

    // The build and this run.
    int version = -1;
    int loaded_version = -1; ///< Of the save as it was read; -1 without one.
    bool mobile = false;
    double displayWidth = 0;
    double displayHeight = 0;
    bool initSession = false; ///< The start-of-play panels have nothing more to show.
    std::string logFile;
    bool gameRoomXmassContent = false;
    bool drawTextOutline = true;
    bool allowOrderChanges = true;

    // Rooms and loading.
    std::optional<RoomId> gameRoomCurrent;
    std::optional<RoomId> gameRoomPrevious;
    RoomId loadRoom = rm_Game;
    double loadTime = 1;
    LoadingCardKind loadBg = LoadingCardKind::Intro;

    // Panels.
    bool isGridVisible = false; ///< A panel or the help overlay is open.
    std::string previousGridId; ///< The layout queued to reopen at home; empty for none.
    double previousGridPos = 0;
    std::string previousGridTab;
    bool silentLoad = false; ///< The next panel opens without its fade.
    int shopPurchases = 0;
    TextStyle defaultStyle;
    std::string roomTitleStyle = "40|#FFFFFF|#000000";
    double panelsFadeInTime = 0.1;
    double panelsFadeOutTime = 0.1;
    double panelsFadeStr = 1;
    double panelsCloseTime = 0.5;
    double invGridFadeInTime = 0.1;
    double invGridFadeOutTime = 0.1;
    double invGridFadeStr = 1;

    // The rest of the interface.
    double needBtnFillTime = 1;
    double needBtnSelTime = 0.3;
    double needBtnSelHeight = 20;
    Colour sleepLockColour = Black;
    double statsPanelExpandTime = 0.5;
    double expPanelFillTime = seconds(1);   ///< In frames.
    double expPanelFadeTime = seconds(0.4); ///< In frames.
    double ghShortSpd = 5;
    double ghLongSpd = 10;
    double ghBreakTime = 0.5;

    // Texts.
    std::string defLang = "pl_PL";
    NameMap<std::string> text;

    // The rules of progress and needs.
    LevelCurve lvlFunc = {1, 0, 0}; ///< The experience threshold of a level.
    int lvlState1 = 5;              ///< The kid's first level.
    int lvlState2 = 10;             ///< The adult's first level.
    int lvlCap = 60;
    int wardrobeRequirement = 0;
    LevelCurve goldBoostFunc = {0.0005, 0, 1};
    double benchBonusLevel = 100; ///< Respect above this adds `benchBonusValue` percent to coin rewards.
    double benchBonusValue = 0;
    double benchPenaltyLevel = 0; ///< Respect below this takes off `benchPenaltyValue` percent.
    double benchPenaltyValue = 0;
    PerNeed<LevelCurve> needsFunc = PerNeed<LevelCurve>::filled({0, 0, 100});
    double needGreen = 0.66;
    double needYellow = 0.33;
    PerStage<AgeTasks> iniAgeReq;
    EnumArray<Block, PerStage<bool>> blockMap; ///< True where blocked.
    NameMap<NeedLimit> limitGrid;

    // The hero's animations.
    double animMixTime = 0.5;
    NameMap<double> animMixEx; ///< Crossfades by "from|to", either of which may be "ALL".
    int idleBreakFreqMin = 3;
    int idleBreakFreqMax = 5;

    // Services.
    bool AdsEnabled = true;
    int adsFreq = 3;
    int adsFreqMin = 2;
    int adsFreqMax = 4;
    NameMap<Achievement> achievs;       ///< By tag.
    NameMap<std::string> achievsGroups; ///< Each tag's group.
    bool gpsLogin = false;
    bool seekLogin = false;
    std::string gpsName;
    std::string gpsId;
    Sprite lastPhotoImg;
    std::string lastPhotoPath;
    int questsSlots = 3;
    int questsPerDay = 3;
    int questsCooldown = 1;
    double rateHrDelay = 0.05; ///< In hours.
};

inline Handle<GameData> gameData;

} // namespace tobrik
