/*
 * Sends tutorial notices through one static array of channels, and does nothing once that array is
 * destroyed at exit.
 */
#include "engine/tutorial/tutorial_notify.h"

namespace tutorial {

namespace {

// A plain bool outside Channels, so it can still be read after their destructor ran.
bool g_destroyed = false;

struct Channels {
    ~Channels() { g_destroyed = true; }
    TutorialNotifyEvent events[kTutorialNoticeCount];
};

} // namespace

TutorialNotifyEvent* GetNotifyEvents()
{
    if (g_destroyed)
        return nullptr;
    static Channels channels;
    return channels.events;
}

void Notify(TutorialNotice notice, Tutorial* tutorial, TutorialInfo* record)
{
    if (TutorialNotifyEvent* events = GetNotifyEvents())
        events[notice].Notify(tutorial, record);
}

} // namespace tutorial
