/*
 * Turns repeated show and hide calls into single Add and Remove calls on the bars links, with
 * shown_ recording what was last sent. A resume of another room goes through the same Show, so it
 * gives the place up just once.
 */
#include "hom/items/video/video_bars_request.h"

#include "hom/items/hom_item.h"
#include "hom/items/video/video_bars_links.h"
#include "hom/rooms/hom_room_cache.h"

namespace hom {

// The item is the subscriber, so it is heard in the order items are.
VideoBarsRequest::VideoBarsRequest(HOMItem& item) : item_(item)
{
    HOMRoomCache::Get().Event(HOMRoomCache::kResumed).Subscribe(&item_, &OnRoomResumed, this);
}

VideoBarsRequest::~VideoBarsRequest() { HOMRoomCache::Get().Event(HOMRoomCache::kResumed).Unsubscribe(&item_); }

void VideoBarsRequest::OnRoomResumed(HOMRoom* resumed, void*, void* self)
{
    auto* request = static_cast<VideoBarsRequest*>(self);
    if (resumed != request->item_.room)
        request->Show(false);
}

void VideoBarsRequest::Show(bool on, const NonInteractiveScenesInfo* scene)
{
    // A different scene passed while the item is already shown is ignored too.
    if (on == shown_)
        return;
    shown_ = on;
    if (on)
        VideoBarsLinks::Current().Add(&item_, scene);
    else
        VideoBarsLinks::Current().Remove(&item_);
}

} // namespace hom
