#pragma once
// What items ask of the room presentation, built later: the effects of the
// effect table (particles, sprites, texts, videos ...), of which an effect
// item shows one and an item state one while its item is dragged, and the
// overlay manager's news of an overlay shown. The presentation installs
// its side; until then no effect is made (the items go on without one) and
// no overlay is heard of.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/num/notify_event.h"
#include "engine/ui/service_slot.h"

namespace hom {

class HOMItem;

class ItemEffect {
public:
    virtual ~ItemEffect() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Restart() = 0;
    // Ends by itself: finished at a later tick (particles fade out first).
    virtual void Expire() = 0;
    virtual void Finish() = 0;
    virtual void Tick(float dt) = 0;
    virtual void Render(const math::Vec2& viewOffset, float viewScale) = 0;
    // Told to stop, not finished yet.
    virtual bool IsStopping() const { return false; }

    std::string name;
    math::Vec2 position{0.0f, 0.0f};
    math::Vec2 size{0.0f, 0.0f};
    int32_t layer = 0;
    // While followItem is set the effect moves with the item.
    HOMItem* followedItem = nullptr;
    bool followItem = false;
    bool followCursor = false;
    bool finished = false;
    // The effect row's duration; 0 or less is unlimited.
    float duration = 0.0f;
};

class ItemEffectLinks : public ui::ServiceSlot<ItemEffectLinks> {
public:
    // Overlay kinds.
    static constexpr int32_t kMinigameOverlay = 1;
    static constexpr int32_t kStoryOverlay = 3;

    virtual ~ItemEffectLinks() = default;
    // The effect of a spec name[params] at the position with the size (a
    // zero size: the effect's own), drawn at the layer, for the item; null
    // for a name the effect table does not know. The caller owns it.
    virtual ItemEffect* CreateEffect(const std::string& /*spec*/, const math::Vec2& /*position*/,
                                     const math::Vec2& /*size*/, int32_t /*layer*/, HOMItem* /*item*/)
    {
        return nullptr;
    }
    // Fired with the overlay's kind when the overlay manager shows one; null
    // without an overlay manager.
    virtual num::NotifyEvent<int32_t>* OverlayShownEvent() { return nullptr; }
};

} // namespace hom
