/*
 * Connects the effect manager to the items and item transitions through two small static adapters.
 * One creates effects by name and passes on news of opened overlays, the other builds a shatter
 * effect for a transition's image. InstallEffects registers both and subscribes to the popup
 * manager; RemoveEffects undoes this and then empties the effect manager.
 */
#include "hom/services/hom_effect_services.h"

#include <memory>

#include "hom/effects/hom_effect_manager.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/tables/presentation/presentation_data.h"
#include "hom/transitions/item_transition_links.h"

namespace hom {

namespace {

constexpr float kShatterSeconds = 1.0f;
constexpr int32_t kShatterLayer = 1;

class ManagerEffectLinks : public ItemEffectLinks {
public:
    ItemEffect* CreateEffect(const std::string& spec, const math::Vec2& position, const math::Vec2& size,
                             int32_t layer, HOMItem* item) override
    {
        return HOMEffectManager::Get().CreateByName(spec, position, size, false, layer, item, nullptr);
    }

    num::NotifyEvent<int32_t>* OverlayShownEvent() override { return &shown; }

    // The stack's news of an overlay opened, as its kind.
    static void OnOpened(HOMOverlay* overlay, void* self, void*)
    {
        // A missing overlay is reported as kind 0. Listeners get the address of this local, so it
        // is valid only during Notify and must be copied to be kept.
        int32_t kind = overlay ? overlay->type : 0;
        static_cast<ManagerEffectLinks*>(self)->shown.Notify(&kind);
    }

    num::NotifyEvent<int32_t> shown;
};

class ManagerTransitionEffects : public TransitionEffects {
public:
    void ShatterImage(const std::string& image, const math::Vec2& topLeft, const math::Vec2& size) override
    {
        // The record is built in code, so this effect needs no table entry; release() then gives
        // up its ownership to the manager call. An image named "vase" is passed on as
        // image['vase'].
        auto record = std::make_unique<EffectInfo>();
        record->Name = "shatter";
        record->Type = "shatter";
        record->Duration = kShatterSeconds;
        HOMEffectManager::Get().CreateFromData(record.release(), topLeft, size, "image['" + image + "']", true,
                                               kShatterLayer, nullptr, true);
    }
};

ManagerEffectLinks& Links()
{
    static ManagerEffectLinks links;
    return links;
}

} // namespace

void InstallEffects()
{
    static ManagerTransitionEffects transitions;
    ItemEffectLinks::Install(&Links());
    TransitionEffects::Install(&transitions);
    // The first argument comes back as self in OnOpened, which casts it to ManagerEffectLinks, so
    // it must be exactly that type. Unsubscribe names the same object.
    HOMPopupManager::Get().OverlayOpened.Subscribe(&Links(), &ManagerEffectLinks::OnOpened, nullptr);
}

void RemoveEffects()
{
    HOMPopupManager::Get().OverlayOpened.Unsubscribe(&Links());
    ItemEffectLinks::Install(nullptr);
    TransitionEffects::Install(nullptr);
    HOMEffectManager::Get().Clear();
}

} // namespace hom
