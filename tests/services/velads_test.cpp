/*
 * Plays the real game against a loopback web server and judges the ad module by what it requests,
 * what it shows and which addresses it opens. The usual path is to set an answer, call a post
 * function, play on until the downloads have ended, then spawn a panel and tap on it. The module
 * and the tests share their state through adsData, so a test can read or change it between two
 * steps.
 */
#include "core/dates.h"
#include "core/texts.h"
#include "engine/curl_network.h"
#include "harness/fakes.h"
#include "services/velads/house_panel.h"
#include "services/velads/our_button.h"
#include "services/velads/our_panel.h"
#include "services/velads/protocol.h"
#include "support/game.h"
#include "support/web_server.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tobrik {
namespace {

using Json = nlohmann::json;
using Texts = std::vector<std::string>;

constexpr const char* DeveloperPage = "https://store.example/us";

class Velads : public testing::Test {
protected:
    Velads() {
        game.writeData("cfg_services.ini", fmt::format("[pages]\nstore_android={}\n[store]\napp_android=our.app\n"
                                                       "[velads]\nserver={}\nterms=https://terms.example\n",
                                                       DeveloperPage, server.address()));
        game.startAsAdult();
        adsData = velads_init();
        server.set("/big.png", {*engine::readFile(engine::dataPath("icons/fridge/sandwich.png"))});
        server.set("/small.png", {*engine::readFile(engine::dataPath("sprites/spr_our_close/0.png"))});
    }

    // Lays the changes over a complete answer as a merge patch: a value replaces the old one, and
    // a null takes the key out, which makes an incomplete answer.
    static Json ad(const Json& changes = Json::object()) {
        // Numbers come both bare and as strings, ref has characters that a query must escape, txt1
        // says ERROR although the answer is a good one, and the four pictures share two links.
        Json ad = Json::parse(R"({"ref": "a&b c", "cap": 2, "txt1": "ERROR", "txt2": "", "ad_link": "/go",
            "gfxbg_link": "/big.png", "gfxbg_upd": 3, "gfxad_link": "/big.png", "gfxad_upd": "3",
            "btnidle_link": "/small.png", "btnidle_upd": 1, "btnprss_link": "/small.png", "btnprss_upd": 1,
            "gfxbg_posx": 100, "gfxbg_posy": 0, "gfxbg_rot": "90", "gfxbg_fskip": 45,
            "gfxbg_cmask": "FF8000", "gfxbg_cfade": "#000000", "btn_posx": 100, "btn_posy": -100})");
        ad.merge_patch(changes);
        return ad;
    }

    static Json games(int count) {
        Json list = Json::array();
        for (int number = 0; number < count; ++number) {
            Json& game = list.emplace_back(Json::parse(R"({"ref": 1, "upd": 1, "description": "R28h",
                "gfxlogo_link": "/small.png", "gfxlogo_upd": 1, "gfximg_link": "/big.png", "gfximg_upd": 1,
                "gfxsep_link": "/unused.png", "gfxsep_upd": 1})"));
            game["link"] = fmt::format("market://game{}", number);
        }
        return {{"default", list}};
    }

    /// Posts, and plays on until the answer and its pictures are in or one of those has failed.
    void exchange(void (*post)(), const std::string& body, int status = 200) {
        // All three post functions are answered from this one path, as the server looks pages up
        // without their query.
        server.set("/velads.php/", {body, status});
        post();
        awaitDownloads();
    }

    void awaitDownloads() {
        // Each try plays a frame, for the game to take in what has arrived.
        ASSERT_TRUE(Eventually([this] {
            game.step();
            return adsData->requests.empty() && (!adsData->loader.isDownloading() || game.logged("with errors"));
        }));
    }

    void fetchAd(const Json& answer) {
        // A showing leaves a number of posts to be skipped; without the reset this one might send
        // nothing.
        adsData->ad_counter = 0;
        exchange(velads_houseads_post, answer.dump());
    }

    void openGames(int count) {
        exchange(velads_ourgames_post, games(count).dump());
        velads_ourgames_spawn(true);
    }

    static Vec2 tile(int number) {
        return first<velads_button>([number](const velads_button& button) {
                   return button.scr_action.address == fmt::format("market://game{}", number);
               })
            ->position();
    }

    bool closes() {
        // Moves the game on by 0.6 seconds for a panel to fade out, so even checking that it stays
        // open takes that time.
        game.wait(0.6);
        return !exists<velads_panel>() && !exists<velads_button>() && !gameData->isGridVisible;
    }

    int downloadsOf(const std::string& path) { return static_cast<int>(std::ranges::count(server.requests(), path)); }
    Texts& opened() { return game.fakes().sharing.addresses; }

    // The order counts: the game holds a pointer to the network, so it is built after it and
    // destroyed before it, and the server outlives them both.
    WebServer server;
    engine::CurlNetwork network;
    Game game{{.network = &network}};
};

TEST_F(Velads, AnAdGoesFromTheRequestThroughTheCacheToATap) {
    exchange(velads_houseads_post, ad().dump());
    // Four pictures from two links make two downloads.
    EXPECT_EQ(server.requests(),
              (Texts{"/velads.php/?bid=our.app&lang=pl_PL&type=ha&data=&ori=1", "/big.png", "/small.png"}));
    Resource& big = *adsData->loader.resource_get(0);
    big.sprite = {};
    adsData->loader.resources_load_call(0);
    EXPECT_EQ(big.sprite.origin(), Vec2(128, 128)) << "it is back from the cache at once";

    ASSERT_TRUE(velads_houseads_spawn());
    game.tap(viewCentre());
    EXPECT_EQ(opened(), Texts{}) << "it is still fading in";
    EXPECT_EQ(first<velads_housepanel>()->drawnAngle(), 0);
    game.wait(0.5);
    // A rotation of 90 is per second, so half a second gives 45.
    EXPECT_EQ(first<velads_housepanel>()->drawnAngle(), 45);
    game.tap({10, 640});
    game.tapKey(Key::Back);
    ASSERT_FALSE(closes());

    game.tap(viewCentre());
    EXPECT_EQ(opened(), Texts{server.address() + "/go"});
    EXPECT_TRUE(closes());
    EXPECT_EQ(game.missing(), Texts{});
}

TEST_F(Velads, ShowingsAreSpacedAndCountedAndAnExhaustedAdIsReported) {
    for (int showing = 1; showing <= 2; ++showing) {
        fetchAd(ad());
        // The first round requests the page and two pictures, entries 0 to 2. The second finds the
        // pictures cached, so its page is entry 3. With a cap of 2 the ad isn't reported yet.
        EXPECT_TRUE(server.requests().at(showing == 1 ? 0 : 3).ends_with("&data=&ori=1"));
        ASSERT_TRUE(velads_houseads_spawn(true));
        // Positions of 100 and -100 put the button 128 to the right of the ad's middle and 128
        // above it.
        game.tap({360 + 128, 640 - 128});
        ASSERT_TRUE(closes());
    }
    EXPECT_EQ(opened(), Texts{}) << "the close button lies over the ad";
    EXPECT_EQ(downloadsOf("/big.png"), 1);

    // Between 1 and 3 posts are skipped after a showing. Calling exactly that many sends nothing,
    // and the next one goes out.
    const int skipped = adsData->ad_counter;
    EXPECT_TRUE(skipped >= 1 && skipped <= 3);
    for (int call = 0; call < skipped; ++call)
        velads_houseads_post();
    EXPECT_TRUE(adsData->requests.empty());
    exchange(velads_houseads_post, "ERROR NO_ADS");
    EXPECT_TRUE(server.requests().back().ends_with("&data=.a%26b%20c&ori=1"));
}

TEST_F(Velads, OnlyANewerStampDownloadsAPictureAgain) {
    // Stamp 3 is the first download, 2 is older, 4 is newer, and 4 again is already there. The
    // ad's other picture has the same link at stamp 3 throughout, which must not cause a download
    // either.
    for (const auto& [stamp, downloads] : {std::pair{3, 1}, {2, 1}, {4, 2}, {4, 2}}) {
        fetchAd(ad({{"gfxbg_upd", stamp}}));
        EXPECT_EQ(downloadsOf("/big.png"), downloads) << stamp;
    }
    // A minute away is longer than the 31 seconds after which a stuck picture trips the switch,
    // but must not trip it.
    game.away(60);
    game.wait(1);
    EXPECT_FALSE(adsData->loader.killswitch);
}

TEST_F(Velads, AnAdWaitsForALevelAndForAFreeScreen) {
    fetchAd(ad());
    userData->level = 2;
    EXPECT_FALSE(velads_houseads_spawn());
    userData->level = 3;
    fetchAd(ad());
    EXPECT_TRUE(velads_houseads_spawn());
    EXPECT_FALSE(velads_houseads_spawn());
    EXPECT_EQ(adsData->ads_stack.size(), 1u);
}

TEST_F(Velads, FailedAndGarbledAnswersChangeNothing) {
    // A good list and a good link come first, so that a bad answer taken in by mistake would show
    // as a change.
    exchange(velads_ourgames_post, games(2).dump());
    exchange(velads_privpol_post, R"({"pro": 0, "link": "aHR0cDovL3Bw"})");
    // Good bodies with a bad status, text that isn't JSON, nesting 50,000 deep, an ad whose txt2
    // the null has removed, and members that are empty or of the wrong type. Each goes to all
    // three post functions.
    const std::pair<std::string, int> answers[] = {{ad().dump(), 500},
                                                   {games(1).dump(), 404},
                                                   {"error: no ads", 200},
                                                   {"", 200},
                                                   {"{\"ref\": \xFF", 200},
                                                   {std::string(50'000, '[') + std::string(50'000, ']'), 200},
                                                   {ad({{"txt2", nullptr}}).dump(), 200},
                                                   {R"({"default": [], "pro": 1, "link": "LTE="})", 200},
                                                   {R"({"default": 7, "pro": 1, "link": ["x"]})", 200}};
    for (const auto& [body, status] : answers)
        for (const auto post : {velads_houseads_post, velads_ourgames_post, velads_privpol_post})
            exchange(post, body, status);

    EXPECT_TRUE(adsData->ads_stack.empty());
    EXPECT_EQ(adsData->our_stack.size(), 2u);
    EXPECT_EQ(velads_privpol_link(), "http://pp");
    EXPECT_TRUE(game.logged("velads_privpol_response - received error: no ads"));
    EXPECT_TRUE(game.logged("velads_houseads_response - incomplete data received"));
    EXPECT_TRUE(game.logged("velads_ourgames_response - response is not a valid list"));
}

TEST_F(Velads, NonsenseValuesAreShownSafelyAndOnlyWebAddressesOpen) {
    // The first contains http, but not as its scheme, so a search through the whole text would let
    // it pass.
    for (const char* link : {"file:///etc/passwd#http", ""}) {
        fetchAd(ad({{"ad_link", link},
                    {"cap", 1e300},
                    {"gfxbg_posx", "nan"},
                    {"gfxbg_posy", 1e308},
                    {"gfxbg_rot", {1, 2}},
                    {"gfxbg_cmask", "puce"},
                    {"gfxbg_cfade", true},
                    {"btn_posx", -1e308}}));
        ASSERT_TRUE(velads_houseads_spawn(true));
        game.tap(viewCentre());
        EXPECT_TRUE(closes());
    }
    EXPECT_EQ(opened(), Texts{});
    EXPECT_TRUE(game.logged("velads_button_click - empty hyperlink"));
}

TEST_F(Velads, ABrokenPictureDropsItsAdAndTripsTheKillSwitch) {
    server.set("/big.png", {"\x89PNG, but not really"});
    fetchAd(ad());
    EXPECT_FALSE(velads_houseads_spawn());
    EXPECT_TRUE(adsData->ads_stack.empty() && adsData->ads_views.empty());

    // The time at which the loader began with the picture it is stuck on; the switch trips 31
    // seconds later.
    const UnixTime began = *adsData->loader.resource_processing;
    ASSERT_TRUE(game.runUntil([] { return adsData->loader.killswitch; }, 40));
    EXPECT_EQ(date_now() - began, 31);

    openGames(1);
    EXPECT_EQ(opened(), Texts{DeveloperPage});
    EXPECT_EQ(downloadsOf("/small.png"), 0);
}

TEST_F(Velads, AShortListIsCentredInTheServersOrderAndLeavesOutFaultyGames) {
    Json answer = games(5);
    // Of entries 0 to 4, 1 lacks a key and 3 isn't an object, which leaves 0, 2 and 4. The log
    // counts from one, so entry 3 is its elem 4.
    answer["default"][1].erase("gfxsep_upd");
    answer["default"][3] = "junk";
    exchange(velads_ourgames_post, answer.dump());
    EXPECT_TRUE(game.logged("result columns mismatch") && game.logged("elem 4 is not valid map"));
    EXPECT_EQ(adsData->our_stack.at(0).description, "Go!");

    velads_ourgames_spawn();
    game.tapKey(Key::Back);
    game.wait(2);
    EXPECT_EQ(tile(2), viewCentre());
    EXPECT_LT(tile(0).y, tile(2).y);

    // A press of one second still opens a game in this short list; in the long, scrolling one it
    // doesn't.
    game.press(tile(4));
    game.wait(1);
    game.release();
    game.step();
    game.tap({60, 640});
    EXPECT_EQ(opened(), Texts{"market://game4"});
    ASSERT_FALSE(closes());
    game.tap({10, 640});
    EXPECT_TRUE(closes());
    EXPECT_EQ(game.missing(), Texts{});
}

TEST_F(Velads, ALongListScrollsByItselfUntilItIsDragged) {
    openGames(4);
    const double start = tile(0).y;
    game.wait(1);
    EXPECT_NEAR(tile(0).y, start - 48, 1);
    // The tile is already 48 off its start, so the two are equal again only once the list has come
    // back.
    EXPECT_TRUE(game.runUntil([&] { return tile(0).y == start; })) << "it turns back at the end";

    game.drag({360, 900}, {360, 300});
    const Vec2 last = tile(3);
    EXPECT_NEAR(last.y + 110, first<velads_ourpanel>()->margin.bottom, 50);
    game.press(last);
    game.wait(0.6);
    game.release();
    game.wait(1);
    // After the drag the list no longer moves by itself, so the tile hasn't shifted in 1.6
    // seconds.
    EXPECT_EQ(tile(3), last);
    game.tap({360, 180});
    EXPECT_EQ(opened(), Texts{}) << "a drag, a long press and a tap outside the list open nothing";

    game.tap(last);
    EXPECT_EQ(opened(), Texts{"market://game3"});
    game.tapKey(Key::Back);
    EXPECT_TRUE(closes());
}

TEST_F(Velads, TheStateOutlivesTheManagerButThePicturesAreFetchedAgain) {
    exchange(velads_ourgames_post, games(2).dump());
    adsData->ads_views["seen"] = {3, 3};
    adsData->ad_counter = 2;
    engine::RecordMap state = {{"val_pp_link", "https://kept"}};
    velads_save(state);

    adsData->destroy();
    // The functions can still be called without a manager: the list falls back on the developer's
    // page, the privacy link on the configured terms.
    velads_houseads_post();
    velads_ourgames_spawn();
    EXPECT_EQ(opened(), Texts{DeveloperPage});
    EXPECT_EQ(velads_privpol_link(), "https://terms.example");

    adsData = velads_init();
    velads_load(state);
    EXPECT_TRUE(adsData->ads_views["seen"].isExhausted());
    EXPECT_EQ(adsData->ad_counter, 2);
    EXPECT_EQ(velads_privpol_link(), "https://kept");
    velads_ourgames_spawn(true);
    EXPECT_LT(tile(0).y, tile(1).y);
    awaitDownloads();
    EXPECT_EQ(downloadsOf("/big.png"), 2);
}

TEST_F(Velads, TheBadgeRestsUnderAPanelAndHidesFromALowLevel) {
    const auto& badge = create<velads_ourbutton>(viewCentre());
    game.step(10);
    EXPECT_TRUE(game.shows(GetText("settings#ourgames")));
    // Ten steps turn the badge by 20. After the pause another ten leave it there, and the low
    // level hides its caption.
    EXPECT_EQ(badge.anim_angle, 20);
    velads_game_pause();
    userData->level = 2;
    game.step(10);
    EXPECT_FALSE(game.shows(GetText("settings#ourgames")));
    EXPECT_EQ(badge.anim_angle, 20);
}

} // namespace
} // namespace tobrik
