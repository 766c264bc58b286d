#pragma once
// Hit shapes that replace an item's rectangle test: a circle sized from the
// item, the opaque pixels of a mask picture, or the whole item area of the
// room. Made by a small factory from a spec name[param]; the item owns its
// hotspot. Main thread only.
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/num/named_set.h"

namespace ui {
class UISprite;
}

namespace hom {

class HOMItem;

class HOMHotspot {
public:
    explicit HOMHotspot(HOMItem* owner) : item(owner) {}
    virtual ~HOMHotspot() = default;
    HOMHotspot(const HOMHotspot&) = delete;
    HOMHotspot& operator=(const HOMHotspot&) = delete;

    // True when the hotspot is usable.
    virtual bool Setup(const std::string& param) = 0;
    // The point in room space; tolerance is the record's ClickTolerance.
    virtual bool HitTest(const math::Vec2& point, float tolerance) = 0;
    virtual void OnImageChanged(const std::string&) {}
    virtual bool IsEnabled() const { return true; }

    HOMItem* item;
    // The view of the owner's last Render.
    math::Vec2 offset{0.0f, 0.0f};
    float scale = 1.0f;
};

class HOMHotspotCircle : public HOMHotspot {
public:
    // The diameter: the diagonal, the larger side, the smaller side, the
    // width or the height.
    enum Mode { kDiagonal = 0, kLarger, kSmaller, kWidth, kHeight };

    HOMHotspotCircle(HOMItem* owner, int mode) : HOMHotspot(owner), mode(mode) {}
    bool Setup(const std::string&) override { return true; }
    bool HitTest(const math::Vec2& point, float tolerance) override;

    int mode;
};

class HOMHotspotMask : public HOMHotspot {
public:
    HOMHotspotMask(HOMItem* owner, bool scaleWithItem);
    ~HOMHotspotMask() override;
    bool Setup(const std::string& param) override;
    bool HitTest(const math::Vec2& point, float tolerance) override;
    bool IsEnabled() const override;

    std::unique_ptr<ui::UISprite> mask;
    // Stretched over the item, else centred on it at its own size.
    bool scaleWithItem;
};

class HOMHotspotRoom : public HOMHotspot {
public:
    using HOMHotspot::HOMHotspot;
    bool Setup(const std::string&) override { return true; }
    bool HitTest(const math::Vec2& point, float tolerance) override;
};

class HOMHotspotFactory {
public:
    using Creator = HOMHotspot* (*)(HOMItem* owner);
    struct HotspotInfo {
        Creator create;
    };

    static HOMHotspotFactory& Get();

    // Null for an empty spec, no item, an unknown name or a failed Setup.
    HOMHotspot* CreateHotspot(const std::string& spec, HOMItem* owner) const;

private:
    HOMHotspotFactory();

    num::NamedSet<HotspotInfo*> kinds_{true, true, false};
};

} // namespace hom
