#pragma once
// A small flock in a room (kind "animsprite"): birds, fish or insects that
// wander between the waypoints of a layout, idle there, turn, bob, leave
// trails and may ripple the room's water (hom_animsprite_objects.h). All
// the settings come from "anim/<name>.lua", whose global table of that
// name holds the keys of AnimSpriteInfo; the name is the item's parameter,
// else its image, else its name. Members live in room coordinates; the item
// draws and hit-tests them in list order. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "hom/items/hom_item.h"

namespace luaplus {
class Value;
}

namespace hom {

class HOMAnimSpriteObj;
class HOMLayout;

struct AnimSpriteInfo {
    // "layouts/<Layout>.lua" holds the waypoints and volumes.
    std::string layout;
    // Suffixes of the image name: the picture while moving, resp. standing.
    std::string idlePostcat;
    std::string movePostcat;
    // "biped" (any case) makes skeletal members, anything else sprites.
    std::string type = "sprite";
    std::string behaviour;
    float moveSpeed = 5.0f;    // pixels a second
    float bobSpeed = 0.0f;     // degrees a second; 0 or less: no bobbing
    float bobAmplitude = 0.0f; // pixels
    float rotateSpeed = 360.0f;
    float idleTime = 1.0f;
    float trailTime = 0.0f;
    float trailDuration = 0.0f;
    float trailTransparency = 0.1f;
    int32_t trailCount = 0;
    int32_t objectCount = 0;
    bool isAdditive = false;
    bool reverseFlip = false;
    bool clickThru = false;
    bool canRotate = false;
    bool avoidVolumes = false;
    bool disturbWater = false;
    // Each member picks one.
    std::vector<std::string> images;
};

// The settings of an anim file's table; missing keys keep their defaults.
void ReadAnimSpriteInfo(const luaplus::Value& table, AnimSpriteInfo& out);

class HOMItemAnimSprite : public HOMItemSourced {
public:
    using HOMItemSourced::HOMItemSourced;
    ~HOMItemAnimSprite() override;

    // Reads "anim/<name>.lua" and spawns the members anew.
    void SetImage(const std::string& name) override;
    void Tick(float dt) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    void RenderDebugInfo(const math::Vec2& offset, float scale, bool detailed) override;
    bool HitTest(const math::Vec2& point) override;
    std::string GetKindName() const override { return "animsprite"; }
    void* GetKindData() override { return &objects; }
    bool CountsForRoomBounds() override { return false; }
    // Deletes the members and the layout.
    virtual void Clear();

    // A waypoint not too near the member (and, with AvoidVolumes, not
    // behind a volume), aligned for the member's size; its own position
    // when there is none.
    math::Vec2 PickRandomTarget(const HOMAnimSpriteObj* object) const;
    // Whether the segment crosses a volume's From-To segment.
    bool CrossesVolume(const math::Vec2& from, const math::Vec2& to) const;
    // The pointer in room coordinates.
    math::Vec2 PointerPosition() const;

    AnimSpriteInfo settings;
    HOMLayout* layout = nullptr; // owned
    std::vector<HOMAnimSpriteObj*> objects; // owned

private:
    // Members on distinct waypoints, at most one per waypoint.
    void SpawnObjects();
};

} // namespace hom
