// The UI state's frame: the scene's layers around the panels, the
// developer overlays, the running transition and the cursor, from the
// camera's begin to the present.
#include <cstdint>
#include <vector>

#include "engine/app/cursor_link.h"
#include "engine/app/game_application.h"
#include "engine/camera/fb_camera.h"
#include "engine/console/console.h"
#include "engine/dd/dd_man.h"
#include "engine/dd/debug_menu.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/ui_state.h"
#include "engine/input/mouse.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/render/graphics.h"
#include "engine/res/memory_stats.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/frame_timer.h"
#include "engine/util/profiler.h"
#include "engine/util/scoped_restore.h"

namespace gameflow {

namespace {

constexpr uint32_t kMouseMarkColour = 0xFFFF0000u;
constexpr float kMouseMarkPixels = 2.0f;

// The manager's panels, with the state's first panel registered as the
// current screen panel while they draw.
void RenderPanels(const std::vector<ui::UIWidget*>& panels, const math::Vec2& offset, float scale)
{
    ui::UIManager& manager = ui::UIManager::Get();
    // Whatever screenPanel held before comes back when this goes out of scope, after Render. A
    // state without panels registers null.
    const util::ScopedRestore<ui::UIWidget*> screen(manager.screenPanel,
                                                    panels.empty() ? nullptr : panels.front());
    manager.Render(offset, scale);
}

} // namespace

// False comes from a failed Begin, which skips DrawFrame, End and Present, or from Present itself.
bool UIState::Render()
{
    Graphics* graphics = Graphics::Get();
    if (!camera || !graphics)
        return true; // nothing to draw with; not a lost device
    if (!camera->Begin(true))
        return false;
    DrawFrame(*graphics);
    camera->End();
    return camera->Present();
}

void UIState::DrawFrame(Graphics& graphics)
{
    graphics.SetDefaultStates();
    StateScene* active = ActiveScene();
    if (active)
        active->RenderBack(1.0f);
    RenderBehindUI();

    // The filter found here is put back only after FlushText, so the panels, the front layer, the
    // overlays and the text are all drawn under the linear one.
    const bool filter = graphics.linearFilter;
    graphics.SetLinearFilter(true);
    RenderPanels(panels, math::Vec2(0.0f, 0.0f), 1.0f);
    if (active)
        active->RenderFront(1.0f);
    RenderOverUI();
    if (GameApp* app = GameApp::Get(); app && app->test)
        app->test->Draw();
    RenderOverlays();
    console::Console::Instance().Render();
    FontManager::Get().FlushText();
    graphics.SetLinearFilter(filter);
    // Must come after RenderOverlays, which adds the mouse circle, for the circle to show in the
    // same frame.
    dd::DdMan::Instance().Render2D();

    TransitionLink& transitions = GameFlowManager::Get().GetTransitions();
    // Drawn after the console and the overlays, so a transition covers them as well; only the
    // cursor stays on top.
    if (drawTransition && transitions.IsRunning())
        transitions.Render();
    app::CursorLink::Current().Draw();
}

void UIState::RenderOverlays()
{
    FontManager& fonts = FontManager::Get();
    if (showFrameRate)
        fonts.Printf(math::Vec2(0.01f, 0.9f), "FPS: %.1f", util::FrameTimer::Instance().FramesPerSecond());
    if (showMouse) {
        const math::Vec2 mouse = input::Mouse::Instance().GetCursorPos(0);
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        // Positions are fractions of the screen, so the radius is scaled down from pixels: at a
        // height of 1000, invHeight is 0.001 and two pixels become 0.002.
        dd::DdMan::Instance().AddCircle2D(mouse, kMouseMarkPixels * screen.invHeight, kMouseMarkColour);
        // Prints the fractions first, then the pixels cut toward zero: x of 0.5 on a width of 1365
        // gives 682.
        fonts.Printf(math::Vec2(0.0f, 0.6f), "Mouse: %3.2f,%3.2f (%d,%d)", mouse.x, mouse.y,
                     static_cast<int>(mouse.x * static_cast<float>(screen.width)),
                     static_cast<int>(mouse.y * static_cast<float>(screen.height)));
    }
    if (showProfile) {
        util::Profiler& profiler = util::Profiler::Instance();
        fonts.Printf(math::Vec2(0.8f, 0.1f), "Total: %.4f", profiler.AverageFrameTime());
        // The rows begin just under the total at 0.1 and move down by kOverlayLineSpacing each.
        float y = 0.14f;
        for (const auto item : profiler) {
            fonts.Printf(math::Vec2(0.8f, y), "%s: %.4f", item.value->name.c_str(), item.value->Average());
            y += kOverlayLineSpacing;
        }
    }
    if (MemoryStats* report = MemoryReport().get())
        report->Draw(kOverlayLineSpacing, math::Vec2(0.0f, 0.0f));
    dd::DebugMenu::Instance().Render();
}

// Draws the layers in DrawFrame's order, but shifted and scaled, and without overlays, transition
// or cursor. It calls neither Begin nor Present, so opening and presenting the frame is left to
// the caller.
void UIState::RenderLayers(const math::Vec2& offset, float scale, bool drawUI, bool drawFront)
{
    StateScene* active = ActiveScene();
    if (active) {
        active->SetViewPos(offset);
        active->RenderBack(scale);
    }
    RenderBehindUI();
    if (drawUI)
        RenderPanels(panels, offset, scale);
    // Leaving out the front leaves out RenderOverUI as well, not just the scene's front layer.
    if (!drawFront)
        return;
    if (active) {
        // Set again because RenderBehindUI and the panels run in between; the front layer then
        // does not depend on the view position they leave behind.
        active->SetViewPos(offset);
        active->RenderFront(scale);
    }
    RenderOverUI();
}

// Puts the active scene's view position at 0,0, whereas DrawFrame uses the one it finds.
void UIState::RenderScene(bool drawUI, bool drawFront) { RenderLayers(math::Vec2(0.0f, 0.0f), 1.0f, drawUI, drawFront); }

} // namespace gameflow
