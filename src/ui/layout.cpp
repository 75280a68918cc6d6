/*
 * Reads the panel layouts from ini files and then answers lookups by name. LayoutInit reads the
 * nested grids first, because rows splice them in by name, then the default layout, whose settings
 * the numbered layouts fall back on, and then those layouts. The result lives in the one
 * persistent LayoutData behind layoutData. LayoutSeek and FindLayout dereference that handle, so
 * LayoutInit has to run before either.
 */
#include "ui/layout.h"

#include "core/ini_values.h"
#include "core/log.h"
#include "core/vocabulary.h"
#include "ui/ui.h"

namespace tobrik {

namespace {

using NestedGrids = NameMap<LayoutRow>;

// In the order of Group, since the enumerator picks the name that begins each key.
constexpr EnumArray<Group, const char*> GroupNames = {"top", "mid", "bot"};

/// The suffix under which each of a cell's parameters stands in the files.
constexpr std::pair<const char*, std::string LayoutCell::*> LayoutItemParams[] = {
    {"", &LayoutCell::type},          {"_style", &LayoutCell::style},   {"_index", &LayoutCell::index},
    {"_room", &LayoutCell::room},     {"_id", &LayoutCell::id},         {"_text", &LayoutCell::text},
    {"_page", &LayoutCell::page},     {"_reqlvl", &LayoutCell::reqlvl}, {"_picon", &LayoutCell::picon},
    {"_palign", &LayoutCell::palign}, {"_limit", &LayoutCell::limit},   {"_gametag", &LayoutCell::gametag},
};

/// The file, or an empty one if it is missing or garbled, which the log then names.
IniFile loadOptional(const std::string& name) {
    const engine::Path path = dataPath(name);
    if (!engine::fileExists(path)) {
        LogDebug("LayoutLoad: File '{}' is missing", path.name);
        return {};
    }
    // A file that fails to load becomes an empty one too, so callers simply find no sections in
    // it.
    return IniFile::load(path).value_or(IniFile());
}

LayoutCell readCell(const IniFile& ini, const std::string& section, const std::string& key) {
    LayoutCell cell;
    // With the key "mid_0_1", the type comes from "mid_0_1" itself and the style from
    // "mid_0_1_style".
    for (const auto& [suffix, parameter] : LayoutItemParams)
        cell.*parameter = ini.text(section, key + suffix);
    return cell;
}

LayoutRow LoadNestedGrid(const std::string& name) {
    const IniFile ini = loadOptional("panels\\gridpanels\\" + name + ".ini");
    LayoutRow cells;
    for (const std::string& section : ini.numberedSections("item_")) {
        // The first section without an element ends the grid, and any sections after it are
        // ignored.
        if (!ini.has(section, "element"))
            break;
        cells.push_back(readCell(ini, section, "element"));
    }
    return cells;
}

NestedGrids readNestedGrids() {
    NestedGrids grids;
    for (const std::string& name : loadOptional("panels\\gridpanels.ini").numbered("list", "gridpanel_"))
        if (!name.empty())
            grids.emplace(name, LoadNestedGrid(name));
    return grids;
}

/// The row whose keys begin with the prefix, with its nested grids spliced in.
LayoutRow readRow(const IniFile& ini, const std::string& section, const std::string& prefix, const NestedGrids& grids) {
    LayoutRow row;
    // Columns count up from 0 until a key is missing, so a gap cuts off the rest of the row. A
    // nested grid adds its cells in place: a plain cell, a grid of three and another plain cell
    // give a row of five. A grid that is unnamed or unknown adds nothing, and reading goes on with
    // the next column.
    for (int column = 0;; ++column) {
        const std::string key = prefix + std::to_string(column);
        if (!ini.has(section, key))
            return row;
        if (ini.text(section, key) != "GridUI")
            row.push_back(readCell(ini, section, key));
        else if (!ini.has(section, key + "_grid"))
            LogDebug("Invalid nested grid record in layouts.ini");
        else if (const auto grid = grids.find(ini.text(section, key + "_grid")); grid != grids.end())
            row.insert(row.end(), grid->second.begin(), grid->second.end());
    }
}

std::vector<LayoutRow> LayoutImportItems(const IniFile& ini, const std::string& section, Group group,
                                         const NestedGrids& grids) {
    std::vector<LayoutRow> rows;
    for (int number = 0;; ++number) {
        const std::string prefix = fmt::format("{}_{}_", GroupNames[group], number);
        // Column 0 decides whether a row exists, so without "mid_2_0" the middle group ends after
        // rows 0 and 1. A row that exists but comes out empty is dropped without ending the group.
        if (!ini.has(section, prefix + "0"))
            return rows;
        if (LayoutRow row = readRow(ini, section, prefix, grids); !row.empty())
            rows.push_back(std::move(row));
    }
}

LayoutSettings readSettings(const IniFile& ini, const std::string& section, const LayoutSettings& base) {
    // A key missing from the section takes its value from base: the built-in defaults for the
    // default layout, the default layout for the others.
    return {
        .xPadding = ini.number(section, "xPadding", base.xPadding),
        .yPadding = ini.number(section, "yPadding", base.yPadding),
        .rowLimit = ini.integer(section, "rowLimit", base.rowLimit),
        .enableBackButton = ini_read_bool(ini, section, "enableBackButton", base.enableBackButton),
        .enableGridLimiter = ini_read_bool(ini, section, "enableGridLimiter", base.enableGridLimiter),
        .enableSlider = ini_read_bool(ini, section, "enableSlider", base.enableSlider),
        .allowRoomActionButton = ini_read_bool(ini, section, "allowRoomActionButton", base.allowRoomActionButton),
        .useRoomActionButton = ini_read_bool(ini, section, "useRoomActionButton", base.useRoomActionButton),
        .controlsCooldown = ini.number(section, "controlsCooldown", base.controlsCooldown),
        .shadowColor = ini_read_color(ini, section, "shadowColor", base.shadowColor),
        .cornerSE = ini_read_asset(ini, section, "cornerSE", base.cornerSE),
        .cornerSW = ini_read_asset(ini, section, "cornerSW", base.cornerSW),
        .cornerNE = ini_read_asset(ini, section, "cornerNE", base.cornerNE),
        .cornerNW = ini_read_asset(ini, section, "cornerNW", base.cornerNW),
    };
}

Layout readLayout(const IniFile& ini, const std::string& section, int number, const LayoutSettings& base,
                  const NestedGrids& grids) {
    Layout layout = {
        readSettings(ini, section, base), ini.text(section, "layoutName", fmt::format("lo_default{}", number)), {}};
    // Rows have no fallback, unlike settings: a layout whose section lists none stays empty.
    for (Group group : valuesOf<Group>())
        layout.mapItems[group] = LayoutImportItems(ini, section, group, grids);
    return layout;
}

} // namespace

void LayoutInit() {
    // Clears out the holder of an earlier call, so that calling this again replaces the layouts
    // instead of adding to them.
    destroyAll<LayoutData>();
    LayoutData& data = create<LayoutData>();
    data.persistent = true;
    data.visible = false;
    layoutData = data;

    const NestedGrids grids = readNestedGrids();
    const IniFile ini = IniFile::load(dataPath("panels\\layouts.ini")).value_or(IniFile());
    if (!ini.hasSection("default")) {
        LogDebug("LayoutInit: failed to load default layout");
        return;
    }

    // This must come before the loop, which dereferences defaultLayout as the base of each layout.
    data.defaultLayout = readLayout(ini, "default", -1, {}, grids);
    for (const std::string& section : ini.numberedSections("layout_"))
        data.listLayout.push_back(readLayout(ini, section, std::ssize(data.listLayout), *data.defaultLayout, grids));
    LogDebug("imported {} layouts", data.listLayout.size());
}

std::optional<int> LayoutSeek(std::string_view name) {
    // If two layouts share a name, the first one wins.
    for (int index = 0; index < std::ssize(layoutData->listLayout); ++index)
        if (layoutData->listLayout[index].name == name)
            return index;
    return std::nullopt;
}

const Layout* FindLayout(std::string_view name) {
    if (const std::optional<int> index = LayoutSeek(name))
        return &layoutData->listLayout[*index];
    return layoutData->defaultLayout ? &*layoutData->defaultLayout : nullptr;
}

} // namespace tobrik
