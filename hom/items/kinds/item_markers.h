#pragma once
// Marker items: placed in a room layout only to configure other items or
// the room, they apply themselves once every item of the layout exists and
// then leave play. They draw nothing, are never hit and are never saved:
// the axis (a pivot for its targets), the hit position (hit points of its
// target), the hotspot mask (a mask hotspot for its target), the waypoint
// layer (a layer override of the room's waypoint sets) and the frame marker
// (names the room frame).
#include <string>

#include "hom/items/hom_item.h"

namespace hom {

// What every marker answers.
class HOMItemMarker : public HOMItem {
public:
    using HOMItem::HOMItem;

    // Not recorded and not restored.
    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    // Applies the marker until it is killed.
    void Tick(float dt) override;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
    bool HitTest(const math::Vec2&) override { return false; }
    void SetImage(const std::string&) override {}
    bool CountsForRoomBounds() override { return false; }
    bool UsesRectHitTest() override { return false; }
    bool IsMarker() override { return true; }
    bool IsLayoutMarker() override { return true; }

protected:
    // The parameter, else the image, else the name.
    std::string FirstNonEmpty() const;
    // The room's item of that name, logged at level 0 when missing.
    HOMItem* FindTarget(const std::string& targetName, const char* what) const;
};

class HOMItemAxis : public HOMItemMarker {
public:
    using HOMItemMarker::HOMItemMarker;
    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    void OnRoomReady() override;
    std::string GetKindName() const override { return "axis"; }

    // Item names joined by "+".
    std::string targets;
};

class HOMItemHitPos : public HOMItemMarker {
public:
    HOMItemHitPos(HOMRoom* room, bool areaMode) : HOMItemMarker(room), areaMode(areaMode) {}
    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    void OnRoomReady() override;
    std::string GetKindName() const override { return "hitpos"; }

    std::string target;
    // Samples the marker's area instead of adding its corner.
    bool areaMode;
};

class HOMItemHotspotMask : public HOMItemMarker {
public:
    using HOMItemMarker::HOMItemMarker;
    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    void OnRoomReady() override;
    std::string GetKindName() const override { return "hotspot"; }

    std::string sprite;
    std::string target;
};

class HOMItemWaypointLayer : public HOMItemMarker {
public:
    using HOMItemMarker::HOMItemMarker;
    // Sets the override and leaves play at once, without the item's own
    // initialisation.
    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    void Tick(float dt) override { HOMItem::Tick(dt); }
    std::string GetKindName() const override { return "waypointlayer"; }
};

// Names the room frame through its parameter; the room looks for it by
// its kind name.
class HOMRoomFrameMarker : public HOMItemMarker {
public:
    using HOMItemMarker::HOMItemMarker;
    // A plain item's initialisation: taking a second frame marker out of
    // play is recorded.
    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override
    {
        HOMItem::Init(name, image, x, y, w, h, layer, param);
    }
    // Once the room is not busy: a room without a frame gets the one the
    // marker's image names.
    void Tick(float dt) override;
    std::string GetKindName() const override { return "framemarker"; }

    // Set once the marker has been applied (by its tick or by the frame).
    bool done = false;
};

} // namespace hom
