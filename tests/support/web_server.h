#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tobrik {

/// A real HTTP server on the loopback address, for the length of a test. What hasn't been set is a 404.
class WebServer {
public:
    struct Page {
        std::string body = "";
        int status = 200;
        std::string redirect = "";
    };

    WebServer();
    ~WebServer();

    /// With no "/" at its end.
    std::string address() const;
    void set(const std::string& path, Page page);
    /// The path and query of every request so far, as they were sent.
    std::vector<std::string> requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Repeats `attempt` for some seconds of real time, until it succeeds.
[[nodiscard]] bool Eventually(const std::function<bool()>& attempt);

} // namespace tobrik
