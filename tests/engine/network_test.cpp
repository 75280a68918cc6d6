/*
 * Runs the real network client against a small local web server, then checks the Base64 decoder on
 * a table of texts. Requests are all started first and their answers polled for afterwards,
 * matched by request number.
 */
#include "engine/base64.h"
#include "engine/curl_network.h"
#include "support/web_server.h"

#include <gtest/gtest.h>

#include <map>

namespace engine {
namespace {

TEST(Network, FetchesOnlyHttpAndOnlySoMuch) {
    tobrik::WebServer server;
    server.set("/full", {std::string(100, 'x')});
    server.set("/long", {std::string(101, 'x')});
    server.set("/moved", {.redirect = "/full"});
    server.set("/loop", {.redirect = "/loop"});
    server.set("/to-file", {.redirect = "file:///dev/null"});
    const std::string host = server.address();
    // Status 0 stands for a request that got no usable answer: a body over the limit, an endless
    // redirect, an address that isn't HTTP, or nobody listening. A 404 is an answer and counts as
    // a success.
    const std::map<std::string, int> statuses = {
        {host + "/full", 200},    {host + "/moved", 200}, {host + "/none", 404},   {host + "/long", 0},
        {host + "/loop", 0},      {host + "/to-file", 0}, {"file:///dev/null", 0}, {"", 0},
        {"http://127.0.0.1:1", 0}};

    // Bodies may be 100 bytes at most, so /full just fits and /long is one byte over.
    CurlNetwork network(100);
    // Answers may come in any order, so each request number leads back to its address.
    std::map<int, std::string> waiting;
    for (const auto& [address, status] : statuses)
        waiting[network.get(address)] = address;

    EXPECT_TRUE(tobrik::Eventually([&] {
        while (const auto answer = network.poll()) {
            // Taking the entry out as it is answered leaves the map empty once every request is
            // settled.
            const std::string address = waiting.extract(answer->request).mapped();
            EXPECT_EQ(answer->status, statuses.at(address)) << address;
            EXPECT_EQ(answer->succeeded, answer->status != 0) << address;
            EXPECT_EQ(answer->body.size(), answer->status == 200 ? 100u : 0u) << address;
        }
        return waiting.empty();
    }));
    network.get(host + "/full"); // Still running when the network goes.
}

TEST(Base64, DecodesWhatIsWellFormed) {
    // Line breaks are skipped and the closing padding may be left out, but nothing may follow
    // padding. A single character left over, as in "TWFuT", holds only 6 bits, too few for a byte,
    // and is refused.
    const std::pair<const char*, std::optional<std::string>> cases[] = {{"", ""},
                                                                        {"TWFu", "Man"},
                                                                        {"TWE=", "Ma"},
                                                                        {"TQ==\n", "M"},
                                                                        {"TQ", "M"},
                                                                        {"TW\r\nFu", "Man"},
                                                                        {"+/+/", "\xFB\xFF\xBF"},
                                                                        {"TWFuT", std::nullopt},
                                                                        {"TW!u", std::nullopt},
                                                                        {"TQ==TQ", std::nullopt}};
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(decodeBase64(text), bytes) << text;
}

} // namespace
} // namespace engine
