/*
 * Keeps the list of armed records and fires at most one per update. Arm fills the list from the
 * tutorial data, Update tests it in order and hands a match to the derived class's Fire, and the
 * step-begun notice removes records whose steps begin some other way. The count of branch records
 * is cached, so each change to the list is followed by CountBranches.
 */
#include "engine/tutorial/tutorial_trigger.h"

#include <algorithm>

#include "engine/gameflow/game_state.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/tutorial/tutorial_notify.h"
#include "engine/util/log.h"
#include "engine/util/scoped_restore.h"
#include "engine/util/string_utils.h"

namespace tutorial {

TutorialTrigger::TutorialTrigger(gameflow::GameState* owner) : owner(owner)
{
    if (TutorialNotifyEvent* events = GetNotifyEvents())
        events[kStepBegun].SubscribeEx(this, &OnStepBegun, this);
}

TutorialTrigger::~TutorialTrigger()
{
    // The channels hold a raw pointer to this trigger, so it must leave them before it dies; they
    // may already be gone at exit.
    if (TutorialNotifyEvent* events = GetNotifyEvents())
        events[kStepBegun].Unsubscribe(this);
}

void TutorialTrigger::Arm()
{
    armed_.clear();
    for (TutorialInfo* record : TutorialData::Get().GetInfos()) {
        if (record->TriggerData.empty())
            continue;
        if (!record->TriggerState.empty() && (!owner || !util::EqualsNoCase(owner->name, record->TriggerState)))
            continue;
        // WasFired is pure virtual here, so Arm must not be called from this class's constructor.
        if (!WasFired(record))
            armed_.push_back(record);
    }
    CountBranches();
}

bool TutorialTrigger::Update(float /*dt*/)
{
    if (armed_.empty())
        return false;
    const bool normal = CanFire();
    const bool branch = branchCount_ > 0 && CanBranch();
    if (!normal && !branch)
        return false;
    for (TutorialInfo* record : armed_) {
        // Each record is judged by its own permission: while a tutorial blocks normal records but
        // branches may fire, an earlier normal record is skipped and a later branch record is
        // still tested.
        if (!(record->TriggerBranch ? branch : normal) || !Test(record))
            continue;
        bool fired = false;
        {
            // Marks the record as started by this trigger, so the step-begun notice sent during
            // Fire does not disarm it with a warning.
            util::ScopedRestore<TutorialInfo*> firing(firing_, record);
            fired = Fire(record);
        }
        // Both outcomes leave the loop, because Fire may have erased entries through Disarm and
        // invalidated its iterators.
        if (!fired)
            return false;
        // Firing may have disarmed other records (a Start redirection
        // begins another record's step), so the record is looked up again.
        armed_.erase(std::remove(armed_.begin(), armed_.end(), record), armed_.end());
        CountBranches();
        return true;
    }
    return false;
}

void TutorialTrigger::DebugDraw(const math::Vec2& /*offset*/, float /*alpha*/)
{
    FontManager& fonts = FontManager::Get();
    fonts.Printf(math::Vec2(0.1f, 0.6f), "TUTORIAL TRIGGER is active with");
    fonts.Printf(math::Vec2(0.1f, 0.65f), "    %d remaining triggers", static_cast<int32_t>(armed_.size()));
}

void TutorialTrigger::Disarm(TutorialInfo* record)
{
    const auto found = std::find(armed_.begin(), armed_.end(), record);
    if (found == armed_.end())
        return;
    LOG_MSG(util::MSG_WARNING, "tutorial_trigger")
        << "Tutorial event '" << record->Name << "' is being called outside of its trigger";
    armed_.erase(found);
    CountBranches();
}

void TutorialTrigger::OnStepBegun(Tutorial* /*tutorial*/, TutorialInfo* record, void* /*subscriber*/, void* user)
{
    auto* trigger = static_cast<TutorialTrigger*>(user);
    if (record && record != trigger->firing_)
        trigger->Disarm(record);
}

void TutorialTrigger::CountBranches()
{
    branchCount_ = static_cast<int32_t>(
        std::count_if(armed_.begin(), armed_.end(), [](const TutorialInfo* record) { return record->TriggerBranch; }));
}

} // namespace tutorial
