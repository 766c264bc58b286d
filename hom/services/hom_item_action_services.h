#pragma once
// The item action kinds' services as far as the room layout and the biped
// items answer them: whether the room has a layout, its waypoints by tag or
// UID and by type, the end of a biped item's or a video item's animation,
// the playing of a video item's new video once, the objects inside a video
// item's video, and the scroll items' layers. Character players and the
// glint keep the base answers until their subsystems exist. The policy
// object installs one when its data is loaded. The video answers live in
// video_action_services.cpp.
#include "hom/actions/kinds/item_action_links.h"

namespace hom {

class HOMItemActionServices : public ItemActionServices {
public:
    static HOMItemActionServices& Get();

    // The policy object's sparkle switch, and the room's glint over the item.
    bool GlintEnabled() override;
    void StartGlint(HOMRoom* room, HOMItem* item) override;
    // The room's effect items bound to the item, or showing the effect, fade out.
    void StopItemEffect(HOMRoom* room, const std::string& effect, HOMItem* item) override;

    bool HasLayout(HOMRoom* room) override;
    bool FindWaypoint(HOMRoom* room, const std::string& text, ActionWaypoint& out) override;
    void GetWaypoints(HOMRoom* room, int32_t type, std::vector<ActionWaypoint>& out) override;
    // Biped items with a player and video items with a video: one listener
    // each, finished at the end of the animation playing.
    bool WatchAnimationEnd(HOMItem* item, HOMAction* listener) override;
    void UnwatchAnimationEnd(HOMItem* item, HOMAction* listener) override;
    float PlayVideoOnce(HOMItem* item) override;
    VideoObject SampleVideoObject(HOMItem* video, const std::string& object, VideoObjectSample& out) override;
    // 0 starts, 1 ends (with its end actions), 2 rewinds a scroll item's layer.
    bool ControlScroll(HOMItem* item, int32_t mode) override;

private:
    static bool WatchVideoEnd(HOMItem* item, HOMAction* listener);
    static void UnwatchVideoEnd(HOMItem* item, HOMAction* listener);
};

} // namespace hom
