#include "services/photo_ring.h"

#include "core/dates.h"
#include "core/ini_values.h"
#include "core/log.h"

namespace tobrik {

namespace {

using engine::workingPath;

constexpr int Slots = 10;
constexpr std::string_view Section = "screens";
constexpr std::string_view Prefix = "scr";
constexpr std::string_view Extension = ".png";

std::string FreeName() {
    for (int number = 0;; ++number) {
        std::string name = fmt::format("{}{}_{}{}", Prefix, date_now(), number, Extension);
        if (!engine::fileExists(workingPath(name)))
            return name;
    }
}

/// The index can be edited, so only what `FreeName` could have made is ever deleted.
bool IsPhotoName(std::string_view name) {
    return name.starts_with(Prefix) && name.ends_with(Extension) &&
           name.find_first_not_of("0123456789_", Prefix.size()) == name.size() - Extension.size();
}

/// Enters the photo in the next slot, and deletes the one that was there.
void AddToRing(const std::string& name) {
    const engine::Path path = workingPath("screenshots.ini");
    IniFile index = IniFile::load(path).value_or(IniFile());
    const int last = index.integer(Section, "last", -1);
    const int slot = last >= 0 && last < Slots - 1 ? last + 1 : 0;
    const std::string key = fmt::format("screen_{}", slot);

    const std::string oldest = index.text(Section, key);
    index.set(Section, key, name);
    index.set(Section, "last", std::to_string(slot));
    if (index.save(path) && oldest != name && IsPhotoName(oldest))
        engine::removeFile(workingPath(oldest));
}

} // namespace

std::optional<std::string> StoreSnapshot(const Sprite& photo) {
    const std::string name = FreeName();
    if (!photo.save(workingPath(name)))
        return std::nullopt;
    AddToRing(name);
    return name;
}

} // namespace tobrik
