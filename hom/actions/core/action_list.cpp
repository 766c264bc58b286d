/*
 * Drives an owner's actions from placing to deletion. Place starts or stores an action, Tick moves
 * the stored ones on, and CollectModifiers sums up what the running ones report. Finishing and
 * deleting are separate steps: methods that only mark an action leave it in the list until a later
 * pass removes it. Since the list deletes its actions, a pointer held elsewhere is good only until
 * then.
 */
#include "hom/actions/core/action_list.h"

#include <algorithm>

#include "engine/math/angles.h"
#include "engine/util/string_utils.h"
#include "hom/actions/core/hom_action.h"

namespace hom {

ActionList::~ActionList() { DeleteAll(); }

// An action that is not due is ticked and completed without having been started, so Complete must
// cope with that.
void ActionList::RunThrough(HOMAction* action)
{
    if (action->IsDue())
        action->Start();
    action->Tick(0.0f);
    action->Complete();
    delete action;
}

HOMAction* ActionList::Place(HOMAction* action, bool roomLeaving)
{
    if (action->IsDue()) {
        // The action is not in the list yet, so whatever Start places on this list comes ahead of
        // it.
        action->Start();
        if (action->IsFinished()) {
            action->Complete();
            delete action;
            // Null tells the caller that the action is already deleted and its pointer must not be
            // used.
            return nullptr;
        }
    } else if (roomLeaving) {
        RunThrough(action);
        return nullptr;
    }
    actions_.push_back(action);
    return action;
}

bool ActionList::Tick(float dt)
{
    bool blockingFinished = false;
    // Starting an action may place further actions on this list; an index
    // walk stays valid while the list grows.
    for (size_t i = 0; i < actions_.size(); ++i) {
        // The pointer is copied out because a growing vector may move its storage while the action
        // runs.
        HOMAction* action = actions_[i];
        action->Tick(dt);
        if (action->IsDue())
            action->Start();
        if (action->IsFinished()) {
            action->Complete();
            blockingFinished = blockingFinished || action->IsBlocking();
        }
    }
    DeleteFinished();
    // An action counts as blocking while it is in the list, started or not, so this test has to
    // follow the deletion. A pass in which no blocking action finished gives false even when the
    // list is empty.
    return blockingFinished && !IsBusy();
}

ActionModifiers ActionList::CollectModifiers() const
{
    ActionModifiers m;
    for (const HOMAction* action : actions_) {
        if (!action->started || action->IsFinished())
            continue;
        if (action->HasAlpha()) {
            m.hasAlpha = true;
            // Factors multiply and offsets add, so the order of the actions does not matter: two
            // fades at 0.5 give 0.25, and rotations of 200 and 200 degrees give 400, brought back
            // to 40.
            m.alpha *= action->GetAlpha();
        }
        if (action->HasScale()) {
            m.hasScale = true;
            m.scale *= action->GetScale();
        }
        if (action->HasRotation()) {
            m.hasRotation = true;
            m.rotation += action->GetRotation();
        }
        if (action->HasPosition()) {
            m.hasPosition = true;
            m.position = m.position + action->GetPosition();
        }
    }
    m.alpha = std::clamp(m.alpha, 0.0f, 1.0f);
    math::NormalizeAngle(m.rotation);
    return m;
}

bool ActionList::IsBusy() const
{
    return std::any_of(actions_.begin(), actions_.end(), [](const HOMAction* a) { return a->IsBlocking(); });
}

bool ActionList::HasModifierAction() const
{
    return std::any_of(actions_.begin(), actions_.end(), [](const HOMAction* a) { return a->HasModifier(); });
}

bool ActionList::CancelFades()
{
    bool found = false;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        if ((*it)->HasAlpha()) {
            (*it)->Finish();
            found = true;
        }
    }
    return found;
}

void ActionList::FinishNamed(const std::string& name)
{
    for (HOMAction* action : actions_)
        if (util::EqualsNoCase(action->name, name))
            action->Finish();
}

void ActionList::RemoveGlowActions()
{
    // Survivors keep their order. Complete must not place actions on this list here, as the loop
    // walks it by iterator and the swap below replaces its contents.
    std::vector<HOMAction*> kept;
    for (HOMAction* action : actions_) {
        if (action->IsGlowAction()) {
            action->Complete();
            delete action;
        } else {
            kept.push_back(action);
        }
    }
    actions_.swap(kept);
}

void ActionList::FinishAll()
{
    for (size_t i = 0; i < actions_.size(); ++i) {
        HOMAction* action = actions_[i];
        // The zero step lets no time pass. The size is read again each round, so actions placed by
        // a Start are finished too.
        action->Tick(0.0f);
        if (action->IsDue())
            action->Start();
        action->CompleteUnlessFinished(false);
        // Completed is done: nothing stays attached to run on.
        action->done = true;
    }
    DeleteFinished();
}

void ActionList::CompleteUnlessFinishedAll()
{
    // Nothing is deleted here; the actions stay in the list.
    for (size_t i = 0; i < actions_.size(); ++i)
        actions_[i]->CompleteUnlessFinished(false);
}

void ActionList::DeleteAll()
{
    std::vector<HOMAction*> all;
    // The list is emptied before the first delete, so a destructor that looks at it finds no dead
    // pointers. The actions are not completed.
    all.swap(actions_);
    for (HOMAction* action : all)
        delete action;
}

void ActionList::DeleteFinished()
{
    // Going from the back, an erase shifts only entries already visited. The bound is checked
    // again because a deleted action may itself have shortened the list.
    for (size_t i = actions_.size(); i-- > 0;) {
        if (i < actions_.size() && actions_[i]->IsFinished()) {
            HOMAction* action = actions_[i];
            actions_.erase(actions_.begin() + static_cast<std::ptrdiff_t>(i));
            delete action;
        }
    }
}

} // namespace hom
