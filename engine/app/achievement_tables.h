#pragma once
// The two data tables of the achievements: "infos/achievements.lua" (global
// list Achievements) names what the player can earn, and
// "infos/achievementtriggers.lua" (global list AchievementTriggers) the
// rules that award it. Each table is read once when first asked for and
// kept as records; Reload reads its file again. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/notify_event.h"
#include "engine/script/state_data_abstract.h"
#include "engine/util/value_parsers.h"

// One achievement.
struct AchievementInfo {
    util::HashedName key;  // "Name"
    int32_t levels = 1;    // "Levels"
    std::string header;    // "Header": title text or text key
    std::string body;      // "Body"
    std::string icon;      // "Icon"
    std::string sound;     // "Sound": played when earned
    int32_t priority = -1; // "Priority": lists run by ascending priority
    bool hidden = false;   // "Hidden": out of sight until earned
    std::string reward;    // "Reward"
    int32_t id = 0;        // its place in the file, from 0

    // Ascending priority.
    static bool ComesBefore(const AchievementInfo* a, const AchievementInfo* b) { return a->priority < b->priority; }
};

// One rule that awards an achievement level. Level lists hold items
// name[number]; name lists plain names.
struct AchievementTriggerInfo {
    util::NamedIndex key;                                  // "Name": the achievement and the level awarded (at least 1)
    std::vector<util::NamedIndex> achievements;            // "Achievement": must be earned already
    std::vector<util::HashedName> keywordsSet;             // "KeywordsInc"
    std::vector<util::HashedName> keywordsClear;           // "KeywordsEx"
    std::vector<util::NamedIndex> countersAbove;           // "CounterAbove": at least the value
    std::vector<util::NamedIndex> countersBelow;           // "CounterBelow": at most the value
    std::vector<util::NamedIndex> timersAbove;             // "TimerAbove": more than the value
    std::vector<util::NamedIndex> timersBelow;             // "TimerBelow": less than the value
    std::vector<util::HashedName> countersToIncrease;      // "TriggerIncCounter"
    std::vector<util::HashedName> countersToDecrease;      // "TriggerDecCounter"
    std::vector<util::HashedName> keywordsToSet;           // "TriggerSetKeyword"
    std::string reward;                                    // "Reward"
};

// Fired by the achievement logic with the achievement concerned.
using AchievementEvent = num::NotifyEvent<AchievementInfo>;

// The records of one table in file order beside the keyed set.
template <typename T> class AchievementTable : public script::StateDataAbstract<T> {
public:
    // Null when the position is negative or not below the count.
    T* GetAt(int32_t position) const
    {
        return position >= 0 && position < static_cast<int32_t>(ordered_.size()) ? ordered_[position] : nullptr;
    }
    int32_t Count() const { return static_cast<int32_t>(ordered_.size()); }
    // Reads the file again in place of the records.
    void Reload() { this->Build(); }

protected:
    // Empties the table, then reads the file's list.
    bool ReadFile(const char* file, const char* list)
    {
        counter_ = 0;
        ordered_.clear();
        return this->LoadTable(file, list, true);
    }
    void Keep(T* record) { ordered_.push_back(record); }

    int32_t counter_ = 0; // records read in this pass

private:
    std::vector<T*> ordered_; // the set's records
};

class AchievementData : public AchievementTable<AchievementInfo> {
public:
    static constexpr const char* kFile = "infos/achievements.lua";
    static constexpr const char* kList = "Achievements";

    // The program's table, read on first use.
    static AchievementData& Get();
    // The program uses Get(); a table of its own serves tests.
    AchievementData();

    // The records ordered by ascending priority (file order among equals).
    std::vector<AchievementInfo*> SortedByPriority() const;

protected:
    void LoadData() override { ReadFile(kFile, kList); }
    // A name already present (case ignored) is reported and the record dropped.
    void ReadEntry(const luaplus::Value& entry) override;
};

class AchievementTriggerData : public AchievementTable<AchievementTriggerInfo> {
public:
    static constexpr const char* kFile = "infos/achievementtriggers.lua";
    static constexpr const char* kList = "AchievementTriggers";

    static AchievementTriggerData& Get();
    AchievementTriggerData();

    // Rules are keyed by their place in the file, so several may share a name.
    AchievementTriggerInfo* FindByCounter(uint32_t counter) const { return Records().FindByKey(counter); }

protected:
    void LoadData() override { ReadFile(kFile, kList); }
    void ReadEntry(const luaplus::Value& entry) override;
};
