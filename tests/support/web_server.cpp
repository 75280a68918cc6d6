/*
 * Serves the pages a test has set from a thread of its own, and records each request before
 * answering it. The test's thread and the server's meet in the maps and lists of State, which are
 * read and written under its mutex.
 */
#include "support/web_server.h"

#include <httplib.h>

namespace tobrik {

using namespace std::chrono_literals;

struct WebServer::State {
    httplib::Server server;
    // Uses the server in its initialiser, so it has to be declared after it.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, Page> pages;
    std::vector<std::string> requests;
};

WebServer::WebServer() : state(std::make_unique<State>()) {
    // Keeps libcurl from sending loopback requests through a proxy set in the environment.
    setenv("no_proxy", "127.0.0.1", 1);
    // One request to a connection, so no idle one is left open when the server stops.
    state->server.set_keep_alive_max_count(1);
    state->server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(state->mutex);
        state->requests.push_back(request.target);
        // A copy, looked up by the path without its query.
        const Page page = state->pages.contains(request.path) ? state->pages[request.path] : Page{.status = 404};
        response.status = page.status;
        response.set_content(page.body, "application/octet-stream");
        if (!page.redirect.empty())
            response.set_redirect(page.redirect);
    });
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    // Stopping a server that hasn't begun to listen would not end its thread.
    (void)Eventually([this] { return state->server.is_running(); });
}

WebServer::~WebServer() {
    state->server.stop();
    // The thread uses the state, so it has to end before that is destroyed.
    state->thread.join();
}

std::string WebServer::address() const {
    return "http://127.0.0.1:" + std::to_string(state->port);
}

void WebServer::set(const std::string& path, Page page) {
    const std::lock_guard lock(state->mutex);
    state->pages[path] = std::move(page);
}

std::vector<std::string> WebServer::requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

bool Eventually(const std::function<bool()>& attempt) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!attempt()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

} // namespace tobrik
