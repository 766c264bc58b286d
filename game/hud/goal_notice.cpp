/*
 * Fills the goals panel and runs the new-goal banner on three counters. Refresh finds the current
 * goal and leaves its text in pending_; Tick lets delay_ run out, then ShowBanner starts display_
 * and hold_, and Animate derives the alphas from the progress of display_. Refresh does not show a
 * banner itself, so a text waits until Tick runs.
 */
#include "game/hud/goal_notice.h"

#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widgets/ui_check_box.h"
#include "game/data/wyr_tunables.h"
#include "game/rules/wyr_start_rules.h"
#include "hom/checkpoint/hom_goal_manager.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/story/story_data.h"

namespace {

// The banner stops at this share of its life for the hold time; it fades in
// over the first quarter (the text dropping in from 20 %) and out over the
// second half.
constexpr float kHoldAt = 0.4f;
constexpr float kFadeInEnd = 0.25f;
constexpr float kTextAt = 0.2f;
constexpr float kFadeOutStart = 0.5f;

// The main game and the bonus game keep separate marks, so a banner shown in one does not count
// for the other.
int32_t ShownVar() { return IsInBonusGame() ? GoalNotice::kBonusShownVar : GoalNotice::kShownVar; }

HOMGameRMS* ProfileStore()
{
    HOMGameRMS* store = HOMGameRMS::Get();
    return store && store->GetCurrentProfile() ? store : nullptr;
}

// Replaces any tint of the widget and its text with white.
void SetAlpha(ui::UIWidget* widget, float alpha)
{
    if (!widget)
        return;
    widget->SetColorRGBA(1.0f, 1.0f, 1.0f, alpha);
    widget->SetTextColor(1.0f, 1.0f, 1.0f, alpha);
}

// Needs a widget, unlike the helpers below; the callers check for null first.
void StartDrop(ui::UIWidget* widget)
{
    widget->text.ClearAnimations(true);
    widget->text.AddAnimation(GoalNotice::kDropAnimation, GoalNotice::kDropParameters);
    widget->text.animationsPaused = false;
}

void FinishAnimations(ui::UIWidget* widget)
{
    if (widget)
        widget->text.ClearAnimations(true);
}

void Freeze(ui::UIWidget* widget, bool frozen)
{
    if (widget)
        widget->text.animationsPaused = frozen;
}

void SetShown(ui::UIWidget* widget, bool shown)
{
    if (widget)
        widget->SetVisible(shown);
}

} // namespace

std::string GoalNotice::GoalText(const hom::GoalInfo& goal) { return goal.Name + "_longdesc"; }

GoalNotice::GoalNotice(ui::UIWidget* root) : root_(root)
{
    // Start sets the duration that later Restart calls use again; the negative remaining time then
    // marks the banner as not live.
    display_.Start(kDisplayTime);
    display_.remaining = -1.0f;
    delay_.Start(kDelayTime);
    hold_.Start(WyrTunables::GetFloatGoalTime());
    hold_.remaining = -1.0f;
    if (!root_)
        return;
    if ((setTitle_ = root_->FindChild(kSetTitle)))
        setTitle_->SetText("");
    ui::UIWidget* list = root_->FindChildOfKind(kGoalList, ui::UIScrollList::kKind);
    if ((goalList_ = static_cast<ui::UIScrollList*>(list))) {
        goalList_->SetItemCallback(ui::UIScrollList::kFill, &FillItem, this);
        goalList_->SetFlag(ui::UIScrollList::kCanSort);
    }
    if ((banner_ = root_->FindChild(kBanner))) {
        header_ = banner_->FindChild(kBannerHeader);
        text_ = banner_->FindChild(kBannerText);
        banner_->SetVisible(false);
    }
}

// The value is the GoalInfo pointer that Refresh passed to AddItem, so the cast holds only while
// the list is filled from there. Without a goal manager the tick is cleared.
void GoalNotice::FillItem(ui::UIScrollList*, ui::UIWidget* slot, void* value, void*)
{
    const auto* goal = static_cast<const hom::GoalInfo*>(value);
    const hom::HOMGoalManager* goals = hom::HOMGoalManager::Get();
    if (ui::UICheckBox* tick = slot->FindCheckBox(kGoalCompleted))
        tick->SetChecked(goals && goals->GetState(goal) == hom::HOMGoalManager::kDone);
    if (ui::UIWidget* desc = slot->FindChild(kGoalDesc))
        desc->SetText(GoalText(*goal));
}

void GoalNotice::Refresh()
{
    hom::HOMGoalManager* goals = hom::HOMGoalManager::Get();
    if (!goals)
        return;
    HOMGameRMS* store = ProfileStore();
    // Worked out before currentGoal_ changes below. With no goal known and the mark already set,
    // the active goal is taken over without a banner.
    const bool announce = currentGoal_ || (store && store->GetIntVar(ShownVar()) == 0);
    hom::GoalSet* active = nullptr;
    for (hom::GoalSet* set : goals->ActiveSets())
        if (goals->GetState(set) == hom::HOMGoalManager::kActive) {
            active = set;
            break;
        }
    if (active)
        for (const hom::GoalInfo* goal : active->goals) {
            if (goals->GetState(goal) != hom::HOMGoalManager::kActive)
                continue;
            // A refresh that finds the same goal neither queues its text again nor restarts the
            // delay.
            if (announce && goal != currentGoal_) {
                pending_ = GoalText(*goal);
                delay_.Restart();
            }
            // Stored even when nothing is announced, so that the next different goal counts as
            // new. Only the first active goal of the set is considered.
            currentGoal_ = goal;
            break;
        }
    if (setTitle_)
        setTitle_->SetText(active ? active->Name : std::string(kNoGoalsText));
    if (!goalList_)
        return;
    goalList_->Clear();
    // Goals still at kNotStarted stay off the list; the comparison relies on the order of the
    // state values.
    if (active)
        for (hom::GoalInfo* goal : active->goals)
            if (goals->GetState(goal) > hom::HOMGoalManager::kNotStarted)
                goalList_->AddItem(static_cast<void*>(goal), -1, nullptr);
}

void GoalNotice::ShowBanner(const std::string& text)
{
    if (text.empty()) {
        display_.remaining = -1.0f;
        hold_.remaining = -1.0f;
        SetShown(banner_, false);
        FinishAnimations(header_);
        FinishAnimations(text_);
        return;
    }
    display_.Restart();
    // Start instead of Restart, so that each banner reads the hold time from the tunables again.
    hold_.Start(WyrTunables::GetFloatGoalTime());
    SetShown(banner_, true);
    if (header_) {
        header_->SetVisible(true);
        SetAlpha(header_, 1.0f);
        StartDrop(header_);
        header_->text.Tick(0.0f);
    }
    if (text_) {
        text_->SetText(text);
        SetAlpha(text_, 1.0f);
        // Hidden until progress passes kTextAt, 2 seconds into the 10; RevealText takes the hidden
        // state as the sign that the text has yet to drop in.
        text_->SetVisible(false);
    }
    // Marked when the banner shows, not when its text is queued, so a text that Reset drops while
    // it waits does not count.
    if (HOMGameRMS* store = ProfileStore())
        store->SetIntVar(ShownVar(), 1);
}

// Acts only on a change. Tick leaves the counters alone while blocked, so a live banner resumes at
// the point where it stopped.
void GoalNotice::SetBlocked(bool blocked)
{
    if (blocked == blocked_)
        return;
    if (blocked) {
        for (ui::UIWidget* widget : {header_, text_}) {
            SetShown(widget, false);
            Freeze(widget, true);
        }
        SetShown(banner_, false);
    } else if (IsBannerLive()) {
        SetShown(banner_, true);
        SetShown(header_, true);
        // The text comes back only once its time to drop in has come.
        SetShown(text_, display_.GetProgress() > kTextAt);
        Freeze(header_, false);
        Freeze(text_, false);
    }
    blocked_ = blocked;
}

void GoalNotice::Tick(float dt, bool idle, bool blocked)
{
    SetBlocked(blocked);
    if (blocked_)
        return;
    if (!IsBannerLive()) {
        // The delay needs half a second of unbroken idle time, since a busy tick starts it over.
        if (!pending_.empty()) {
            if (idle)
                delay_.Tick(dt);
            else
                delay_.Restart();
            if (delay_.IsExpired()) {
                const std::string text = pending_;
                pending_.clear();
                ShowBanner(text);
            }
        }
    } else if (!pending_.empty()) {
        // The check below then hides the old banner in this same tick; the new text still has to
        // wait out delay_ in later ticks.
        display_.remaining = -1.0f; // a newer goal cuts this one short
    } else if (display_.GetProgress() <= kHoldAt || hold_.IsExpired()) {
        // Runs to just past 40 %, about 4 of the 10 seconds, stands still while hold_ runs down,
        // then plays the rest. The banner thus lasts its display time plus the hold time.
        display_.Tick(dt);
    } else {
        hold_.Tick(dt);
    }
    if (!IsBannerLive()) {
        // Testing for visibility makes this clean-up run once per banner and not on each idle
        // frame.
        if (banner_ && banner_->IsVisible())
            ShowBanner("");
        return;
    }
    Animate(dt);
}

void GoalNotice::Animate(float dt)
{
    const float p = display_.GetProgress();
    if (p > kFadeOutStart) {
        // Starts from 1 at half time, so nothing jumps: progress 0.75 gives 0.5 and progress 1
        // gives 0.
        const float alpha = (1.0f - p) * 2.0f;
        SetAlpha(header_, alpha);
        SetAlpha(text_, alpha);
        SetAlpha(banner_, alpha);
    } else {
        // Fully in from the end of the first quarter on, also when a long
        // frame steps over it.
        SetAlpha(banner_, p < kFadeInEnd ? 4.0f * p : 1.0f);
        SetAlpha(header_, 1.0f);
        if (p > kTextAt)
            RevealText();
    }
    // A frame in which no time passes pauses the drop animation too; the next one with time lets
    // it go on.
    Freeze(header_, dt <= 0.0f);
    Freeze(text_, dt <= 0.0f);
}

void GoalNotice::RevealText()
{
    // Called on each frame between the text's start and the fade-out, so a visible text must be
    // left alone or its drop would restart every time.
    if (!text_ || text_->IsVisible())
        return;
    text_->SetVisible(true);
    StartDrop(text_);
    SetAlpha(text_, 1.0f);
}

// currentGoal_ is kept, so a refresh does not announce the dropped goal again while it stays
// current.
void GoalNotice::Reset()
{
    pending_.clear();
    ShowBanner("");
}
