/*
 * Plays one chain of steps with a list of interrupt steps above it. Update ticks the last
 * interrupt while there is one, else the current step; when the current step is done, Next deletes
 * it and begins the step of the following record, or ends the tutorial. Steps are owned here
 * through raw pointers, and running ones are deleted through Delete, whose count tells TickEvent
 * that a callback has removed steps under it.
 */
#include "engine/tutorial/tutorial.h"

#include <algorithm>

#include "engine/tutorial/tutorial_data.h"
#include "engine/tutorial/tutorial_event.h"
#include "engine/tutorial/tutorial_notify.h"
#include "engine/ui/ui_enabler.h"
#include "engine/util/log.h"

namespace tutorial {

namespace {

constexpr const char* kLog = "tutorial";

bool Holds(const std::vector<const TutorialInfo*>& records, const TutorialInfo* record)
{
    return std::find(records.begin(), records.end(), record) != records.end();
}

// The record that Next names, null at the end of the chain.
TutorialInfo* NextRecord(const TutorialInfo& record)
{
    return record.Next.empty() ? nullptr : TutorialData::Get().Find(record.Next);
}

} // namespace

Tutorial::Tutorial(gameflow::GameState* owner) : owner_(owner) {}

Tutorial::~Tutorial() { ClearEvents(); }

void Tutorial::ClearEvents()
{
    for (TutorialEvent* step : interrupts_)
        Delete(step);
    interrupts_.clear();
    TutorialEvent* step = current_;
    current_ = nullptr;
    if (step)
        Delete(step);
}

void Tutorial::Delete(TutorialEvent* step)
{
    ++deletions_;
    delete step;
}

TutorialEvent* Tutorial::CreateEvent(TutorialInfo* record)
{
    std::vector<const TutorialInfo*> skipped;
    while (record) {
        TutorialEvent* step = TutorialEvent::Create(record->Type, this, record);
        if (!step)
            return nullptr;
        if (step->CheckPrerequisites())
            return step;
        LOG_MSG(util::MSG_COMMENT, kLog) << "Skipping tutorial event due to failed prerequisites: " << record->Name;
        // This step was neither current nor listed, so its deletion is not counted and a running
        // tick does not take it for a lost step.
        delete step;
        skipped.push_back(record);
        record = NextRecord(*record);
        // With A and B both failing and naming each other, A is skipped, then B, and the return to
        // A is found in skipped; without this the loop would not end.
        if (record && Holds(skipped, record)) {
            LOG_MSG(util::MSG_BADDATA, kLog)
                << TutorialData::kFile << ": the Next of " << skipped.back()->Name << " leads back to "
                << record->Name << ", whose prerequisites failed before; the tutorial ends there";
            return nullptr;
        }
    }
    return nullptr;
}

void Tutorial::Start(const std::string& name)
{
    ClearEvents();
    pendingNext_.clear();
    TutorialData& data = TutorialData::Get();
    if (data.HasUILevels())
        ui::UIEnabler::Get().SetLevel(0);
    TutorialInfo* start = name.empty() ? data.GetFirstInfo(false) : data.FindStart(name);
    if (!start)
        return;
    Notify(kTutorialStarted, this, start);
    current_ = CreateEvent(start);
    if (!current_) {
        End();
        return;
    }
    // A held step is left unbegun: TickEvent begins it on the first tick that finds it no longer
    // held, then applies its level and calls OnEventStarted.
    if (current_->IsHeld())
        return;
    current_->Begin();
    ApplyUILevel();
    OnEventStarted(current_);
}

void Tutorial::Next()
{
    if (finished_)
        return;
    if (abortRequested_) {
        Abort();
        return;
    }
    if (pendingNext_.empty()) {
        End();
        TellProgress(nullptr);
        return;
    }
    // Copied and cleared before the change, so that a name the new step asks for while it begins
    // is kept for the following change.
    const std::string name = pendingNext_;
    pendingNext_.clear();
    DeleteCurrent();
    if (TutorialInfo* record = TutorialData::Get().Find(name))
        current_ = CreateEvent(record);
    if (!current_) {
        End();
        TellProgress(nullptr);
        return;
    }
    current_->Begin();
    ApplyUILevel();
    TellProgress(current_);
    OnEventStarted(current_);
}

void Tutorial::End()
{
    if (TutorialData::Get().HasUILevels())
        ui::UIEnabler::Get().SetLevel(-1);
    for (TutorialEvent* step : interrupts_) {
        if (!step->IsDone())
            step->Cancel();
        Delete(step);
    }
    interrupts_.clear();
    DeleteCurrent();
    pendingNext_.clear();
    // Set before the notice, so that a listener already sees IsFinished hold.
    finished_ = true;
    Notify(kTutorialEnded, this, nullptr);
}

void Tutorial::DeleteCurrent()
{
    TutorialEvent* step = current_;
    // Cleared before Cancel: should that lead back into End, the nested call finds no current step
    // and does not delete this one twice.
    current_ = nullptr;
    if (!step)
        return;
    if (!step->IsDone())
        step->Cancel();
    Delete(step);
}

void Tutorial::Update(float dt)
{
    if (!interrupts_.empty()) {
        TutorialEvent* step = interrupts_.back();
        if (TickEvent(step, dt)) {
            // Looked up rather than popped, since the tick may have started another interrupt:
            // with A ticking and B pushed after it, A goes and B stays.
            interrupts_.erase(std::find(interrupts_.begin(), interrupts_.end(), step));
            Delete(step);
        }
        return;
    }
    if (current_ && TickEvent(current_, dt)) {
        // A name the step set wins over the record's Next; if both are empty, Next ends the
        // tutorial.
        if (pendingNext_.empty())
            pendingNext_ = current_->GetInfo()->Next;
        Next();
    }
}

// A step's action or a hook may end or restart the tutorial, deleting the
// step being ticked; the tick then stops without touching it.
bool Tutorial::TickEvent(TutorialEvent* step, float dt)
{
    // A count is compared and not the pointers, as a new step could be allocated at the address of
    // a deleted one.
    const uint32_t deletions = deletions_;
    if (!step->HasBegun() && !step->IsHeld()) {
        step->Begin();
        if (step == current_)
            ApplyUILevel();
        OnEventStarted(step);
        if (deletions_ != deletions)
            return false;
    }
    step->Update(dt);
    if (deletions_ != deletions || !step->IsDone())
        return false;
    OnEventFinished(step);
    // The hook may have deleted the step; false then keeps Update from erasing it or going on to
    // Next.
    return deletions_ == deletions;
}

void Tutorial::ApplyUILevel()
{
    // A negative UILevel leaves the level before it in force: steps with 2, -1 and 3 run at 2, 2
    // and 3.
    if (TutorialData::Get().HasUILevels() && current_ && current_->GetInfo()->UILevel >= 0)
        ui::UIEnabler::Get().SetLevel(current_->GetInfo()->UILevel);
}

bool Tutorial::StartInterrupt(const std::string& name)
{
    if (name.empty() || !AllowsInterrupt())
        return false;
    TutorialInfo* record = TutorialData::Get().Find(name);
    if (!record)
        return false;
    // The chain from the current record on, each record once.
    std::vector<const TutorialInfo*> chain;
    // With B current in the chain A, B, C, both B and C are refused while A, already passed, may
    // run. Holds stops the walk when Next leads round.
    for (const TutorialInfo* at = current_ ? current_->GetInfo() : nullptr; at && !Holds(chain, at);
         at = NextRecord(*at)) {
        if (at == record)
            return false;
        chain.push_back(at);
    }
    TutorialEvent* step = TutorialEvent::Create(record->Type, this, record);
    if (!step)
        return false;
    interrupts_.push_back(step);
    OnInterruptStarted(step);
    return true;
}

void Tutorial::TellProgress(TutorialEvent* step)
{
    if (listener_)
        listener_->OnProgress(this, step);
}

// --- Drawing -------------------------------------------------------------------------

void Tutorial::Render(const math::Vec2& offset, float alpha)
{
    if (current_)
        current_->Render(offset, alpha);
    if (!interrupts_.empty())
        interrupts_.back()->Render(offset, alpha);
}

void Tutorial::RenderOverlay(const math::Vec2& offset, float alpha)
{
    if (current_)
        current_->RenderOverlay(offset, alpha);
    if (!interrupts_.empty())
        interrupts_.back()->RenderOverlay(offset, alpha);
}

void Tutorial::RenderDebug(const math::Vec2& offset, float alpha)
{
    if (!interrupts_.empty())
        interrupts_.back()->DebugDump(offset, alpha);
    else if (current_)
        current_->DebugDump(offset, alpha);
}

// --- Questions -----------------------------------------------------------------------

bool Tutorial::StepFlag(bool TutorialInfo::*flag) const
{
    // Either step is enough: a current step that pauses the game keeps it paused under an
    // interrupt step that does not.
    if (!interrupts_.empty() && interrupts_.back()->GetInfo()->*flag)
        return true;
    return current_ && current_->GetInfo()->*flag;
}

bool Tutorial::PausesGame() { return StepFlag(&TutorialInfo::PauseGame); }

bool Tutorial::DisablesGame() { return StepFlag(&TutorialInfo::DisableGame); }

bool Tutorial::DisablesUI() { return StepFlag(&TutorialInfo::DisableUI); }

bool Tutorial::BlocksNavigation() { return StepFlag(&TutorialInfo::BlockNavigation); }

bool Tutorial::AllowsInterrupt()
{
    if (!interrupts_.empty() && !interrupts_.back()->AllowsInterrupt())
        return false;
    return !current_ || current_->AllowsInterrupt();
}

} // namespace tutorial
