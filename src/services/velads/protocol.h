#pragma once

#include "services/velads/manager.h"

// The requests to the house-ads server and its answers. Nothing is tried again: the next post asks anew.
namespace tobrik {

/// Counts an occasion for a house ad, and asks for one if it is due.
void velads_houseads_post();
void velads_ourgames_post();
void velads_privpol_post();

/// Hands an answer to the handler for its kind of request.
void velads_listen(PromoRequest request, const engine::HttpAnswer& answer);

/// Each takes an answer's body, which is empty if there was no answer.
void velads_houseads_response(std::string_view body);
void velads_ourgames_response(std::string_view body);
void velads_privpol_response(std::string_view body);

/// The server's privacy policy, or else our terms of use.
std::string velads_privpol_link();

} // namespace tobrik
