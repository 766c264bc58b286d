#pragma once
// What the letterbox bars use of a video item's player: the flags that let
// a scene the player watches be skipped. The video items answer them.
#include "engine/ui/service_slot.h"

namespace hom {

class HOMItem;

// The two flags of a video item's player that the bars use: whether its
// video may be skipped (from its record's CanSkip), and the request that it
// run to its end, which the video carries out on its next update and
// clears when it reaches its end.
struct VideoSkipFlags {
    bool canSkip = true;
    bool skipRequested = false;
};

// The player of a live video item, answered by the video items; until they
// are installed no item has one.
class CutsceneBarVideos : public ui::ServiceSlot<CutsceneBarVideos> {
public:
    virtual ~CutsceneBarVideos() = default;
    virtual VideoSkipFlags* Player(HOMItem* /*videoItem*/) { return nullptr; }
};

} // namespace hom
