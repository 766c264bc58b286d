#pragma once
// Item transitions: the short animations that carry an item out of the
// scene when it is found or picked up (it pops and flies to its list entry
// or inventory slot, falls off the screen, fades out). The base holds the
// item or item record, the room, the parameter text of the key and one
// timer; the sprite-flying base pops an image where the item was and flies
// it to a target. The manager (hom_item_transition_manager.h) owns and
// ticks them; the factory (hom_transition_factory.h) makes them by key.
// Main thread only.
#include <cstdint>
#include <string>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/effects/item_picture.h"

namespace hom {

class HOMItem;
class HOMRoom;
struct ItemInfo;

class HOMItemTransition {
public:
    using DoneCallback = void (*)(HOMItemTransition* transition, void* user);

    HOMItemTransition(HOMItem* item, HOMRoom* room);
    HOMItemTransition(const ItemInfo* info, HOMRoom* room);
    HOMItemTransition(const HOMItemTransition&) = delete;
    HOMItemTransition& operator=(const HOMItemTransition&) = delete;

    // --- Virtual operations, in slot order ---------------------------------
    virtual ~HOMItemTransition() = default;
    // Counts the timer down; once it has run out: OnComplete, the done
    // callback, done.
    virtual void Tick(float dt);
    // Finishes at once, with the done callback.
    virtual void Skip();
    virtual void Render(const math::Vec2& /*offset*/, float /*scale*/) {}
    // Called once by the manager right after creation.
    virtual void OnStart() {}
    virtual void OnComplete() {}
    virtual bool IsBlocking() { return true; }
    virtual bool TargetsInventory() { return false; }
    virtual std::string GetSpriteName() { return std::string(); }
    // A visible item is hidden at once and saved so.
    virtual void HideItem();

    // The transition's record, else its item's.
    const ItemInfo* GetRecord() const;
    // Runs the completion: OnComplete, the done callback, done.
    void Finish();

    HOMItem* item = nullptr;
    HOMRoom* room = nullptr;
    const ItemInfo* info = nullptr;
    std::string params;
    math::Vec2 start{0.0f, 0.0f};
    math::Vec2 target{0.0f, 0.0f};
    bool paused = false;
    bool done = false;
    bool runsUnderPopups = false;
    math::Counter timer;
    // Not owned: what the caller passed at start.
    void* targetObject = nullptr;
    // Units added to the inventory.
    int32_t count = 1;
    DoneCallback onDone = nullptr;
    void* onDoneData = nullptr;
};

// An image that pops where the item was (the delay phase), then flies to
// the target (the flight phase, on the base timer).
class HOMItemTransitionGenSprite : public HOMItemTransition {
public:
    HOMItemTransitionGenSprite(HOMItem* item, HOMRoom* room);
    HOMItemTransitionGenSprite(const ItemInfo* info, HOMRoom* room);

    void Tick(float dt) override;
    void Render(const math::Vec2& offset, float scale) override;
    // Adds the record's inventory item as arriving when AddsToInventory.
    void OnStart() override;
    // Settles what OnStart added.
    void OnComplete() override;
    std::string GetSpriteName() override { return sprite.name; }

    // --- Virtual operations added here, in slot order --------------------------
    // The image to fly; isIcon tells a sprite-set name from an image file.
    virtual std::string GetIconName(bool* isIcon);
    virtual void UpdateTargetFromInventory(float dt);
    virtual float GetPopScale() { return 0.6f; }
    virtual float GetSizeScale() { return 1.0f; }
    virtual uint32_t GetColor() { return 0xFFFFFFFFu; }
    virtual float GetArcHeight() { return 0.0f; }
    virtual int32_t GetSpinCount() { return 0; }
    // The image came from an image file, not a sprite-set frame.
    virtual bool SizeToItem();
    virtual bool KeepOnScreen() { return true; }
    virtual bool AddsToInventory() { return false; }
    virtual int32_t GetInventoryCount() { return 1; }
    virtual bool UsesRoomView() { return true; }
    virtual void OnDelayEnd() {}

    // Times of 0 or less leave their phase out. A missing image is logged;
    // the timers still run.
    void Setup(const std::string& image, const math::Vec2& from, const math::Vec2& to, float delay, float flight);
    // The flight has begun: there is no pop phase, or it has run out.
    bool InFlight() const;

    ui::UISprite sprite;
    math::Counter delayTimer;
    std::string inventoryName;
    float layerScale = 1.0f;
    bool hasDelay = true;
    bool hasFlight = false;
    bool followSlot = false;
};

// The item's centre, or the pointer without an item.
math::Vec2 ItemCentreOrPointer(const HOMItem* item);
// The inventory item a record goes into the bar as: its AddInventory item
// when it names one, else itself.
std::string DeliveredName(const ItemInfo& record);
// Plays the record's "OnInventory" sound event, settles one arriving unit
// and tells the room the item reached the inventory.
void DeliverToInventory(HOMRoom* room, const std::string& name);

} // namespace hom
