#include "engine/random.h"

#include "engine/engine.h"

#include <algorithm>

namespace engine {

namespace {
/// SplitMix64. The standard distributions differ between libraries, and a seed should give the same run everywhere.
std::uint64_t nextBits() {
    std::uint64_t bits = Engine::current().randomState += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}
} // namespace

void reseedRandom() {
    Engine::current().randomState = Engine::current().platform.seed;
}

double randomReal(double low, double high) {
    return low + (high - low) * (static_cast<double>(nextBits() >> 11) * 0x1p-53);
}

int randomInt(int low, int high) {
    const auto [least, most] = std::minmax<std::int64_t>({low, high});
    return static_cast<int>(least + static_cast<std::int64_t>(nextBits() % (most - least + 1)));
}

} // namespace engine
