/*
 * Turns the server's answers into house ads, a list of games and a privacy link, all held in
 * `adsData`. `velads_listen` picks the handler by request; the handler decodes the body, checks
 * that the expected keys are there, and only then reads the values through `Fields`. Reading a
 * picture's field also queues its download, so the queue is started after the entries have been
 * stored.
 */
#include "core/colours.h"
#include "core/log.h"
#include "core/save.h"
#include "core/strings.h"
#include "core/values.h"
#include "engine/base64.h"
#include "services/velads/addresses.h"
#include "services/velads/protocol.h"

#include <nlohmann/json.hpp>

namespace tobrik {

namespace {

using Json = nlohmann::json;

// These HTTP statuses are treated as if no answer had come, even when the transfer itself
// succeeded.
constexpr int error_values[] = {400, 403, 404, 408, 500, 501, 502, 503, 504};

// If one of these is missing, the whole ad is dropped. An empty value still counts as present.
constexpr const char* HouseAdKeys[] = {
    "ref",         "cap",          "gfxbg_link",  "gfxbg_upd",  "gfxad_link", "gfxad_upd", "btnidle_link",
    "btnidle_upd", "btnprss_link", "btnprss_upd", "gfxbg_posx", "gfxbg_posy", "gfxbg_rot", "gfxbg_fskip",
    "gfxbg_cmask", "gfxbg_cfade",  "btn_posx",    "btn_posy",   "txt1",       "txt2",      "ad_link"};
constexpr const char* GameKeys[] = {"ref",         "upd",         "link",       "description", "gfxlogo_link",
                                    "gfxlogo_upd", "gfximg_link", "gfximg_upd", "gfxsep_link", "gfxsep_upd"};
constexpr const char* PrivacyKeys[] = {"pro", "link"};

/// Reads one object of an answer. The server sends numbers as texts or as numbers, as it pleases.
class Fields {
public:
    explicit Fields(const Json& object) : object(object) {}

    bool hasAll(std::span<const char* const> keys) const {
        // `contains` is false for anything that isn't an object, so a garbled answer fails here.
        // This check has to come before the readers below.
        return std::ranges::all_of(keys, [this](const char* key) { return object.contains(key); });
    }

    std::string text(const std::string& key) const {
        // `at` throws if the key is missing, so the caller must have passed `hasAll` first.
        const Json& value = object.at(key);
        // The number 12 and the text "12" both give "12"; null, booleans, lists and objects give
        // an empty text.
        return value.is_string() ? value.get<std::string>() : value.is_number() ? value.dump() : "";
    }

    double number(const std::string& key) const { return string_number(text(key)); }
    // Text that isn't valid Base64 is read as empty.
    std::string decoded(const std::string& key) const { return engine::decodeBase64(text(key)).value_or(""); }

    /// A percentage or an angle, kept to a size that can be drawn.
    double measure(const std::string& key) const { return minmax(number(key), -10'000, 10'000); }

    std::string address(const std::string& key) const {
        const std::string link = text(key);
        const bool isOnServer = !link.empty() && link.find("http") == link.npos && !IsWebOrStoreAddress(link);
        return isOnServer ? adsData->server + link : link;
    }

    /// Also queues the picture's download.
    PromoAsset asset(const std::string& prefix) const {
        // The prefix "gfxad" reads "gfxad_link" and "gfxad_upd". With an empty link, `res_id`
        // stays unset and nothing is queued.
        PromoAsset asset{address(prefix + "_link")};
        if (!asset.link.empty()) {
            asset.res_id = adsData->loader.resources_add(asset.link, number(prefix + "_upd"));
            adsData->loader.resource_queue_push(*asset.res_id);
        }
        return asset;
    }

private:
    // Only a reference is held, so the decoded answer must outlive this object.
    const Json& object;
};

/// Nothing for no answer or an error. A garbled one gives a value that is no object.
std::optional<Json> Decode(std::string_view handler, std::string_view body) {
    constexpr std::string_view ErrorMark = "error";
    LogDebug("{}()", handler);
    // A handler that gets a value from here can rely on `adsData` being there.
    if (!adsData || body.empty())
        return std::nullopt;
    // Only the first five letters are compared, in either case, so "Error 12" counts as an error.
    // A shorter body is simply compared as it is.
    if (string_lower(body.substr(0, ErrorMark.size())) == ErrorMark) {
        LogDebug("{} - received {}", handler, body);
        return std::nullopt;
    }
    // Without exceptions, a body that can't be parsed gives a discarded value, which the key
    // checks and `find` in the handlers then turn down.
    return Json::parse(body, nullptr, /*allow_exceptions=*/false);
}

void StartDownloads() {
    // While a download is running the queue is left alone.
    if (!adsData->loader.isDownloading())
        adsData->loader.resource_queue_pop();
}

/// Whether the element was a game. `number` counts from 1.
bool AddGame(const Json& element, std::size_t number) {
    // This only takes a reference; nothing is read from the element before both checks have
    // passed.
    const Fields game(element);
    if (!element.is_object()) {
        LogDebug("velads_ourgames_response - elem {} is not valid map", number);
        return false;
    }
    if (!game.hasAll(GameKeys)) {
        LogDebug("velads_ourgames_response - result columns mismatch");
        return false;
    }
    // Values in braces are evaluated in order, so the logo is queued before the picture.
    adsData->our_stack.push_back({.ref = game.text("ref"),
                                  .link = game.text("link"),
                                  .description = game.decoded("description"),
                                  .logo = game.asset("gfxlogo"),
                                  .picture = game.asset("gfximg")});
    SaveData();
    return true;
}

} // namespace

void velads_listen(PromoRequest request, const engine::HttpAnswer& answer) {
    // A failed request reaches its handler as an empty body, which `Decode` turns into nothing. A
    // status outside the list is judged by its body.
    const bool failed = !answer.succeeded || std::ranges::count(error_values, answer.status) > 0;
    // The table is indexed by the request, so the handlers must stand in the order of
    // `PromoRequest`.
    constexpr EnumArray<PromoRequest, void (*)(std::string_view)> Handlers = {
        velads_houseads_response, velads_ourgames_response, velads_privpol_response};
    Handlers[request](failed ? std::string_view() : answer.body);
}

void velads_houseads_response(std::string_view body) {
    const auto answer = Decode("velads_houseads_response", body);
    if (!answer)
        return;
    const Fields ad(*answer);
    if (!ad.hasAll(HouseAdKeys)) {
        LogDebug("velads_houseads_response - incomplete data received");
        return;
    }
    // The ad is added to those already there. Its pictures are queued in the order of these
    // fields: backdrop, picture, then the button at rest and pressed.
    adsData->ads_stack.push_back({.ref = ad.text("ref"),
                                  .ad_link = ad.address("ad_link"),
                                  .cap = roundToInt(ad.number("cap")),
                                  .backdrop = ad.asset("gfxbg"),
                                  .picture = ad.asset("gfxad"),
                                  .buttonAtRest = ad.asset("btnidle"),
                                  .buttonPressed = ad.asset("btnprss"),
                                  .backdropPercent = {ad.measure("gfxbg_posx"), ad.measure("gfxbg_posy")},
                                  .turningSpeed = ad.measure("gfxbg_rot"),
                                  .turningStep = ad.measure("gfxbg_fskip"),
                                  .backdropTint = hex_to_color(ad.text("gfxbg_cmask")),
                                  .shadeColour = hex_to_color(ad.text("gfxbg_cfade")),
                                  .buttonPercent = {ad.measure("btn_posx"), ad.measure("btn_posy")}});
    StartDownloads();
}

void velads_ourgames_response(std::string_view body) {
    const auto answer = Decode("velads_ourgames_response", body);
    if (!answer)
        return;
    const auto list = answer->find("default");
    // This also catches an answer that is no object, since `find` then gives `end()`.
    if (list == answer->end() || !list->is_array()) {
        LogDebug("velads_ourgames_response - response is not a valid list");
        return;
    }

    // An empty list leaves the games of an earlier answer in place.
    if (!list->empty())
        adsData->our_stack.clear();
    bool added = false;
    // The list is read from its end, so its first game is pushed last. Counting from the size down
    // to 1 also keeps the unsigned number from passing below 0.
    for (std::size_t number = list->size(); number > 0; --number)
        added |= AddGame(list->at(number - 1), number);
    if (added)
        StartDownloads();
    else
        LogDebug("velads_ourgames_response - incomplete data received");
}

void velads_privpol_response(std::string_view body) {
    const auto answer = Decode("velads_privpol_response", body);
    if (!answer)
        return;
    const Fields policy(*answer);
    // The link arrives in Base64, so it can only be checked after decoding. Missing keys give an
    // empty link, which the same check refuses.
    const std::string link = policy.hasAll(PrivacyKeys) ? policy.decoded("link") : "";
    if (!IsWebOrStoreAddress(link)) {
        LogDebug("velads_privpol_response - incomplete data received");
        return;
    }
    adsData->pp_link = link;
    SaveData();
}

std::string velads_privpol_link() {
    // Until a link has been stored, the one from `velads_pam_privpol` is used.
    return adsData && !adsData->pp_link.empty() ? adsData->pp_link : velads_pam_privpol();
}

} // namespace tobrik
