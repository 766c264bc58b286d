/*
 * Reads the action, trigger, effect and sequence tables from Lua into records that are looked up
 * by name. Each constructor runs Build, and ReadEntry turns one Lua row into a record or a part of
 * one. Action and sequence rows with the same name gather in one shared entry, while triggers and
 * effects are added one record per row. Triggers are also listed in file order, and the searches
 * by item and by room walk that list.
 */
#include "hom/tables/action_data.h"

#include "engine/script/lua_readers.h"
#include "engine/util/string_utils.h"
#include "hom/tables/table_fields.h"

namespace hom {

using script::GetFloat;
using script::GetInt;
using script::GetString;

// The group owns its rows as raw pointers, which is why the struct forbids copying: two copies
// would delete the same rows twice.
ActionGroup::~ActionGroup()
{
    for (ActionInfo* row : rows)
        delete row;
}

// Build is called here and not left to the base constructor, because a virtual call made during
// base construction would not reach this class's ReadEntry.
ActionData::ActionData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

const std::vector<ActionInfo*>* ActionTableRows::FindSet(const std::string& name) const
{
    // Without a table of its own, the source asks for the shared one at each call, so constructing
    // an ActionTableRows does not yet build it. The result points into the group and must not be
    // used after the table is gone.
    const ActionGroup* group = (table_ ? *table_ : ActionData::Get()).Find(name);
    return group ? &group->rows : nullptr;
}

void ActionData::ReadEntry(const luaplus::Value& e)
{
    const std::string name = GetString(e, "Name", "");
    if (name.empty())
        return;
    // Allocated after the name check, so the early return has nothing to free.
    auto* row = new ActionInfo;
    row->Name = name;
    row->Action = GetString(e, "Action", "");
    row->ItemID = GetString(e, "ItemID", "");
    row->Var1 = GetString(e, "Var1", "");
    row->Var2 = GetString(e, "Var2", "");
    row->Var3 = GetString(e, "Var3", "");
    row->Delay = GetFloat(e, "Delay", -1.0f);
    // The lambda runs when no group has the name yet. Three rows named "open" thus make one group
    // holding three rows, in file order.
    ActionGroup* group = FindOrAdd(name, [&] {
        auto* made = new ActionGroup;
        made->Name = name;
        return made;
    });
    group->rows.push_back(row);
}

// Build runs in the body, when inOrder_ is already constructed; ReadEntry appends to it.
ActionTriggerData::ActionTriggerData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

namespace {

// Appends the triggers that match, in file order; how many.
template <typename Match>
int32_t CollectTriggers(const std::vector<ActionTriggerInfo*>& triggers, std::vector<ActionTriggerInfo*>& out,
                        Match match)
{
    // Counts this call's matches, not the size of out, which is never cleared: with 2 entries
    // already in out and 3 matches, the result is 3 and out holds 5.
    int32_t found = 0;
    for (ActionTriggerInfo* trigger : triggers)
        if (match(*trigger)) {
            out.push_back(trigger);
            ++found;
        }
    return found;
}

} // namespace

int32_t ActionTriggerData::FindByItem(const std::string& item, std::vector<ActionTriggerInfo*>& out) const
{
    // One test covers both fields, so a trigger naming the item in Item and in ItemHidden is still
    // appended once.
    return CollectTriggers(inOrder_, out, [&item](const ActionTriggerInfo& trigger) {
        return util::EqualsNoCase(trigger.Item, item) || util::EqualsNoCase(trigger.ItemHidden, item);
    });
}

int32_t ActionTriggerData::FindByRoom(const std::string& room, std::vector<ActionTriggerInfo*>& out) const
{
    return CollectTriggers(inOrder_, out,
                           [&room](const ActionTriggerInfo& trigger) { return util::EqualsNoCase(trigger.Room, room); });
}

void ActionTriggerData::ReadEntry(const luaplus::Value& e)
{
    auto* trigger = new ActionTriggerInfo;
    trigger->Name = GetString(e, "Name", "");
    trigger->Action = GetString(e, "Action", "");
    trigger->Room = GetString(e, "Room", "");
    trigger->Item = GetString(e, "Item", "");
    trigger->ItemHidden = GetString(e, "ItemHidden", "");
    trigger->KeywordsActive = GetString(e, "KeywordsActive", "");
    trigger->KeywordsRemove = GetString(e, "KeywordsRemove", "");
    trigger->GameVersionInclude = GetString(e, "GameVersionInclude", "");
    trigger->GameVersionExclude = GetString(e, "GameVersionExclude", "");
    trigger->PostLoadAction = GetFlag(e, "PostLoadAction", false);
    trigger->WaitForPopups = GetFlag(e, "WaitForPopups", false);
    trigger->WaitForRoom = GetFlag(e, "WaitForRoom", false);
    // A trigger without an action has nothing to run. It is freed before AddRecord sees it, so
    // neither the table nor inOrder_ ever refers to it.
    if (trigger->Action.empty()) {
        delete trigger;
        return;
    }
    // The list takes just the triggers the table accepted, so both searches return records that
    // AddRecord took.
    if (AddRecord(trigger->Name, trigger))
        inOrder_.push_back(trigger);
}

ActionEffectData::ActionEffectData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

void ActionEffectData::ReadEntry(const luaplus::Value& e)
{
    auto* effect = new ActionEffectInfo;
    effect->Name = GetString(e, "Name", "");
    // These fallbacks overwrite the struct's initial values, so a changed default in
    // ActionEffectInfo does not affect table rows unless it is changed here too.
    effect->Magnitude = GetFloat(e, "Magnitude", 0.01f);
    effect->Duration = GetFloat(e, "Duration", 1.0f);
    effect->DampingFactor = GetFloat(e, "DampingFactor", 0.0f);
    effect->CycleCount = GetInt(e, "CycleCount", 1);
    effect->IsLinear = GetFlag(e, "IsLinear", false);
    effect->NonZeroSum = GetFlag(e, "NonZeroSum", false);
    effect->ReverseDamping = GetFlag(e, "ReverseDamping", false);
    effect->TriggerCorrect = GetFlag(e, "TriggerCorrect", false);
    effect->TriggerWrong = GetFlag(e, "TriggerWrong", false);
    AddRecord(effect->Name, effect);
}

ActionSequenceData::ActionSequenceData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

void ActionSequenceData::ReadEntry(const luaplus::Value& e)
{
    const std::string name = GetString(e, "Name", "");
    if (name.empty())
        return;
    // The sequence is created before its step is checked, so a name whose rows all lack an Action
    // still yields a sequence, with no steps.
    ActionSequenceSet* sequence = FindOrAdd(name, [&] { return new ActionSequenceSet{name, {}}; });
    ActionSequenceInfo step;
    step.Action = GetString(e, "Action", "");
    step.Delay = GetFloat(e, "Delay", 0.0f);
    step.Instant = GetFlag(e, "Instant", false);
    step.Repeat = GetFlag(e, "Repeat", false);
    step.IsPassive = GetFlag(e, "IsPassive", false);
    step.WaitForItem = ReadList(e, "WaitForItem");
    // A row without an Action is dropped together with its Delay and WaitForItem, so it cannot
    // serve as a mere pause between steps.
    if (!step.Action.empty())
        sequence->steps.push_back(std::move(step));
}

} // namespace hom
