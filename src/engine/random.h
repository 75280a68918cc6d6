#pragma once

#include <initializer_list>
#include <iterator>
#include <utility>

namespace engine {

/// Starts the generator afresh from the seed that the engine was handed.
void reseedRandom();

/// From `low` up to but not including `high`.
double randomReal(double low, double high);

/// Both ends included, in either order.
int randomInt(int low, int high);

inline bool chance(double probability) {
    return randomReal(0, 1) < probability;
}

/// One element of a container that is not empty.
template <typename Container>
auto randomElement(const Container& options) {
    return *std::next(std::begin(options), randomInt(0, static_cast<int>(std::size(options)) - 1));
}

template <typename T>
T choose(std::initializer_list<T> options) {
    return randomElement(options);
}

template <typename Container>
void shuffle(Container& items) {
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last)
        std::swap(items[last], items[randomInt(0, last)]);
}

} // namespace engine
