/*
 * Each step lets the pending save and notification plan count down; a suspend carries them out at
 * once, without waiting for their throttles.
 */
#include "core/user_data.h"

#include "core/save.h"
#include "services/services.h"

namespace tobrik {

void UserData::onStep() {
    if (saveThrottle.isPending())
        SaveDataAlarm();
    if (pushThrottle.isPending())
        PushAlarm();
}

void FlushPendingWrites() {
    if (userData->saveThrottle.isPending())
        SaveDataPerform();
    if (userData->pushThrottle.isPending())
        PushPerform();
}

void UserData::onSuspend() {
    FlushPendingWrites();
}

} // namespace tobrik
