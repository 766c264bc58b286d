#pragma once
// The widget kind "banner": a slideshow that fills the widget's rectangle
// with one image of a list at a time and moves on to the next every five
// seconds through a one-second image transition chosen at random. It has
// no image of its own and draws its children over the slideshow.
//
// Drawn through the image transitions, which build on the interface, it
// lives here; the program installs its creator in the interface's factory
// (vfx_widget_kinds.h).
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "engine/vfx/fade/fade.h"

namespace ui {

class UIBannerWidget : public UIWidget {
public:
    static constexpr int32_t kKind = 13;

    struct ImageEntry {
        std::string image;
        std::string transition = "Random"; // a transition style's name
    };
    // An image on screen with its transition.
    struct Layer {
        std::unique_ptr<UISprite> sprite;
        math::Counter progress;
        std::unique_ptr<vfx::Fade> fade;
    };

    explicit UIBannerWidget(UIWidget* parent = nullptr, const std::string& name = "");
    ~UIBannerWidget() override;

    // Keys ForceOnTop and Images; with Images the slideshow starts: the
    // first image at once, the change to the second right away.
    bool Load(const luaplus::Value& table) override;
    // The transitions, the clean-up of finished layers and the timer.
    bool Tick(float dt) override;
    // The layers (unless drawn on top), then the children.
    bool Render(bool force) override;
    // The layers, when drawn on top.
    void RenderPost() override;
    // The base's state only: the images are not copied.
    UIWidget* Clone() override;

    // Starts the change to the image of that index (negative ones count
    // back from the end, those past the end wrap), through the named
    // transition, else the entry's own; instant shows it at once. The
    // index shown; -1 with no images.
    int32_t ShowImage(int32_t index, bool instant, const std::string& transition);

    bool forceOnTop = false;
    std::vector<ImageEntry> images;
    int32_t current = 0;     // the image shown last
    std::deque<Layer> layers; // oldest first
    int32_t fadeColumns = 8;  // given to every transition style
    int32_t fadeRows = 6;
    float transitionTime = 1.0f;
    bool autoAdvance = true;
    math::Counter slideTimer; // between changes

private:
    // Oldest first, each through its transition at its progress.
    void DrawLayers();
};

} // namespace ui
