/*
 * Brings clothing pictures from disk into the maps that drawing reads. `LoadSkin` and
 * `WardrobeTrySetSkin` share `readSkin`, which opens the skin's folder, sets the drawing order for
 * legs, loads bone after bone and then fills gaps from the blank skin; where a picture goes is
 * left to the callback they pass. Worn clothes are kept in two maps, the pictures and the skin
 * that holds each bone, and `LoadSkin` and `UnloadSkin` change both together.
 */
#include "hero/skin_loader.h"

#include "core/ini_values.h"
#include "core/log.h"
#include "core/strings.h"
#include "hero/clothing_parts.h"

#include <algorithm>

namespace tobrik {

namespace {

/// How a loader signs its log lines.
struct Signature {
    std::string_view usual;
    std::string_view forMissingImage;
};

constexpr Signature Wearing = {"LoadSkin", "Loadskin"};
constexpr Signature Trying = {"WardrobeTrySetSkin", "WardrobeTrySetSkin"};

/// One item's folder: "skin.ini" and a picture for each bone that it dresses.
class SkinFolder {
public:
    explicit SkinFolder(std::string_view skinName) : folder(fmt::format("skins\\{}\\", skinName)) {
        // Skin names come from the save file, so one could try to lead out of "skins".
        if (skinName.find("..") == std::string_view::npos)
            ini = IniFile::load(iniPath());
    }

    // False for a refused name as well as for a missing file. `belowLegs` and `load` read `ini`
    // unchecked, so ask this first.
    bool exists() const { return ini.has_value(); }
    std::string iniName() const { return engine::systemPath(iniPath()).value_or(iniPath().name); }
    bool belowLegs() const { return ini_read_bool(*ini, "skin", "belowlegs"); }

    /// Nothing for a bone that the skin doesn't dress, and, with a log line, for one that is broken.
    std::optional<BoneImage> load(const std::string& bone, std::string_view skinName, Signature by) const {
        const std::string key = "bone_" + bone;
        if (!ini->has("skin", key))
            return std::nullopt;

        const std::string record = ini->text("skin", key);
        const engine::Path picture = dataPath(folder + bone + ".png");
        // The angle comes first, then the offsets: 90, 12 and 30 give the angle 90 and load the
        // picture with {12, 30}.
        const std::vector<double> fields = string_numbers(record);
        if (record.empty()) {
            LogDebug("{}: Incorrect data at skin:{}", by.usual, key);
        } else if (!engine::fileExists(picture)) {
            LogDebug("{}: FATAL ERROR File missing at {}", by.forMissingImage, picture.name);
            engine::noteMissing(picture.name);
        } else if (fields.size() != 3) {
            LogDebug("{}: Parameters mismatch {} in {}. Check OX,OY and align.", by.usual, bone, skinName);
        } else if (const Sprite image = Sprite::load(picture, {fields[1], fields[2]}, density())) {
            return BoneImage{image, fields[0]};
        }
        return std::nullopt;
    }

private:
    engine::Path iniPath() const { return dataPath(folder + "skin.ini"); }

    double density() const {
        const double value = ini->number("skin", "density", 1);
        return value > 0 ? value : 1;
    }

    std::string folder;
    std::optional<IniFile> ini;
};

using PutOnBone = std::function<void(const std::string& bone, const BoneImage& image)>;

void fillWithBareBody(const BoneImages& skinMap, const std::string& skinName, const PutOnBone& put) {
    const std::string part(PartOfSkin(skinName));
    // `GetPartSet` gives every bone for a trinket, so without this a blank would be sought for the
    // whole body.
    if (part == "trinket")
        return;

    std::vector<std::string> bare = GetPartSet(part);
    // What stays is a bone that the map knows but has no picture for. If the chest has pictures on
    // "torso" and both arms, the two forearms are left to fill.
    std::erase_if(bare, [&](const std::string& bone) {
        const auto held = skinMap.find(bone);
        return bone.starts_with("hand_") || held == skinMap.end() || held->second.image;
    });
    if (bare.empty())
        return;

    const SkinFolder blank(part + "\\blank");
    if (!blank.exists()) {
        LogDebug("LoadSkin: Missing cloth definition for {}\\blank", part);
        return;
    }
    // The same `put` is used, so `LoadSkin` books these under the skin's own name and `UnloadSkin`
    // takes them off with it.
    for (const std::string& bone : bare)
        if (const auto image = blank.load(bone, skinName, Wearing))
            put(bone, *image);
}

void readSkin(const BoneImages& skinMap, const std::string& skinName, const std::vector<std::string>& bones,
              Signature by, const PutOnBone& put) {
    if (skinName.empty())
        return;
    const SkinFolder folder(skinName);
    if (!folder.exists()) {
        LogDebug("{}:: No such file '{}'", by.usual, folder.iniName());
        return;
    }

    // Both loaders pass here, so trying legs on changes the order too; other parts leave it alone.
    if (skinName.starts_with("legs"))
        ChangeDrawOrder(folder.belowLegs());
    for (const std::string& bone : bones)
        if (const auto image = folder.load(bone, skinName, by))
            put(bone, *image);
    // Must follow the loop: it looks for gaps in `skinMap`, which `put` has just been filling.
    fillWithBareBody(skinMap, skinName, put);
}

IniFile skinsIndex() {
    return IniFile::load(dataPath("skins\\skins.ini")).value_or(IniFile());
}

} // namespace

void ImportBones(std::vector<std::string>& bones, std::vector<std::string>& slots) {
    for (const std::string& record : skinsIndex().numbered("bones", "bone_")) {
        // A record without exactly two fields is dropped whole, which keeps both lists in step,
        // index by index.
        if (const auto fields = string_split(record); fields.size() == 2) {
            slots.push_back(fields[0]);
            bones.push_back(fields[1]);
        }
    }
    LogDebug("imported {} bones", bones.size());
}

void ImportSkins(std::vector<std::string>& skins) {
    for (const std::string& name : skinsIndex().numbered("skins", "skin_"))
        if (!name.empty())
            skins.push_back(name);
}

void LoadSkin(BoneImages& skinMap, BoneSkins& activeMap, const std::string& skinName,
              const std::vector<std::string>& bones) {
    readSkin(skinMap, skinName, bones, Wearing, [&](const std::string& bone, const BoneImage& image) {
        // A bone that this same skin holds doesn't trigger an unload, which would also take off
        // the pictures put on just before.
        if (skinMap[bone].image && activeMap[bone] != skinName)
            UnloadSkin(skinMap, activeMap, activeMap[bone]);
        skinMap[bone] = image;
        activeMap[bone] = skinName;
    });
}

void WardrobeTrySetSkin(const std::string& skinName) {
    BoneImages& tried = IsTrinket(skinName) ? outfitData->trinkets_try : outfitData->parts_try;
    readSkin(tried, skinName, outfitData->bones, Trying,
             [&](const std::string& bone, const BoneImage& image) { tried[bone] = image; });
}

// The name is a copy because `LoadSkin` passes an entry of `activeMap`: with a reference, clearing
// that entry would empty the name midway and the skin's other bones would stay.
void UnloadSkin(BoneImages& skinMap, BoneSkins& activeMap, std::string skinName) {
    for (auto& [bone, holder] : activeMap) {
        if (holder == skinName) {
            skinMap[bone] = {};
            holder.clear();
        }
    }
}

void ChangeDrawOrder(bool belowLegs, bool force) {
    // Swapping twice restores the old order, so a repeated value must not get past here.
    if (!(gameData->allowOrderChanges || force) || belowLegs == outfitData->belowLegs)
        return;

    std::vector<std::string>& order = outfitData->bonesOrder;
    for (const std::string side : {"left", "right"}) {
        const auto foot = std::ranges::find(order, "foot_" + side);
        const auto leg = std::ranges::find(order, "leg_" + side);
        if (foot != order.end() && leg != order.end())
            std::iter_swap(foot, leg);
    }
    outfitData->belowLegs = belowLegs;
}

} // namespace tobrik
