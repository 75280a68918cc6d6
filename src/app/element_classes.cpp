/*
 * Finds, by name, the function that creates an interface element at a position, by walking a
 * constant table.
 */
#include "hero/wardrobe/button_wardrobe_ui.h"
#include "home/shop/button_shop_ui.h"
#include "ui/button_ui.h"
#include "ui/header_ui.h"
#include "ui/separator_ui.h"
#include "ui/text_ui.h"

namespace tobrik {

namespace {

template <typename Element>
ItemUI& make(Vec2 position) {
    return create<Element>(position);
}

/// Every class that a layout or a grid page may name.
constexpr std::pair<std::string_view, ElementMaker> ElementClasses[] = {
    {"ButtonShopUI", make<ButtonShopUI>}, {"ButtonUI", make<ButtonUI>}, {"HeaderUI", make<HeaderUI>},
    {"SeparatorUI", make<SeparatorUI>},   {"TextUI", make<TextUI>},     {"ButtonWardrobeUI", make<ButtonWardrobeUI>},
};

} // namespace

// The match is exact, letter case included. The maker is handed back uncalled, so looking a name
// up creates nothing.
ElementMaker FindElementClass(std::string_view name) {
    for (const auto& [className, maker] : ElementClasses)
        if (className == name)
            return maker;
    // A name outside the table gives null, which has to be tested before the call.
    return nullptr;
}

} // namespace tobrik
