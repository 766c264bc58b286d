#pragma once
// The one owner of the running effects: it makes them by name from the
// effect table through its factory of kinds, keeps them sorted by layer,
// ticks them and draws them in two passes (negative layers under the
// overlays' top, the others over everything), and keeps the particle
// systems of ended effects until their last particles have died. Effects
// added or removed while it ticks join or leave after the pass. Main
// thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/num/meta_factory.h"
#include "hom/effects/hom_effect.h"

namespace part2d {
class Part2DSystem;
}

namespace hom {

class HOMEffectManager {
public:
    using Factory = num::MetaFactory1<HOMEffect, const EffectInfo*>;

    // Orphan kinds: 0 and 1 tick with the lower step and draw before and
    // after the lower effects; 2 and 3 likewise with the upper ones.
    struct Orphan {
        part2d::Part2DSystem* system = nullptr;
        int32_t kind = 0;
        float lastStep = 0.0f;
        bool returnToCache = true;
        bool drawUnderPopup = true;
    };

    static HOMEffectManager& Get();
    HOMEffectManager(const HOMEffectManager&) = delete;
    HOMEffectManager& operator=(const HOMEffectManager&) = delete;
    ~HOMEffectManager();

    // "name" or "name[params]"; null for a name the table does not hold.
    HOMEffect* CreateByName(const std::string& spec, const math::Vec2& position, const math::Vec2& size, bool start,
                            int32_t layer, HOMItem* item, ui::UIWidget* widget);
    HOMEffect* CreateFromData(const EffectInfo* record, const math::Vec2& position, const math::Vec2& size,
                              const std::string& params, bool start, int32_t layer, HOMItem* item, bool ownsRecord);
    // Started and listed when the request says start; otherwise the caller
    // owns the effect.
    HOMEffect* Create(const EffectRequest& request);
    // Lists the effect (started when asked); its index, or -1 while the
    // manager ticks (it joins after the pass).
    int32_t Add(HOMEffect* effect, bool start);
    void Remove(HOMEffect* effect, bool destroy);
    void RemoveByName(const std::string& name);
    // Takes over a system whose effect has ended; one already held is
    // ignored.
    void AdoptParticles(part2d::Part2DSystem* system, int32_t kind, bool returnToCache, bool drawUnderPopup);
    void Tick(float dtBelow, float dtAbove);
    void RenderBelow(const math::Vec2& viewOffset, float viewScale);
    void RenderAbove(const math::Vec2& viewOffset, float viewScale);
    void Clear();

    bool IsListed(const HOMEffect* effect) const;
    const std::vector<HOMEffect*>& Effects() const { return effects_; }
    const std::vector<Orphan>& Orphans() const { return orphans_; }
    int32_t SplitIndex() const { return split_; }
    Factory& GetFactory() { return factory_; }
    // Whether a modal popup is visible; the game state sets it each frame.
    bool modalPopupVisible = false;

private:
    HOMEffectManager();
    void Sort();
    void RenderOrphans(int32_t kind, const math::Vec2& viewOffset, float viewScale);
    static void ReleaseSystem(const Orphan& orphan);

    Factory factory_;
    std::vector<HOMEffect*> effects_;
    std::vector<Orphan> orphans_;
    int32_t split_ = -1;
    bool ticking_ = false;
    // Changes asked for during a pass, applied after it.
    std::vector<HOMEffect*> joining_;
    std::vector<std::pair<HOMEffect*, bool>> leaving_;
};

// Registers the effect kinds with the factory.
void RegisterEffectKinds(HOMEffectManager::Factory& factory);

} // namespace hom
