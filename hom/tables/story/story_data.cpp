/*
 * Builds the chapter, goal, journal and story summary tables and works out the current chapter
 * from the player's progress. Each chapter comes from one row and joins a list whose order decides
 * how far the player has come. The other three tables gather rows under a shared key: goals by
 * group name, journal pages by ID, summary texts by name. There the first row creates the record
 * and later ones only append to it, so row order matters.
 */
#include "hom/tables/story/story_data.h"

#include <algorithm>

#include "engine/num/hash_string.h"
#include "engine/script/lua_readers.h"
#include "engine/util/tokenizer.h"
#include "hom/tables/items/difficulty_set.h"
#include "hom/tables/table_enums.h"
#include "hom/tables/table_fields.h"

namespace hom {

using script::GetString;

namespace {

// "coin[3],key" gives coin 3 and key 0. A piece with no name is still kept, but no hash is
// computed for it.
std::vector<NamedCount> ReadCounts(const std::string& text)
{
    std::vector<NamedCount> counts;
    for (const std::string& piece : util::Tokenize(text, ",|")) {
        NamedCount entry;
        std::string number;
        util::SplitBrackets(piece, entry.name, number, '[', ']');
        entry.count = ToIntOrDefault(number, 0);
        if (!entry.name.empty())
            entry.hash = num::HashString(entry.name, true);
        counts.push_back(std::move(entry));
    }
    return counts;
}

} // namespace

ChapterData::ChapterData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

const ChapterInfo* ChapterData::GetCurrentChapter(const ChapterProgress* progress) const
{
    if (!progress || chapters_.empty())
        return nullptr;
    const std::string stored = progress->StoredChapter();
    // A stored name that matches no chapter is ignored, and the keywords decide instead.
    if (const ChapterInfo* chapter = stored.empty() ? nullptr : Find(stored))
        return chapter;
    // The first chapter is the answer even when its own keywords are not met. Otherwise the walk
    // stops at the first chapter with an unmet keyword and returns the one before it: with A and B
    // met and C not, the result is B, whatever follows C.
    const ChapterInfo* passed = chapters_.front();
    for (const ChapterInfo* chapter : chapters_) {
        // A count of 0 or less asks for level 1, a count of 3 for level 3; a chapter without
        // keywords passes.
        for (const NamedCount& keyword : chapter->keywords)
            if (progress->KeywordLevel(keyword.name) < std::max(keyword.count, 1))
                return passed;
        passed = chapter;
    }
    return passed;
}

bool ChapterData::IsCurrentChapter(const std::string& name, bool sameGroup, const ChapterProgress* progress) const
{
    const ChapterInfo* chapter = Find(name);
    const ChapterInfo* current = GetCurrentChapter(progress);
    if (!chapter || !current)
        return false;
    // Hash 0 stands for no group, so two ungrouped chapters do not match here.
    return chapter == current || (sameGroup && chapter->groupHash != 0 && chapter->groupHash == current->groupHash);
}

bool ChapterData::InSameGroup(const std::string& a, const std::string& b) const
{
    const ChapterInfo* first = Find(a);
    const ChapterInfo* second = Find(b);
    return first && second && first->groupHash == second->groupHash;
}

void ChapterData::ReadEntry(const luaplus::Value& e)
{
    auto* chapter = new ChapterInfo;
    // Matched with keys by position: a new field needs its pointer and its key at the same place
    // in both arrays.
    std::string* fields[] = {&chapter->Name,         &chapter->Desc,       &chapter->Image,
                             &chapter->Video,        &chapter->Sound,      &chapter->Cutscene,
                             &chapter->Room,         &chapter->GlobalHint, &chapter->Goal,
                             &chapter->Actions,      &chapter->OnEndActions, &chapter->CutsceneActions,
                             &chapter->CheatActions, &chapter->Group};
    const char* keys[] = {"Name", "Desc",    "Image",        "Video",           "Sound",        "Cutscene", "Room",
                          "GlobalHint", "Goal", "Actions", "OnEndActions", "CutsceneActions", "CheatActions", "Group"};
    for (size_t i = 0; i < std::size(keys); ++i)
        *fields[i] = GetString(e, keys[i], "");
    chapter->gainItems = ReadCounts(GetString(e, "GainItems", ""));
    chapter->usedItems = util::Tokenize(GetString(e, "UsedItems", ""), ",|");
    chapter->keywords = ReadCounts(GetString(e, "Keywords", ""));
    chapter->groupHash = chapter->Group.empty() ? 0 : num::HashString(chapter->Group, true);
    chapter->isCE = GetFlag(e, "IsCE", false);
    // Taken before the push, so it equals the chapter's place in chapters_; a refused chapter uses
    // up no number.
    chapter->index = static_cast<int32_t>(chapters_.size());
    if (AddRecord(chapter->Name, chapter))
        chapters_.push_back(chapter);
}

GoalSet::~GoalSet()
{
    for (GoalInfo* goal : goals)
        delete goal;
}

GoalData::GoalData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void GoalData::ReadEntry(const luaplus::Value& e)
{
    auto* goal = new GoalInfo;
    goal->Name = GetString(e, "Name", "");
    goal->GroupName = GetString(e, "GroupName", "");
    // No set owns the goal yet, so it is freed by hand.
    if (goal->Name.empty() || goal->GroupName.empty()) {
        delete goal;
        return;
    }
    goal->Image = GetString(e, "Image", "");
    const std::string difficulty = GetString(e, "Difficulty", "");
    goal->difficulty = difficulty.empty() ? 4 : HOMDifficultySet::ParseLevel(difficulty);
    goal->Subgame = GetString(e, "Subgame", "");
    goal->Chapter = GetString(e, "Chapter", "");
    goal->CheckpointStart = ReadList(e, "CheckpointStart");
    goal->CheckpointDone = ReadList(e, "CheckpointDone");
    goal->IncludeKeywords = ReadList(e, "IncludeKeywords");
    goal->ExcludeKeywords = ReadList(e, "ExcludeKeywords");
    goal->hasCheckpoints = !goal->CheckpointStart.empty() || !goal->CheckpointDone.empty();
    GoalSet* group = FindOrAdd(goal->GroupName, [&] {
        auto* made = new GoalSet;
        made->Name = goal->GroupName;
        // Counted before the new group is added, so the first gets 0.
        made->index = static_cast<int32_t>(Records().Count());
        return made;
    });
    group->goals.push_back(goal);
    goals_.Add(goal->Name, goal);
    hasCheckpoints_ = hasCheckpoints_ || goal->hasCheckpoints;
}

JournalData::JournalData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void JournalData::ReadEntry(const luaplus::Value& e)
{
    const std::string id = GetString(e, "ID", "");
    if (id.empty())
        return;
    JournalPage page;
    page.Title = GetString(e, "Title", "");
    page.Body = GetString(e, "Body", "");
    page.Image = GetString(e, "Image", "");
    page.Caption = GetString(e, "Caption", "");
    page.Layout = GetString(e, "Layout", "");
    page.CustomData = GetString(e, "CustomData", "");
    // Has to read Layout before the page is moved below; a layout already listed is not added
    // again.
    if (!page.Layout.empty() && std::find(layouts_.begin(), layouts_.end(), page.Layout) == layouts_.end())
        layouts_.push_back(page.Layout);
    // Type and Group come from the first row with this ID; those of later rows are not kept.
    JournalInfo* entry =
        FindOrAdd(id, [&] { return new JournalInfo{id, GetString(e, "Type", ""), GetString(e, "Group", ""), {}}; });
    entry->pages.push_back(std::move(page));
}

StorySummaryData::StorySummaryData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

void StorySummaryData::ReadEntry(const luaplus::Value& e)
{
    const std::string name = GetString(e, "Name", "");
    if (name.empty())
        return;
    StorySummaryInfo* summary = FindOrAdd(
        name, [&] { return new StorySummaryInfo{name, GetString(e, "Image", ""), GetString(e, "Title", ""), {}}; });
    // An empty Text is added too, so there is one element per row.
    summary->texts.push_back(GetString(e, "Text", ""));
}

} // namespace hom
