#pragma once
// The story structure: chapters with what starts and ends them
// ("infos/chapters.lua", "Chapters"), goals in groups ("infos/goals.lua",
// "Goals"), journal entries with their pages ("infos/journal.lua",
// "Journal") and story summary pages ("infos/story_summary.lua",
// "StorySummary"). Rows sharing a group, ID or summary name add to it.
// Built on first use.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "hom/tables/design_table.h"

namespace hom {

// A name with a number, as chapters list items and keywords: "name[n]".
struct NamedCount {
    std::string name;
    uint32_t hash = ~0u; // case-insensitive hash of the name; ~0u when empty
    int32_t count = 0;
};

struct ChapterInfo {
    std::string Name, Desc, Image, Video, Sound, Cutscene, Room, GlobalHint, Goal;
    std::string Actions, OnEndActions, CutsceneActions, CheatActions, Group;
    std::vector<NamedCount> gainItems;
    std::vector<std::string> usedItems;
    // Keywords with the level each must reach.
    std::vector<NamedCount> keywords;
    uint32_t groupHash = 0; // 0 without a group
    int32_t index = 0;      // position in the chapter list
    // A chapter of the collector's-edition content.
    bool isCE = false;
};

// What the current chapter is derived from: the save store of the profile.
class ChapterProgress {
public:
    virtual ~ChapterProgress() = default;
    // The chapter name stored as current; empty when none is stored.
    virtual std::string StoredChapter() const = 0;
    virtual int32_t KeywordLevel(const std::string& keyword) const = 0;
};

class ChapterData : public DesignTable<ChapterInfo, ChapterData> {
public:
    static constexpr const char* kFile = "infos/chapters.lua";
    static constexpr const char* kTable = "Chapters";

    ChapterData();

    const std::vector<ChapterInfo*>& Chapters() const { return chapters_; }

    // The stored current chapter when it exists; else, walking the chapters
    // in order, the last one whose keywords all reach their levels (a level
    // of 0 or less needs 1) before the first that does not, and the first
    // chapter when that is the first. Null without a save store (null) or
    // chapters.
    const ChapterInfo* GetCurrentChapter(const ChapterProgress* progress) const;
    // True for the current chapter; with sameGroup also for a chapter of
    // the current chapter's (non-empty) group.
    bool IsCurrentChapter(const std::string& name, bool sameGroup, const ChapterProgress* progress) const;
    // True when both chapters exist and share a group (no group counts as one).
    bool InSameGroup(const std::string& a, const std::string& b) const;

protected:
    void ReadEntry(const luaplus::Value& entry) override;

private:
    std::vector<ChapterInfo*> chapters_;
};

struct GoalInfo {
    std::string Name, GroupName, Image;
    int32_t difficulty = 4; // easy 0, medium 1, hard 2, insane 3, none 4
    bool enabled = true;
    std::string Subgame, Chapter;
    std::vector<std::string> CheckpointStart, CheckpointDone, IncludeKeywords, ExcludeKeywords;
    bool hasCheckpoints = false;
};

struct GoalSet {
    GoalSet() = default;
    GoalSet(const GoalSet&) = delete;
    GoalSet& operator=(const GoalSet&) = delete;
    ~GoalSet();

    std::string Name;
    int32_t index = 0; // order in which the groups are first named
    bool enabled = true;
    std::vector<GoalInfo*> goals; // owned, in file order
};

class GoalData : public DesignTable<GoalSet, GoalData> {
public:
    static constexpr const char* kFile = "infos/goals.lua";
    static constexpr const char* kTable = "Goals";

    GoalData();

    // A goal by its own name (the first goal of a name).
    GoalInfo* FindGoal(const std::string& name) const { return goals_.Find(name); }
    bool HasCheckpoints() const { return hasCheckpoints_; }

protected:
    void ReadEntry(const luaplus::Value& entry) override;

private:
    num::NamedSet<GoalInfo*> goals_{false, true, false};
    bool hasCheckpoints_ = false;
};

struct JournalPage {
    std::string Title, Body, Image, Caption, Layout, CustomData;
};

struct JournalInfo {
    std::string ID, Type, Group;
    std::vector<JournalPage> pages;
};

class JournalData : public DesignTable<JournalInfo, JournalData> {
public:
    static constexpr const char* kFile = "infos/journal.lua";
    static constexpr const char* kTable = "Journal";

    JournalData();

    // The distinct page layouts in order of first use.
    const std::vector<std::string>& Layouts() const { return layouts_; }

protected:
    void ReadEntry(const luaplus::Value& entry) override;

private:
    std::vector<std::string> layouts_;
};

struct StorySummaryInfo {
    std::string Name, Image, Title;
    std::vector<std::string> texts;
};

class StorySummaryData : public DesignTable<StorySummaryInfo, StorySummaryData> {
public:
    static constexpr const char* kFile = "infos/story_summary.lua";
    static constexpr const char* kTable = "StorySummary";

    StorySummaryData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
