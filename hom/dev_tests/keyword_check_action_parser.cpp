/*
 * Walks action lists depth-first and collects the keyword expressions their rows set and test into
 * two vectors the caller owns. A table filled by the constructor says for each known kind how its
 * three variables are read, and ParseActionList looks every row up there and calls itself for
 * variables that name further lists. The visited set is shared by the whole recursion and outlives
 * the call, so what a parse finds also depends on whether that set was cleared first.
 */
#include "hom/dev_tests/keyword_check_action_parser.h"

#include <memory>

#include "hom/actions/core/action_macro_data.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/tables/action_info.h"

namespace hom {

namespace {

// The context name macros see while the check expands a list.
constexpr const char* kContext = "test";

// The kinds whose Var2 and Var3 name the lists run on either outcome.
const char* const kTestKinds[] = {"TEST_ITEM",        "TEST_ITEM_OR",         "TEST_INVENTORY",
                                  "TEST_INVENTORY_OR", "TEST_PUZZLE",         "TEST_STATE",
                                  "TEST_STATE_VOLUME", "TEST_VOLUME",         "TEST_ACHIEV",
                                  "TEST_VISIBLE",      "TEST_VISIBLE_OR",     "TEST_ROTATION",
                                  "TEST_CE",           "TEST_TUTORIAL",       "TEST_SURVEY",
                                  "TEST_SURVEY_OVER",  "TEST_VERSION",        "TEST_CHECKPOINT_DONE",
                                  "TEST_CHECKPOINT_COMPLETE"};

} // namespace

KeywordCheckActionParser& KeywordCheckActionParser::Get()
{
    static KeywordCheckActionParser parser;
    return parser;
}

KeywordCheckActionParser::KeywordCheckActionParser()
{
    // A row with Var1 "k", Var2 "win" and Var3 "lose" adds "k" to the tests, then reads the lists
    // "win" and "lose".
    SetVarKinds("TEST_KEYWORD", kTests, kFollows, kFollows);
    SetVarKinds("TEST_KEYWORD_OR", kTests, kFollows, kFollows);
    SetVarKinds("SET_KEYWORD", kSets, kIgnored, kIgnored);
    SetVarKinds("START_DIALOG", kIgnored, kFollows, kIgnored);
    SetVarKinds("START_DIALOG_HIDE", kIgnored, kFollows, kIgnored);
    SetVarKinds("ROOM_ACTION", kIgnored, kFollows, kFollows);
    SetVarKinds("SET_ANIMATION", kIgnored, kFollows, kIgnored);
    SetVarKinds("CHANGE_ANIMATION", kIgnored, kFollows, kIgnored);
    SetVarKinds("RANDOM_ACTION", kFollows, kFollows, kFollows);
    SetVarKinds("START_YESNO", kIgnored, kFollows, kFollows);
    SetVarKinds("PLAY_VIDEO", kIgnored, kFollows, kIgnored);
    SetVarKinds("TRIGGER_ITEM", kIgnored, kFollows, kFollows);
    for (const char* kind : kTestKinds)
        SetVarKinds(kind, kIgnored, kFollows, kFollows);
}

void KeywordCheckActionParser::SetVarKinds(const std::string& kind, int32_t var1, int32_t var2, int32_t var3)
{
    // An existing entry is changed in place, so a later call for the same kind replaces the
    // constructor's choice and adds no second entry.
    ActionParserInfo* info = kinds_.Find(kind);
    if (!info) {
        info = new ActionParserInfo;
        info->name = kind;
        kinds_.Add(kind, info);
    }
    info->vars[0] = var1;
    info->vars[1] = var2;
    info->vars[2] = var3;
}

void KeywordCheckActionParser::ParseActionList(const std::string& name, std::vector<std::string>& sets,
                                               std::vector<std::string>& tests, bool clearVisited)
{
    const std::vector<std::string> names = ActionMacroData::Get().ExpandActionList(name, kContext);
    // For the outermost call only: the nested calls below pass false, because clearing in
    // mid-parse would let two lists that run each other recurse without end.
    if (clearVisited)
        visited_.Clear();
    for (const std::string& list : names) {
        if (list.empty() || visited_.Has(list))
            continue;
        // Marked before its rows are read. If A runs B and B runs A, the nested call for A finds
        // the mark and skips it; a mark set after the loop would come too late.
        visited_.Add(list, new TestedActionInfo{list});
        std::vector<ActionInfo*> copies;
        HOMActionFactory::Get().CopyActionRows(list, copies);
        // The copied rows are owned here and freed when this list is done. They stay alive during
        // nested parses, which the field pointers below rely on.
        std::vector<std::unique_ptr<ActionInfo>> rows(copies.begin(), copies.end());
        for (const std::unique_ptr<ActionInfo>& row : rows) {
            const ActionParserInfo* info = kinds_.Find(row->Action);
            if (!info)
                continue;
            const std::string* fields[] = {&row->Var1, &row->Var2, &row->Var3};
            for (int32_t i = 0; i < 3; ++i) {
                const std::string& field = *fields[i];
                if (field.empty())
                    continue;
                // Nothing is filtered for duplicates: an expression tested by two rows appears
                // twice. Expressions of a followed list land between those of the rows before and
                // after the one that names it.
                if (info->vars[i] == kSets)
                    sets.push_back(field);
                else if (info->vars[i] == kTests)
                    tests.push_back(field);
                else if (info->vars[i] == kFollows)
                    ParseActionList(field, sets, tests, false);
            }
        }
    }
}

} // namespace hom
