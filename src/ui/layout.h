#pragma once

#include "core/enum_array.h"
#include "core/prelude.h"

namespace tobrik {

/// The three bands of a panel: fixed at the top, scrolling if need be, and anchored to the bottom.
enum class Group { Top, Mid, Bot, Count };

/// One element of a layout, as its file describes it. A parameter that isn't given is empty.
struct LayoutCell {
    std::string type; ///< The element's class.
    std::string style;
    std::string index; ///< Free text for the layout's author.
    std::string room;
    std::string id;
    std::string text;
    std::string page;
    std::string reqlvl;
    std::string picon;
    std::string palign;
    std::string limit;
    std::string gametag;
};

using LayoutRow = std::vector<LayoutCell>;

/// What every layout starts from the default layout with.
struct LayoutSettings {
    double xPadding = 10; ///< The step by which a row is spread.
    double yPadding = 10; ///< Before each group and after each row.
    int rowLimit = 4;     ///< The middle group's rows wrap at this many elements.
    bool enableBackButton = true;
    bool enableGridLimiter = false;
    bool enableSlider = true;
    bool allowRoomActionButton = true; ///< Otherwise that button goes behind the shade.
    bool useRoomActionButton = false;  ///< Whether it can be pressed while the panel is open.
    double controlsCooldown = 0;       ///< Seconds after the fade-in in which the controls ignore presses.
    Colour shadowColor = Black;
    Sprite cornerSE;
    Sprite cornerSW;
    Sprite cornerNE;
    Sprite cornerNW;
};

/// The description of one panel.
struct Layout : LayoutSettings {
    std::string name;
    EnumArray<Group, std::vector<LayoutRow>> mapItems;
};

/// Keeps the layouts for the whole run.
class LayoutData : public Instance {
public:
    std::optional<Layout> defaultLayout;
    std::vector<Layout> listLayout;
};

inline Handle<LayoutData> layoutData;

/// The layout of that name, else the default one; null if there is neither.
const Layout* FindLayout(std::string_view name);

} // namespace tobrik
