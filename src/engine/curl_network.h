#pragma once

#include "engine/services.h"

#include <memory>

namespace engine {

/// Real HTTP and HTTPS, and no other protocol, whatever an address or a redirect says. Transfers advance only while it
/// is polled. Nothing is set up until the first request.
class CurlNetwork : public Network {
public:
    /// An answer with a longer body fails.
    explicit CurlNetwork(std::size_t maxBytes = 8 << 20);
    ~CurlNetwork() override;

    /// A desktop can't tell without trying.
    bool isConnected() const override { return true; }
    int get(const std::string& address) override;
    std::optional<HttpAnswer> poll() override;

private:
    class Transfers;

    std::size_t maxBytes;
    int lastRequest = 0;
    std::unique_ptr<Transfers> transfers;
};

} // namespace engine
