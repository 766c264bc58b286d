#pragma once
// The base of everything the hidden-object game shows above the current
// room as a screen of its own (minigames, dialogs, stories, the tutorial's
// message box, chapter cards, video panels, the interaction panel). The
// overlay stack (hom_popup_manager.h) owns, opens, ticks, draws and closes
// them; the kinds override the virtual operations below.
//
// Each overlay may run a show or hide animation and draw a backdrop behind
// itself, both made by name through their factories (anim/, backdrops/).
// A name a factory does not hold gives none, silently: the overlay then
// opens and closes at once.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "hom/overlays/anim/hom_overlay_anim.h"
#include "hom/overlays/backdrops/hom_shadow.h"

namespace ui {
class UIWidget;
}

namespace hom {

class HOMOverlay;
class HOMMinigameHolder;

class HOMOverlay {
public:
    enum Type : int32_t {
        kBase = 0,
        kMinigame = 1,
        kDialog = 2,
        kStory = 3,
        kTutorial = 4,
        kChapter = 5,
        kVideo = 6,
        kInteraction = 7,
    };
    enum AnimState : int32_t { kIdle = 0, kOpening = 1, kClosing = 2 };

    HOMOverlay(const std::string& name, ui::UIWidget* panel);
    virtual ~HOMOverlay();
    HOMOverlay(const HOMOverlay&) = delete;
    HOMOverlay& operator=(const HOMOverlay&) = delete;

    virtual bool IsFullscreen() { return false; }
    virtual bool IsSeeThrough();
    virtual bool ClosesOthers() { return false; }
    virtual bool ReplacesSameType() { return false; }
    virtual bool BlocksBelow() { return true; }
    virtual bool OpensImmediately() { return false; }
    virtual bool CanDelete() { return true; }
    virtual bool ReadyToClose() { return true; }
    virtual bool ShowsHUDControls() { return false; }
    virtual bool RunsUnderModalPopup() { return false; }
    virtual bool WantsFront() { return false; }
    virtual bool ShowsHUD() { return true; }
    virtual bool AllowsRoomSounds() { return true; }
    virtual bool HoldsScripts() { return false; }
    // The editor the overlay runs, if any.
    virtual void* GetEditor() { return nullptr; }
    virtual void Open(const std::string& openAnimation, const std::string& backdrop);
    virtual void Close(const std::string& closeAnimation);
    virtual void CloseNow() { Close(""); }
    virtual void Tick(float dt);
    virtual void TickFrozen() { Tick(0.0f); }
    virtual void Render(const math::Vec2& /*offset*/, float /*zoom*/) {}
    virtual void RenderBackdrop(const math::Vec2& offset, float zoom);
    virtual void RenderTop(const math::Vec2& /*offset*/, float /*zoom*/) {}
    virtual void RenderDebug(const math::Vec2& /*offset*/, float /*zoom*/) {}
    virtual bool OnKeyDown(int32_t /*key*/) { return false; }
    virtual bool OnButtonClick(int32_t /*button*/, const math::Vec2& /*pos*/, int32_t /*flag*/) { return true; }
    virtual bool OnClick(const math::Vec2& /*pos*/, int32_t /*flag*/) { return true; }
    virtual bool OnPanelClick(const math::Vec2& /*pos*/, int32_t /*flag*/) { return true; }
    virtual bool OnMouseMove(const math::Vec2& /*from*/, const math::Vec2& /*to*/) { return true; }
    virtual bool HasHint(int32_t /*arg*/) { return true; }
    // 0 none, 1 given, 3 unavailable.
    virtual int32_t Hint(int32_t arg) { return HasHint(arg) ? 1 : 0; }
    virtual bool OnRightClick() { return true; }
    virtual void SkipAnimation();
    virtual bool IsSceneDirty() { return true; }
    virtual bool IsBusy() { return closeRequested || OpensImmediately() || animState != kIdle; }
    virtual std::string GetTitle() { return ""; }
    virtual bool ReservedQuery(int32_t /*arg*/) { return false; }
    virtual void DebugDump();
    // The minigame overlay answers the holder of its minigame; the stack's
    // closing notice passes it on to whoever follows minigames.
    virtual HOMMinigameHolder* MinigameHolder() { return nullptr; }

    std::string GetName() const { return name; }
    // Replaces the running animation by a new one of that name.
    void StartAnimation(const std::string& animationName, bool opening);
    // The dump name of a type number.
    static const char* TypeName(int32_t type);

    std::string name;
    int32_t type = kBase;
    ui::UIWidget* panel = nullptr; // not owned
    HOMOverlayAnim* animation = nullptr;
    HOMShadowBase* backdrop = nullptr;
    math::Vec2 pos{0.0f, 0.0f};
    math::Vec2 scale{1.0f, 1.0f};
    int32_t animState = kIdle;
    bool opened = false;
    bool closeRequested = false;
    bool closed = false;
    bool visible = true;

private:
    // Ticks the overlay once at 0 before the animation is attached, then
    // starts it.
    void Attach(HOMOverlayAnim* made, int32_t state);
    void DeleteAnimation();
    void DeleteBackdrop();
};

} // namespace hom
