/*
 * Builds a story overlay and returns it set up but not pushed; no pointer is kept here, so the
 * caller takes it over.
 */
#include "hom/services/hom_room_story_links.h"

#include "hom/stories/hom_story_overlay.h"

namespace hom {

HOMRoomStoryLinks& HOMRoomStoryLinks::Get()
{
    static HOMRoomStoryLinks links;
    return links;
}

HOMOverlay* HOMRoomStoryLinks::MakeStoryOverlay(HOMRoom* room, const std::string& scene, const std::string& action)
{
    auto* overlay = new HOMStoryOverlay(room);
    overlay->Setup(scene, action, "");
    return overlay;
}

} // namespace hom
