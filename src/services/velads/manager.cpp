/*
 * Routes HTTP answers to the protocol or to the picture loader, gives up on downloads that take
 * too long, and turns the manager's state into a save map and back. Views and games are each
 * serialised to text inside a collection that is itself serialised, so loading has to parse twice.
 * Saving and loading do nothing while adsData is empty.
 */
#include "services/velads/manager.h"

#include "core/dates.h"
#include "core/log.h"
#include "core/save_records.h"
#include "core/values.h"
#include "services/velads/protocol.h"

namespace tobrik {

using engine::Record, engine::RecordList, engine::RecordMap;

namespace {

constexpr double timeout_check = 0.1; ///< In seconds.

/// The map that a record holds as text, or an empty one.
RecordMap NestedMap(const Record& record) {
    const std::string* text = std::get_if<std::string>(&record);
    return text ? engine::parseRecordMap(*text).value_or(RecordMap{}) : RecordMap{};
}

Record Stored(const AdViews& ad) {
    return engine::serialise(RecordMap{{"views", static_cast<double>(ad.views)}, {"cap", static_cast<double>(ad.cap)}});
}

Record Stored(const OurGame& game) {
    return engine::serialise(RecordMap{{"ref", game.ref},
                                       {"link", game.link},
                                       {"description", game.description},
                                       {"logo", game.logo.link},
                                       {"picture", game.picture.link}});
}

AdViews StoredViews(const RecordMap& ad) {
    // Numbers are stored as doubles, so both have to be rounded back to whole counts.
    return {roundToInt(DataReadRecord(ad, "views", 0)), roundToInt(DataReadRecord(ad, "cap", 0))};
}

OurGame StoredGame(const RecordMap& game) {
    const auto text = [&game](std::string_view key) { return DataReadRecord(game, key, ""); };
    // The pictures come back with a link but no res_id, which makes the our-games panel register
    // them with the loader afresh.
    return {text("ref"), text("link"), text("description"), {text("logo")}, {text("picture")}};
}

} // namespace

void velads_manager::onHttpAnswer(const engine::HttpAnswer& answer) {
    // Extracting removes the request as it is matched, so a number counts as unanswered only once.
    // Any number not found here is taken for a picture download.
    if (const auto request = requests.extract(answer.request))
        velads_listen(request.mapped(), answer);
    else
        loader.resources_load_async(answer);
}

void velads_manager::watchDownload() {
    // One pending check is enough, as it arms the next one itself while a picture is still being
    // processed.
    if (!isArmed(Timeout))
        arm(Timeout, seconds(timeout_check));
}

void velads_manager::velads_timeout() {
    if (!loader.resource_processing)
        return;
    if (date_now() - *loader.resource_processing > velads_pam_cfg().a_timeout) {
        LogDebug("velads_timeout - aborted resources downloading");
        // With the switch set, the check isn't armed again here, and neither the house ad nor the
        // our-games panel opens.
        loader.killswitch = true;
    } else {
        watchDownload();
    }
}

velads_manager& velads_init() {
    return create<velads_manager>();
}

void velads_save(RecordMap& map) {
    if (!adsData)
        return;
    RecordMap views;
    for (const auto& [ref, ad] : adsData->ads_views)
        views[ref] = Stored(ad);
    RecordList games;
    for (const OurGame& game : adsData->our_stack)
        games.push_back(Stored(game));

    map.try_emplace("map_ads_views", engine::serialise(views));
    map.try_emplace("val_ad_counter", static_cast<double>(adsData->ad_counter));
    map.try_emplace("val_pp_link", adsData->pp_link);
    map.try_emplace("lst_ourstack", engine::serialise(games));
}

void velads_load(const RecordMap& map) {
    if (!adsData)
        return;
    if (RecordMap views; DataReadMap(map, "map_ads_views", views)) {
        // Cleared only after a saved map has been read, so a save without this key leaves the
        // current counts alone.
        adsData->ads_views.clear();
        for (const auto& [ref, ad] : views)
            adsData->ads_views[ref] = StoredViews(NestedMap(ad));
    }
    adsData->ad_counter = roundToInt(DataReadRecord(map, "val_ad_counter", adsData->ad_counter));
    adsData->pp_link = DataReadRecord(map, "val_pp_link", adsData->pp_link);

    // An entry that isn't text or can't be parsed becomes an empty map and is skipped, without
    // losing the rest.
    if (RecordList games; DataReadList(map, "lst_ourstack", games))
        for (const Record& record : games)
            if (const RecordMap game = NestedMap(record); !game.empty())
                adsData->our_stack.push_back(StoredGame(game));
    LogDebug("{}", adsData->our_stack.size());
}

} // namespace tobrik
