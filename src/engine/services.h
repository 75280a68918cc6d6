#pragma once

#include "engine/clock.h"

#include <optional>
#include <string>
#include <vector>

// The world outside the game. Each class is the interface and, as it stands, the desktop's "not available".
namespace engine {

struct GameServiceAnswer {
    bool loggedIn = false; ///< Whether this is the answer that names the player.
    std::string name;
    std::string playerId;
};

/// The store's achievements and leaderboards.
class GameService {
public:
    virtual ~GameService() = default;
    virtual bool isAvailable() const { return false; }
    virtual bool isLoggedIn() const { return false; }
    virtual void login() {}
    virtual void postAchievement(const std::string& /*id*/, int /*percent*/) {}
    virtual void incrementAchievement(const std::string& /*id*/, int /*steps*/) {}
    virtual void resetAchievements() {}
    virtual void postScore(const std::string& /*leaderboard*/, double /*score*/) {}
    virtual void showAchievements() {}
    virtual void showLeaderboards() {}
    virtual std::optional<GameServiceAnswer> poll() { return std::nullopt; }
};

enum class AdAnswer { Loaded, LoadFailed, Closed };

/// Interstitial ads.
class AdService {
public:
    virtual ~AdService() = default;
    virtual void useTestAds(const std::string& /*deviceId*/) {}
    virtual void initialise(const std::string& /*unitId*/, const std::string& /*appId*/) {}
    virtual void initialiseSecondNetwork() {}
    virtual void loadInterstitial() {}
    virtual void showInterstitial() {}
    virtual std::optional<AdAnswer> poll() { return std::nullopt; }
};

struct Notification {
    UnixTime time = 0;
    std::string title;
    std::string text;
    std::string data;
};

/// The phone's local notifications.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void schedule(const Notification&) {}
    /// The numbers by which the waiting notifications can be cancelled.
    virtual std::vector<int> scheduled() const { return {}; }
    virtual void cancel(int /*number*/) {}
};

/// Hands things to other apps.
class ShareService {
public:
    virtual ~ShareService() = default;
    virtual void shareImage(const std::string& /*file*/, const std::string& /*packageId*/) {}
    virtual void openAddress(const std::string& /*address*/) {}
};

struct HttpAnswer {
    int request = 0;
    bool succeeded = false; ///< Whether an answer came at all, whatever its status.
    int status = 0;
    std::string body;
};

/// HTTP that never blocks a frame.
class Network {
public:
    virtual ~Network() = default;
    virtual bool isConnected() const { return false; }
    /// Starts a GET and gives the number that its answer will carry.
    virtual int get(const std::string& /*address*/) { return 0; }
    virtual std::optional<HttpAnswer> poll() { return std::nullopt; }
};

struct Services {
    GameService& gameService;
    AdService& ads;
    NotificationService& notifications;
    ShareService& sharing;
    Network& network;
};

const Services& services();

} // namespace engine
