#pragma once
// The designer's ordered story steps ("infos/checkpoints.lua", table
// "Checkpoints"): each checkpoint belongs to a group (in the hidden-object
// layer a group bears a chapter's name) and optionally to a subgroup, and
// says which game events complete it and what runs when it completes. Read
// once per run, on first use.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "engine/script/state_holder.h"

namespace checkpoint {

struct CheckpointGroup;

struct CheckpointInfo {
    std::string Name, Group, SubGroup, Description, Events, Actions, HintData, CustomData, AppData;
    bool IsOptional = false;
    // Completing it counts as having reached everything before it.
    bool IsMilestone = false;
    // A matching event queues it; it completes on a later quiet frame.
    bool Delay = false;

    CheckpointGroup* group = nullptr;
    int32_t index = 0;        // among all checkpoints, in table order
    int32_t indexInGroup = 0; // among its group's members
    bool hasSubGroup = false;
};

struct CheckpointSubGroup {
    std::string name;
    std::vector<CheckpointInfo*> members;
};

struct CheckpointGroup {
    std::string name;
    std::vector<CheckpointInfo*> members;
    num::NamedSet<CheckpointSubGroup*> subgroups{true, true, false};
    int32_t groupIndex = 0;
};

class CheckpointData : public script::StateHolder {
public:
    static constexpr const char* kFile = "infos/checkpoints.lua";
    static constexpr const char* kTable = "Checkpoints";

    static CheckpointData& Get();
    // Reads a table of its own, for tools and tests; the game uses Get.
    CheckpointData();

    // The table is read once per run: a script reload leaves it.
    void LoadData() override {}

    // Null for a name not in the table (and for the later of two equal names).
    CheckpointInfo* Find(const std::string& name) const { return byName_.Find(name); }
    CheckpointGroup* FindGroup(const std::string& name) const { return groups_.Find(name); }
    const std::vector<CheckpointInfo*>& Checkpoints() const { return order_; }
    const std::vector<CheckpointGroup*>& Groups() const { return groupOrder_; }

private:
    void ReadEntry(const luaplus::Value& entry);

    num::NamedSet<CheckpointInfo*> byName_{false, true, true};
    num::NamedSet<CheckpointGroup*> groups_{true, true, false};
    std::vector<CheckpointGroup*> groupOrder_;
    std::vector<CheckpointInfo*> order_;
    std::vector<std::unique_ptr<CheckpointInfo>> owned_;
};

} // namespace checkpoint
