#pragma once
// The four process-wide notices of the tutorials, each called with (the
// tutorial, a record, the listener's own data): a tutorial started (its
// start record), a tutorial ended (no record), a step begun and a step
// fired (the step's record). Listeners may subscribe or leave while a
// notice is being sent; that takes effect once it has been sent. Main
// thread only.
#include <cstdint>

#include "engine/num/notify_event.h"

namespace tutorial {

class Tutorial;
struct TutorialInfo;

using TutorialNotifyEvent = num::NotifyEventEx<Tutorial, TutorialInfo>;

enum TutorialNotice : int32_t {
    kTutorialStarted = 0,
    kTutorialEnded = 1,
    kStepBegun = 2,
    kStepFired = 3,
    kTutorialNoticeCount = 4
};

// The four channels, indexed by TutorialNotice, made together at first use;
// null once they are destroyed at exit.
TutorialNotifyEvent* GetNotifyEvents();
// Fires one channel; nothing once the channels are gone.
void Notify(TutorialNotice notice, Tutorial* tutorial, TutorialInfo* record);

} // namespace tutorial
