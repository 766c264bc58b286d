/*
 * Builds the table of tutorial records from the data file at first use, and again on Reload as
 * long as nothing holds a record. Loading clears the lists, has ReadEntry turn each named entry
 * into a record, then checks the Start names. Records are found by name or taken in file order;
 * one that repeats a name is reached by file order alone.
 */
#include "engine/tutorial/tutorial_data.h"

#include <algorithm>

#include "engine/script/lua_readers.h"
#include "engine/util/data_bounds.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"

namespace tutorial {

namespace {

// The number of live TutorialRecordHold objects; while it is above zero Reload leaves the records
// in place.
int32_t g_holds = 0;

bool HoldsName(const std::vector<std::string>& names, const std::string& name)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& listed) { return util::EqualsNoCase(listed, name); });
}

std::string Text(const luaplus::Value& entry, const char* key) { return script::GetString(entry, key, ""); }

// A bubble's point or gap in pixels (or screen fractions below 1): beyond
// any screen side is a typing error.
constexpr float kMaxMessagePixels = 16384.0f;

} // namespace

TutorialConditionList ParseConditionList(const std::string& text)
{
    TutorialConditionList conditions;
    // Separators inside brackets do not split, so "version[a|b]+popup_open[map]" gives two
    // conditions, version with "a|b" and popup_open with "map".
    for (const std::string& token : util::Tokenize(text, "+,;|", true, "[](){}")) {
        TutorialCondition condition;
        util::SplitBrackets(token, condition.type, condition.data, '[', ']');
        // A token without a type or without data is dropped, so "popup_open" alone adds nothing.
        if (!condition.type.empty() && !condition.data.empty())
            conditions.push_back(std::move(condition));
    }
    return conditions;
}

std::vector<std::string> ParseNameList(const std::string& text) { return util::Tokenize(text, ",;/|"); }

// --- Records ------------------------------------------------------------------------

bool TutorialInfo::IsWhiteListed(const std::string& name) const
{
    // An empty white list admits every name, while an empty black list bars none.
    return whiteList.empty() || HoldsName(whiteList, name);
}

bool TutorialInfo::IsBlackListed(const std::string& name) const { return HoldsName(blackList, name); }

// --- The table ----------------------------------------------------------------------

TutorialData& TutorialData::Get()
{
    static TutorialData table;
    return table;
}

TutorialData::TutorialData() { Build(); }

TutorialData::~TutorialData() = default;

bool TutorialData::Reload()
{
    // Rebuilding would replace records that running steps and triggers still point to.
    if (g_holds > 0) {
        LOG_MSG(util::MSG_WARNING, "tutorial") << kFile << " is not read again: " << g_holds
                                               << " tutorial steps or triggers still use its records";
        return false;
    }
    Build();
    return true;
}

TutorialInfo* TutorialData::FindStart(const std::string& name) const
{
    if (name.empty())
        return nullptr;
    TutorialInfo* record = Find(name);
    // One redirection is followed: if A starts at B and B at C, asking for A gives B. A Start that
    // names no record gives null, not A itself.
    if (record && !record->Start.empty())
        return Find(record->Start);
    return record;
}

TutorialInfo* TutorialData::GetFirstInfo(bool ignoreStart) const
{
    if (ordered_.empty())
        return nullptr;
    TutorialInfo* first = ordered_.front();
    if (!ignoreStart && !first->Start.empty())
        return Find(first->Start);
    return first;
}

void TutorialData::LoadData()
{
    anyUILevel_ = false;
    anyTrigger_ = false;
    // Holds plain pointers, so it is emptied before shadowed_ frees the repeated records it owns.
    ordered_.clear();
    shadowed_.clear();
    LoadTable(kFile, kTable, true);
    // Runs after the whole table is read, since a Start may name a record further down.
    ReportStartCycles();
}

// Records whose Start leads, redirection after redirection, back to them
// start one another in a cycle: named once, at the first of them in file
// order. A start follows one Start only, so none of them runs in circles.
void TutorialData::ReportStartCycles() const
{
    std::vector<const TutorialInfo*> reported;
    for (const TutorialInfo* record : ordered_) {
        // Passed over are records without a Start, repeated records that no name leads to, and
        // those already reported with their cycle.
        if (record->Start.empty() || Find(record->Name) != record ||
            std::find(reported.begin(), reported.end(), record) != reported.end())
            continue;
        std::vector<const TutorialInfo*> seen{record};
        for (const TutorialInfo* at = Find(record->Start); at && !at->Start.empty(); at = Find(at->Start)) {
            if (at == record) {
                util::ReportDataProblem({kFile, record->Name}, "Start", "\"" + record->Start + "\"",
                                        "leads back to " + record->Name +
                                            ": the records start one another in a cycle, and each start follows one "
                                            "Start only");
                reported.insert(reported.end(), seen.begin(), seen.end());
                break;
            }
            // The walk has entered a cycle that record is not part of. With A starting at B, B at
            // C and C at B, the walk from A sees A, B, C and stops on meeting B again; the walk
            // from B comes back to B and reports it, and C is then passed over. Without this the
            // walk from A would not end.
            if (std::find(seen.begin(), seen.end(), at) != seen.end())
                break;
            seen.push_back(at);
        }
    }
}

void TutorialData::ReadEntry(const luaplus::Value& entry)
{
    const std::string name = Text(entry, "Name");
    if (name.empty())
        return;
    auto record = std::make_unique<TutorialInfo>();
    TutorialInfo& r = *record;
    r.Name = name;
    r.Type = Text(entry, "Type");
    r.Next = Text(entry, "Next");
    // A step that follows itself would run again for ever.
    if (util::EqualsNoCase(r.Next, name)) {
        util::ReportDataProblem({kFile, name}, "Next", "\"" + r.Next + "\"",
                                "names the step itself, the tutorial ends after it");
        // Just the direct case is cut; a longer loop such as A to B to A is kept and plays round
        // while prerequisites hold.
        r.Next.clear();
    }
    r.Start = Text(entry, "Start");
    r.Message = Text(entry, "Message");
    r.Image = Text(entry, "Image");
    r.MessagePos = Text(entry, "MessagePos");
    const util::DataRow where{kFile, name};
    // A missing coordinate becomes -1, which the negative lower bound lets through.
    r.MessageX = util::BoundDataFloat(where, "MessageX", script::GetFloat(entry, "MessageX", -1.0f),
                                      -kMaxMessagePixels, kMaxMessagePixels, -1.0f);
    r.MessageY = util::BoundDataFloat(where, "MessageY", script::GetFloat(entry, "MessageY", -1.0f),
                                      -kMaxMessagePixels, kMaxMessagePixels, -1.0f);
    r.CustomData = Text(entry, "CustomData");
    r.TriggerData = Text(entry, "TriggerData");
    r.TriggerState = Text(entry, "TriggerState");

    // The lists win over the single pairs, even when only one list is given.
    const std::string conditionSet = Text(entry, "ConditionSet");
    const std::string endConditionSet = Text(entry, "EndConditionSet");
    // With EndConditionSet given and ConditionSet missing, ConditionType and ConditionData are not
    // read and conditions stays empty.
    if (!conditionSet.empty() || !endConditionSet.empty()) {
        r.conditions = ParseConditionList(conditionSet);
        r.endConditions = ParseConditionList(endConditionSet);
    } else {
        const std::string type = Text(entry, "ConditionType");
        const std::string data = Text(entry, "ConditionData");
        if (!type.empty() && !data.empty())
            r.conditions.push_back({type, data});
        const std::string endType = Text(entry, "EndConditionType");
        const std::string endData = Text(entry, "EndConditionData");
        if (!endType.empty() && !endData.empty())
            r.endConditions.push_back({endType, endData});
    }
    r.prerequisites = ParseConditionList(Text(entry, "Prerequisites"));

    r.PollInterval = script::GetFloat(entry, "PollInterval", 0.0f);
    r.Repeat = Text(entry, "Repeat");
    r.RepeatInterval = script::GetFloat(entry, "RepeatInterval", 0.0f);
    r.ActionType = Text(entry, "ActionType");
    r.ActionData = Text(entry, "ActionData");
    r.ActionTarget = Text(entry, "ActionTarget");
    r.params.Parse(Text(entry, "Params"), true);
    r.triggerParams.Parse(Text(entry, "TriggerParams"), true);
    r.UILevel = script::GetInt(entry, "UILevel", -1);
    r.PauseGame = script::GetBool(entry, "PauseGame", false);
    r.DisableGame = script::GetBool(entry, "DisableGame", false);
    r.DisableUI = script::GetBool(entry, "DisableUI", false);
    r.BlockNavigation = script::GetBool(entry, "BlockNavigation", false);
    r.DisableAbort = script::GetBool(entry, "DisableAbort", false);
    r.TriggerBranch = script::GetBool(entry, "TriggerBranch", false);
    r.whiteList = ParseNameList(Text(entry, "WhiteList"));
    r.blackList = ParseNameList(Text(entry, "BlackList"));

    // Zero is a level, -1 means none. One record with a level switches levels on for the whole
    // table, so Tutorial then sets 0 in Start and -1 in End.
    if (r.UILevel >= 0)
        anyUILevel_ = true;
    if (!r.TriggerData.empty())
        anyTrigger_ = true;
    // A second record of a name stays in file order, where the trigger and
    // the first-record look-up still meet it, but the name keeps answering
    // the first one.
    TutorialInfo* added = record.get();
    // The plain pointer was taken before ownership moves on; moving the unique_ptr leaves the
    // record at its address, so added stays valid for ordered_.
    if (Find(name)) {
        LOG_MSG(util::MSG_BADDATA, "tutorial") << kFile << ": entry " << EntryPosition() << " repeats the name "
                                               << name << "; look-ups by name keep the first record";
        shadowed_.push_back(std::move(record));
    } else if (!AddRecord(name, record.release())) {
        // A record the table did not take is left out of ordered_, whose pointers need an owner
        // elsewhere.
        return;
    }
    ordered_.push_back(added);
}

// --- Holds --------------------------------------------------------------------------

TutorialRecordHold::TutorialRecordHold() { ++g_holds; }

// Once the last hold is gone the count is back at zero and Reload reads the file again.
TutorialRecordHold::~TutorialRecordHold() { --g_holds; }

int32_t TutorialRecordHold::Count() { return g_holds; }

} // namespace tutorial
