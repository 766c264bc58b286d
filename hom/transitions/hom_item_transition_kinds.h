#pragma once
// The item transition kinds the factory makes by key: found items that pop
// in place, fly to their entry in the hidden-object list, fall off the
// screen or fade out under an effect; picked-up items that fly into their
// inventory slot; a room item that walks to a layout waypoint. The game
// layer derives further kinds from these.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hom/transitions/hom_item_transition.h"

namespace gameflow {
class CutsceneVideo;
}
namespace part2d {
class Part2DSystem;
}

namespace hom {

class TransitionShatter;

// The position of the item's entry (by its name, else the record's, then
// by its first group name) in the list of the room's open hidden-object
// scene; false when none shows it.
bool FindListEntry(HOMRoom* room, HOMItem* item, const ItemInfo* record, math::Vec2& entry);

// "found_item": the image pops where the item was, and the item is gone.
class HOMItemTransitionFound : public HOMItemTransitionGenSprite {
public:
    using HOMItemTransitionGenSprite::HOMItemTransitionGenSprite;
    void OnStart() override;
    bool IsBlocking() override { return false; }
};

// "found_item_ui": pops, then flies to the item's entry in the list of the
// room's hidden-object scene; without an entry it pops in place.
class HOMItemTransitionFoundToUI : public HOMItemTransitionGenSprite {
public:
    using HOMItemTransitionGenSprite::HOMItemTransitionGenSprite;
    void OnStart() override;
    bool IsBlocking() override { return false; }
};

// "found_ui_shatter": as "found_item_ui", then the flown picture breaks
// apart on the list entry.
class HOMItemTransitionFoundUIShatter : public HOMItemTransitionFoundToUI {
public:
    using HOMItemTransitionFoundToUI::HOMItemTransitionFoundToUI;
    void OnComplete() override;
};

// "found_edgefx": the item's picture fades where it was while sparks run
// along its outline; sparks still alive at the end finish under the
// effect manager.
class HOMItemTransitionFoundEdgeFX : public HOMItemTransitionGenSprite {
public:
    using HOMItemTransitionGenSprite::HOMItemTransitionGenSprite;
    ~HOMItemTransitionFoundEdgeFX() override;

    void Tick(float dt) override;
    void Render(const math::Vec2& offset, float scale) override;
    void OnStart() override;
    void OnComplete() override;
    bool IsBlocking() override { return false; }
    float GetPopScale() override { return 0.0f; }
    // Opaque in flight; fading out while it pops.
    uint32_t GetColor() override;

    // --- Virtual operations added here, in slot order ---------------------
    // Where the picture flies and for how long; false: it stays.
    virtual bool GetUITarget(math::Vec2& /*target*/, float& /*flight*/) { return false; }
    // Sparks due for dt at random outline points.
    virtual void EmitEdgeParticles(float dt);
    virtual float GetPopTime() { return 0.9f; }

    // From the particle cache; null without one.
    part2d::Part2DSystem* system = nullptr;
    // Relative to the sprite's top-left corner.
    std::vector<math::Vec2> edgePoints;
};

// "found_ui_edgefx": as "found_edgefx", then the picture flies to the
// item's entry in the hidden-object list.
class HOMItemTransitionFoundEdgeFXUI : public HOMItemTransitionFoundEdgeFX {
public:
    using HOMItemTransitionFoundEdgeFX::HOMItemTransitionFoundEdgeFX;
    bool GetUITarget(math::Vec2& target, float& flight) override;
    virtual float GetFlightTime() { return 0.33f; }
};

// "found_shatter": the item's picture breaks into pieces that fly apart
// for a second.
class HOMItemTransitionFoundShatter : public HOMItemTransition {
public:
    HOMItemTransitionFoundShatter(HOMItem* item, HOMRoom* room);
    ~HOMItemTransitionFoundShatter() override;

    void Tick(float dt) override;
    void Render(const math::Vec2& offset, float scale) override;
    void OnStart() override;
    bool IsBlocking() override { return false; }

    ui::UISprite sprite;
    std::unique_ptr<TransitionShatter> shatter;
};

// "default", "go_inv", "go_inv2": the item joins the inventory as arriving,
// and its picture flies from the item (or the pointer) to its slot, where
// the unit is settled.
class HOMItemTransitionGoInv : public HOMItemTransitionGenSprite {
public:
    HOMItemTransitionGoInv(HOMItem* item, HOMRoom* room, bool runPickupAction);
    HOMItemTransitionGoInv(const ItemInfo* info, HOMRoom* room, bool runPickupAction);

    void OnStart() override;
    void OnComplete() override;
    bool IsBlocking() override { return blocksInput; }
    bool TargetsInventory() override { return true; }
    bool SizeToItem() override { return sizeToItem; }

    std::string deliveredName;
    bool blocksInput = false;
    bool sizeToItem = false;
    bool runPickupAction = true;

protected:
    // The image (params, else the icon), from the item or the pointer to
    // the slot or the bottom of the screen, and the pick-up action.
    void Launch(bool toSlot, const std::string& slotName);
    // Set once the inventory took the unit this flight settles.
    bool delivering = false;
};

// "go_inv_ho": an item collected inside a hidden-object scene shown in the
// inventory flies to its entry, which becomes the record's AddInventory
// item when it lands. Nothing is added.
class HOMItemTransitionGoInvHO : public HOMItemTransitionGoInv {
public:
    using HOMItemTransitionGoInv::HOMItemTransitionGoInv;
    void OnStart() override;
    void OnComplete() override;
};

// "found_drop", "found_drop_jump": the item's picture spins and falls off
// the bottom of the screen; with jump it first rises.
class HOMItemTransitionFoundDrop : public HOMItemTransition {
public:
    HOMItemTransitionFoundDrop(HOMItem* item, HOMRoom* room, bool jump);

    void Tick(float dt) override;
    void Render(const math::Vec2& offset, float scale) override;
    void OnStart() override;
    bool IsBlocking() override { return false; }

    ui::UISprite sprite;
    math::Vec2 position{0.0f, 0.0f};
    float angle = 0.0f;
    float spinSpeed = 180.0f;
    float verticalSpeed = 0.0f;
    float gravity = 1.0f;
    bool jump = false;
    // The draw size of the last render.
    math::Vec2 drawSize{0.0f, 0.0f};
};

// "found_effect": the effect named by the parameter text plays over the
// item while the item fades out.
class HOMItemTransitionFoundEffect : public HOMItemTransition {
public:
    using HOMItemTransition::HOMItemTransition;

    void OnStart() override;
    bool IsBlocking() override { return false; }
    // Fades the item out over the fade time.
    void HideItem() override;

    float fadeTime = 1.0f;
};

// "go_waypoint": the room item itself walks to the layout waypoint
// (`hom::WaypointInfo`) the caller hands over as the start call's target
// object, turning to the waypoint's rotation and stepping through the
// layers to the waypoint's layer on the way.
class HOMItemTransitionWaypoint : public HOMItemTransition {
public:
    HOMItemTransitionWaypoint(HOMItem* item, HOMRoom* room);

    void Tick(float dt) override;
    void OnStart() override;
    void OnComplete() override;

    int32_t startLayer = 0;
    int32_t targetLayer = 0;
    float startRotation = 0.0f;
    float targetRotation = 0.0f;
};

// "video": a short cutscene video plays once in place of the item, which
// the inventory receives when the video ends.
class HOMItemTransitionVideo : public HOMItemTransition {
public:
    using HOMItemTransition::HOMItemTransition;

    void Tick(float dt) override;
    void Render(const math::Vec2& offset, float scale) override;
    void OnStart() override;
    void OnComplete() override;

    // The cutscene cache's entry (not owned); null without one.
    gameflow::CutsceneVideo* video = nullptr;
    std::string deliveredName;
    // Played time: the video plays once even when the cache loops it.
    float elapsed = 0.0f;
};

} // namespace hom
