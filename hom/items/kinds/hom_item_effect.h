#pragma once
// An item that shows one effect of the effect table in a room, layered,
// ticked and drawn with the room's items: placed by a layout (kind
// "effect"), or spawned by the room over an item (a hint sparkle, a found
// item's flourish). A spawned effect may follow an item, keeping to its
// rectangle, and goes away when that item is pressed, dragged or combined:
// it fades out, or ends at once when the same click opens a minigame or a
// story. When its effect has finished, the item lets it go and is done.
// Main thread only.
#include <cstdint>
#include <string>

#include "hom/items/hom_item.h"

namespace hom {

class ItemEffect;

class HOMItemEffect : public HOMItemSourced {
public:
    // Called once when the effect has finished.
    using FinishedCallback = void (*)(HOMItemEffect* item, void* user);

    explicit HOMItemEffect(HOMRoom* room) : HOMItemSourced(room) {}
    ~HOMItemEffect() override;

    void Tick(float dt) override;
    void PreRender(const math::Vec2& offset, float scale) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool HitTest(const math::Vec2&) override { return false; }
    // Replaces the effect (the old one goes at once) by the one the text names.
    void SetImage(const std::string& effectName) override;
    std::string GetKindName() const override { return "effect"; }
    void* GetKindData() override { return effect; }
    bool CountsForRoomBounds() override { return false; }

    // Ends as when its effect runs out: the effect stops and goes, the
    // finish callback runs and the item is done and recorded. Nothing
    // without an effect.
    void FinishEffect();
    // Follows the item's rectangle from now on.
    void SetFollowedItem(HOMItem* item);
    // Listens (on) to the followed item being pressed, dragged or combined,
    // and to overlays shown; once, and only with a followed item and a room.
    void Subscribe(bool on);

    ItemEffect* effect = nullptr; // owned
    HOMItem* target = nullptr;
    HOMItem* followed = nullptr;
    bool followWhileHidden = false;
    // The room set it: the followed item is the target; its rectangle is copied every tick.
    bool track = false;
    bool subscribed = false;
    bool interrupted = false;
    FinishedCallback finished = nullptr;
    void* finishedUser = nullptr;

private:
    static void OnItemEvent(HOMItem* item, void* self, void* user);
    static void OnOverlayShown(int32_t* kind, void* self, void* user);
    void DeleteEffect();
    // Whether the followed item is still there to follow.
    bool KeepsFollowing();
};

} // namespace hom
