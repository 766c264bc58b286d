#pragma once
// What the hidden-object layer does when something happens: named groups of
// action rows ("infos/actions.lua", "Actions"), triggers that run a group
// once their conditions hold ("infos/action_triggers.lua",
// "ActionTriggers"), parameters of the shake and spin effects of items
// ("infos/action_effects.lua", "ActionEffects") and timed sequences of
// groups ("infos/action_sequence.lua", "ActionSequence"). Rows sharing a
// group or sequence name add to it. Built on first use.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/tables/action_info.h"
#include "hom/tables/action_row_source.h"
#include "hom/tables/design_table.h"

namespace hom {

struct ActionGroup {
    ActionGroup() = default;
    ActionGroup(const ActionGroup&) = delete;
    ActionGroup& operator=(const ActionGroup&) = delete;
    ~ActionGroup();

    std::string Name;
    // Owned, in file order.
    std::vector<ActionInfo*> rows;
};

class ActionData : public DesignTable<ActionGroup, ActionData> {
public:
    static constexpr const char* kFile = "infos/actions.lua";
    static constexpr const char* kTable = "Actions";

    ActionData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

// The action factory's named sets, answered from a table of action groups
// (the program's own when none is given).
class ActionTableRows : public ActionRowSource {
public:
    explicit ActionTableRows(const ActionData* table = nullptr) : table_(table) {}
    const std::vector<ActionInfo*>* FindSet(const std::string& name) const override;

private:
    const ActionData* table_;
};

struct ActionTriggerInfo {
    std::string Name;
    std::string Action;
    std::string Room;
    std::string Item;
    std::string ItemHidden;
    std::string KeywordsActive;
    std::string KeywordsRemove;
    std::string GameVersionInclude;
    std::string GameVersionExclude;
    bool PostLoadAction = false;
    bool WaitForPopups = false;
    bool WaitForRoom = false;
};

class ActionTriggerData : public DesignTable<ActionTriggerInfo, ActionTriggerData> {
public:
    static constexpr const char* kFile = "infos/action_triggers.lua";
    static constexpr const char* kTable = "ActionTriggers";

    ActionTriggerData();

    // The triggers in file order (the order they are armed in).
    const std::vector<ActionTriggerInfo*>& InOrder() const { return inOrder_; }
    // Append, in file order and each once, the triggers whose Item or else
    // ItemHidden is the item (FindByItem), or whose Room is the room; the
    // number appended.
    int32_t FindByItem(const std::string& item, std::vector<ActionTriggerInfo*>& out) const;
    int32_t FindByRoom(const std::string& room, std::vector<ActionTriggerInfo*>& out) const;

protected:
    void ReadEntry(const luaplus::Value& entry) override;

private:
    std::vector<ActionTriggerInfo*> inOrder_;
};

struct ActionEffectInfo {
    std::string Name;
    float Magnitude = 0.01f;
    float Duration = 1.0f;
    float DampingFactor = 0.0f;
    int32_t CycleCount = 1;
    bool IsLinear = false;
    bool NonZeroSum = false;
    bool ReverseDamping = false;
    bool TriggerCorrect = false;
    bool TriggerWrong = false;
};

class ActionEffectData : public DesignTable<ActionEffectInfo, ActionEffectData> {
public:
    static constexpr const char* kFile = "infos/action_effects.lua";
    static constexpr const char* kTable = "ActionEffects";

    ActionEffectData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct ActionSequenceInfo {
    std::string Action; // the action group the step runs
    float Delay = 0.0f;
    bool Instant = false;
    bool Repeat = false;
    bool IsPassive = false;
    std::vector<std::string> WaitForItem;
};

struct ActionSequenceSet {
    std::string Name;
    std::vector<ActionSequenceInfo> steps;
};

class ActionSequenceData : public DesignTable<ActionSequenceSet, ActionSequenceData> {
public:
    static constexpr const char* kFile = "infos/action_sequence.lua";
    static constexpr const char* kTable = "ActionSequence";

    ActionSequenceData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
