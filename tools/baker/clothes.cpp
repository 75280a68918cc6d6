#include "clothes_icons.h"
#include "steps.h"

#include <algorithm>

namespace baker {
namespace {

const fs::path catalogueFile = "art/hero/clothes/catalogue.ini";
const fs::path outfitsFile = "data/model/wardrobe/outfits.ini";
/// The skeleton whose joints the clothes are pinned to.
const std::string rig = "spr_PlayerMini";

/// The hero is shown enlarged.
constexpr double skinDensity = 2;

void bakeSkin(Bench& bench, const Joints& joints, const Garment& garment) {
    std::vector<std::string> bones = readClothingBones(bench);
    std::erase_if(bones, [&](const std::string& bone) { return !garment.dresses(bone); });
    std::string groups;
    for (const std::string& bone : bones)
        groups += fmt::format(R"(<g id="{}">{}</g>)", bone, garment.markup(bone));
    const Svg svg = garment.draw(bench, figureView, groups);

    const fs::path folder = fs::path("skins") / garment.part() / garment.name();
    std::string ini = fmt::format("[skin]\ndensity={}\n", skinDensity);
    if (garment.part() == "legs")
        ini += fmt::format("belowlegs={:d}\n", garment.coversShoes());
    for (const std::string& bone : bones) {
        const auto joint = joints.find(bone);
        if (joint == joints.end())
            fail("the rig has no bone \"{}\"", bone);
        const auto [x, y] = joint->second;
        std::optional<Cutout> cutout = svg.cutOut(bone, skinDensity);
        if (!cutout && garment.isTrinket())
            continue;
        // Only a picture can replace a picture, so it takes a clear one to take a hat off.
        if (!cutout)
            cutout = Cutout{Image(1, 1), x, y};
        bench.write(folder / (bone + ".png"), cutout->image.png());
        ini +=
            fmt::format("bone_{}=0|{}|{}\n", bone, (x - cutout->left) * skinDensity, (y - cutout->top) * skinDensity);
    }
    bench.write(folder / "skin.ini", ini);
}

fs::path iconFile(const std::string& id) {
    return fs::path("icons/wardrobe") / (id + ".png");
}

/// Blank items show a sign for taking things off, which is drawn by hand like any other icon.
bool isBlank(const std::string& id) {
    return id.ends_with("_blank");
}

void bakeItem(Bench& bench, const Joints& joints, const IniSection& entry) {
    const Garment garment(bench, entry);
    bakeSkin(bench, joints, garment);
    if (!isBlank(entry.name))
        bench.write(iconFile(entry.name), drawGarmentIcon(bench, joints, garment).png());
}

/// An outfit's pieces in the catalogue. One that isn't there comes back with no entries.
std::vector<IniSection> findPieces(const IniSection& outfit, const std::vector<IniSection>& catalogue) {
    std::vector<IniSection> pieces;
    for (const auto& [key, id] : outfit.entries) {
        if (!key.starts_with("part_") || id.empty() || id.starts_with("blank_"))
            continue;
        const auto entry = std::ranges::find(catalogue, id, &IniSection::name);
        pieces.push_back(entry != catalogue.end() ? *entry : IniSection{id, {}});
    }
    return pieces;
}

void bakeOutfit(Bench& bench, const Joints& joints, const std::string& id, const std::vector<IniSection>& entries) {
    std::vector<Garment> pieces;
    for (const IniSection& entry : entries) {
        if (entry.entries.empty())
            fail("there is no {} in the catalogue", entry.name);
        pieces.emplace_back(bench, entry);
    }
    bench.write(iconFile(id), drawOutfitIcon(bench, joints, pieces).png());
}

/// What a job takes from the rig and the catalogue, so that a new pose or another item's entry doesn't rebake it.
std::string settingsOf(const Joints& joints, const std::vector<IniSection>& entries) {
    std::string settings;
    for (const auto& [bone, joint] : joints)
        settings += fmt::format("{} {} {}\n", bone, joint.x, joint.y);
    for (const IniSection& entry : entries) {
        settings += entry.name + '\n';
        for (const auto& [key, value] : entry.entries)
            settings += fmt::format("{}={}\n", key, value);
    }
    return settings;
}

/// One file holds many items, so a failure says which.
std::function<void(Bench&)> blaming(const std::string& id, std::function<void(Bench&)> bake) {
    return [id, bake = std::move(bake)](Bench& bench) {
        try {
            bake(bench);
        } catch (const std::exception& error) {
            fail("[{}] {}", id, error.what());
        }
    };
}

std::vector<IniSection> readSections(const fs::path& file) {
    return fs::exists(file) ? parseIni(readFile(file)) : std::vector<IniSection>{};
}

} // namespace

void addClothesJobs(const fs::path& sourceRoot, std::vector<Job>& jobs) {
    const std::vector<IniSection> catalogue = readSections(sourceRoot / catalogueFile);
    if (catalogue.empty())
        return;
    const Joints joints = readJoints(sourceRoot, rig);

    for (const IniSection& entry : catalogue)
        jobs.push_back({"clothes " + entry.name, catalogueFile,
                        blaming(entry.name, [=](Bench& bench) { bakeItem(bench, joints, entry); }),
                        settingsOf(joints, {entry})});

    for (const IniSection& outfit : readSections(sourceRoot / outfitsFile)) {
        if (isBlank(outfit.name))
            continue;
        const std::vector<IniSection> pieces = findPieces(outfit, catalogue);
        jobs.push_back({"clothes " + outfit.name, outfitsFile,
                        blaming(outfit.name, [=](Bench& bench) { bakeOutfit(bench, joints, outfit.name, pieces); }),
                        settingsOf(joints, pieces)});
    }
}

} // namespace baker
