/*
 * Runs interstitial ads through the platform's ad service and decides how often one is due. The
 * controller asks for an ad at creation and for the next one once an ad is closed. ShowAd counts
 * its own calls and passes the due ones on to the controller.
 */
#include "services/ads.h"

#include "core/game_data.h"
#include "core/log.h"
#include "core/save.h"
#include "core/strings.h"
#include "core/user_data.h"
#include "services/service_settings.h"
#include "services/services.h"

#include <utility>

namespace tobrik {

void googleAdsController::onCreate() {
    persistent = true;
    LogDebug("{} Ads ====================", IsIOS() ? "iOS" : "Android");
    engine::AdService& ads = engine::services().ads;
    ads.useTestAds(ServiceSettings().text("ads", "test_device"));
    ads.initialise(PlatformSetting("ads", "interstitial"), PlatformSetting("ads", "app"));
    ads.loadInterstitial();
}

void googleAdsController::onAdAnswer(engine::AdAnswer answer) {
    if (answer == engine::AdAnswer::Loaded)
        interstitial_loaded = true;
    else if (answer == engine::AdAnswer::Closed)
        engine::services().ads.loadInterstitial();
}

void googleAdsController::showInterstitial() {
    // Clearing the flag means that one loaded ad is shown once; the flag returns with the next
    // Loaded answer.
    if (std::exchange(interstitial_loaded, false))
        engine::services().ads.showInterstitial();
}

void CreateAdsController() {
    if (gameData->mobile && !exists<googleAdsController>())
        create<googleAdsController>();
}

void InitAds() {
    if (gameData->AdsEnabled && IsIOS())
        engine::services().ads.initialiseSecondNetwork();
}

bool ShowAd() {
    // With adsFreq at 3, two calls return false and the third true, after which a new interval is
    // drawn. The result says that an ad was due, even if none was loaded.
    const bool isDue = ++userData->adsChain >= gameData->adsFreq;
    if (isDue) {
        userData->adsChain = 0;
        gameData->adsFreq = randomInt(gameData->adsFreqMin, gameData->adsFreqMax);
    }
    LogDebug("ShowAd: {} {}/{}", string_bool(isDue, "TRUE", "FALSE"), userData->adsChain + 1, gameData->adsFreq + 1);

    // An ad may be the last that the player sees of the game today.
    SaveDataPerform();
    PushPerform();

    if (auto* controller = first<googleAdsController>(); controller && isDue)
        controller->showInterstitial();
    return isDue;
}

} // namespace tobrik
