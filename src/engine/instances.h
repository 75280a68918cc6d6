#pragma once

#include "engine/instance.h"

#include <typeinfo>

// Making instances and finding them. A class stands for its subclasses too, and order is that of creation.
namespace engine {

namespace detail {
void adopt(std::unique_ptr<Instance> instance, Vec2 position);
const std::vector<Instance*>& instancesOf(const std::type_info& type, bool (*matches)(const Instance&));
} // namespace detail

/// Makes an instance at a position and runs its `onCreate`. It takes part in the frame from the next phase on. The
/// reference is good to the end of the frame; keep a `Handle` for longer.
template <typename T, typename... Args>
T& create(Vec2 position = {}, Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& instance = *owned;
    detail::adopt(std::move(owned), position);
    return instance;
}

/// The living instances of a class. Creating and destroying while walking it is safe: the new are not visited, and the
/// destroyed no longer.
template <typename T>
class InstanceRange {
public:
    class Iterator {
    public:
        Iterator(const std::vector<Instance*>& list, std::size_t end) : list(list), end(end) { skipDead(); }
        T& operator*() const { return static_cast<T&>(*list[index]); }
        void operator++() { ++index, skipDead(); }
        bool operator==(std::default_sentinel_t) const { return index == end; }

    private:
        void skipDead() {
            while (index < end && !list[index]->isAlive())
                ++index;
        }

        const std::vector<Instance*>& list;
        std::size_t index = 0;
        std::size_t end;
    };

    Iterator begin() const { return {list, list.size()}; }
    std::default_sentinel_t end() const { return {}; }

private:
    static bool matches([[maybe_unused]] const Instance& instance) {
        if constexpr (std::is_same_v<T, Instance>)
            return true;
        else
            return dynamic_cast<const T*>(&instance) != nullptr;
    }

    const std::vector<Instance*>& list = detail::instancesOf(typeid(T), matches);
};

template <typename T>
InstanceRange<T> all() {
    return {};
}

/// The first one that meets the condition, or null.
template <typename T, typename Condition>
T* first(Condition condition) {
    for (T& instance : all<T>())
        if (condition(instance))
            return &instance;
    return nullptr;
}

template <typename T>
T* first() {
    return first<T>([](const T&) { return true; });
}

template <typename T>
bool exists() {
    return first<T>() != nullptr;
}

template <typename T>
int count() {
    int total = 0;
    for ([[maybe_unused]] T& instance : all<T>())
        ++total;
    return total;
}

template <typename T>
T* nearest(Vec2 point) {
    T* best = nullptr;
    for (T& instance : all<T>())
        if (!best || (instance.position() - point).length() < (best->position() - point).length())
            best = &instance;
    return best;
}

/// The first one whose bounds hold the point, or null.
template <typename T>
T* instanceAt(Vec2 point) {
    return first<T>([point](const T& instance) { return instance.covers(point); });
}

/// The first one whose bounds overlap those of `self`, or null.
template <typename T>
T* touching(const Instance& self) {
    return first<T>([&self](const T& instance) { return self.touches(instance); });
}

template <typename T>
void destroyAll() {
    for (T& instance : all<T>())
        instance.destroy();
}

} // namespace engine
