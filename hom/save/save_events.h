#pragma once
// News of the save store for the parts built after it (the trigger manager,
// the checkpoints, the chapters, the action buffer, the global hints): each
// subscribes while it lives. Never destroyed, so a part that outlives static
// destruction can still unsubscribe.
#include <string>

#include "engine/num/notify_event.h"

class HOMGameRMS;

namespace hom {

// A keyword of the store changed; the source is the keyword's name.
num::NotifyEvent<std::string>& KeywordChangedEvent();

// A change of profile or a reset: what the running game holds of the old
// profile (buffered actions, the chapter being started) is dropped. The
// source of this event and the next is the store.
num::NotifyEvent<HOMGameRMS>& RunStateClearedEvent();

// The game now follows another profile, or a profile's slot was emptied:
// progress read from the old one (the global hint's place) starts afresh.
num::NotifyEvent<HOMGameRMS>& ProfileSlotChangedEvent();

} // namespace hom
