#pragma once
// "pageflipstart_f", "pageflipend_f", "pageflipstart_b", "pageflipend_b":
// a page turns from the closing minigame to the opening one over 0.7 s.
// The opening animation finds the closing minigame overlay, captures both
// as the two pages of a book and turns it; the closing one only waits, the
// old minigame then being seen through the book.
#include <memory>

#include "engine/vfx/book/vfx_book.h"
#include "hom/overlays/anim/hom_overlay_anim.h"

namespace hom {

class HOMMinigameBase;

// An overlay as a page: drawn with the page's corner at the origin.
class HOMOverlayBookObj : public vfx::VFXBookObj {
public:
    explicit HOMOverlayBookObj(HOMOverlay* page) : overlay(page) {}
    void RenderPage(const math::Vec2& pos) override;

    HOMOverlay* overlay;
};

class HOMMinigameOverlayAnimPageflip : public HOMOverlayAnim {
public:
    static constexpr float kSeconds = 0.7f;

    HOMMinigameOverlayAnimPageflip(HOMOverlay* animated, bool forwards, bool opens);
    void Start() override;
    void Tick(float dt) override;
    void Render(const math::Vec2& offset, float zoom) override;
    void OnFinished() override;
    std::string GetName() const override { return "pageflip"; }

    HOMMinigameBase* minigame = nullptr;
    bool forward;
    bool opening;
    bool closes;
    std::unique_ptr<vfx::VFXBook> book;
};

} // namespace hom
