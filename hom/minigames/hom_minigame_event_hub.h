#pragma once
// Knows every live minigame and tells the rest of the game what minigames
// do. The stack holds the minigames in the order they were constructed (the
// last is the current one); seventeen channels announce openings, starts,
// rounds, completion, hints and item results, and the look-ups find the
// minigame of a room, of a name or of a family, or the one above or below
// another. Subscriptions changed while a channel fires wait until it has
// fired, so a listener may unsubscribe itself or delete a minigame. Main
// thread only.
#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/num/notify_event.h"

namespace hom {

class HOMItem;
class HOMMinigameBase;
class HOMRoom;
struct MinigameInfo;

// The last element, or null for an empty list.
template <typename T> T* BackOrNull(const std::vector<T*>& list) { return list.empty() ? nullptr : list.back(); }

template <typename T> bool ContainsPointer(const std::vector<T*>& list, const std::type_identity_t<T>* pointer)
{
    return std::find(list.begin(), list.end(), pointer) != list.end();
}

class HOMMinigameEventHub {
public:
    // The minigame that fires and a second one (null unless told otherwise).
    using MinigameEvent = num::NotifyEventEx<HOMMinigameBase, HOMMinigameBase>;
    // The minigame and the room item concerned.
    using ItemEvent = num::NotifyEventEx<HOMMinigameBase, HOMItem>;

    static HOMMinigameEventHub& Get();

    HOMMinigameEventHub(const HOMMinigameEventHub&) = delete;
    HOMMinigameEventHub& operator=(const HOMMinigameEventHub&) = delete;

    // The base class's constructor: appended; a minigame pushed over another
    // hears OnStacked.
    void Push(HOMMinigameBase* minigame);
    // The base class's destructor: the minigame leaves the stack, Removed
    // fires; when it was the top over another, the one below plays its start
    // sound again, shows its interface again and Uncovered fires.
    void Remove(HOMMinigameBase* minigame);

    // The current minigame; null when none is open.
    HOMMinigameBase* Top() const { return BackOrNull(stack_); }
    const std::vector<HOMMinigameBase*>& Stack() const { return stack_; }

    // From the top for a negative direction, else from the bottom: the first
    // minigame other than skip whose family code is the one given (any for a
    // negative code), or that plays in the room.
    HOMMinigameBase* FindByFamily(int32_t familyCode, int32_t direction, const HOMMinigameBase* skip) const;
    HOMMinigameBase* FindByOwner(const HOMRoom* room, int32_t direction, const HOMMinigameBase* skip) const;
    // Null for the top, the bottom or a minigame not on the stack.
    HOMMinigameBase* Above(const HOMMinigameBase* minigame) const;
    HOMMinigameBase* Below(const HOMMinigameBase* minigame) const;
    // Up the parent rooms of the minigame's room: the first minigame (from
    // the bottom, other than the one given) playing in such a room; it is
    // the answer when its family matches (any for a negative code), else the
    // search goes on with the next room up.
    HOMMinigameBase* FindInParentRooms(const HOMMinigameBase* minigame, int32_t familyCode) const;
    // A minigame on the stack was set up from the row.
    bool IsOpen(const MinigameInfo* row) const;
    // The first minigame from the bottom set up from the minigame table's
    // row of that name; null when the row or the minigame does not exist.
    HOMMinigameBase* FindByName(const std::string& name) const;
    // Appends, from the bottom, every minigame of that name (case ignored)
    // the list does not hold yet; the number appended.
    int32_t CollectByName(const std::string& name, std::vector<HOMMinigameBase*>& out) const;

    MinigameEvent Opened;
    MinigameEvent Started;
    MinigameEvent NextRound;
    MinigameEvent Solved;
    MinigameEvent Finished;
    MinigameEvent Stopped;
    // The newly opened minigame and the one that opened it.
    MinigameEvent ChildOpened;
    // The new top and the minigame removed from above it.
    MinigameEvent Uncovered;
    MinigameEvent Removed;
    MinigameEvent Dealt;
    MinigameEvent EndEffectStarted;
    MinigameEvent EndEffectFinished;
    MinigameEvent Completed;
    MinigameEvent HintRequested;
    ItemEvent ItemCorrect;
    ItemEvent ItemWrong;
    ItemEvent ItemPicked;

private:
    HOMMinigameEventHub() = default;

    // The stack walked from the top (direction < 0) or the bottom; the first
    // minigame other than skip that the test accepts.
    template <typename Test>
    HOMMinigameBase* Walk(int32_t direction, const HOMMinigameBase* skip, const Test& test) const;

    std::vector<HOMMinigameBase*> stack_;
};

} // namespace hom
