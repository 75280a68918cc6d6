/*
 * Two frame counters decide when an action is due: a request restarts only the pause counter, so
 * steady requests can't put off the timeout.
 */
#include "core/throttle.h"

#include "engine/runtime.h"

namespace tobrik {

void Throttle::request() {
    pending = true;
    framesSinceLast = 0;
}

Throttle::Due Throttle::tick() {
    if (!pending)
        return Due::No;
    if (++framesSinceFirst > std::ceil(engine::seconds(timeout)))
        return Due::ByTimeout;
    return ++framesSinceLast > std::ceil(engine::seconds(delay)) ? Due::AfterPause : Due::No;
}

void Throttle::clear() {
    pending = false;
    framesSinceFirst = framesSinceLast = 0;
}

} // namespace tobrik
