#pragma once
// The highlight object of a room item: how the item looks while the
// pointer is over it, while something forces it to glow and while it is
// selected. The item drives it through ItemHighlight (turned on and off by
// its glow wish, ticked while on, asked in its render pass whether to draw
// the body and the highlight pass itself and for a tint and blend); the
// kinds are made by key from the highlight factory. Main thread only.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/num/meta_factory.h"
#include "hom/items/hom_item_links.h"

namespace hom {

class HOMItem;

class HOMItemGlow : public ItemHighlight {
public:
    explicit HOMItemGlow(HOMItem* owner) : item(owner) {}

    // Called once by the factory after the key and parameter are set.
    virtual void Init() {}
    std::string GetName() const override { return key; }
    void TurnOn() override { on = true; }
    void TurnOff() override { on = false; }
    void TurnOffNow() override { on = false; }
    bool IsOn() const override { return on; }
    bool IsFading() const override { return false; }
    void Tick(float) override {}
    // Packed ARGB; not asked by the items.
    virtual uint32_t GetAltColour() const { return 0xFFFFFFFFu; }
    // The offset by which the object draws the item shifted, when it does.
    virtual bool GetLiftOffset(math::Vec2&) const { return false; }

    HOMItem* item;
    std::string key;
    std::string parameter;
    bool on = false;
};

// Makes highlight objects from specs of the form key[parameter]. An
// unknown key, or a kind that makes nothing, gives the "default" object
// without the parameter, so every spec answers a working object.
class HOMItemGlowFactory {
public:
    using Creator = HOMItemGlow* (*)(HOMItem*);

    static HOMItemGlowFactory& Get();

    HOMItemGlow* Create(const std::string& spec, HOMItem* item) const;
    // The first registration of a key wins.
    void Register(const std::string& key, Creator create) { kinds_.Register(key, create); }

private:
    HOMItemGlowFactory();

    num::MetaFactory1<HOMItemGlow, HOMItem*> kinds_;
};

} // namespace hom
