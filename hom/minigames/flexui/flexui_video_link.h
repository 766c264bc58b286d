#pragma once
// What the flex modules ask of a video widget of their panel (the skip
// effect, a completed fragment group). The video widget kind installs its
// link; until then the widgets are only shown and hidden and nothing plays.
// Main thread only.
#include <cstdint>

namespace ui {
class UIWidget;
}

namespace hom {

class FlexUIVideoLink {
public:
    // The widget kind number of video widgets.
    static constexpr int32_t kVideoKind = 9;

    virtual ~FlexUIVideoLink() = default;
    // Once, from the start.
    virtual void PlayOnce(ui::UIWidget* /*video*/) {}
    virtual void SetLooping(ui::UIWidget* /*video*/, bool /*loop*/) {}
    // Shows the last frame without playing.
    virtual void JumpToEnd(ui::UIWidget* /*video*/) {}

    // The installed link, else one that does nothing.
    static FlexUIVideoLink& Get();
    // Null uninstalls.
    static void Install(FlexUIVideoLink* link);
};

} // namespace hom
