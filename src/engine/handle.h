#pragma once

#include <memory>

namespace engine {

class Instance;

namespace detail {
/// Holds the instance while it lives, and null from then on.
using LifeToken = std::shared_ptr<Instance* const>;
[[noreturn]] void failOnDeadHandle();
} // namespace detail

/// Refers to an instance and knows when it is gone. Test it before use wherever it may be.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T& instance) : token(instance.lifeToken()) {}
    Handle(T* instance) : token(instance ? instance->lifeToken() : nullptr) {}

    /// Null once the instance is gone.
    T* get() const { return *this ? static_cast<T*>(*token) : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this)
            detail::failOnDeadHandle();
        return *get();
    }

    explicit operator bool() const { return token && *token; }
    bool is(const Instance& instance) const { return token && *token == &instance; }

private:
    detail::LifeToken token;
};

} // namespace engine
