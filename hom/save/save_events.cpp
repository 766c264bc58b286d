/*
 * Each accessor builds its event on the first call and returns that same object from then on, so
 * senders and subscribers always meet.
 */
#include "hom/save/save_events.h"

namespace hom {

num::NotifyEvent<std::string>& KeywordChangedEvent()
{
    static auto* event = new num::NotifyEvent<std::string>;
    return *event;
}

num::NotifyEvent<HOMGameRMS>& RunStateClearedEvent()
{
    static auto* event = new num::NotifyEvent<HOMGameRMS>;
    return *event;
}

num::NotifyEvent<HOMGameRMS>& ProfileSlotChangedEvent()
{
    static auto* event = new num::NotifyEvent<HOMGameRMS>;
    return *event;
}

} // namespace hom
