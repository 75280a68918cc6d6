#pragma once

#include "home/home.h"
#include "support/game.h"

namespace tobrik {

/// Plays the home screen as a finger would.
class HomeTest : public GameTest {
protected:
    template <typename T>
    static T* find(std::string_view id) {
        return first<T>([id](const T& instance) { return instance.identity() == id; });
    }

    /// The first of a class, or the one with that identity. Fails the test if there is none.
    template <typename T>
    static T& the(std::string_view id = "") {
        T* instance = id.empty() ? first<T>() : find<T>(id);
        if (!instance)
            throw std::runtime_error(std::string("nothing on the screen is a ") + typeid(T).name() + " " +
                                     std::string(id));
        return *instance;
    }

    /// Taps it and lets whatever follows settle.
    template <typename T>
    void tap(std::string_view id = "") {
        game.tap(the<T>(id));
        game.wait(0.5);
    }

    void goTo(Need room);
    /// Opens the inventory if it isn't open, and drags the item from it to a point: the hero, if none is given.
    void dragOut(std::string_view itemId, std::optional<Vec2> target = std::nullopt);
    void give(InventoryType type, const std::string& itemId);
    /// Taps the bedroom's button and waits out the fade.
    void toggleSleep();
    /// Empty if none is open.
    static std::string panelName();
    int timesPlayed(std::string_view sound);
};

} // namespace tobrik
