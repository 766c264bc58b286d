/*
 * Splits a highlight spec into key and parameter, has the creator registered under that key make
 * the object, with "default" as the fallback, and initialises it.
 */
#include "hom/items/glow/hom_item_glow.h"

#include "hom/items/glow/hom_item_glow_kinds.h"
#include "hom/items/hom_item_spec.h"

namespace hom {

HOMItemGlowFactory::HOMItemGlowFactory() { RegisterGlowKinds(*this); }

HOMItemGlowFactory& HOMItemGlowFactory::Get()
{
    static HOMItemGlowFactory factory;
    return factory;
}

HOMItemGlow* HOMItemGlowFactory::Create(const std::string& spec, HOMItem* item) const
{
    std::string key, parameter;
    SplitBracketed(spec, key, parameter);
    HOMItemGlow* glow = key.empty() ? nullptr : kinds_.Create(key, item);
    if (glow) {
        glow->key = key;
        glow->parameter = parameter;
    } else {
        glow = kinds_.Create("default", item);
        if (!glow)
            return nullptr;
        glow->key = "default";
    }
    // Init may read parameter, so it runs last; the fallback's parameter stays empty, which gives
    // the default glow strength 1.
    glow->Init();
    return glow;
}

} // namespace hom
