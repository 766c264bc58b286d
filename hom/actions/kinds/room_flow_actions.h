#pragma once
// The kinds that steer the game rather than an item: GO_ROOM asks for a
// room change, ROOM_ACTION runs a set in another room (now, deferred, or
// once that room is loaded), RANDOM_ACTION and ACTION_MACRO run other sets,
// ADD_SEQUENCE and START_FUNCTION start sequences and script functions, and
// TRIGGER_ITEM clicks a room item on the player's behalf and branches on
// the outcome. All but TRIGGER_ITEM finish in Execute.
//
// Running a set means: on the action's item when it has one, else in its
// room, with no item name and not deferred; both expand macros.
#include "hom/actions/core/hom_action.h"

namespace hom {

// Var1: the room the game state changes to on its next tick.
class HOMActionGoRoom : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Var1: the room; Var2: the set; ItemID: the item name handed to the set;
// Var3 yes: deferred to the room's next active tick. A room that is not
// open gets the set through the action buffer.
class HOMActionRoomAction : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Var1, Var2 and, when not empty, Var3: the sets one of which runs.
class HOMActionRandom : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Var1: a macro call or a set; Var2, when not empty: the parameters,
// appended in brackets.
class HOMActionMacro : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Var1: the sequence; Var2: the open room that runs it (empty: the action's
// room). Refused while a sequence runs the action.
class HOMActionAddSequence : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Var1: the script function; Var2: its parameters, appended in brackets;
// Var3: options, "root" (run in the outermost parent room, without item)
// and "volatile" (not kept when the room is left).
class HOMActionStartFunction : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Var1: the room item to click; Var2: the set run once the click was
// carried out; Var3: the set run when the queue dropped it unclicked.
// Neither the delay nor the duration timer runs: only the outcome ends it,
// and it blocks its item until then.
class HOMActionTriggerItem : public HOMAction {
public:
    using HOMAction::HOMAction;
    ~HOMActionTriggerItem() override;
    void Execute() override;
    void Tick(float dt) override;

    HOMItem* target = nullptr;

private:
    static void OnItemTriggered(HOMItem* item, void* self, void* user);
    // Runs the outcome's set once.
    void Fire(bool triggered);

    bool listening = false;
};

// Registers the keys above with the action factory.
void RegisterRoomFlowActionKinds();

} // namespace hom
