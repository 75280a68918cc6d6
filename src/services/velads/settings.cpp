/*
 * Answers the package's questions about the game: the server and the terms page come from the
 * service settings, while the language, orientation and sprite names are fixed here.
 */
#include "services/velads/settings.h"

#include "core/game_data.h"
#include "core/sound.h"
#include "services/service_settings.h"

namespace tobrik {

VeladsApp velads_pam_app() {
    return {PlatformSetting("store", "app"), "pl_PL"};
}

VeladsView velads_pam_view() {
    return {viewSize(), Orientation::Portrait};
}

OurGamesLook velads_pam_ourgames() {
    return {.tile = "spr_our_tile",
            .store = IsIOS() ? "spr_our_store_ios" : "spr_our_store_android",
            .frame = "spr_our_panel",
            .close = "spr_our_close",
            .font = {.size = 24}};
}

std::string velads_pam_server() {
    return ServiceSettings().text("velads", "server");
}

std::string velads_pam_privpol() {
    return ServiceSettings().text("velads", "terms");
}

void velads_pam_soundclick() {
    PlaySound(ClickSound);
}

void velads_game_pause() {
    // A flag, not a count: one resume clears it, however many pauses came before.
    gameData->isGridVisible = true;
}

void velads_game_resume() {
    gameData->isGridVisible = false;
}

} // namespace tobrik
