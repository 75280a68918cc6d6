#pragma once

#include "core/prelude.h"
#include "services/velads/entries.h"

#include <deque>
#include <map>

namespace tobrik {

/// One picture of the server's. Versions are the server's stamps: the larger, the newer.
struct Resource {
    enum class Cached { No, Written, ToWrite };

    std::string source;
    Sprite sprite = {}; ///< With its origin at its centre.
    double version = -1;
    double update = 0; ///< The version that is wanted or on its way, if above 0.
    Cached cached = Cached::No;
    std::string cachePath = "";

    bool loaded() const { return static_cast<bool>(sprite); }
};

/// Downloads the package's pictures one at a time and keeps them in a cache folder. A failed download is not tried
/// again and leaves the loader busy, so that the manager's timeout ends all loading for the run.
class ResourceLoader {
public:
    static constexpr std::string_view res_cache = "/cache/";
    static constexpr std::size_t MaxPixels = 2048 * 2048;

    /// `onBusy` runs whenever a queued download begins.
    explicit ResourceLoader(std::function<void()> onBusy) : onBusy(std::move(onBusy)) {}

    std::optional<UnixTime> resource_processing; ///< When the current queued download began.
    bool killswitch = false;                     ///< No queued load starts any more.

    /// Finds or makes the record of an address, notes whether it needs a download, and gives its index.
    int resources_add(const std::string& address, double version);
    /// Null for an index without a record.
    Resource* resource_get(int index);
    /// Empty until the picture has arrived.
    Sprite imageOf(const PromoAsset& asset);

    void resource_queue_push(int index);
    /// Works through the queue until a download has to be waited for.
    void resource_queue_pop();
    /// Loads the record from its cache file or starts its download, unless it is up to date or on its way.
    void resources_load_call(int index);
    /// Whether the record has its picture, if need be from its cache file.
    bool loadFromCache(Resource& resource);
    /// Takes the answer to a download.
    void resources_load_async(const engine::HttpAnswer& answer);

    bool isDownloading() const { return !res_dload.empty(); }
    bool isDownloading(int index) const;

    /// The first number, from `start` or else from a random one, that no cache file has.
    static int resources_index(std::optional<double> start = std::nullopt);

private:
    void resources_cache();

    std::function<void()> onBusy;
    std::vector<Resource> resources;
    std::deque<int> resources_queue;
    std::map<int, int> res_dload; ///< The record that each running request is for.
};

} // namespace tobrik
