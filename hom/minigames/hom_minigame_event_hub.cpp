/*
 * Keeps the stack of live minigames and passes the turn between them. Push and Remove change the
 * stack and tell the neighbour that was covered or uncovered. The look-ups only read the stack,
 * and most of them share Walk, which takes a direction, a minigame to skip and a test. The stack
 * holds plain pointers, so every minigame has to be removed before its memory goes.
 */
#include "hom/minigames/hom_minigame_event_hub.h"

#include "engine/util/string_utils.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

HOMMinigameEventHub& HOMMinigameEventHub::Get()
{
    static HOMMinigameEventHub hub;
    return hub;
}

void HOMMinigameEventHub::Push(HOMMinigameBase* minigame)
{
    stack_.push_back(minigame);
    if (stack_.size() > 1) {
        // The new minigame is already on the stack here, so Top() no longer answers with the one
        // being deactivated.
        stack_[stack_.size() - 2]->OnDeactivate();
        minigame->OnStacked(minigame);
    }
}

void HOMMinigameEventHub::Remove(HOMMinigameBase* minigame)
{
    // Worked out before the erase, while the neighbours are still in place. With A below B,
    // removing B uncovers A; removing A uncovers nothing, as B stays on top.
    HOMMinigameBase* uncovered = stack_.size() >= 2 && stack_.back() == minigame ? stack_[stack_.size() - 2] : nullptr;
    const auto found = std::find(stack_.begin(), stack_.end(), minigame);
    if (found != stack_.end())
        stack_.erase(found);
    // Fires after the erase, so listeners see the stack without the minigame. The call comes from
    // the base destructor, when the derived part is already gone.
    Removed.Notify(minigame, nullptr);
    if (!uncovered)
        return;
    uncovered->PlayMinigameEvent(HOMAudioManager::kOnActivate);
    uncovered->OnActivate();
    uncovered->ShowUI(minigame);
    Uncovered.Notify(uncovered, minigame);
}

template <typename Test>
HOMMinigameBase* HOMMinigameEventHub::Walk(int32_t direction, const HOMMinigameBase* skip, const Test& test) const
{
    // Zero counts as forward, so a direction of 0 searches from the bottom.
    if (direction < 0) {
        for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
            if (*it != skip && test(*it))
                return *it;
        return nullptr;
    }
    for (HOMMinigameBase* minigame : stack_)
        if (minigame != skip && test(minigame))
            return minigame;
    return nullptr;
}

HOMMinigameBase* HOMMinigameEventHub::FindByFamily(int32_t familyCode, int32_t direction,
                                                   const HOMMinigameBase* skip) const
{
    return Walk(direction, skip,
                [familyCode](const HOMMinigameBase* m) { return familyCode < 0 || m->familyCode == familyCode; });
}

HOMMinigameBase* HOMMinigameEventHub::FindByOwner(const HOMRoom* room, int32_t direction,
                                                  const HOMMinigameBase* skip) const
{
    return Walk(direction, skip, [room](const HOMMinigameBase* m) { return m->room == room; });
}

HOMMinigameBase* HOMMinigameEventHub::Above(const HOMMinigameBase* minigame) const
{
    const auto found = std::find(stack_.begin(), stack_.end(), minigame);
    return found == stack_.end() || found + 1 == stack_.end() ? nullptr : *(found + 1);
}

HOMMinigameBase* HOMMinigameEventHub::Below(const HOMMinigameBase* minigame) const
{
    // In the reversed walk the next element is the one below. For A, B, C from the bottom, the
    // search for B runs C, B, and the next is A.
    const auto found = std::find(stack_.rbegin(), stack_.rend(), minigame);
    return found == stack_.rend() || found + 1 == stack_.rend() ? nullptr : *(found + 1);
}

HOMMinigameBase* HOMMinigameEventHub::FindInParentRooms(const HOMMinigameBase* minigame, int32_t familyCode) const
{
    if (!minigame || !minigame->room)
        return nullptr;
    // Remembers the rooms visited, so parent links that form a loop end the search instead of
    // repeating it forever.
    std::vector<const HOMRoom*> seen;
    for (const HOMRoom* room = minigame->room->parentRoom; room && !ContainsPointer(seen, room);
         room = room->parentRoom) {
        seen.push_back(room);
        HOMMinigameBase* found = FindByOwner(room, 0, minigame);
        if (found && (familyCode < 0 || found->familyCode == familyCode))
            return found;
    }
    return nullptr;
}

bool HOMMinigameEventHub::IsOpen(const MinigameInfo* row) const
{
    return std::any_of(stack_.begin(), stack_.end(), [row](const HOMMinigameBase* m) { return m->data == row; });
}

HOMMinigameBase* HOMMinigameEventHub::FindByName(const std::string& name) const
{
    const MinigameInfo* row = MinigameData::Get().Find(name);
    // Without this return a null row would match a minigame whose own row is null.
    if (!row)
        return nullptr;
    return Walk(0, nullptr, [row](const HOMMinigameBase* m) { return m->data == row; });
}

int32_t HOMMinigameEventHub::CollectByName(const std::string& name, std::vector<HOMMinigameBase*>& out) const
{
    int32_t appended = 0;
    for (HOMMinigameBase* minigame : stack_) {
        const std::string own = minigame->GetName();
        // A minigame without a name is never collected, even for an empty search name. Calling
        // again with the same list appends nothing and answers 0.
        if (own.empty() || !util::EqualsNoCase(own, name) || ContainsPointer(out, minigame))
            continue;
        out.push_back(minigame);
        ++appended;
    }
    return appended;
}

} // namespace hom
