#include "core/strings.h"
#include "services/services.h"

#include <fmt/core.h>

// The one place where an analytics service would be attached. There is none, so nothing is sent or kept.
namespace tobrik {

void CreateAnalytics() {}

std::string SendAnalytics(std::string_view category, std::string_view action, std::string_view label) {
    constexpr std::size_t MaxIdLength = 32;
    const std::string id = fmt::format("{}_{}_{}", category, action, label);
    return string_lower(string_replace(id, "\\", "_")).substr(0, MaxIdLength);
}

} // namespace tobrik
