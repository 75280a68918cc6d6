/*
 * Turns the state of a running game into one line of JSON, and an error message into another. The
 * small builders each read the engine's or the game's global state, and describe joins their
 * values with what the harness reports. Keys come out in the order they were added, since the JSON
 * type is the ordered one.
 */
#include "playtest/answer.h"

#include "core/mini_data.h"
#include "core/user_data.h"
#include "ui/grid_controller.h"
#include "ui/ui.h"

#include <nlohmann/json.hpp>

namespace playtest {

namespace {

using Json = nlohmann::ordered_json;

// An indent of -1 keeps the whole value on one line. Bytes that aren't valid UTF-8 become U+FFFD,
// where the default handler would throw.
std::string toLine(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json boxOf(const engine::Instance& instance) {
    if (!instance.sprite())
        return nullptr;
    const engine::Rect box = instance.bounds();
    return {std::lround(box.left), std::lround(box.top), std::lround(box.right), std::lround(box.bottom)};
}

Json instances() {
    Json list = Json::array();
    for (const engine::Instance& instance : engine::all<engine::Instance>())
        list.push_back({{"class", instance.className()}, {"id", instance.identity()}, {"box", boxOf(instance)}});
    return list;
}

Json profile() {
    const tobrik::UserData& user = *tobrik::userData;
    return {{"level", user.level},
            {"experience", user.experience},
            {"playerState", indexOf(user.playerState)},
            {"money", user.money},
            {"isSleepMode", int{user.isSleepMode}},
            {"roomActive", indexOf(user.roomActive)},
            {"needs", user.needs.elements},
            {"needsMax", user.needsMax.elements}};
}

Json run() {
    const tobrik::MiniData& mini = *tobrik::miniData;
    return {{"gameTag", mini.gameTag}, {"isPause", int{mini.isPause}}, {"scoreCurrent", mini.scoreCurrent}};
}

} // namespace

std::string describe(const harness::Harness& game) {
    Json answer;
    answer["frame"] = engine::frameNumber();
    answer["room"] = game.room();
    const tobrik::GridController* panel = tobrik::OpenPanel();
    // The key stays in the answer when no panel is open, with null as its value.
    answer["panel"] = panel ? Json(panel->name) : Json();
    answer["profile"] = profile();
    answer["run"] = run();
    answer["instances"] = instances();
    answer["texts"] = game.texts();
    answer["missing"] = game.missing();
    return toLine(answer);
}

std::string describeError(std::string_view message) {
    return toLine({{"error", message}});
}

} // namespace playtest
