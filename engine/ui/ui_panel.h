#pragma once
// The widget kind "panel": a container that draws only its children, and
// that can play an effect when it is shown or hidden. The intro and exit
// effects are cutscene entries of the type "uianim" named in its layout;
// while one plays the panel is drawn through it, optionally over a
// full-screen background image (the normal image of a child) that fades
// in with the intro and out with the exit. Without an effect, showing and
// hiding are immediate.
#include <cstdint>
#include <string>

#include "engine/ui/ui_widget.h"

namespace ui {

class EffectEntry;

class UIPanelWidget : public UIWidget {
public:
    static constexpr int32_t kKind = 1;
    // Which effect plays.
    enum AnimMode : int32_t { kAnimIntro = 0, kAnimExit = 1, kAnimNone = 2 };

    explicit UIPanelWidget(UIWidget* parent = nullptr, const std::string& name = "");
    ~UIPanelWidget() override;

    bool Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent) override;
    // The base keys, then "IntroAnim", "ExitAnim" and "AnimBackgroundWidget".
    bool Load(const luaplus::Value& table) override;
    // The widget's tick, then the effect; when it has played its last frame
    // the panel is left shown after an intro and hidden after an exit.
    bool Tick(float dt) override;
    // The running effect, or the children when the panel is visible and active.
    bool Render(bool force) override;
    void RenderPost() override;
    // A hidden panel plays its intro; a shown one its exit.
    void Show() override;
    void Hide() override;
    // Keeps both effect names, not the background widget's name.
    UIWidget* Clone() override;
    // Also while an effect has frames left to play.
    bool HasMovers() const override;
    bool WriteProperties(script::WriteLua& writer) override;

    // Ignored while an effect runs. Without an entry of that name the
    // panel's visibility is set at once.
    void StartAnim(const std::string& animName, int32_t mode);

    EffectEntry* anim = nullptr; // from the effect source, given back when it ends
    int32_t animMode = kAnimNone;
    std::string introAnim;
    std::string exitAnim;
    std::string animBackgroundWidget;
    bool animPaused = false;       // the effect stands still
    bool animInPostRender = false; // the effect is drawn in the second pass

private:
    // The background image over the whole screen, then the effect.
    void DrawAnim();
    void ReleaseAnim();
};

} // namespace ui
