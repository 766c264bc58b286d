#pragma once
// Effects of the effect table (infos/effects.lua): short-lived visuals put
// on the screen by data, a particle burst where an item was found, sparkles
// along an outline, a hint swirl, a growing and fading image, a shattering
// picture, a video or a line of text. An effect has a rectangle (top-left
// and size, screen fractions), a layer, a life and may follow an item, a
// widget or the pointer. The manager (hom_effect_manager.h) owns the ones
// it lists; the room's effect items own theirs. Main thread only.
#include <cstdint>
#include <string>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "hom/items/kinds/item_effect_links.h"

namespace ui {
class UIWidget;
}

namespace hom {

struct EffectInfo;

// What the creation operations hand to HOMEffectManager::Create.
struct EffectRequest {
    const EffectInfo* record = nullptr;
    HOMItem* item = nullptr;
    ui::UIWidget* widget = nullptr;
    std::string params;
    math::Vec2 position{0.0f, 0.0f};
    math::Vec2 size{0.0f, 0.0f};
    int32_t layer = -1;
    bool start = true;
    bool follow = false;
    bool followMouse = false;
    bool ownsRecord = false;
};

// The effect's followed item, follow flag and pointer flag are the
// ItemEffect fields followedItem, followItem and followCursor.
class HOMEffect : public ItemEffect {
public:
    explicit HOMEffect(const EffectInfo* record);
    ~HOMEffect() override;
    HOMEffect(const HOMEffect&) = delete;
    HOMEffect& operator=(const HOMEffect&) = delete;

    // --- Virtual operations, in slot order ------------------------------
    // The record's "OnActivate" sound event, and "ActiveLoop" with HasLoop.
    void Start() override;
    // The record's "OnDeactivate" sound event, once.
    void Stop() override;
    void Restart() override { life.Restart(); }
    void Expire() override { life.remaining = -1.0f; }
    void Finish() override { Expire(); }
    // True: Tick leaves the life alone and the kind ends itself.
    virtual bool IgnoresLifeTime() { return false; }
    virtual bool HasLoop() { return true; }
    // Follows its item, widget or the pointer; counts the life down unless
    // the kind ignores it, and stops once it has run out.
    void Tick(float dt) override;
    bool IsStopping() const override { return stopping; }

    // The record's duration, 0 when it has none.
    float RecordDuration() const;

    const EffectInfo* record = nullptr;
    ui::UIWidget* widget = nullptr;
    math::Counter life;
    math::Vec2 offset{0.0f, 0.0f};
    std::string params;
    bool ownsRecord = false;
    // Told to wind down (no more emission).
    bool stopping = false;

protected:
    // Ends the effect where it stands: finished, no more ticks.
    void Abandon() { finished = true; }

private:
    bool stopSounded_ = false;
};

} // namespace hom
