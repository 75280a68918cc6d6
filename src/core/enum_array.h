#pragma once

#include <array>
#include <type_traits>

namespace tobrik {

/// An enum whose values count up from 0 and end with `Count`.
template <typename E>
concept CountedEnum = std::is_enum_v<E> && requires {
    E::Count;
};

/// The number by which a value is saved, logged or used as a frame.
template <typename E>
requires std::is_enum_v<E>
constexpr int indexOf(E value) {
    return static_cast<int>(value);
}

/// The value with that number, or the nearest one that exists.
template <CountedEnum E>
constexpr E clampedTo(int index) {
    return static_cast<E>(index < 0 ? 0 : index < indexOf(E::Count) ? index : indexOf(E::Count) - 1);
}

/// Every value of an enum, in order.
template <CountedEnum E>
constexpr auto valuesOf() {
    std::array<E, indexOf(E::Count)> values{};
    for (int index = 0; index < indexOf(E::Count); ++index)
        values[index] = static_cast<E>(index);
    return values;
}

/// One element for each value of an enum.
template <CountedEnum E, typename T>
struct EnumArray {
    std::array<T, indexOf(E::Count)> elements{};

    static constexpr EnumArray filled(const T& value) {
        EnumArray result;
        result.elements.fill(value);
        return result;
    }

    constexpr T& operator[](E key) { return elements.at(indexOf(key)); }
    constexpr const T& operator[](E key) const { return elements.at(indexOf(key)); }

    constexpr auto begin() { return elements.begin(); }
    constexpr auto end() { return elements.end(); }
    constexpr auto begin() const { return elements.begin(); }
    constexpr auto end() const { return elements.end(); }
    bool operator==(const EnumArray&) const = default;
};

} // namespace tobrik
