#pragma once
// The backdrops drawn behind overlays and the factory that makes them by
// name. An overlay makes its backdrop from a text "name" or "name[params]"
// when it opens, starts it, ticks it, draws it before itself, tells it to
// fade out when it closes and deletes it once it reports itself done.
// Backdrops that have replaced the scene (a blur, a frozen screen, a full
// fade) answer that they no longer need it: the overlay then stops being
// see-through and the room beneath is not drawn.
#include <string>

#include "engine/math/vector.h"
#include "engine/num/named_set.h"

namespace hom {

class HOMOverlay;

class HOMShadowBase {
public:
    explicit HOMShadowBase(HOMOverlay* owner) : overlay(owner) {}
    virtual ~HOMShadowBase() = default;
    HOMShadowBase(const HOMShadowBase&) = delete;
    HOMShadowBase& operator=(const HOMShadowBase&) = delete;

    virtual void OnStart() {}
    // The base is done at once.
    virtual void FadeOut() { done = true; }
    virtual void Tick(float /*dt*/) {}
    virtual void Render(const math::Vec2& /*offset*/, float /*zoom*/) {}
    // Draws over the whole screen.
    virtual bool CoversScreen() const { return false; }
    // False once it stands in for the scene beneath.
    virtual bool NeedsSceneBelow() const { return true; }
    virtual bool RendersDuringAnimation() const { return false; }
    virtual bool IsFadedIn() const { return true; }
    virtual bool IsActive() const { return true; }

    HOMOverlay* overlay; // not owned
    std::string params;
    bool done = false;
};

class HOMShadowFactory {
public:
    using Creator = HOMShadowBase* (*)(HOMOverlay* overlay);
    struct ShadowData {
        Creator create;
        // Used first while render targets are disabled.
        Creator fallback;
    };

    // Built at first use with the built-in keys.
    static HOMShadowFactory& Get();
    // Null for an empty text or an unknown name; the product belongs to the
    // caller, who starts it.
    HOMShadowBase* Create(const std::string& text, HOMOverlay* overlay) const;
    // Adds a new key with at least one function; an existing key stays.
    void Register(const std::string& key, Creator create, Creator fallback);

private:
    HOMShadowFactory();
    num::NamedSet<ShadowData*> rows_{true, true, false};
};

} // namespace hom
