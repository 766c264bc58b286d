/*
 * Runs a storyboard for the length of one visit: OnEnter creates and loads it, Tick advances it
 * and watches for its end, and OnExit destroys it. The buttons act on the storyboard alone, and
 * the change to the next state is made in Tick.
 */
#include "game/states/wyr_story_state.h"

#include "engine/gameflow/game_flow_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "hom/overlays/story/hom_story_anim.h"

namespace {

// The demo's pictures are PNG files, its blank page too.
class DemoStoryboard : public gameflow::Storyboard {
public:
    std::string GetDefaultImage() const override { return WyrStoryState::kBlankPage; }
};

} // namespace

WyrStoryState::WyrStoryState(camera::FbCamera* camera) : UIState(camera, "", "", "") {}

void WyrStoryState::OnEnter()
{
    UIState::OnEnter();
    story_ = std::make_unique<DemoStoryboard>();
    story_->Start();
    story_->Load(kStoryFile);
    story_->GoToPage(kFirstPage);
    leaving_ = false;
    // The buttons are optional, and one the story panel lacks is not bound.
    if (story_->rightButton)
        story_->rightButton->SetEventCallback<&WyrStoryState::OnNext>(ui::kEventLmbRelease, this);
    if (story_->leftButton)
        story_->leftButton->SetEventCallback<&WyrStoryState::OnPrev>(ui::kEventLmbRelease, this);
    if (story_->skipButton)
        story_->skipButton->SetEventCallback<&WyrStoryState::OnSkip>(ui::kEventLmbRelease, this);
    hom::HOMStoryAnim::Current().Show(story_->panel);
}

void WyrStoryState::OnExit()
{
    // The story hides its panel as it ends; the panel's closing then plays
    // over the way back to the menu.
    ui::UIWidget* panel = story_ ? story_->panel : nullptr;
    // The panel's pointer was taken before this reset, as the story can't be asked for it
    // afterwards.
    story_.reset();
    hom::HOMStoryAnim::Current().Hide(panel);
    UIState::OnExit();
}

void WyrStoryState::Tick(float dt)
{
    UIState::Tick(dt);
    if (!story_)
        return;
    story_->Tick(dt);
    // Ticks can go on while the fade runs, with the story still finished; the flag keeps them from
    // requesting the change again.
    if (story_->IsFinished() && !leaving_) {
        leaving_ = true;
        gameflow::GameFlowManager::Get().ChangeState("fade", kNextState, "", {});
    }
}

bool WyrStoryState::RenderBehindUI()
{
    if (story_)
        story_->Render();
    return true;
}

void WyrStoryState::OnNext(int32_t /*event*/, ui::UIWidget* /*widget*/) 
{
    if (story_)
        story_->Next();
}

void WyrStoryState::OnPrev(int32_t /*event*/, ui::UIWidget* /*widget*/) 
{
    if (story_)
        story_->Prev();
}

void WyrStoryState::OnSkip(int32_t /*event*/, ui::UIWidget* /*widget*/) 
{
    // Skipping takes the same way out as reading to the end, through the finished check in Tick.
    if (story_)
        story_->Finish();
}
