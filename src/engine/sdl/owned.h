#pragma once

#include <memory>

namespace engine::sdl {

template <auto Free>
struct Freeing {
    void operator()(auto* object) const { Free(object); }
};

/// Owns something that SDL made, and frees it with the given function.
template <typename T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

} // namespace engine::sdl
