/*
 * Turns the script table into linked records: checkpoints, their groups and their subgroups, each
 * in table order. The constructor reads every entry once and then lets go of the script state, so
 * later lookups work on the C++ records alone. Groups and subgroups come into being when the first
 * checkpoint names them.
 */
#include "hom/checkpoint/checkpoint_data.h"

#include "engine/script/lua_readers.h"
#include "hom/tables/table_fields.h"
#include "platform/luaplus/lua_value.h"

namespace checkpoint {

using hom::GetFlag;
using script::GetString;

CheckpointData& CheckpointData::Get()
{
    static CheckpointData data;
    return data;
}

CheckpointData::CheckpointData()
{
    if (LoadScript(kFile)) {
        const luaplus::Value table = GetObject(kTable);
        const int32_t count = table.IsTable() ? table.Count() : 0;
        // Script tables count from 1, while the indexes given out in ReadEntry count from 0.
        for (int32_t i = 1; i <= count; ++i)
            if (const luaplus::Value entry = table.Entry(i); entry.IsTable())
                ReadEntry(entry);
    }
    // Runs whether or not the script loaded. The table value was local to the block above, so it
    // is already gone when the state is released.
    ReleaseState();
}

void CheckpointData::ReadEntry(const luaplus::Value& e)
{
    auto info = std::make_unique<CheckpointInfo>();
    info->Name = GetString(e, "Name", "");
    info->Group = GetString(e, "Group", "");
    // An entry refused here takes no index, so the indexes stay without gaps and can serve as
    // positions in a parallel array.
    if (info->Name.empty() || info->Group.empty())
        return;
    info->SubGroup = GetString(e, "SubGroup", "");
    info->Description = GetString(e, "Description", "");
    info->Events = GetString(e, "Events", "");
    info->Actions = GetString(e, "Actions", "");
    info->HintData = GetString(e, "HintData", "");
    info->CustomData = GetString(e, "CustomData", "");
    info->AppData = GetString(e, "AppData", "");
    info->IsOptional = GetFlag(e, "IsOptional", false);
    info->IsMilestone = GetFlag(e, "IsMilestone", false);
    info->Delay = GetFlag(e, "Delay", false);

    CheckpointGroup* group = groups_.Find(info->Group);
    if (!group) {
        group = new CheckpointGroup;
        group->name = info->Group;
        group->groupIndex = static_cast<int32_t>(groupOrder_.size());
        groups_.Add(group->name, group);
        groupOrder_.push_back(group);
    }
    info->group = group;
    // The size before the append is the new position: the third accepted checkpoint gets 2.
    info->index = static_cast<int32_t>(order_.size());
    info->indexInGroup = static_cast<int32_t>(group->members.size());
    info->hasSubGroup = !info->SubGroup.empty();
    if (info->hasSubGroup) {
        CheckpointSubGroup* subgroup = group->subgroups.Find(info->SubGroup);
        if (!subgroup) {
            subgroup = new CheckpointSubGroup;
            subgroup->name = info->SubGroup;
            group->subgroups.Add(subgroup->name, subgroup);
        }
        subgroup->members.push_back(info.get());
    }
    group->members.push_back(info.get());
    // A second checkpoint of a name is reported by the set; it keeps its
    // place but cannot be found by name.
    byName_.Add(info->Name, info.get());
    order_.push_back(info.get());
    // Ownership moves last, because the lines above still use info. The raw pointers handed out
    // stay valid, since the record itself does not move.
    owned_.push_back(std::move(info));
}

} // namespace checkpoint
