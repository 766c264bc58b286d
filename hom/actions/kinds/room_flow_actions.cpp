/*
 * Carries out the table rows that steer what happens next: a room change, action sets here or in
 * another room, sequences, script functions and clicks made for the player. Most kinds check their
 * row, hand the work to a room, an item or the links, and are done within Execute.
 * HOMActionTriggerItem is the exception: it queues a click and then waits until either the
 * registry reports the target's release or the target has left the queue. Both outcomes meet in
 * Fire, which lets just the first one count. RunSet is the shared way to run a set, preferring the
 * action's item to its room.
 */
#include "hom/actions/kinds/room_flow_actions.h"

#include <string>
#include <vector>

#include "engine/math/crt_rand.h"
#include "engine/num/param_set.h"
#include "engine/util/log.h"
#include "hom/tables/action_info.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/action_args.h"
#include "hom/actions/kinds/room_flow_action_links.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/rooms/trigger_item_queue.h"
#include "hom/tables/items/prerequisite_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "action";

// The set on the action's item when it has one, else in its room.
void RunSet(const HOMAction& action, const std::string& set)
{
    if (action.item)
        action.item->RunAction(set);
    else if (action.room)
        action.room->RunNamedActions(set, false, "", false);
}

// A parameter given as a bare flag or a non-zero number.
bool IsTrue(const num::ParamSet& params, const char* name)
{
    // A parameter given as 0 counts as not set, and so does a missing one.
    return params.GetFlag(name, false) || params.GetInt(name, 0) != 0;
}

} // namespace

// --- Room changes and other rooms' sets -----------------------------------------------------------

void HOMActionGoRoom::Execute()
{
    done = true;
    if (!room) {
        LOG_MSG(util::MSG_ERROR, kLog) << "No valid room passed to Go_room " << row->Var1;
        return;
    }
    // Only the wish is stored here; a later GO_ROOM on the same room overwrites it. An empty Var1
    // leaves an earlier wish in place and reports nothing.
    if (!row->Var1.empty())
        room->pendingRoom = row->Var1;
}

void HOMActionRoomAction::Execute()
{
    done = true;
    if (Refused(row->Var1.empty() || row->Var2.empty(), *row, " Room action need at Var1 and Var2 set!"))
        return;
    const bool deferred = IsYes(row->Var3);
    // An open room runs the set through its own call, while for any other room the request is
    // buffered under its name. The action's own room plays no part, so it may be null.
    if (HOMRoom* open = HOMRoomCache::Get().FindRoom(row->Var1))
        open->RunNamedActions(row->Var2, deferred, row->ItemID, false);
    else
        RoomFlowActionLinks::Current().BufferRoomAction(row->Var1, row->Var2, row->ItemID, deferred);
}

// --- Other sets -----------------------------------------------------------------------------------

void HOMActionRandom::Execute()
{
    done = true;
    if (Refused(row->Var1.empty() || row->Var2.empty(), *row, " Random action needs at least VAR1 and VAR2 to work!"))
        return;
    if (Refused(!item && !room, *row, " Random action needs a valid item or room to work!"))
        return;
    // Pointers to the row's own texts, so nothing is copied. Var1 and Var2 were checked above,
    // which means the list has at least two entries and the modulo below cannot divide by zero.
    std::vector<const std::string*> candidates = {&row->Var1, &row->Var2};
    if (!row->Var3.empty())
        candidates.push_back(&row->Var3);
    // The remainder picks the entry: a draw of 8 takes Var3 when there are three candidates (8 % 3
    // = 2), and Var1 when there are two (8 % 2 = 0).
    RunSet(*this, *candidates[static_cast<size_t>(math::CrtRand()) % candidates.size()]);
}

void HOMActionMacro::Execute()
{
    done = true;
    if (Refused(!item && !room, *row, " Action Macro needs a valid item or room!!"))
        return;
    if (!HasVar1(*row, "Action Macro needs at least Var1 set!!"))
        return;
    // The parameters become part of the set's name, so the item or room receives one text.
    RunSet(*this, WithParameters(row->Var1, row->Var2));
}

// --- Sequences and script functions ---------------------------------------------------------------

void HOMActionAddSequence::Execute()
{
    done = true;
    if (!HasVar1(*row, " Add Sequencec needs at least Var1 set!"))
        return;
    RoomFlowActionLinks& links = RoomFlowActionLinks::Current();
    // Asked before any room is looked up, so a sequence cannot start another one, whichever room
    // it names.
    if (Refused(links.RunsSequenceAction(), *row, " Add Sequence must not be spawned from another sequence!"))
        return;
    HOMRoom* owner = room;
    if (!row->Var2.empty()) {
        // A named room replaces the action's room even when it is not found; the row is then
        // refused below rather than run in the wrong room.
        owner = HOMRoomCache::Get().FindRoom(row->Var2);
        if (!owner)
            LOG_MSG(util::MSG_BADDATA, kLog)
                << row->Name << " Add Sequence could not find an open room '" << row->Var2 << "' !!";
    }
    if (Refused(!owner, *row, " Add Sequence needs a valid room!"))
        return;
    links.AddSequence(owner, row->Var1);
}

void HOMActionStartFunction::Execute()
{
    done = true;
    if (!HasVar1(*row, "Action script function needs at least Var1 set!!"))
        return;
    if (Refused(!room, *row, "Action script function needs a valid room!!"))
        return;
    const num::ParamSet options(row->Var3);
    HOMRoom* owner = room;
    HOMItem* caller = item;
    // In a room without a parent, "root" changes nothing and the item remains the caller.
    if (IsTrue(options, "root") && room->parentRoom) {
        // Climbs to the outermost room: from a room inside B, which lies inside A, the owner
        // becomes A.
        while (owner->parentRoom)
            owner = owner->parentRoom;
        // The function then runs in another room than the action's, and it gets no calling item.
        caller = nullptr;
    }
    // For "volatile" only its presence in Var3 is tested, not its value, unlike "root".
    RoomFlowActionLinks::Current().StartFunction(owner, caller, WithParameters(row->Var1, row->Var2),
                                                 options.Find("volatile") != nullptr);
}

// --- Clicks on the player's behalf ----------------------------------------------------------------

HOMActionTriggerItem::~HOMActionTriggerItem()
{
    // The registry holds a plain pointer to this action, so it must be withdrawn here or a later
    // release would call into a destroyed object. Fire does not unsubscribe; until this point its
    // done check makes further releases do nothing.
    if (listening)
        HOMItemRegistry::Get().Event(HOMItemRegistry::kReleased).Unsubscribe(this);
}

void HOMActionTriggerItem::Execute()
{
    // Unlike the other kinds, done is not set up front, because a queued click has to keep the
    // action alive. The refusals in this method set it themselves and run neither Var2 nor Var3.
    if (row->Var1.empty()) {
        ReportRow(*row, " trigger_item action requires at least Var1 set!");
        done = true;
        return;
    }
    if (!room) {
        ReportRow(*row, " needs a valid room!");
        done = true;
        return;
    }
    target = FindItemByName(room->items, row->Var1);
    if (!target) {
        LOG_MSG(util::MSG_BADDATA, kLog)
            << "Could not find item '" << row->Var1 << "' in room '" << room->GetName() << "' !!";
        done = true;
        return;
    }
    const bool clickable =
        target->IsVisible() && target->Active && PrerequisiteData::CheckItem(target, nullptr, false, false);
    TriggerItemQueue& queue = TriggerItemQueue::Get();
    // A target that is already queued is not pushed again; the row then ends with the setup
    // message below.
    if (clickable && !queue.Contains(target)) {
        const math::Vec2 centre = target->GetCenter(true);
        HOMMinigameHolder* holder = RoomFlowActionLinks::Current().OpenMinigameHolder(room);
        const bool pushed = queue.Push(target, holder, centre, 0, false, true);
        if (pushed) {
            // Subscribed only after a successful push, and listening records it so that the
            // destructor withdraws exactly what was registered.
            HOMItemRegistry::Get().Event(HOMItemRegistry::kReleased).Subscribe(this, &OnItemTriggered, nullptr);
            listening = true;
            return;
        }
    }
    if (clickable)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Failed to properly setup trigger_item action for item '" << row->Var1
                                         << "' !!";
    else
        LOG_MSG(util::MSG_BADDATA, kLog)
            << row->Name << " cannot trigger item '" << row->Var1 << "', item is not clickable!!";
    done = true;
}

void HOMActionTriggerItem::Tick(float /*dt*/)
{
    // Also before the start: a delayed action finds nothing queued and
    // takes the unclicked branch in its first frame.
    if (!done && !TriggerItemQueue::Get().Contains(target))
        Fire(false);
}

void HOMActionTriggerItem::OnItemTriggered(HOMItem* item, void* self, void* /*user*/)
{
    // The event is static and shared by all items, so self brings back the action and the pointer
    // comparison filters out other items. Any release of the target counts, whether or not it came
    // from the queue.
    auto* action = static_cast<HOMActionTriggerItem*>(self);
    if (item && item == action->target)
        action->Fire(true);
}

void HOMActionTriggerItem::Fire(bool triggered)
{
    // A release and the check in Tick can both lead here; the first one decides, so Var2 and Var3
    // never both run.
    if (done)
        return;
    // Set before the set runs, so that a release caused by that set finds the action already
    // finished.
    done = true;
    const std::string& set = triggered ? row->Var2 : row->Var3;
    if (!set.empty())
        RunSet(*this, set);
}

void RegisterRoomFlowActionKinds()
{
    // Each key has its own class here, so no variant values are passed.
    HOMActionFactory& factory = HOMActionFactory::Get();
    factory.RegisterAction("GO_ROOM", &MakeKind<HOMActionGoRoom>, true);
    factory.RegisterAction("ROOM_ACTION", &MakeKind<HOMActionRoomAction>, true);
    factory.RegisterAction("RANDOM_ACTION", &MakeKind<HOMActionRandom>, true);
    factory.RegisterAction("ACTION_MACRO", &MakeKind<HOMActionMacro>, true);
    factory.RegisterAction("ADD_SEQUENCE", &MakeKind<HOMActionAddSequence>, true);
    factory.RegisterAction("START_FUNCTION", &MakeKind<HOMActionStartFunction>, true);
    factory.RegisterAction("TRIGGER_ITEM", &MakeKind<HOMActionTriggerItem>, true);
}

} // namespace hom
