#pragma once
// The widget kind "coverflow": a horizontal strip of cover images, one of
// them in front, drawn through a scrolling image strip. The touch scroll
// it derives from selects the front cover: dragging across the widget
// turns the strip (one step between covers per cover), and a click on a
// side cover brings that cover to the front.
//
// Drawn through the image strip, which builds on the interface, it lives
// here; the program installs its creator in the interface's factory
// (vfx_widget_kinds.h).
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/lists/ui_touch_scroll.h"
#include "engine/vfx/widgets/vfx_scroll_data.h"

namespace ui {

class UICoverflow : public UITouchScroll {
public:
    static constexpr int32_t kKind = 25;

    // Code callbacks with the cover's index.
    struct CoverCallback {
        void (*function)(void* data, int32_t index) = nullptr;
        void* data = nullptr;
    };

    explicit UICoverflow(UIWidget* parent = nullptr, const std::string& name = "");

    // The touch scroll's keys, then HasPartialMovement, ReflectionOffset,
    // Sample, StepSize and the covers, Images.
    bool Load(const luaplus::Value& table) override;
    // The touch scroll's tick (drags and flings), the sample's cover size,
    // then the strip turns towards the cover the scroll position selects.
    bool Tick(float dt) override;
    // The touch scroll's bars, then the covers.
    bool Render(bool force) override;
    // The touch scroll's press; a left press inside is remembered for the
    // click test of the release.
    bool OnPress(const math::Vec2& pos, int32_t button) override;
    // A release near its press inside the widget is a click: a side cover
    // becomes the target, the front cover is reported. True for a click.
    bool OnRelease(const math::Vec2& pos, int32_t button) override;
    UIWidget* Clone() override;
    bool WriteProperties(script::WriteLua& writer) override;

    // A cover at the end of the strip; the scroll range grows by one step.
    void AddCover(const std::string& image);
    // The index of the cover in front; -1 when none.
    int32_t FrontIndex() const { return strip.FindCentre(); }

    vfx::VFXScrollData strip;
    bool partialMovement = true;
    float stepSize = 0.0f; // above 0: the strip's distance between covers
    math::Vec2 reflectionOffset; // kept and written back only
    std::string sampleName;       // a widget that shows the size of one cover
    bool samplePending = false;
    float clickTolerance; // widget fractions between press and release
    math::Vec2 pressPoint; // as a fraction of the widget
    bool pressed = false;  // a left press on the widget waits for its release
    CoverCallback onCoverClicked; // the front cover was clicked
    CoverCallback onFrontChanged; // another cover came to the front

protected:
    void OnLeftButtonUp() override { pressed = false; }

private:
    // The point as a fraction of the widget; 0 on an axis without size.
    math::Vec2 ToWidgetFraction(const math::Vec2& point) const;
    // The strip's target from the scroll position: the range's start
    // selects the last cover, its end the first.
    void SyncTarget();
};

} // namespace ui
