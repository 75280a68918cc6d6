#pragma once

namespace tobrik {

/// Merges a burst of requests into one action, which is due once the requests have paused for `delay` seconds, and at
/// the latest `timeout` seconds after the first of them.
class Throttle {
public:
    enum class Due { No, AfterPause, ByTimeout };

    double delay = 2;
    double timeout = 10;

    void request();
    bool isPending() const { return pending; }
    /// Counts one frame of a pending request. It stays pending until whoever acts calls `clear`.
    [[nodiscard]] Due tick();
    void clear();

private:
    bool pending = false;
    int framesSinceFirst = 0;
    int framesSinceLast = 0;
};

} // namespace tobrik
