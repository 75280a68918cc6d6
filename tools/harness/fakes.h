/*
 * Takes the place of the engine's sound and outside services, so that a test can see what the game
 * asked for and decide what it hears back. Calls from the game end up in public counters, lists
 * and maps. Answers go the other way: the test queues them, and each poll hands out one, oldest
 * first. Nothing is answered by itself, so a login or a request for an ad changes its counter and
 * no more.
 */
#pragma once

#include "engine/audio.h"
#include "engine/services.h"

#include <deque>
#include <map>

// Stand-ins for the world outside the game. Each records what it is told and answers what a test has set.
namespace harness {

template <typename Answer>
std::optional<Answer> takeFirst(std::deque<Answer>& answers) {
    // An empty queue is the normal case, a poll with no news.
    if (answers.empty())
        return std::nullopt;
    // Moved out before the pop, which destroys the element.
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

struct FakeMixer : engine::SilentMixer {
    void play(Voice, const std::string& file, bool) override {
        // "sounds/pop.ogg" is counted as "pop". Without a slash, rfind gives npos, and adding 1
        // wraps it round to 0, so the name is taken from its beginning.
        const std::size_t start = file.rfind('/') + 1;
        ++plays[file.substr(start, file.rfind('.') - start)];
    }

    /// How often the sounds whose names begin so have been started.
    int timesPlayed(std::string_view prefix) const {
        // With "pop" started twice and "popcorn" three times, the prefix "pop" gives 5.
        int total = 0;
        for (const auto& [name, times] : plays)
            total += name.starts_with(prefix) ? times : 0;
        return total;
    }

    std::map<std::string, int> plays;
};

struct FakeGameService : engine::GameService {
    bool isAvailable() const override { return available; }
    bool isLoggedIn() const override { return loggedIn; }
    void login() override { ++loginAttempts; }
    // A later percentage replaces the earlier one, even a higher one, whereas steps below add up.
    // A reset is only counted and clears neither.
    void postAchievement(const std::string& id, int percent) override { percents[id] = percent; }
    void incrementAchievement(const std::string& id, int count) override { steps[id] += count; }
    void resetAchievements() override { ++resets; }
    void postScore(const std::string& leaderboard, double score) override { scores.emplace_back(leaderboard, score); }
    void showAchievements() override { ++achievementsShown; }
    void showLeaderboards() override { ++leaderboardsShown; }
    std::optional<engine::GameServiceAnswer> poll() override { return takeFirst(answers); }

    bool available = false;
    // login() leaves this alone; the test sets it when the player should count as logged in.
    bool loggedIn = false;
    std::deque<engine::GameServiceAnswer> answers;

    int loginAttempts = 0;
    int resets = 0;
    int achievementsShown = 0;
    int leaderboardsShown = 0;
    std::map<std::string, int> percents;
    std::map<std::string, int> steps;
    std::vector<std::pair<std::string, double>> scores;
};

struct FakeAds : engine::AdService {
    void useTestAds(const std::string& id) override { testDevice = id; }
    void initialise(const std::string& unit, const std::string& app) override { unitId = unit, appId = app; }
    void loadInterstitial() override { ++loads; }
    void showInterstitial() override { ++shown; }
    std::optional<engine::AdAnswer> poll() override { return takeFirst(answers); }

    std::deque<engine::AdAnswer> answers;

    std::string testDevice;
    std::string unitId;
    std::string appId;
    int loads = 0;
    int shown = 0;
};

struct FakeNotifications : engine::NotificationService {
    // Numbers start at 1 and are not used again after a cancel: schedule two, cancel 1, schedule
    // another, and 2 and 3 are waiting. Nothing falls due here, so an entry stays until it is
    // cancelled.
    void schedule(const engine::Notification& notification) override { waiting[++lastNumber] = notification; }
    void cancel(int number) override { waiting.erase(number); }

    std::vector<int> scheduled() const override {
        std::vector<int> numbers;
        for (const auto& [number, notification] : waiting)
            numbers.push_back(number);
        return numbers;
    }

    std::map<int, engine::Notification> waiting;
    int lastNumber = 0;
};

struct FakeSharing : engine::ShareService {
    void shareImage(const std::string& file, const std::string&) override { images.push_back(file); }
    void openAddress(const std::string& address) override { addresses.push_back(address); }

    std::vector<std::string> images;
    std::vector<std::string> addresses;
};

struct FakeNetwork : engine::Network {
    bool isConnected() const override { return connected; }
    std::optional<engine::HttpAnswer> poll() override { return takeFirst(answers); }

    int get(const std::string& address) override {
        requests.push_back(address);
        // The number is the count of requests so far, 1 for the first. Emptying the list would
        // give out the same numbers again.
        return static_cast<int>(requests.size());
    }

    bool connected = true;
    std::deque<engine::HttpAnswer> answers;
    std::vector<std::string> requests;
};

/// All of them. They outlive a restart of the game, as the real ones would.
struct Fakes {
    FakeMixer mixer;
    FakeGameService gameService;
    FakeAds ads;
    FakeNotifications notifications;
    FakeSharing sharing;
    FakeNetwork network;
};

} // namespace harness
