#pragma once
// Watching eyes in a room (kind "eyes"): the eyes effect set up from one
// record of the eyes table, named by the item's parameter, else its image,
// else its name. The eyes follow the item, glide their pupils where their
// behaviour tells them, and are hit on their eye pictures (or anywhere on
// the item when it has a hotspot).
//
// The same source brings the behaviours for eyes inside a minigame: the
// base attaches to the minigame that starts in the eyes' own room and lets
// go when it stops; "minigame_items" looks at a random clickable item of
// that minigame, or at the pointer. Main thread only.
#include <cstdint>
#include <string>

#include "engine/num/notify_event.h"
#include "engine/vfx/eye_behavior.h"
#include "engine/vfx/eyes.h"
#include "hom/items/hom_item.h"

namespace hom {

struct EyesFXInfo;
class HOMMinigameBase;

class HOMItemEyes : public HOMItemSourced {
public:
    using HOMItemSourced::HOMItemSourced;

    void Tick(float dt) override;
    void PreRender(const math::Vec2& offset, float scale) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool HitTest(const math::Vec2& point) override;
    // Sets the eyes up from the record of the name; a name the table does
    // not know is reported and leaves the eyes as they were.
    void SetImage(const std::string& name) override;
    std::string GetKindName() const override { return "eyes"; }
    void* GetKindData() override { return &eyes; }
    bool CountsForRoomBounds() override { return false; }
    bool UsesRectHitTest() override { return false; }

    vfx::VFXEyes eyes;
    const EyesFXInfo* record = nullptr;
};

// A behaviour bound to the minigame that starts in the room of its eyes'
// item; not registered itself: kinds derive from it.
class HOMEyeBehaviorMinigameBase : public vfx::VFXEyeBehavior {
public:
    HOMEyeBehaviorMinigameBase();
    ~HOMEyeBehaviorMinigameBase() override;

    // Null detaches.
    virtual void SetMinigame(HOMMinigameBase* minigame) { this->minigame = minigame; }

    HOMMinigameBase* minigame = nullptr; // not owned

private:
    static void OnStarted(HOMMinigameBase* started, void* self, void* user);
    static void OnStopped(HOMMinigameBase* stopped, void* self, void* user);

    // The channels subscribed to, left again on destruction.
    num::NotifyEvent<HOMMinigameBase>* started_ = nullptr;
    num::NotifyEvent<HOMMinigameBase>* stopped_ = nullptr;
};

// "minigame_items[rate[seconds]]": every rate seconds (2 by default) the
// eyes look at one of the minigame's visible clickable items or at the
// pointer, each with the same chance, even while still turning.
class HOMEyeBehaviorMinigameItems : public HOMEyeBehaviorMinigameBase {
public:
    HOMEyeBehaviorMinigameItems();

    void SetEyes(vfx::VFXEyes* eyes) override;
    void Update(float dt) override;
};

// Registers "minigame_items" with the eye behaviour factory; the policy
// object does once its data is loaded.
void RegisterEyeBehaviours();

} // namespace hom
