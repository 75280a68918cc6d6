#pragma once

#include "services/velads/entries.h"
#include "services/velads/panel.h"

namespace tobrik {

/// One of our own ads over the whole screen: a turning backdrop, the ad and a close button, all from the server.
class velads_housepanel : public velads_panel {
public:
    struct Pictures {
        Sprite backdrop;
        Sprite ad;
        Sprite buttonAtRest;
        Sprite buttonPressed;
    };

    velads_housepanel(HouseAd ad, Pictures pictures, bool silent)
        : velads_panel(velads_pam_view(), silent), pam(std::move(ad)), pictures(std::move(pictures)) {}

    double drawnAngle() const;

private:
    void onCreate() override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;
    void onClosed() override;

    void createButtons();

    HouseAd pam;
    Pictures pictures;
    Vec2 backdropCentre;
    double backdropScale = 1;
    double adScale = 1;
    double runningAngle = 0;
};

/// Shows the oldest waiting ad, and tells whether it did. One whose pictures haven't arrived is dropped.
bool velads_houseads_spawn(bool silent = false);

} // namespace tobrik
