// The UI state's life (construction, entry, exit, tick) and its wiring.
#include "engine/gameflow/ui_state.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_manager.h"
#include "engine/camera/fb_camera.h"
#include "engine/console/console.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/popups/popup_link.h"
#include "engine/gameflow/transitions/transition_link.h"
#include "engine/input/mouse.h"
#include "engine/render/graphics.h"
#include "engine/res/memory_stats.h"
#include "engine/script/script_file_source.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"
#include "engine/util/profiler.h"

namespace gameflow {

namespace {

// Tick length for the scene where no frame time is passed in: the constructor and Prepare.
constexpr float kSceneSettleStep = 0.1f;

// The path with its file name's extension replaced (or added).
std::string WithExtension(const std::string& path, const char* extension)
{
    const size_t slash = path.find_last_of("/\\");
    const size_t dot = path.find_last_of('.');
    // A dot counts only after the last slash, so a dot in a folder name is no extension.
    // "ui/menu.ui" has its slash at 2 and its dot at 7 and becomes "ui/menu.lua"; "ui.d/menu" has
    // its dot at 2 before the slash at 4 and becomes "ui.d/menu.lua".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? path.substr(0, dot) : path) + extension;
}

} // namespace

UIState::UIState(camera::FbCamera* stateCamera, const std::string& file, const std::string& enter,
                 const std::string& exit)
    : camera(stateCamera)
    , enterCommand(enter)
    , exitCommand(exit)
{
    // A constructed state isn't current yet; OnEnter turns input on.
    EnableInput(false);
    if (!file.empty())
        AddPanel(file);
    // There is a scene here only when AddPanel found a scene file beside the layout.
    if (StateScene* active = ActiveScene())
        active->Tick(kSceneSettleStep);
}

// The panels stay with the UI manager; the listener bases leave the input
// managers by themselves.
UIState::~UIState() = default;

void UIState::EnableInput(bool on)
{
    input::MouseListener::enabled = on;
    input::KeyboardListener::enabled = on;
}

// Input comes on near the end, so the hook and the enter command run with the panels already
// visible but this state still deaf to mouse and keyboard.
void UIState::OnEnter()
{
    GameState::OnEnter();
    for (ui::UIWidget* panel : panels)
        panel->SetVisible(true);
    ui::UIManager& manager = ui::UIManager::Get();
    // Panel visibility has just changed; OnExit raises the same flag after hiding them.
    manager.moversChanged = true;
    if (!music.empty())
        audio::AudioManager::Get().SetMusicMap(music, true);
    OnEnterHook();
    if (!enterCommand.empty())
        console::Console::Instance().Execute(enterCommand);

    // The image is loaded again and its placement and colour reset, so nothing an earlier use
    // changed carries over into this entry.
    fadeImage.FreeMask();
    fadeImage.Load(kFadeImage);
    fadeImage.uvMin = math::Vec2(0.0f, 0.0f);
    fadeImage.uvMax = math::Vec2(1.0f, 1.0f);
    fadeImage.pos = math::Vec2(0.0f, 0.0f);
    fadeImage.size = math::Vec2(1.0f, 1.0f);
    fadeImage.colour = 0xFFFFFFFFu;
    fadeImage.rotation = 0.0f;

    // Without a camera the UI manager keeps the one it had.
    if (camera) {
        manager.camera = camera;
        camera->LookAt(math::Vector3D(0.0f, 0.0f, -20.0f), math::Vector3D(0.0f, 0.0f, 0.0f),
                       math::Vector3D(0.0f, 1.0f, 0.0f));
    }
    EnableInput(true);
    firstTickDone = false;
}

// Input goes off first, and the exit command runs once the panels are hidden. The panels stay
// loaded for the next entry.
void UIState::OnExit()
{
    GameState::OnExit();
    EnableInput(false);
    for (ui::UIWidget* panel : panels)
        panel->SetVisible(false);
    ui::UIManager::Get().moversChanged = true;
    if (!exitCommand.empty())
        console::Console::Instance().Execute(exitCommand);
}

void UIState::Tick(float dt)
{
    GameState::Tick(dt);
    StateScene* active = ActiveScene();
    // Read before the scene ticks, so an editor opened or closed during that tick changes
    // scrolling and panel input from the next frame on.
    const bool editing = active && active->IsEditorOpen();
    if (active) {
        active->Tick(dt);
        if (editing)
            active->EdgeScroll(input::Mouse::Instance().GetCursorPos(0),
                               util::FrameTimer::Instance().SmoothedDelta());
    }
    // While the developer edits the scene, the first panel takes no input.
    if (!panels.empty())
        panels.front()->SetActive(!editing);
    // Runs after SetActive, so the panels tick with this frame's editing state.
    ui::UIManager::Get().Tick(dt);
    if (camera)
        camera->Update(dt);
    if (MemoryStats* report = MemoryReport().get())
        report->Tick(dt);
    if (!firstTickDone) {
        // Set before the call, so a rearming made inside the hook isn't overwritten.
        firstTickDone = true;
        OnFirstTick();
    }
}

bool UIState::TickInTransition(float /*dt*/)
{
    // Cleared on every transition tick, so OnFirstTick runs again at the first normal Tick
    // afterwards, even if it already ran since entry.
    firstTickDone = false;
    return true;
}

void UIState::Prepare()
{
    // No direction and no action.
    Navigate(0, 0, 0);
    if (StateScene* active = ActiveScene()) {
        active->Tick(kSceneSettleStep);
        const Graphics* graphics = Graphics::Get();
        // The layers are drawn only while the graphics are in a scene; the tick above and the
        // texture preparation below happen regardless.
        if (graphics && graphics->IsInScene()) {
            active->RenderBack(1.0f);
            active->RenderFront(1.0f);
        }
    }
    for (ui::UIWidget* panel : panels)
        panel->PrepareTextures();
}

void UIState::AddPanel(const std::string& file)
{
    // Recorded before loading, so a failed file stays listed. After one failure in two files,
    // panelFiles holds 2 names and panels 1 pointer; don't pair them by index.
    panelFiles.push_back(file);
    ui::UIWidget* panel = ui::UIManager::Get().LoadPanel(file);
    if (!panel)
        return;
    panel->SetVisible(false);
    panels.push_back(panel);
    script::ScriptFileSource& files = script::GetScriptFileSource();
    // The loop doesn't stop at the first hit: when both files exist, both load into the same
    // scene, in this order.
    for (const char* extension : {".luac", ".lua"}) {
        const std::string sceneFile = WithExtension(file, extension);
        if (files.Exists(sceneFile))
            LoadScene(sceneFile);
    }
}

void UIState::LoadScene(const std::string& file)
{
    // Created once, at the first scene file; later panels add their files to the same object. When
    // the factory yields null the file is skipped, and the next one tries again.
    if (!scene)
        scene = SceneMaker::Current().Create();
    if (scene)
        scene->Load(file);
}

ui::UIWidget* UIState::FindWidget(const std::string& widgetName)
{
    // The first match in load order wins, so a widget of the same name in a later panel can't be
    // reached here.
    for (ui::UIWidget* panel : panels)
        if (ui::UIWidget* found = panel->FindChild(widgetName))
            return found;
    LOG_MSG(util::MSG_ERROR, "ui_state") << "No ui Widget " << widgetName << " exists in the panel/state " << name;
    return nullptr;
}

void UIState::SetWidgetCallback(const std::string& widgetName, void* object,
                                ui::UIWidget::EventCallback::Function function, int32_t event)
{
    // A missing name binds nothing; FindWidget's log entry is the only sign of it. The two wiring
    // methods below behave alike.
    if (ui::UIWidget* widget = FindWidget(widgetName))
        widget->SetEventCallback(event, object, function);
}

void UIState::AddWidgetStateChange(const std::string& widgetName, const std::string& state,
                                   const std::string& secondName, const FlowCallback& before,
                                   const FlowCallback& done)
{
    if (ui::UIWidget* widget = FindWidget(widgetName))
        GameFlowManager::Get().GetTransitions().AddWidgetTransition(widget, state, secondName, before, done);
}

void UIState::AddWidgetPopup(const std::string& widgetName, const std::string& popup, const FlowCallback& click,
                             const FlowCallback& result)
{
    if (ui::UIWidget* widget = FindWidget(widgetName))
        PopupLink::Current().RegisterPopupButton(widget, popup, click, result);
}

void UIState::SetShowProfile(bool on)
{
    showProfile = on;
    util::Profiler::Instance().SetEnabled(on);
}

std::unique_ptr<MemoryStats>& UIState::MemoryReport()
{
    // Created empty on first use and returned by reference, so SetShowMemoryStats can fill or
    // clear the one report that all UI states share.
    static std::unique_ptr<MemoryStats> report;
    return report;
}

void UIState::SetShowMemoryStats(bool on)
{
    // Switching on twice keeps the running report; switching off destroys it, and Tick then finds
    // null and skips it.
    std::unique_ptr<MemoryStats>& report = MemoryReport();
    if (!on)
        report.reset();
    else if (!report)
        report = std::make_unique<MemoryStats>();
}

bool UIState::IsShowingMemoryStats() { return MemoryReport() != nullptr; }

void UIState::PlaySound(const char* sound) const { GameFlowManager::Get().GetAudio().PlaySound(sound, 1.0f); }

} // namespace gameflow
