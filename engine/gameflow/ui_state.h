#pragma once
// The base of every actual screen: one or more top-level panels loaded from
// layout files, an optional background scene behind and in front of them,
// the whole frame's drawing from the camera's begin to the present with
// the developer overlays, keyboard and pad navigation over a list of
// widgets, and the wiring that binds widgets to callbacks, popups and state
// changes. The state hears the mouse and the keyboard only while it is
// current. The panels belong to the UI manager; the scene to the state.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gameflow/flow_callback.h"
#include "engine/gameflow/game_state.h"
#include "engine/gameflow/state_scene.h"
#include "engine/input/keyboard_listener.h"
#include "engine/input/mouse_listener.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/ui/ui_widget.h"

class Graphics;
class MemoryStats;
namespace camera { class FbCamera; }

namespace gameflow {

class UIState : public GameState, public input::MouseListener, public input::KeyboardListener {
public:
    static constexpr const char* kFadeImage = "ui_img/fade_bg.png";
    // Developer overlay lines, screen fractions apart.
    static constexpr float kOverlayLineSpacing = 0.02f;

    // Loads the layout file when one is given; the commands run through the
    // console at every entry and exit. The camera is not owned and may be
    // null, in which case nothing is drawn.
    UIState(camera::FbCamera* camera, const std::string& file, const std::string& enterCommand,
            const std::string& exitCommand);
    ~UIState() override;

    // --- GameState -----------------------------------------------------------------

    void OnEnter() override;
    void OnExit() override;
    void Tick(float dt) override;
    // Rearms the first-tick hook; nothing else ticks.
    bool TickInTransition(float dt) override;
    bool Render() override;
    void Prepare() override;
    void RenderScene(bool drawUI, bool drawFront) override;
    std::string GetKind() const override { return "ui_state"; }
    void Navigate(int32_t horizontal, int32_t vertical, int32_t action) override;

    // --- Operations the UI state adds ---------------------------------------------

    // The back layer at the offset and scale, the panels when drawUI, the
    // front layer and the over-UI hook when drawFront.
    virtual void RenderLayers(const math::Vec2& offset, float scale, bool drawUI, bool drawFront);
    // Between the scene's back layer and the panels.
    virtual bool RenderBehindUI() { return true; }
    // After the scene's front layer.
    virtual bool RenderOverUI() { return true; }
    // At entry, before the enter command.
    virtual bool OnEnterHook() { return true; }
    // At the first Tick after each entry and after each transition.
    virtual void OnFirstTick() {}

    // --- Wiring ---------------------------------------------------------------------

    // The layout's panel, hidden until the state is entered, and the scene
    // files of the same base name beside it (".luac" first, then ".lua").
    void AddPanel(const std::string& file);
    // A panel of that name, else the first descendant of that name in the
    // panels, in order; null (logged) when none.
    ui::UIWidget* FindWidget(const std::string& widgetName);
    void SetWidgetCallback(const std::string& widgetName, void* object, ui::UIWidget::EventCallback::Function function,
                           int32_t event);
    // Releasing the widget changes to `state` behind a transition.
    void AddWidgetStateChange(const std::string& widgetName, const std::string& state, const std::string& secondName,
                              const FlowCallback& before, const FlowCallback& done);
    // Releasing the widget shows the popup.
    void AddWidgetPopup(const std::string& widgetName, const std::string& popup, const FlowCallback& click,
                        const FlowCallback& result);
    // The profiler overlay, with the profiler's sampling.
    void SetShowProfile(bool on);

    // The memory report of the developer overlay: one for the process,
    // ticked and drawn by whichever UI state is current.
    static void SetShowMemoryStats(bool on);
    static bool IsShowingMemoryStats();

    // --- Mouse and keyboard: passed on to the scene -------------------------------

    // The pointer entering the window keeps the listener's own handling.
    using input::MouseListener::OnEnter;
    void OnPress(Button button, Pointer pointer) override;
    void OnRelease(Button button, Pointer pointer) override;
    void OnWheel(int32_t step, Pointer pointer) override;
    void OnMove(Pos from, Pos to) override;
    // Escape closes the top popup before anything else hears it.
    void OnKeyDown(const input::KeyState& key) override;
    void OnKeyHeld(const input::KeyState& key) override;

    // --- State ------------------------------------------------------------------------

    camera::FbCamera* camera;
    std::vector<ui::UIWidget*> panels; // the UI manager's
    std::vector<std::string> panelFiles;
    std::string enterCommand;
    std::string exitCommand;
    std::string music;             // switched to at entry when set
    ui::UISprite fadeImage;        // full-screen, loaded at every entry
    std::unique_ptr<StateScene> scene; // null until a scene file is found
    bool noScene = false;          // the scene is neither ticked nor drawn nor given input
    std::vector<ui::UIWidget*> navigation;
    int32_t navigationIndex = 0;
    bool drawTransition = true;    // the running screen transition is drawn over the frame
    bool showFrameRate = false;
    bool showMouse = false;
    bool showProfile = false;
    bool firstTickDone = false;

private:
    static std::unique_ptr<MemoryStats>& MemoryReport();
    // The frame between the camera's begin and end.
    void DrawFrame(Graphics& graphics);
    // The scene when it takes part.
    StateScene* ActiveScene() const { return noScene ? nullptr : scene.get(); }
    void LoadScene(const std::string& file);
    void EnableInput(bool on);
    void RenderOverlays();
    void PlaySound(const char* sound) const;
};

} // namespace gameflow
