#include "engine/curl_network.h"

#include <curl/curl.h>

#include <deque>
#include <map>

namespace engine {

namespace {

constexpr const char* AllowedProtocols = "http,https";
constexpr long MaxRedirects = 5;
constexpr long MaxSeconds = 120;

/// An answer on its way in.
struct Download {
    HttpAnswer answer;
    std::size_t maxBytes = 0;
};

/// Taking less than is offered makes the transfer fail.
std::size_t receive(char* bytes, std::size_t, std::size_t length, void* target) {
    Download& download = *static_cast<Download*>(target);
    if (length > download.maxBytes - download.answer.body.size())
        return 0;
    download.answer.body.append(bytes, length);
    return length;
}

bool configure(CURL* transfer, const std::string& address, Download& download) {
    const auto set = [transfer](CURLoption option, auto value) {
        return curl_easy_setopt(transfer, option, value) == CURLE_OK;
    };
    return set(CURLOPT_URL, address.c_str()) && set(CURLOPT_PROTOCOLS_STR, AllowedProtocols) &&
           set(CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
           set(CURLOPT_MAXREDIRS, MaxRedirects) && set(CURLOPT_TIMEOUT, MaxSeconds) && set(CURLOPT_NOSIGNAL, 1L) &&
           set(CURLOPT_WRITEFUNCTION, &receive) && set(CURLOPT_WRITEDATA, &download);
}

} // namespace

/// The library's state, and the transfers that are under way or waiting to be collected.
class CurlNetwork::Transfers {
public:
    Transfers() : multi(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr) {}

    ~Transfers() {
        while (!running.empty())
            finish(running.begin()->first, false);
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void start(int request, const std::string& address, std::size_t maxBytes) {
        CURL* transfer = multi ? curl_easy_init() : nullptr;
        Download& download = running[transfer];
        download.answer.request = request;
        download.maxBytes = maxBytes;
        if (!transfer || !configure(transfer, address, download) || curl_multi_add_handle(multi, transfer) != CURLM_OK)
            finish(transfer, false);
    }

    std::optional<HttpAnswer> collect() {
        if (finished.empty() && !running.empty())
            advance();
        if (finished.empty())
            return std::nullopt;
        HttpAnswer answer = std::move(finished.front());
        finished.pop_front();
        return answer;
    }

private:
    void advance() {
        int unused = 0;
        curl_multi_perform(multi, &unused);
        while (const CURLMsg* message = curl_multi_info_read(multi, &unused))
            if (message->msg == CURLMSG_DONE)
                finish(message->easy_handle, message->data.result == CURLE_OK);
    }

    void finish(CURL* transfer, bool succeeded) {
        HttpAnswer& answer = finished.emplace_back(std::move(running.at(transfer).answer));
        answer.succeeded = succeeded;
        if (long status = 0; succeeded && curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK)
            answer.status = static_cast<int>(status);
        else
            answer.body.clear();
        curl_multi_remove_handle(multi, transfer);
        curl_easy_cleanup(transfer);
        running.erase(transfer);
    }

    CURLM* multi;
    std::map<CURL*, Download> running;
    std::deque<HttpAnswer> finished;
};

CurlNetwork::CurlNetwork(std::size_t maxBytes) : maxBytes(maxBytes) {}

CurlNetwork::~CurlNetwork() = default;

int CurlNetwork::get(const std::string& address) {
    if (!transfers)
        transfers = std::make_unique<Transfers>();
    transfers->start(++lastRequest, address, maxBytes);
    return lastRequest;
}

std::optional<HttpAnswer> CurlNetwork::poll() {
    return transfers ? transfers->collect() : std::nullopt;
}

} // namespace engine
