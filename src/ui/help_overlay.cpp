/*
 * Lays a help screen over the game: a tint, a dark sheet with holes at the controls, and labels
 * beside them. HelpOverlayGetView names the current situation as a string, HelpOverlayGetTags
 * turns that into a list of tags, and HelpOverlaySetLabels gives each tag with a place its texts
 * and position. The overlay does this once, when it is created, so the labels do not follow later
 * changes. HelpOverlayStep moves fadeCur, from which all the opacities are worked out, and removes
 * the overlay when it has faded out.
 */
#include "ui/help_overlay.h"

#include "core/draw_text.h"
#include "core/focus.h"
#include "core/game_data.h"
#include "core/log.h"
#include "core/needs.h"
#include "core/texts.h"
#include "core/user_data.h"
#include "hero/hero.h"
#include "home/home.h"
#include "ui/ui.h"

namespace tobrik {

namespace {

constexpr Colour Tint = engine::Cyan;
constexpr Colour LabelOutline = engine::DarkGrey;
constexpr double MostTint = 0.3;
constexpr double MostSheet = 0.9;
constexpr int TitleSize = 24;
constexpr int DescriptionSize = 16;
constexpr double FadeSeconds = 0.5;
/// Over every panel and its controls.
constexpr double OverlayDepth = PanelDepth - 1000;

constexpr PerStage<const char*> StageNames = {"baby", "kid", "adult"};

using Tags = std::vector<std::string>;

const Tags& AdultBase() {
    static const Tags base = {"wardrobe_open", "ourgames", "camera", "cashpanel", "char_open"};
    return base;
}

// Works on a copy, so the shared base list stays as it is.
Tags withBase(std::initializer_list<const char*> more) {
    Tags tags = AdultBase();
    tags.insert(tags.end(), more.begin(), more.end());
    return tags;
}

/// A place relative to a control, if it is in the room.
std::optional<Vec2> besides(HelpControl control, Vec2 offset) {
    // The place is looked up on each call. A control that is absent gives no place, and its label
    // is dropped.
    if (const std::optional<Vec2> place = HelpControlPosition(control))
        return *place + offset;
    return std::nullopt;
}

// Offsets are from a control's position where there is one, and otherwise from the screen's edges
// or as a share of its size. An unknown tag has no place.
std::optional<Vec2> placeOf(std::string_view tag) {
    const double W = viewWidth();
    const double H = viewHeight();
    using enum HelpControl;
    if (tag == "wardrobe_open")
        return besides(Wardrobe, {-45, -200});
    // Clear of the box's own title.
    if (tag == "tutorial")
        return besides(SkipTutorial, {-70, -215});
    if (tag == "tutorial_camera")
        return besides(Photo, {-130, 80});
    // Under the photo button, and the coins' label to its left, so that the two stay apart.
    if (tag == "camera")
        return besides(Photo, {-10, 80});
    if (tag == "fridge_eat" || tag == "bench_use") {
        // Only x follows the room's button; the height is a share of the screen.
        if (const std::optional<Vec2> button = HelpControlPosition(RoomAction))
            return Vec2(button->x + 240, 0.35 * H);
        return std::nullopt;
    }
    for (const char* nextToAction : {"sleep_on", "sleep_off", "toiletplay", "gymplay", "fridge_open", "fridge_close",
                                     "bench_open", "bench_close", "baby_fridge_open"})
        if (tag == nextToAction)
            return besides(RoomAction, {160, 80});
    if (tag == "sleep_timer")
        return besides(RoomAction, {160, -230});
    if (tag == "sleepinfo")
        return Vec2(W / 2, 0.38 * H);
    if (tag == "roomswipe")
        return Vec2(W - 230, 0.5 * H);
    // In the character room the level bar stretches below the coins, so their label goes under its right end.
    if (tag == "cashpanel")
        return currentRoom() == rm_Character ? besides(LevelStatus, {180, 95}) : besides(Cash, {-230, 75});
    if (tag == "char_open")
        return Vec2(150, 200);
    if (tag == "char_stats")
        return besides(LevelStatus, {-180, 95});
    // Under the countdowns, which float over the hero's head.
    if (tag == "char_buffs")
        return besides(Countdown, {0, 80});
    if (tag == "char_settings")
        return besides(Settings, {-180, -140});
    if (tag == "char_gps_on" || tag == "char_gps_off")
        return besides(Settings, {180, -140});
    if (tag == "wb_tabs")
        return Vec2(0.6 * W, H - 600);
    if (tag == "wb_items")
        return Vec2(W - 200, H - 300);
    if (tag == "wb_preview")
        return besides(Hero, {-150, -340});
    return std::nullopt;
}

// The position is left empty here and filled in by the caller.
HelpLabel labelOf(std::string_view tag, Colour colour) {
    return {{},
            colour,
            GetText(fmt::format("help_overlay#name_{}", tag)),
            GetText(fmt::format("help_overlay#desc_{}", tag))};
}

} // namespace

std::string HelpOverlayGetView() {
    // The parts are stage, place and open drawer: an adult in the room with index 4 with the
    // inventory open gives "adult_room4_grid". The character room and the wardrobe take precedence
    // over sleep mode. These strings are the keys that HelpOverlayGetTags compares, so the two
    // must change together.
    std::string view = StageNames[userData->playerState];
    if (currentRoom() == rm_Character)
        view += "_character";
    else if (currentRoom() == rm_Wardrobe)
        view += "_wardrobe";
    else if (userData->isSleepMode)
        view += "_sleep";
    else
        view += "_room" + std::to_string(indexOf(userData->roomActive));

    if (IsInventoryOpen())
        view += "_grid";
    else if (IsStatsDrawerOpen())
        view += "_stats";
    LogDebug("HelpOverlayGetView: '{}'", view);
    return view;
}

std::optional<Tags> HelpOverlayGetTags(std::string_view view) {
    // Built once, on the first call, so it may hold only lists that never vary. Those that depend
    // on energy or the login are put together below on each call.
    static const std::pair<std::string_view, Tags> Fixed[] = {
        {"baby_room0", {"tutorial_camera", "tutorial", "roomswipe", "baby_fridge_open"}},
        {"baby_room0_grid", {"tutorial_camera", "tutorial", "roomswipe", "fridge_eat", "fridge_close"}},
        {"kid_room0_grid", {"tutorial_camera", "tutorial", "roomswipe", "fridge_eat", "fridge_close"}},
        {"baby_room1", {"tutorial_camera", "tutorial", "roomswipe", "sleep_on"}},
        {"kid_room1", {"tutorial_camera", "tutorial", "roomswipe", "sleep_on"}},
        {"baby_sleep", {"tutorial_camera", "tutorial", "sleep_off"}},
        {"kid_sleep", {"tutorial_camera", "tutorial", "sleep_off"}},
        {"kid_room0", {"tutorial_camera", "tutorial", "roomswipe", "fridge_open"}},
        {"kid_room3", {"tutorial_camera", "tutorial", "roomswipe", "toiletplay"}},
        {"adult_room0", withBase({"fridge_open"})},
        {"adult_room1", withBase({"sleep_on"})},
        {"adult_room2", withBase({"gymplay"})},
        {"adult_room3", withBase({"toiletplay"})},
        {"adult_room4", withBase({"bench_open"})},
        {"adult_room0_grid", withBase({"fridge_close", "fridge_eat"})},
        {"adult_room4_grid", withBase({"bench_close", "bench_use"})},
        {"adult_wardrobe", {"wb_items", "wb_preview", "wb_tabs", "cashpanel", "camera"}},
    };
    for (const auto& [name, tags] : Fixed)
        if (name == view)
            return tags;

    if (view == "adult_sleep") {
        Tags tags = withBase({"sleep_off", "sleepinfo"});
        // The timer is explained only while there is energy left to regain.
        if (GetNeedShare(Need::Energy) < 1)
            tags.push_back("sleep_timer");
        return tags;
    }
    if (view == "adult_character")
        return Tags{"char_stats", "char_settings", "cashpanel", "char_buffs",
                    gameData->gpsLogin ? "char_gps_on" : "char_gps_off"};
    // Catches the adult rooms that the table lacks, such as "adult_room2_stats", and so has to
    // come after it.
    if (view.starts_with("adult_room"))
        return AdultBase();
    return std::nullopt;
}

std::optional<HelpLabel> HelpOverlayGetLabelPos(HelpLabel label, std::string_view tag, std::string_view) {
    const std::optional<Vec2> place = placeOf(tag);
    if (!place)
        return std::nullopt;
    label.position = *place;
    return label;
}

std::vector<HelpLabel> HelpOverlaySetLabels() {
    constexpr double HeadingY = 40;
    std::vector<HelpLabel> labels = {labelOf("helpinfo", Tint)};
    labels.front().position = {viewWidth() / 2, HeadingY};

    const std::string view = HelpOverlayGetView();
    // A view without tags, such as "kid_room1_grid", shows the heading alone.
    for (const std::string& tag : HelpOverlayGetTags(view).value_or(Tags{})) {
        // A tag without a place has no texts either.
        if (!placeOf(tag))
            continue;
        if (std::optional<HelpLabel> label = HelpOverlayGetLabelPos(labelOf(tag, White), tag, view))
            labels.push_back(std::move(*label));
    }
    return labels;
}

bool IsHelpOverlayOpen() {
    return exists<HelpOverlay>();
}

void HelpOverlayCreate() {
    // Set as for a panel. HelpOverlayStep sets it again at the end, according to whether a panel
    // is open.
    gameData->isGridVisible = true;
    create<HelpOverlay>();
}

void HelpOverlay::onCreate() {
    depth = OverlayDepth;
    fadeTime = seconds(FadeSeconds);
    fadeDir = fadeMax / fadeTime;
    clipSize = viewSize();
    labels = HelpOverlaySetLabels();
}

void HelpOverlay::close() {
    // Ignores a press during either fade, so a second one cannot start the fade-out over again.
    if (fadeDir != 0)
        return;
    fadeCur = 100;
    fadeDir = -(100 / fadeTime);
    fadeMax = 0;
}

void HelpOverlay::onGlobalPress() {
    // Nearer than anything, so that the touch reaches nothing beneath.
    FocusSet(*this, true);
    close();
}

void HelpOverlay::onKeyPress(Key key) {
    if (key == Key::Back)
        close();
}

void HelpOverlay::HelpOverlayStep() {
    if (fadeDir == 0)
        return;
    fadeCur += fadeDir;
    // Fading in stops on reaching fadeMax, but fading out must go below it. With a fadeTime of 25
    // the step is -4: frame 25 arrives at 0, and frame 26 removes the overlay.
    if (fadeDir > 0 && fadeCur >= fadeMax) {
        fadeCur = fadeMax;
        fadeDir = 0;
    } else if (fadeDir < 0 && fadeCur < fadeMax) {
        // A panel may have opened beneath it meanwhile.
        gameData->isGridVisible = OpenPanel() != nullptr;
        destroy();
    }
}

void HelpOverlay::HelpOverlayRenderMask() {
    mask_surface = engine::paintSprite(Rect::at(clipCorner, clipSize), DrawHelpHoles);
}

// Fills a black sheet and erases the mask's shapes from it, which leaves the holes. It needs
// mask_surface to be painted already.
void HelpOverlay::HelpOverlayRenderClip() {
    clip_surface = engine::paintSprite(Rect::at(clipCorner, clipSize), [this](Canvas& canvas) {
        canvas.colour = Black;
        canvas.fillRect(Rect::at(clipCorner, clipSize));
        canvas.blend = Blend::Erase;
        canvas.draw(mask_surface, clipCorner);
    });
}

void HelpOverlay::HelpOverlayDraw(Canvas& canvas) {
    // Both surfaces are painted on the first draw and then kept. The mask has to come first, as
    // the sheet is cut with it.
    if (!mask_surface)
        HelpOverlayRenderMask();
    if (!clip_surface)
        HelpOverlayRenderClip();

    canvas.colour = Tint;
    // The tint reaches its limit of 0.3 and the sheet its 0.9 at the same moment, when fadeCur is
    // 30. The labels go on brightening until 100.
    canvas.alpha = std::min(MostTint, fadeCur * 0.01);
    canvas.fillRect(viewRect());
    canvas.draw(clip_surface, clipCorner, {.alpha = std::min(MostSheet, fadeCur * 0.03)});

    canvas.alpha = fadeCur * 0.01;
    for (const HelpLabel& label : labels) {
        canvas.align(HAlign::Centre, VAlign::Middle);
        draw_text_outline(canvas, label.position, label.title, LabelOutline, label.colour, TitleSize);
        canvas.align(HAlign::Centre, VAlign::Top);
        draw_text_outline(canvas, label.position + Vec2(0, TitleSize), label.description, LabelOutline, label.colour,
                          DescriptionSize);
    }
    canvas.alpha = 1;
}

// Empties both surfaces; a later draw would find them missing and paint them again.
void HelpOverlay::HelpOverlayDestroy() {
    mask_surface = {};
    clip_surface = {};
}

} // namespace tobrik
