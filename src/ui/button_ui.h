#pragma once

#include "core/vocabulary.h"
#include "ui/item_ui.h"

namespace tobrik {

/// A panel's button. Its id makes it a switch or a link of the settings, a shortcut to a need's room, a game's tile or
/// one of the ways out of a finished run.
class ButtonUI : public ItemUI {
public:
    // clang-format off
    enum class Role {
        Plain,
        Sound, Music, Notifications,
        PrivacyPolicy, SocialPage, OurGames, ServiceStatus,
        Replay, Return,
        Energy, NeedShortcut,
        GymTile, ToiletTile
    };
    // clang-format on

    bool setUp(const LayoutCell& cell, std::string_view layoutName) override;
    void onClick() override;
    std::string identity() const override { return isTile() ? gameTag : itemID; }

    /// For the replay button, when another run is not allowed: it greys out and ignores presses.
    void lockReplay();
    /// For the game service's status line: rewrites its caption.
    void updateServiceStatus();

    Role role = Role::Plain;
    std::string textAction; ///< The caption.
    std::string limit;      ///< The need limit that a click must pass; empty for none.
    std::string gameTag;
    std::string roomAction; ///< The name of a tile's room.
    int requirement = 0;    ///< The level from which it can be pressed.
    bool replayLocked = false;

private:
    enum Timer { EnterGame };

    void onPress() override;
    void onTimer(int slot) override;
    void drawItem(Canvas& canvas) override;

    bool isTile() const { return role == Role::GymTile || role == Role::ToiletTile; }
    bool isLocked() const;
    void setUpTile(const LayoutCell& cell);
    void act();
    void launch();
    void drawTile(Canvas& canvas) const;
    void drawSwitchMark(Canvas& canvas, bool on) const;

    Need needID = Need::Food; ///< A shortcut's need.
    std::string lockText;
};

} // namespace tobrik
