#pragma once

#include "core/prelude.h"

namespace tobrik {

/// Sets the ad service up and keeps one interstitial loaded. It lives through room changes.
class googleAdsController : public Instance {
public:
    /// Does nothing while none is loaded.
    void showInterstitial();

private:
    void onCreate() override;
    void onAdAnswer(engine::AdAnswer answer) override;

    bool interstitial_loaded = false;
};

/// Starts the second ad network, which only iOS has. The game doesn't use it at present.
void InitAds();

} // namespace tobrik
