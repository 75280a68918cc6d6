#pragma once

#include <string>
#include <string_view>

// What comes from the server is not trusted to be what it should.
namespace tobrik {

/// The text as one value of a query, whatever it holds.
std::string PercentEncoded(std::string_view text);

/// Whether opening the address leads to a web page or a store, and not to a file or another app.
bool IsWebOrStoreAddress(std::string_view address);

} // namespace tobrik
