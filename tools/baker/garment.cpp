/*
 * Turns a catalogue entry into SVG text. The constructor checks the entry and gathers its cuts,
 * colours, pattern and print; markup() then gives the elements for one bone, and draw() wraps such
 * elements in a picture with the garment's styles. Markup only refers to the art files by path and
 * id, so a cut's groups are read beforehand to know which bones it has something for.
 */
#include "garment.h"

#include <array>
#include <regex>

namespace baker {
namespace {

/// The classes that an entry's colours fill, in the order in which it gives them.
constexpr std::array colourClasses{"main", "trim", "accent", "motif"};

/// The middle of the chest.
constexpr int printY = -210;

} // namespace

// The part ends at the first underscore, so "chest_red_coat" is the part "chest" and the name
// "red_coat". A key may come once only, which also means that the colour rules are built at most
// once.
Garment::Garment(Bench& bench, const IniSection& entry) {
    static const std::regex id("(chest|legs|feet|head|trinket)_([a-z0-9_]+)");
    std::smatch match;
    if (!std::regex_match(entry.name, match, id))
        fail("an item is named for its part (chest, legs, feet, head or trinket), then \"_\" and a lower-case name");
    partName = match[1];
    itemName = match[2];

    std::set<std::string> keys;
    for (const auto& [key, value] : entry.entries) {
        if (!keys.insert(key).second)
            fail("\"{}\" is given twice", key);
        if (key == "cut")
            for (const std::string& cutName : splitWords(value))
                addCut(bench, partName + '/' + cutName);
        else if (key == "colours")
            setColours(splitWords(value));
        else if (key == "pattern")
            pattern = value;
        else if (key == "print" && partName == "chest")
            print = value;
        else
            fail("a {} item has no key \"{}\"", partName, key);
    }
    if (cuts.empty())
        fail("it needs a cut");
}

// Skips the entry and its checks, so the body has a cut but no colours, pattern or print of its
// own.
Garment Garment::bareBody(Bench& bench) {
    Garment body;
    body.addCut(bench, "body");
    return body;
}

void Garment::addCut(Bench& bench, const std::string& path) {
    Cut cut{fmt::format("hero/clothes/{}.svg", path), {}};
    const xml::Document document = xml::parse(bench.read("art/" + cut.file), cut.file);
    for (xmlNode* group : xml::children(xml::root(document)))
        cut.groups.insert(xml::attribute(group, "id"));
    // One cut that asks for it is enough for the whole garment.
    belowLegs |= xml::attribute(xml::root(document), "data-belowlegs") == "1";
    cuts.push_back(std::move(cut));
}

void Garment::setColours(const std::vector<std::string>& values) {
    static const std::regex hex("#([0-9a-f]{3}){1,2}");
    if (values.empty() || values.size() > colourClasses.size())
        fail("it needs 1 to {} colours", colourClasses.size());
    for (std::size_t i = 0; i < colourClasses.size(); ++i) {
        // The last colour given serves for the classes left over: with two colours, "main" takes
        // the first and "trim", "accent" and "motif" the second. The check above keeps `size() -
        // 1` from wrapping round.
        const std::string& colour = values[std::min(i, values.size() - 1)];
        if (!std::regex_match(colour, hex))
            fail("\"{}\" is not a colour such as #1fb5a8", colour);
        colourRules += fmt::format(".{0}{{fill:{1}}} .{0}-line{{fill:none;stroke:{1}}}", colourClasses[i], colour);
    }
    colourRules += fmt::format(".cloth{{fill:{}}}", values.front());
}

// A cut's own group for the bone comes first; failing that, a left bone gets the right one's group
// mirrored about x = 0. Later cuts are drawn over earlier ones, and the print over them all. A
// bone that nothing is drawn on gives an empty string.
std::string Garment::markup(const std::string& bone) const {
    const std::string twin = rightTwin(bone);
    std::string elements;
    for (const Cut& cut : cuts) {
        if (cut.groups.contains(bone))
            elements += fmt::format(R"(<use href="{}#{}"/>)", cut.file, bone);
        else if (cut.groups.contains(twin))
            elements += fmt::format(R"-(<use href="{}#{}" transform="scale(-1 1)"/>)-", cut.file, twin);
    }
    if (bone == "torso" && !print.empty())
        elements += fmt::format(R"(<use href="hero/clothes/prints.svg#{}" y="{}"/>)", print, printY);
    return elements;
}

Svg Garment::draw(Bench& bench, const ViewBox& view, const std::string& elements, const std::string& extraStyle) const {
    std::string definitions;
    // Order matters: between rules of equal weight the later one wins, so the pattern replaces the
    // plain fill of "cloth", and the caller's extra style can override both.
    std::string style = bench.read("art/hero/clothes/style.css") + colourRules;
    if (!pattern.empty()) {
        definitions = fmt::format(R"(<pattern id="cloth" href="hero/clothes/patterns.svg#{}"/>)", pattern);
        style += ".cloth{fill:url(#cloth)}";
    }
    return Svg::fromText(bench,
                         fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}">{}{}</svg>)",
                                     view.left, view.top, view.width, view.height, definitions, elements),
                         style + extraStyle);
}

// Other names come back unchanged, so a result equal to the argument means that the bone isn't a
// left one.
std::string rightTwin(const std::string& bone) {
    return bone.ends_with("_left") ? bone.substr(0, bone.rfind('_')) + "_right" : bone;
}

std::vector<std::string> readClothingBones(Bench& bench) {
    std::vector<std::string> bones;
    // The file's order is kept, and outfit icons are layered in it. A value is "slot|bone";
    // without a "|", find() gives npos, which wraps to 0 when 1 is added, and the whole value is
    // the bone.
    for (const IniSection& section : parseIni(bench.read("data/skins/skins.ini")))
        if (section.name == "bones")
            for (const auto& [key, slotAndBone] : section.entries)
                bones.push_back(slotAndBone.substr(slotAndBone.find('|') + 1));
    return bones;
}

} // namespace baker
