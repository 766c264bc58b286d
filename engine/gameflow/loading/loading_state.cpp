// The loading state's phase machine, its frame and its screen.
#include "engine/gameflow/loading/loading_state.h"

#include "engine/app/game_application.h"
#include "engine/app/window_handler.h"
#include "engine/gameflow/loading/boot_loader.h"
#include "engine/gameflow/transitions/screen_quad.h"
#include "engine/render/graphics.h"
#include "engine/render/theora_stream.h"
#include "engine/ui/sprites/sprite_set.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/widgets/ui_progress.h"
#include "engine/util/clock.h"
#include "engine/util/log.h"
#include "engine/util/main_thread.h"
#include "engine/util/mrw_thread.h"

namespace gameflow {

namespace {

constexpr int32_t kLastPhase = 6;

} // namespace

LoadingState::LoadingState(camera::FbCamera* stateCamera) : UIState(stateCamera, kLayout, "", "") {}

LoadingState::~LoadingState()
{
    // The worker runs on this object's members, so it has to be joined before they go, even when
    // the state is destroyed without OnExit.
    ShutdownWorkers();
    ui::UIManager& manager = ui::UIManager::Get();
    // The hook is cleared only while it still points here: another state may have installed its
    // own since, and a hook left behind would call into a destroyed object.
    if (manager.loadProgressData == this) {
        manager.loadProgress = nullptr;
        manager.loadProgressData = nullptr;
    }
}

bool LoadingState::HasExtraContent() const
{
    const GameApp* app = GameApp::Get();
    return app && app->IsCollectorsEdition();
}

void LoadingState::Advance()
{
    if (phase >= kLastPhase)
        return;
    // The number moves before the entry runs, so an entry already sees its own phase. Phase 5 has
    // no entry; Tick does its work.
    ++phase;
    switch (phase) {
    case 1: CreateBootLoader(); break;
    case 2: LoadSpriteList(); break;
    case 3: OnEnterPhase3(); break;
    case 4: OnEnterPhase4(); break;
    case 6: OnLoadingComplete(); break;
    default: break;
    }
}

void LoadingState::OnEnter()
{
    UIState::OnEnter();
    // A state entered again keeps its phase: setup and the boot pages start once.
    if (phase != 0)
        return;
    SetupUI();
    Advance();
}

void LoadingState::OnExit()
{
    ShutdownWorkers();
    UIState::OnExit();
}

void LoadingState::Tick(float dt)
{
    const GameApp* app = GameApp::Get();
    // Losing focus holds back the whole tick, phases and widgets alike, but an entry already in a
    // worker goes on loading.
    if (!TicksWithoutFocus() && app && app->handler && !app->handler->focused)
        return;
    bool stepDone = false;
    switch (phase) {
    case 1: stepDone = RunBootLoader(); break;
    case 2: stepDone = WaitPreload(dt); break;
    case 3: stepDone = StepPhase3(); break;
    case 4: stepDone = StepPhase4(); break;
    default: break;
    }
    if (stepDone) {
        Advance();
        // From phase 4 the step leads to 5, OnLoaded runs, and the second Advance reaches 6, so
        // Tick itself does not leave the phase at 5.
        if (phase == 5) {
            OnLoaded();
            Advance();
        }
    }
    // The units the worker counted reach the bar here.
    ShowProgress();
    UIState::Tick(dt);
}

bool LoadingState::Render()
{
    // RenderBootLoader uses the pointer unchecked, so this test guards it.
    if (bootLoader) {
        RenderBootLoader();
        return true;
    }
    return UIState::Render();
}

bool LoadingState::RenderBehindUI()
{
    if (phase == 2)
        RenderBehindPreload();
    else if (phase == 4)
        RenderBehindPhase4();
    return true;
}

bool LoadingState::RenderOverUI()
{
    // The black's strength is what the fade still lacks: at progress 0.25 it is drawn at 0.75.
    if (phase == 2 && PreloadFadeTime() > 0.0f && !preloadFade.IsExpired())
        DrawBlackOver(1.0f - preloadFade.GetProgress());
    return true;
}

void LoadingState::ShowProgress()
{
    // Both sides are cast because integer division would hold the bar at 0 until the end: 250 of
    // 1000 units gives 0.25.
    if (progressBar)
        progressBar->SetValue(static_cast<float>(unitsDone.load()) / static_cast<float>(unitsTotal), false);
}

void LoadingState::SetupUI()
{
    ui::UIManager& manager = ui::UIManager::Get();
    manager.loadProgress = &LoadingState::AdvanceProgress;
    manager.loadProgressData = this;
    unitsTotal = ReadUnitTotal();
    if (!panels.empty()) {
        loadingPanel = panels.front();
        progressBar = static_cast<ui::UIProgress*>(loadingPanel->FindChildOfKind(kProgressName, ui::UIProgress::kKind));
        ShowProgress();
        disclaimerText = loadingPanel->FindChild(kDisclaimerName);
        if (disclaimerText)
            disclaimerText->SetVisible(ShowsDisclaimer());
    }
    if (!ShowsPanelDuringBootPages()) {
        if (loadingPanel)
            loadingPanel->SetVisible(false);
        // LoadSpriteList turns the manager on again when the boot pages are over.
        manager.enabled = false;
    }
}

void LoadingState::OnLoaded()
{
    if (GameApp* app = GameApp::Get())
        app->OnLoaded();
    AdvanceProgress(this);
}

void LoadingState::OnLoadingComplete()
{
    if (progressBar)
        progressBar->SetValue(1.0f, false);
    LOG_MSG(util::MSG_COMMENT, "loading_state")
        << "Loading complete, loading units: " << unitsDone.load() << " / " << unitsTotal;
    if (UsesUnitFile() && unitsDone.load() > 0)
        WriteUnitFile();
    // The tick that completes still calls ShowProgress afterwards. With 640 of 1000 units that
    // would pull the bar back from 1 to 0.64; equal numbers keep it full. The log line above needs
    // the old total, so this comes after it.
    unitsTotal = unitsDone.load();
}

// --- Boot pages -------------------------------------------------------------------------

void LoadingState::CreateBootLoader()
{
    bootLoader.reset();
    ui::SpriteSet& sprites = ui::SpriteSet::Get();
    sprites.loadOnDemand = SpriteSetSwitch();
    sprites.LoadSpriteSet(kBootSprites);
    bootLoader = std::make_unique<BootLoader>(AllowsBootSkip());
    bootLoader->LoadPages(BootLoader::kPagesFile);
    if (ShowsPanelDuringBootPages())
        bootLoader->SetPrePageCallback(&LoadingState::RenderPanelsCallback, this);
}

bool LoadingState::RunBootLoader()
{
    if (!bootLoader)
        return true;
    const Graphics* graphics = Graphics::Get();
    // Without a usable device the pages are dropped, not delayed: the phase counts as over and
    // preloading begins.
    if (NeedsDeviceForBootPages() && (!graphics || !graphics->IsDeviceUsable())) {
        bootLoader.reset();
        return true;
    }
    bootLoader->Update();
    if (!bootLoader->IsFinished())
        return false;
    bootLoader.reset();
    return true;
}

void LoadingState::RenderBootLoader() { bootLoader->Render(); }

void LoadingState::RenderPanels() { ui::UIManager::Get().Render(math::Vec2(0.0f, 0.0f), 1.0f); }

void LoadingState::RenderPanelsCallback(void* state) { static_cast<LoadingState*>(state)->RenderPanels(); }

// --- Progress ---------------------------------------------------------------------------

void LoadingState::AdvanceProgress(void* data)
{
    auto* self = static_cast<LoadingState*>(data);
    // The count is atomic because the worker and the main thread both add to it.
    self->unitsDone.fetch_add(1);
    if (!util::IsMainThread())
        return;
    self->ShowProgress();
    // While the application registers its states the main loop stands
    // still: the screen is drawn from here.
    if (self->panels.empty() || !self->IsHandingOver())
        return;
    const double now = util::Clock::Instance().Seconds();
    // The first call only starts the clock, so the first redraw comes at least kRedrawInterval
    // after it.
    if (self->lastRedraw_ < 0.0)
        self->lastRedraw_ = now;
    const double since = now - self->lastRedraw_;
    if (since < kRedrawInterval)
        return;
    self->lastRedraw_ = now;
    // Videos and the panel get the real time since the last redraw, as no normal tick reaches them
    // meanwhile.
    TheoraStream::UpdateManager(static_cast<float>(since));
    self->panels.front()->Tick(static_cast<float>(since));
    self->Render();
}

} // namespace gameflow
