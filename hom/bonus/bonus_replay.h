#pragma once
// The steps the two replay states of the bonus area share: how a list
// switches to a replay state, where a replay goes back to, and how it
// hands back to the bonus menu. Main thread only.
#include <string>

namespace gameflow {
class GameState;
}

namespace hom {

class HOMGameState;

// The first replay state of its kind constructed, which the kind's list
// uses, until it goes.
template <typename State> class ReplayRegistration {
public:
    static State* Registered() { return static_cast<State*>(first); }

protected:
    ReplayRegistration()
    {
        if (!first)
            first = this;
    }
    ~ReplayRegistration()
    {
        if (first == this)
            first = nullptr;
    }

private:
    static inline ReplayRegistration* first = nullptr;
};

// The replay state enters with the entry's name as its pending room. The
// active hidden-object state, when it is the game flow's current state,
// switches to it at its next tick through its own transition (closing its
// overlays first); otherwise every overlay is asked to close and the game
// flow changes to it at once through the replay state's own transition.
void StartReplay(HOMGameState& replay, const std::string& entryName);
// The game flow's previous state, "" without one or when that is the
// replay state itself.
std::string ReplayReturnState(const gameflow::GameState* replay);
// The bonus menu shows, knowing that a replay has ended, and reopens the
// list the replay was started from.
void ReturnToBonusMenu();

} // namespace hom
