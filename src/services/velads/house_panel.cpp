/*
 * Takes the oldest waiting ad off the shared queue, checks that its four pictures are there and
 * shows them over the whole screen. The spawn function does the guarding and counting; the panel
 * it creates works out its geometry once in onCreate, turns the backdrop in each step and lays two
 * buttons over the picture. Once closed, the panel hands over to the session's start panels.
 */
#include "services/velads/house_panel.h"

#include "core/game_data.h"
#include "core/log.h"
#include "core/save.h"
#include "core/user_data.h"
#include "services/services.h"
#include "services/velads/button.h"
#include "services/velads/manager.h"

namespace tobrik {

namespace {

/// The screen that the server's pictures are drawn for.
constexpr Vec2 DesignSize = {720, 1280};
constexpr double ShadeStrength = 0.7;
constexpr double AdMargin = 0.05;
constexpr double MaxButtonReach = 0.95; ///< As a share of the screen.

/// The whole pixel that lies the given percent of half of `size` from the centre.
Vec2 AtPercent(Vec2 centre, Vec2 size, Vec2 percent) {
    // Dividing by 200 halves the size and applies the percentage in one go: 50 percent on a width
    // of 720 is 720 * 50 / 200 = 180 pixels.
    const Vec2 point = centre + size * percent / 200;
    return {std::round(point.x), std::round(point.y)};
}

} // namespace

void velads_housepanel::onCreate() {
    velads_panel::onCreate();
    backdropCentre = AtPercent(position(), screen.size, pam.backdropPercent);
    // It must reach the farthest corner at any angle.
    const Vec2 reach = screen.size / 2 + Vec2{std::abs(backdropCentre.x - x), std::abs(backdropCentre.y - y)};
    // Half the shorter side is the radius that the picture covers whatever its angle. A centred
    // 800 by 800 backdrop on a 720 by 1280 screen must reach about 734, so its scale is about
    // 1.84.
    backdropScale = reach.length() / (std::min(pictures.backdrop.width(), pictures.backdrop.height()) / 2);
    adScale = screen.size.length() / DesignSize.length();
    createButtons();
}

void velads_housepanel::createButtons() {
    const Vec2 limit = screen.size * MaxButtonReach;
    const Vec2 adSize = pictures.ad.size() * adScale;
    // The span is capped before the percentage is applied, so an ad that is larger than the screen
    // doesn't carry its close button off the edge with it.
    const Vec2 centre =
        AtPercent(position(), {std::min(limit.x, adSize.x), std::min(limit.y, adSize.y)}, pam.buttonPercent);
    velads_button_create(*this, depth - 2, {PromoAction::Kind::Close},
                         Rect::around(centre, pictures.buttonAtRest.size() * adScale),
                         {.atRest = pictures.buttonAtRest, .pressed = pictures.buttonPressed, .scale = adScale});
    velads_button_create(*this, depth - 1, {PromoAction::Kind::Hotlink, pam.ad_link}, screen.inset(AdMargin));
}

void velads_housepanel::onStep() {
    velads_panel::onStep();
    runningAngle = std::fmod(runningAngle + pam.turningSpeed * engine::frameTime(), 360);
}

double velads_housepanel::drawnAngle() const {
    // Cuts the angle back to a whole number of steps: at 50 degrees with a step of 15, the
    // remainder is 5 and 45 is drawn.
    return pam.turningStep > 0 ? runningAngle - std::fmod(runningAngle, pam.turningStep) : runningAngle;
}

void velads_housepanel::onDraw(Canvas& canvas) {
    drawShade(canvas, pam.shadeColour, ShadeStrength);
    canvas.draw(
        pictures.backdrop, backdropCentre,
        {.scale = uniform(backdropScale), .angle = drawnAngle(), .tint = pam.backdropTint, .alpha = 2 * entry_val()});
    canvas.draw(pictures.ad, position(), {.scale = uniform(adScale), .alpha = entry_val()});
}

void velads_housepanel::onClosed() {
    SessionStartPanels();
}

bool velads_houseads_spawn(bool silent) {
    if (!adsData || gameData->isGridVisible || userData->level < velads_pam_cfg().firstLevel ||
        adsData->loader.killswitch)
        return false;
    destroyAll<velads_housepanel>();
    if (adsData->ads_stack.empty())
        return false;

    const HouseAd ad = std::move(adsData->ads_stack.front());
    adsData->ads_stack.pop_front();
    SaveData();

    ResourceLoader& loader = adsData->loader;
    const velads_housepanel::Pictures pictures = {loader.imageOf(ad.backdrop), loader.imageOf(ad.picture),
                                                  loader.imageOf(ad.buttonAtRest), loader.imageOf(ad.buttonPressed)};
    if (!pictures.backdrop || !pictures.ad || !pictures.buttonAtRest || !pictures.buttonPressed) {
        LogDebug("velads_houseads_spawn - some assets didn't load");
        return false;
    }

    create<velads_housepanel>({}, ad, pictures, silent);
    AdViews& record = adsData->ads_views[ad.ref];
    record = {record.views + 1, ad.cap};
    // A new number of requests to skip is drawn only after an ad was shown; the early returns
    // leave the counter as it was.
    adsData->ad_counter = randomInt(velads_pam_cfg().a_freq.min, velads_pam_cfg().a_freq.max);
    return true;
}

} // namespace tobrik
