/*
 * Turns each entry of the two Lua lists into a heap record, with one ReadEntry per table. A table
 * loads itself in its constructor, which for the shared ones runs at the first call of Get;
 * ReadFile then resets the counter and the ordered list, and ReadEntry runs for the entries in
 * turn. A record goes first to the keyed set and, if that takes it, to the ordered list behind
 * Count and GetAt, so both hold the same records.
 */
#include "engine/app/achievement_tables.h"

#include <algorithm>

#include "engine/script/lua_readers.h"

// --- Achievements ---------------------------------------------------------------------

AchievementData& AchievementData::Get()
{
    static AchievementData instance;
    return instance;
}

// Build must run here and not in a base constructor, where the virtual LoadData and ReadEntry of
// this class could not be reached yet.
AchievementData::AchievementData() { Build(); }

void AchievementData::ReadEntry(const luaplus::Value& entry)
{
    auto* record = new AchievementInfo;
    record->key = script::GetString(entry, "Name", "");
    record->levels = script::GetInt(entry, "Levels", 1);
    record->header = script::GetString(entry, "Header", "");
    record->body = script::GetString(entry, "Body", "");
    record->icon = script::GetString(entry, "Icon", "");
    record->sound = script::GetString(entry, "Sound", "");
    record->priority = script::GetInt(entry, "Priority", -1);
    record->hidden = script::GetBool(entry, "Hidden", false);
    record->reward = script::GetString(entry, "Reward", "");
    // Dropped duplicates use up an id too: if entry 1 repeats a name, entry 2 keeps id 2 but
    // stands at position 1.
    record->id = counter_++;
    const std::string name = record->key.name;
    if (AddRecord(name, record))
        Keep(record);
}

std::vector<AchievementInfo*> AchievementData::SortedByPriority() const
{
    std::vector<AchievementInfo*> sorted;
    for (int32_t i = 0; i < Count(); ++i)
        sorted.push_back(GetAt(i));
    std::stable_sort(sorted.begin(), sorted.end(), &AchievementInfo::ComesBefore);
    return sorted;
}

// --- Triggers -------------------------------------------------------------------------

AchievementTriggerData& AchievementTriggerData::Get()
{
    static AchievementTriggerData instance;
    return instance;
}

AchievementTriggerData::AchievementTriggerData() { Build(); }

void AchievementTriggerData::ReadEntry(const luaplus::Value& entry)
{
    auto* record = new AchievementTriggerInfo;
    record->key = util::ParseNamedIndex(script::GetString(entry, "Name", ""));
    // A level below 1 becomes 1; at level 0 IsTriggered would accept a stored level of 0 as
    // already earned.
    record->key.index = std::max(record->key.index, 1);
    util::ParseNamedIndexList(record->achievements, script::GetString(entry, "Achievement", ""));
    util::ParseHashedNameList(record->keywordsSet, script::GetString(entry, "KeywordsInc", ""));
    util::ParseHashedNameList(record->keywordsClear, script::GetString(entry, "KeywordsEx", ""));
    util::ParseNamedIndexList(record->countersAbove, script::GetString(entry, "CounterAbove", ""));
    util::ParseNamedIndexList(record->countersBelow, script::GetString(entry, "CounterBelow", ""));
    util::ParseNamedIndexList(record->timersAbove, script::GetString(entry, "TimerAbove", ""));
    util::ParseNamedIndexList(record->timersBelow, script::GetString(entry, "TimerBelow", ""));
    util::ParseHashedNameList(record->countersToIncrease, script::GetString(entry, "TriggerIncCounter", ""));
    util::ParseHashedNameList(record->countersToDecrease, script::GetString(entry, "TriggerDecCounter", ""));
    util::ParseHashedNameList(record->keywordsToSet, script::GetString(entry, "TriggerSetKeyword", ""));
    record->reward = script::GetString(entry, "Reward", "");
    if (AddRecordByKey(static_cast<uint32_t>(counter_++), record))
        Keep(record);
}
