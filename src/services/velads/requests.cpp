/*
 * Sends three kinds of request as GET addresses and files each one's id with its kind in
 * adsData->requests, by which its answer can be matched. While adsData is null nothing is sent.
 * Only the house-ad request carries data.
 */
#include "core/log.h"
#include "core/save.h"
#include "services/velads/addresses.h"
#include "services/velads/protocol.h"

namespace tobrik {

namespace {

constexpr std::string_view receiver = "/velads.php/";
constexpr EnumArray<PromoRequest, const char*> TypeNames = {"ha", "our", "pp"};

void Post(std::string_view caller, PromoRequest type, std::string_view data = "") {
    if (!adsData)
        return;
    const VeladsApp app = velads_pam_app();
    const std::string address = fmt::format("{}{}?bid={}&lang={}&type={}&data={}&ori={}", adsData->server, receiver,
                                            PercentEncoded(app.id), PercentEncoded(app.language), TypeNames[type],
                                            PercentEncoded(data), indexOf(velads_pam_view().orientation));
    adsData->requests[engine::services().network.get(address)] = type;
    if (engine::device() == engine::DeviceKind::Desktop)
        LogDebug("{} - {}", caller, address);
}

/// The ads that the server should no longer send.
std::string ExhaustedAds() {
    std::string references;
    // Each reference gets a leading dot: a and b give ".a.b".
    for (const auto& [ref, ad] : adsData->ads_views)
        if (ad.isExhausted())
            references += "." + ref;
    return references;
}

} // namespace

void velads_houseads_post() {
    if (!adsData)
        return;
    SaveData();
    // From a counter of 2, the third call is the first to post (1, 0, -1). Later calls go on
    // posting until other code raises the counter.
    if (--adsData->ad_counter < 0)
        Post("velads_houseads_post", PromoRequest::HouseAd, ExhaustedAds());
}

void velads_ourgames_post() {
    Post("velads_ourgames_post", PromoRequest::OurGames);
}

void velads_privpol_post() {
    Post("velads_privpol_post", PromoRequest::PrivacyPolicy);
}

} // namespace tobrik
