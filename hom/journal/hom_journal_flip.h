#pragma once
// The page turns of the journal's story tab: each kind plays the engine's
// page-turn effect in one style between two captures of the journal panel.
// Kinds are made by style key through the flip factory ("default" and
// "book" turn the page, "swipe" slides it the other way, "sweep" and "fade"
// as named).
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/num/meta_factory.h"

namespace ui {
class UIWidget;
}
namespace vfx {
class VFXBook;
}

namespace hom {

class HOMJournalTabUI;

class HOMJournalPageFlip {
public:
    explicit HOMJournalPageFlip(HOMJournalTabUI* owner) : owner(owner) {}
    virtual ~HOMJournalPageFlip() = default;
    HOMJournalPageFlip(const HOMJournalPageFlip&) = delete;
    HOMJournalPageFlip& operator=(const HOMJournalPageFlip&) = delete;

    virtual void Init() = 0;
    virtual void Update(float dt) = 0;
    virtual void Render(const math::Vec2& pos, float alpha) = 0;
    // The panel as the page that comes first (front) or after it (back);
    // false without an effect or a panel.
    virtual bool CaptureFront(ui::UIWidget* panel, const std::string& areaName) = 0;
    virtual bool CaptureBack(ui::UIWidget* panel, const std::string& areaName) = 0;
    // False without an effect.
    virtual bool Start(bool forward, float seconds) = 0;
    virtual bool IsFlipping() = 0;
    // The running turn hurries to its end.
    virtual void Finish() {}
    virtual void SetRect(const math::Vec2& pos, const math::Vec2& extent)
    {
        position = pos;
        size = extent;
    }

    HOMJournalTabUI* GetOwner() const { return owner; }
    const math::Vec2& GetPosition() const { return position; }
    const math::Vec2& GetSize() const { return size; }

protected:
    HOMJournalTabUI* owner;
    math::Vec2 position{0.0f, 0.0f};
    math::Vec2 size{0.0f, 0.0f};
};

// The page-turn effect in its default style; the other kinds change only
// the effect's style and the direction they hand it.
class HOMJournalBookFlip : public HOMJournalPageFlip {
public:
    using HOMJournalPageFlip::HOMJournalPageFlip;
    ~HOMJournalBookFlip() override;

    void Init() override;
    void Update(float dt) override;
    // Without texture filtering, which is put back afterwards.
    void Render(const math::Vec2& pos, float alpha) override;
    bool CaptureFront(ui::UIWidget* panel, const std::string& areaName) override;
    bool CaptureBack(ui::UIWidget* panel, const std::string& areaName) override;
    bool Start(bool forward, float seconds) override;
    bool IsFlipping() override;
    void Finish() override;
    void SetRect(const math::Vec2& pos, const math::Vec2& extent) override;

    vfx::VFXBook* GetEffect() const { return effect.get(); }

protected:
    // The effect's style; empty for its default.
    virtual std::string GetEffectStyle() const { return ""; }
    virtual bool InvertsDirection() const { return false; }

    std::unique_ptr<vfx::VFXBook> effect;
};

class HOMJournalBookSwipe : public HOMJournalBookFlip {
public:
    using HOMJournalBookFlip::HOMJournalBookFlip;

protected:
    std::string GetEffectStyle() const override { return "natural_swipe"; }
    bool InvertsDirection() const override { return true; }
};

class HOMJournalBookSweep : public HOMJournalBookFlip {
public:
    using HOMJournalBookFlip::HOMJournalBookFlip;

protected:
    std::string GetEffectStyle() const override { return "sweep"; }
};

class HOMJournalBookFade : public HOMJournalBookFlip {
public:
    using HOMJournalBookFlip::HOMJournalBookFlip;

protected:
    std::string GetEffectStyle() const override { return "fade"; }
};

using JournalPageFlipFactory = num::MetaFactory1<HOMJournalPageFlip, HOMJournalTabUI*>;

// The flip kinds by style key, the five keys registered at the first call.
JournalPageFlipFactory& GetJournalPageFlipFactory();

} // namespace hom
