#pragma once
// How the story panel comes and goes. The game installs one animation at
// start-up; a story panel that opens is shown through it and one that
// closes is hidden through it. Until one is installed the interface's own
// default leaves the panel as it is.
//
// The slide: the panel's halves "panel_top" and "panel_bottom" come in from
// a screen above and a screen below, and leave the same way; the panel
// hides once they have left. One instance for the program's lifetime; main
// thread only.
#include "engine/ui/service_slot.h"

namespace ui {
class UIWidget;
}

namespace hom {

class HOMStoryAnim : public ui::ServiceSlot<HOMStoryAnim> {
public:
    virtual ~HOMStoryAnim() = default;
    // The panel widget; null does nothing.
    virtual void Show(ui::UIWidget* /*panel*/) {}
    virtual void Hide(ui::UIWidget* /*panel*/) {}
};

class HOMStoryAnimSlideUpDown : public HOMStoryAnim {
public:
    static constexpr const char* kTopHalf = "panel_top";
    static constexpr const char* kBottomHalf = "panel_bottom";
    static constexpr float kSlideSeconds = 0.5f;
    // The panel hides a little after the halves are out of sight.
    static constexpr float kHideSeconds = 0.6f;

    static HOMStoryAnimSlideUpDown& Get();

    // The halves slide from off screen to their places in the layout; a
    // missing half is passed over.
    void Show(ui::UIWidget* panel) override;
    // The panel is shown, the halves slide from where they are to off
    // screen, and the panel hides after kHideSeconds.
    void Hide(ui::UIWidget* panel) override;

private:
    HOMStoryAnimSlideUpDown() = default;
};

} // namespace hom
