/*
 * Brings pictures from the server into memory, by way of a queue and cache files. resources_add()
 * records an address and notes in update whether a download is wanted; once pushed, its index
 * waits until resource_queue_pop() reads the cache file or begins a download. The answer goes to
 * resources_load_async(), which keeps the picture and pops the queue again. Records are passed on
 * by index, since a pointer into the vector may dangle once resources_add() appends to it.
 */
#include "services/velads/resource_loader.h"

#include "core/dates.h"
#include "core/log.h"
#include "core/save.h"
#include "core/values.h"

namespace tobrik {

namespace {

std::string CacheFileName(int number) {
    return fmt::format("{}{}.png", ResourceLoader::res_cache, number);
}

bool HasCacheFile(const Resource& resource) {
    return !resource.cachePath.empty() && engine::fileExists(engine::workingPath(resource.cachePath));
}

Sprite Centred(Sprite sprite) {
    if (sprite)
        sprite.setOrigin(sprite.size() / 2);
    return sprite;
}

Sprite PictureIn(const engine::HttpAnswer& answer) {
    // Integer division accepts the statuses 200 to 299.
    const bool isSuccess = answer.succeeded && answer.status / 100 == 2;
    return isSuccess ? Centred(Sprite::decode(answer.body, ResourceLoader::MaxPixels)) : Sprite();
}

} // namespace

int ResourceLoader::resources_add(const std::string& address, double version) {
    // For an unknown address the index equals the size, so resource_get() gives null and the new
    // record is appended at just that index.
    const int index = static_cast<int>(std::ranges::find(resources, address, &Resource::source) - resources.begin());
    Resource& resource = resource_get(index) ? resources[index] : resources.emplace_back(Resource{address});
    const auto log = [index](std::string_view state) { LogDebug("resources_add[{}]:  {}", index, state); };

    // A new record has version -1 and update 0, so a version of 0 takes this branch too. With
    // version 5 held, a 7 sets update to 7; a 9 that follows skips this branch until the download
    // has reset update.
    if (resource.version < version && resource.update < 1) {
        resource.update = version;
        log("file queued to download");
    } else if (resource.loaded()) {
        log("file already loaded into memory");
    } else if (resource.cached != Resource::Cached::Written) {
        log("image is being downloaded already");
    } else if (!HasCacheFile(resource)) {
        resource.update = version;
        log("cached file is missing, download queued");
    }
    return index;
}

Resource* ResourceLoader::resource_get(int index) {
    return index >= 0 && index < std::ssize(resources) ? &resources[index] : nullptr;
}

Sprite ResourceLoader::imageOf(const PromoAsset& asset) {
    return asset.res_id ? resources.at(*asset.res_id).sprite : Sprite();
}

void ResourceLoader::resource_queue_push(int index) {
    const Resource* resource = resource_get(index);
    // A loaded picture is queued only if a newer version is wanted, and an index already waiting
    // is not queued twice.
    if (resource && (!resource->loaded() || resource->update > 0) && std::ranges::count(resources_queue, index) == 0)
        resources_queue.push_back(index);
}

void ResourceLoader::resource_queue_pop() {
    while (!resource_processing && !killswitch && !resources_queue.empty()) {
        const int index = resources_queue.front();
        resources_queue.pop_front();
        resources_load_call(index);
        // A picture read from its cache file leaves no request behind, so the loop goes on. A
        // running request ends the loop, because resource_processing is then set.
        if (isDownloading(index)) {
            resource_processing = date_now();
            onBusy();
        }
    }
}

void ResourceLoader::resources_load_call(int index) {
    Resource* resource = resource_get(index);
    // The cache file serves only while no version is wanted: with update at 7 it is passed over
    // and the picture is fetched.
    if (!resource || isDownloading(index) || (resource->update <= 0 && loadFromCache(*resource)))
        return;
    resource->sprite = {};
    res_dload[engine::services().network.get(resource->source)] = index;
}

bool ResourceLoader::loadFromCache(Resource& resource) {
    if (!resource.loaded() && HasCacheFile(resource))
        resource.sprite = Centred(Sprite::load(engine::workingPath(resource.cachePath)));
    return resource.loaded();
}

void ResourceLoader::resources_load_async(const engine::HttpAnswer& answer) {
    const auto download = res_dload.find(answer.request);
    if (download == res_dload.end()) {
        LogDebug("resources_load_async - resource record missing ={}", answer.request);
        return;
    }
    Resource& resource = resources[download->second];
    resource.sprite = PictureIn(answer);
    // This way out keeps the entry in res_dload, so resources_load_call() will not request the
    // record again.
    if (!resource.loaded()) {
        LogDebug("resources_load_async - image download completed with errors");
        return;
    }

    resource.cached = Resource::Cached::ToWrite;
    // A download made with update at 0, because the cache could not serve, leaves the version as
    // it was.
    resource.version = std::max(resource.version, resource.update);
    resource.update = 0;
    // The erasure has to come before the check, or isDownloading() would count this finished
    // request and the cache would not be written.
    res_dload.erase(download);
    if (!isDownloading())
        resources_cache();
    resource_processing.reset();
    SaveData();
    resource_queue_pop();
}

bool ResourceLoader::isDownloading(int index) const {
    return std::ranges::any_of(res_dload, [index](const auto& download) { return download.second == index; });
}

void ResourceLoader::resources_cache() {
    for (Resource& resource : resources) {
        if (resource.cached != Resource::Cached::ToWrite)
            continue;
        // A record keeps its path, so a newer picture overwrites the old file. If saving fails,
        // the record stays ToWrite for the next call.
        const std::string path = resource.cachePath.empty() ? CacheFileName(resources_index()) : resource.cachePath;
        if (resource.sprite.save(engine::workingPath(path))) {
            resource.cachePath = path;
            resource.cached = Resource::Cached::Written;
        }
    }
}

int ResourceLoader::resources_index(std::optional<double> start) {
    // A start of 12.4 becomes 12 and a negative one 0. If 12 and 13 are taken, the result is 14.
    int number = start ? std::max(0, roundToInt(*start)) : randomInt(10'000, 99'999);
    while (engine::fileExists(engine::workingPath(CacheFileName(number))))
        ++number;
    return number;
}

} // namespace tobrik
