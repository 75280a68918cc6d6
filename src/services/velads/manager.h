#pragma once

#include "core/vocabulary.h"
#include "engine/records.h"
#include "services/velads/resource_loader.h"
#include "services/velads/settings.h"

namespace tobrik {

enum class PromoRequest { HouseAd, OurGames, PrivacyPolicy, Count };

/// All the state of velads, the package that promotes our other games. The game doesn't start it at present; to do so,
/// keep what `velads_init` gives in `adsData`. Until then the package's operations change nothing.
class velads_manager : public Instance {
public:
    std::string server = velads_pam_server();
    int ad_counter = 0;                   ///< The house-ad requests still to skip.
    std::deque<HouseAd> ads_stack;        ///< Oldest first.
    std::vector<OurGame> our_stack;       ///< In the reverse of the server's order.
    NameMap<AdViews> ads_views;           ///< By the ad's reference.
    std::map<int, PromoRequest> requests; ///< Those not answered yet, by number.
    std::string pp_link;                  ///< The privacy policy's address, if the server gave one.
    ResourceLoader loader{[this] { watchDownload(); }};

private:
    enum Timer { Timeout };

    void onCreate() override { persistent = true; }
    void onTimer(int) override { velads_timeout(); }
    void onHttpAnswer(const engine::HttpAnswer& answer) override;

    void watchDownload();
    void velads_timeout();
};

inline Handle<velads_manager> adsData;

velads_manager& velads_init();

/// Adds what is worth keeping between runs to the map; a key that is already there keeps its value. The loader's
/// records are not kept, so a new run downloads its pictures again.
void velads_save(engine::RecordMap& map);
/// The saved games are added to those already listed.
void velads_load(const engine::RecordMap& map);

} // namespace tobrik
