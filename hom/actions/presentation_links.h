#pragma once
// What action scripts and sequences ask of the room presentation, which is
// built after them: whether the cutscene bars are in use and whether an
// overlay is opening, closing or busy (a script's wait holds meanwhile),
// and the overlay manager's notices of overlays opened and closed (a
// sequence step waits for the dialog, story and video overlays it opened).
// Until the presentation installs its side no bars or overlays exist: the
// queries answer no and no notice is sent.
#include <cstdint>

#include "engine/num/notify_event.h"
#include "engine/ui/service_slot.h"

namespace hom {

class PresentationLinks : public ui::ServiceSlot<PresentationLinks> {
public:
    virtual ~PresentationLinks() = default;

    virtual bool CutsceneBarsInUse() { return false; }
    virtual bool OverlaysAnimating() { return false; }
};

// An overlay, told apart by its address, and its type.
struct OverlayNotice {
    static constexpr int32_t kDialog = 2;
    static constexpr int32_t kStory = 3;
    static constexpr int32_t kVideo = 6;

    const void* overlay = nullptr;
    int32_t type = 0;
};

// The overlay manager sends each overlay it adds and each it removes.
struct OverlayNotices {
    static OverlayNotices& Get()
    {
        static OverlayNotices notices;
        return notices;
    }

    num::NotifyEvent<OverlayNotice> added;
    num::NotifyEvent<OverlayNotice> removed;
};

} // namespace hom
