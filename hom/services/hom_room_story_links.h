#pragma once
// The fade-to-story room effect's story link as the program answers it: a
// story overlay for the room, set up with the scene and the action list to
// run after it. Installed with the policy object's data stage.
#include "hom/room_fx/hom_room_fade_to_story.h"

namespace hom {

class HOMRoomStoryLinks : public RoomStoryLinks {
public:
    static HOMRoomStoryLinks& Get();

    HOMOverlay* MakeStoryOverlay(HOMRoom* room, const std::string& scene, const std::string& action) override;
};

} // namespace hom
