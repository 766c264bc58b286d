/*
 * Collects from the design tables which keywords can be set, and to what level, and which are
 * tested, then reports where the two sides do not fit. The Gather methods pass action lists to
 * ParseActions and plain keyword expressions to RecordSet or RecordTest. Both recorders split
 * expressions through ForEachKeyword and keep one record for each name. Analyse compares the
 * records and so must run after all gathering. Its findings wait in a list until ReportErrors
 * writes them to the log and empties it.
 */
#include "hom/dev_tests/hom_keywords_check.h"

#include <algorithm>
#include <charconv>

#include "engine/util/log.h"
#include "engine/util/string_format.h"
#include "engine/util/tokenizer.h"
#include "hom/checkpoint/checkpoint_data.h"
#include "hom/dev_tests/keyword_check_action_parser.h"
#include "hom/save/keyword_data.h"
#include "hom/tables/action_data.h"
#include "hom/tables/items/combination_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/minigames/recipe_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/story/story_data.h"

namespace hom {

namespace {

constexpr const char* kLogTag = "hom_keywords_check";
constexpr const char* kSeparators = ",;|&+";

// The pieces of an expression, brackets kept whole.
std::vector<std::string> Pieces(const std::string& expression)
{
    // '+' is a separator as well as the mark of an additive level, so the brackets must stay
    // whole: otherwise "coin[+2]" would be cut at its plus sign.
    return util::Tokenize(expression, kSeparators, true, "[]");
}

// A level written in brackets: its leading decimal digits, at least 1.
int32_t ReadLevel(const std::string& text)
{
    int32_t level = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // Without leading digits from_chars leaves the level at 0, which the last line lifts to 1. A
    // number too large for 32 bits becomes the largest level, or 1 if it is negative. So "3x"
    // gives 3, "abc" gives 1, "-5" gives 1 and "99999999999" gives INT32_MAX.
    if (std::from_chars(first, last, level).ec == std::errc::result_out_of_range)
        level = text[0] == '-' ? 0 : INT32_MAX;
    return std::max(level, 1);
}

// One keyword of an expression: its name and level; additive when the
// level is written with a leading '+'. False when the piece names nothing.
bool ReadKeyword(std::string piece, std::string& name, int32_t& level, bool& additive)
{
    // A leading '!' is dropped: "!door[2]" is recorded as door at level 2, just like "door[2]".
    if (!piece.empty() && piece[0] == '!')
        piece.erase(0, 1);
    std::string inner;
    util::SplitBrackets(piece, name, inner, '[', ']');
    level = 1;
    additive = false;
    // "coin" gives level 1, "coin[3]" gives 3, "coin[+2]" gives 2 and additive, and "coin[+]"
    // gives 1 and additive.
    if (!inner.empty()) {
        if (inner[0] == '+') {
            additive = true;
            inner.erase(0, 1);
        }
        level = inner.empty() ? 1 : ReadLevel(inner);
    }
    return !name.empty();
}

// take(name, level, additive) for each keyword of the expression, its
// pieces split at every depth.
template <typename Take>
void ForEachKeyword(const std::string& expression, const Take& take)
{
    // Splits until a piece no longer divides, then reads that piece as one keyword. The operators
    // are not evaluated: "door&!key[2]" and "door|!key[2]" both yield door at 1 and key at 2. An
    // empty expression calls nothing, so callers may pass empty table fields.
    const std::vector<std::string> pieces = Pieces(expression);
    if (pieces.size() > 1) {
        for (const std::string& piece : pieces)
            ForEachKeyword(piece, take);
        return;
    }
    std::string name;
    int32_t level = 1;
    bool additive = false;
    if (!pieces.empty() && ReadKeyword(pieces[0], name, level, additive))
        take(name, level, additive);
}

} // namespace

HOMKeywordsCheck::HOMKeywordsCheck()
{
    GatherRooms();
    GatherMinigames();
    GatherChapters();
    GatherItems();
    GatherItemStates();
    GatherCombinations();
    GatherRecipes();
    GatherActionTriggers();
    GatherActionSequences();
    GatherCheckpoints();
    // Must stay last: a keyword gathered after it would be reported as not set or not mentioned.
    Analyse();
}

void HOMKeywordsCheck::AddError(const std::string& keyword, const std::string& message)
{
    errors_.push_back({keyword, message});
}

void HOMKeywordsCheck::ParseActions(const std::string& list)
{
    if (list.empty())
        return;
    std::vector<std::string> sets, tests;
    // One action list can both set and test keywords, so the parser fills two lists and each goes
    // to its own recorder.
    KeywordCheckActionParser::Get().ParseActionList(list, sets, tests, true);
    for (const std::string& expression : sets)
        RecordSet(expression);
    for (const std::string& expression : tests)
        RecordTest(expression);
}

void HOMKeywordsCheck::RecordSet(const std::string& expression)
{
    ForEachKeyword(expression, [this](const std::string& name, int32_t level, bool additive) {
        if (KeywordCheckInfo* known = setKeywords_.Find(name)) {
            // Additive setters add up; a sum past the largest level stays there.
            known->level = additive ? static_cast<int32_t>(std::min<int64_t>(int64_t(known->level) + level, INT32_MAX))
                                    : std::max(known->level, level);
            return;
        }
        setKeywords_.Add(name, new KeywordCheckInfo{name, level});
    });
}

// Keeps the highest level tested for each name; a plus sign makes no difference here.
void HOMKeywordsCheck::RecordTest(const std::string& expression)
{
    ForEachKeyword(expression, [this](const std::string& name, int32_t level, bool) {
        if (KeywordTestInfo* known = testedKeywords_.Find(name)) {
            known->level = std::max(known->level, level);
            return;
        }
        auto* tested = new KeywordTestInfo{name, level};
        testedKeywords_.Add(name, tested);
        // The list and the set share the same record, so a level raised later through the set is
        // also seen by Analyse. The list keeps the findings in the order in which the keywords
        // were first tested.
        testOrder_.push_back(tested);
    });
}

void HOMKeywordsCheck::GatherRooms()
{
    for (const auto row : RoomData::Get().Records()) {
        const RoomInfo& room = *row.value;
        // The action fields go through ParseActions, while the enter keyword below is a bare
        // expression and is recorded as set directly.
        for (const std::string* list : {&room.onFirstLoad, &room.onFirstEnter, &room.onLoad, &room.onEnter})
            ParseActions(*list);
        RecordSet(room.enterKeyword);
    }
}

void HOMKeywordsCheck::GatherMinigames()
{
    for (const auto row : MinigameData::Get().Records()) {
        const MinigameInfo& game = *row.value;
        for (const std::string* list : {&game.OnClose, &game.OnComplete, &game.OnHint, &game.OnResetGame,
                                        &game.OnSkipGame, &game.OnStart, &game.OnTriggerFailed, &game.OnWinGame,
                                        &game.OnWinNoHint})
            ParseActions(*list);
        // The two fields differ by a few letters but stand on opposite sides: CompletedKeyword is
        // recorded as set, CompletionKeyword as tested.
        RecordSet(game.CompletedKeyword);
        RecordTest(game.CompletionKeyword);
    }
}

void HOMKeywordsCheck::GatherChapters()
{
    for (const ChapterInfo* chapter : ChapterData::Get().Chapters()) {
        ParseActions(chapter->Actions);
        ParseActions(chapter->OnEndActions);
        // The count is written in brackets so that it passes through the common reader: coin with
        // 3 becomes "coin[3]". Having no plus sign, it is taken as a level and not added up, and a
        // count of 0 is read as 1.
        for (const NamedCount& keyword : chapter->keywords)
            RecordSet(util::Format("%s[%i]", keyword.name.c_str(), keyword.count));
    }
}

void HOMKeywordsCheck::GatherItems()
{
    for (const auto row : ItemData::Get().Records()) {
        const ItemInfo& item = *row.value;
        for (const std::string* list : {&item.onDiscard, &item.onDragAndDrop, &item.onMinigameClick,
                                        &item.onMinigameCorrect, &item.onMinigameWrong, &item.onPickup, &item.onUse})
            ParseActions(*list);
        // These fields hold keyword expressions, not actions, and each is recorded as set by the
        // item.
        for (const std::string* keyword :
             {&item.keywordVisible, &item.keywordHide, &item.keywordDone, &item.keywordDelete, &item.keywordHint,
              &item.keywordUnhint, &item.keywordSparkle, &item.keywordUnsparkle, &item.keywordActive})
            RecordSet(*keyword);
    }
}

void HOMKeywordsCheck::GatherItemStates()
{
    for (const auto row : ItemStateData::Get().Records()) {
        const ItemStateInfo& state = *row.value;
        for (const std::string* list :
             {&state.onAnimEnd, &state.onChangeTo, &state.onDragDone, &state.onDragRotate, &state.onLeftClick})
            ParseActions(*list);
    }
}

void HOMKeywordsCheck::GatherCombinations()
{
    for (const auto row : CombinationData::Get().Records()) {
        const CombinationInfo& combination = *row.value;
        for (const std::string* list : {&combination.Action, &combination.ActionOnWrongA, &combination.ActionOnWrongB})
            ParseActions(*list);
    }
}

void HOMKeywordsCheck::GatherRecipes()
{
    for (const auto row : RecipeData::Get().Records())
        for (const Recipe& recipe : row.value->recipes) {
            // The complete keyword is a condition and so a test; what the result and undo actions
            // set counts alike.
            RecordTest(recipe.CompleteKeyword);
            ParseActions(recipe.ResultAction);
            ParseActions(recipe.UndoAction);
        }
}

void HOMKeywordsCheck::GatherActionTriggers()
{
    for (const ActionTriggerInfo* trigger : ActionTriggerData::Get().InOrder()) {
        // Both the condition that activates a trigger and the one that removes it are tests.
        // Whatever the trigger sets comes from its action.
        RecordTest(trigger->KeywordsActive);
        RecordTest(trigger->KeywordsRemove);
        ParseActions(trigger->Action);
    }
}

void HOMKeywordsCheck::GatherActionSequences()
{
    for (const auto row : ActionSequenceData::Get().Records())
        for (const ActionSequenceInfo& step : row.value->steps)
            ParseActions(step.Action);
}

// Checkpoints set keywords too (a milestone's progress keyword): without
// them such a keyword would be reported as never set.
void HOMKeywordsCheck::GatherCheckpoints()
{
    for (const checkpoint::CheckpointInfo* point : checkpoint::CheckpointData::Get().Checkpoints())
        ParseActions(point->Actions);
}

void HOMKeywordsCheck::Analyse()
{
    // A tested keyword is reported if nothing sets it, or if its highest tested level lies above
    // the recorded set level: tested at 3 and set to 2 gives "(3 vs 2)". Equal levels pass.
    for (const KeywordTestInfo* tested : testOrder_) {
        const KeywordCheckInfo* set = setKeywords_.Find(tested->name);
        if (!set)
            AddError(tested->name, "Unused keyword being tested");
        else if (set->level < tested->level)
            AddError(tested->name,
                     util::Format("Keyword being tested for a larger value than it could have been set to (%d vs %d)",
                                  tested->level, set->level));
    }
    // Catches defined keywords that are neither set nor tested. One that is set but not tested
    // gives no finding.
    for (const KeywordDefinition* definition : HOMKeywordData::Get().AllKeywords())
        if (!setKeywords_.Has(definition->name) && !testedKeywords_.Has(definition->name))
            AddError(definition->name, "Keyword exists in data but never mentioned");
}

int32_t HOMKeywordsCheck::ReportErrors(bool asBadData)
{
    const util::LogLevel level = asBadData ? util::MSG_BADDATA : util::MSG_WARNING;
    int32_t written = 0;
    for (const Error& error : errors_) {
        // The heading is written once, before the first finding, and is not part of the returned
        // count. A second call without new findings writes nothing and returns 0.
        if (written++ == 0)
            LOG_MSG(level, kLogTag) << "Keyword errors were detected !!";
        LOG_MSG(level, kLogTag) << (error.keyword.empty() ? std::string("error") : error.keyword)
                                << " :: " << error.message;
    }
    errors_.clear();
    return written;
}

} // namespace hom
