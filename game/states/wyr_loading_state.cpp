/*
 * Carries the loading screen from its last loading step into the main menu. StepPhase3 readies the
 * application and makes the intro, OnLoaded sets that intro up and passes it to the menu, and Tick
 * sends the panels off and asks for the menu once both are at rest. The menu must hold the intro
 * before it is entered, so the hand-over has to come ahead of the state change in Tick.
 */
#include "game/states/wyr_loading_state.h"

#include "engine/app/game_application.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/ui/movers/ui_sliding_panel.h"
#include "engine/ui/ui_widget.h"
#include "game/states/wyr_load_transition.h"
#include "game/states/wyr_main_menu_state.h"

namespace {

constexpr int32_t kSlideUp = 0;
constexpr int32_t kSlideDown = 1;

bool Moving(const ui::UIStdSlidingPanel* panel)
{
    return panel && (panel->GetState() == ui::UIGenSlidingPanel::kSlidingIn ||
                     panel->GetState() == ui::UIGenSlidingPanel::kSlidingOut);
}

} // namespace

WyrLoadingState::WyrLoadingState(camera::FbCamera* camera) : LoadingState(camera) {}

WyrLoadingState::~WyrLoadingState() = default;

std::unique_ptr<ui::UIStdSlidingPanel> WyrLoadingState::AttachPanel(const char* name, int32_t side)
{
    ui::UIWidget* widget = loadingPanel->FindChild(name);
    if (!widget)
        return nullptr;
    auto panel = std::make_unique<ui::UIStdSlidingPanel>();
    if (!panel->Setup(widget, side, 0.0f, kSlideTime))
        return nullptr;
    panel->Finish(true);
    return panel;
}

void WyrLoadingState::SetupUI()
{
    LoadingState::SetupUI();
    // Dropped ahead of the check below, so that without a loading panel both stay null instead of
    // keeping an earlier set.
    textPanel_.reset();
    barPanel_.reset();
    if (!loadingPanel)
        return;
    textPanel_ = AttachPanel(kTextPanel, kSlideUp);
    barPanel_ = AttachPanel(kBarPanel, kSlideDown);
}

void WyrLoadingState::OnLoadingComplete()
{
    LoadingState::OnLoadingComplete();
    if (textPanel_)
        textPanel_->SlideOut();
    if (barPanel_)
        barPanel_->SlideOut();
}

bool WyrLoadingState::StepPhase3()
{
    if (GameApp* app = GameApp::Get(); app && !appPrepared_) {
        // If PrepareOnLoaded answers false, false, true, three frames return false here and the
        // fourth makes the intro.
        appPrepared_ = app->PrepareOnLoaded();
        return false;
    }
    if (!intro_) {
        intro_ = std::make_unique<WyrLoadTransition>();
        intro_->Prepare();
    }
    return true;
}

void WyrLoadingState::OnLoaded()
{
    LoadingState::OnLoaded();
    std::unique_ptr<WyrLoadTransition> intro = intro_ ? std::move(intro_) : std::make_unique<WyrLoadTransition>();
    const bool started = intro->Setup(*this);
    auto* menu = dynamic_cast<WyrMainMenuState*>(gameflow::GameFlowManager::Get().Find(WyrMainMenuState::kName));
    // An intro done at once leaves the menu to slide in by itself.
    if (started && !intro->IsDone() && menu)
        menu->SetIntro(std::move(intro));
}

void WyrLoadingState::Tick(float dt)
{
    LoadingState::Tick(dt);
    if (phase < 6 || handedOver_)
        return;
    if (textPanel_)
        textPanel_->Tick(dt);
    // Both panels are ticked before the check, so they slide in the same frames; a null panel
    // counts as at rest.
    const bool textMoving = Moving(textPanel_.get());
    if (barPanel_)
        barPanel_->Tick(dt);
    if (Moving(barPanel_.get()) || textMoving)
        return;
    textPanel_.reset();
    barPanel_.reset();
    // Keeps later ticks from asking for the menu again.
    handedOver_ = true;
    // No screen transition (a change through the flow's transitions with
    // no name would pick one at random): the menu's own intro takes the
    // screen over, entered at the end of this frame.
    gameflow::GameFlowManager::Get().GoToState(WyrMainMenuState::kName, 0.0f);
}
