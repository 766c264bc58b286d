/*
 * Ties the engine's tutorial to the hidden-object game: it holds the steps back while the room,
 * popups or item transitions are busy, and adds a highlight effect. Tick runs Update and then
 * tells the game state how much of the play to hold up. One pointer shared by all tutorials names
 * the current one; the constructor, Start and Update can each claim it.
 */
#include "hom/tutorial/hom_tutorial.h"

#include "engine/tutorial/tutorial_data.h"
#include "engine/tutorial/tutorial_event.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/save/hom_tutorial_save_data.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "hom/tutorial/hom_tutorial_fx.h"
#include "hom/tutorial/hom_tutorial_trigger.h"

namespace hom {

namespace {

HOMTutorial* g_current = nullptr;

// The record's lists refuse the name.
bool Refuses(const tutorial::TutorialEvent* step, const std::string& name)
{
    const tutorial::TutorialInfo* record = step ? step->GetInfo() : nullptr;
    // The lists are both applied here: a name must pass the white list and also be absent from the
    // black list.
    return record && (!record->IsWhiteListed(name) || record->IsBlackListed(name));
}

} // namespace

HOMTutorial* HOMTutorial::Current() { return g_current; }

HOMTutorial::HOMTutorial(HOMGameState* state) : tutorial::Tutorial(state), state_(state)
{
    g_current = this;
    SetProgressListener(&HOMTutorialSaveData::Get());
}

HOMTutorial::~HOMTutorial()
{
    // The effect goes first, while Current can still return this tutorial. The pointer is cleared
    // only if no other tutorial has claimed it since.
    fx_.reset();
    if (g_current == this)
        g_current = nullptr;
}

void HOMTutorial::Start(const std::string& name)
{
    g_current = this;
    tutorial::Tutorial::Start(name);
    // The effect is made once and kept, so a second Start reuses it.
    if (IsFinished() || fx_)
        return;
    fx_.reset(CreateFX());
    if (fx_)
        fx_->Init();
}

void HOMTutorial::Update(float dt)
{
    if (state_ && state_->IsRoomChangePending())
        return;
    HOMPopupManager& overlays = HOMPopupManager::Get();
    // Returning here freezes the steps and the highlight together, so neither moves on while an
    // item is still flying.
    if (overlays.IsPresenting() || overlays.IsAnimating() || HOMItemTransitionManager::Get().IsBusy())
        return;
    // Takes the pointer back when this tutorial's state is the active one again after another
    // tutorial had claimed it.
    if (g_current != this && state_ && state_ == HOMGameState::GetActive())
        g_current = this;
    if (fx_) {
        const bool runs = fx_->PausesGame() || fx_->RunsWhileOverlaysAnimate() || !overlays.anyAnimating;
        // The effect is still called when it may not advance, with a time of zero.
        fx_->Update(dt > 0.0f && runs ? dt : 0.0f);
    }
    tutorial::Tutorial::Update(dt);
}

void HOMTutorial::Forget()
{
    if (state_) {
        if (auto* trigger = dynamic_cast<HOMTutorialTrigger*>(state_->tutorialTrigger.get()))
            trigger->DisarmAll();
    }
    HOMTutorialSaveData::Get().Store(state_, this, false);
}

void HOMTutorial::Decline()
{
    // Runs before the base class declines, so the save data is written before the tutorial
    // changes; Abort keeps the same order.
    Forget();
    tutorial::Tutorial::Decline();
}

void HOMTutorial::Abort()
{
    Forget();
    End();
}

void HOMTutorial::Render(const math::Vec2& offset, float alpha)
{
    if (fx_)
        fx_->Render(offset, alpha);
    tutorial::Tutorial::Render(offset, alpha);
}

bool HOMTutorial::PausesGame() { return (fx_ && fx_->PausesGame()) || tutorial::Tutorial::PausesGame(); }

void HOMTutorial::OnEventFinished(tutorial::TutorialEvent* /*step*/)
{
    if (fx_ && fx_->IsActive())
        fx_->FadeOut();
}

bool HOMTutorial::IsNameAllowed(const std::string& name)
{
    const tutorial::TutorialEvent* step = GetCurrentEvent();
    const tutorial::TutorialInfo* record = step ? step->GetInfo() : nullptr;
    if (!record)
        return true;
    // A white list that is not empty decides alone and the black list is not read, unlike in
    // IsAllowed, which also asks the latest interrupt step.
    if (!record->whiteList.empty())
        return record->IsWhiteListed(name);
    return !record->IsBlackListed(name);
}

bool HOMTutorial::IsAllowed(const std::string& name)
{
    const std::vector<tutorial::TutorialEvent*>& interrupts = GetInterruptEvents();
    const tutorial::TutorialEvent* top = interrupts.empty() ? nullptr : interrupts.back();
    return !Refuses(top, name) && !Refuses(GetCurrentEvent(), name);
}

StateTutorial::Step HOMTutorial::Tick(float dt)
{
    Update(dt);
    // The order ranks the answers: finished beats blocking, and blocking beats cancelling room
    // changes. They are asked even when Update returned early.
    if (IsFinished())
        return Step::Finished;
    if (PausesGame())
        return Step::Blocks;
    if (BlocksNavigation())
        return Step::CancelsChanges;
    return Step::Running;
}

// The highlight lies over the room and under the interface: the messages,
// the inventory bar and the buttons stay readable above the dimming.
void HOMTutorial::RenderUnderUI() { Render({0.0f, 0.0f}, 1.0f); }

void HOMTutorial::Render(bool debug)
{
    RenderOverlay({0.0f, 0.0f}, 1.0f);
    if (debug)
        RenderDebug({0.0f, 0.0f}, 1.0f);
}

} // namespace hom
