/*
 * Finds the rooms an action list can lead to without running the actions. A table filled by the
 * constructor says which arguments of each action kind matter and how they are read. ParseAction
 * expands the list into set names, copies the rows of those sets and looks each row up in that
 * table. Rooms go straight into the caller's list, while nested sets go back through ParseAction.
 * The record of sets already read belongs to the shared instance and spans those nested calls.
 */
#include "hom/checkpoint/room_crawler_action_parser.h"

#include <initializer_list>
#include <memory>
#include <utility>

#include "engine/util/log.h"
#include "hom/tables/action_info.h"
#include "hom/actions/core/action_macro_data.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/action_args.h"
#include "hom/actions/scripts/hom_action_script_manager.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/story/story_data.h"

namespace hom {

namespace {

constexpr uint32_t kVar1 = 1;
constexpr uint32_t kVar2 = 2;
constexpr uint32_t kVar3 = 4;
// The context name macros see while the crawler expands a list.
constexpr const char* kContext = "test";

// Appends the room of that name when the room table has it.
void AddRoom(const std::string& name, std::vector<const RoomInfo*>& out)
{
    if (const RoomInfo* room = RoomData::Get().Find(name))
        out.push_back(room);
}

} // namespace

RoomCrawlerActionParser& RoomCrawlerActionParser::Get()
{
    static RoomCrawlerActionParser parser;
    return parser;
}

RoomCrawlerActionParser::RoomCrawlerActionParser()
{
    Register({"GO_ROOM"}, kVar1, Kind::kRoom);
    Register({"START_MINIGAME"}, kVar1, Kind::kMinigame);
    Register({"ROOM_ACTION", "START_DIALOG", "START_DIALOG_HIDE", "START_STORY", "START_STORY_FADE", "SET_ANIMATION",
              "CHANGE_ANIMATION", "PLAY_VIDEO"},
             kVar2, Kind::kActionSet);
    // Both result arguments of a test are followed whatever the test would answer, so the rooms
    // behind either outcome are found.
    Register({"TEST_KEYWORD", "TEST_KEYWORD_OR", "TEST_ITEM", "TEST_ITEM_OR", "TEST_INVENTORY", "TEST_INVENTORY_OR",
              "TEST_PUZZLE", "TEST_STATE", "TEST_STATE_VOLUME", "TEST_VOLUME", "TEST_ACHIEV", "TEST_VISIBLE",
              "TEST_ROTATION", "TEST_VERSION", "COMPLEX_LOGIC"},
             kVar2 | kVar3, Kind::kActionSet);
    Register({"TEST_CE", "TEST_TUTORIAL"}, kVar1 | kVar2, Kind::kActionSet);
    Register({"START_CHAPTER"}, kVar1, Kind::kChapter);
    Register({"START_FUNCTION"}, kVar1 | kVar2, Kind::kFunction);
}

void RoomCrawlerActionParser::Register(std::initializer_list<const char*> kinds, uint32_t vars, Kind kind)
{
    for (const char* key : kinds)
        infos_.Add(key, new ActionParserInfo{vars, kind});
}

bool RoomCrawlerActionParser::ParseAction(const std::string& text, std::vector<const RoomInfo*>& out,
                                          bool skipChapters, bool reset)
{
    const size_t before = out.size();
    const std::vector<std::string> names = ActionMacroData::Get().ExpandActionList(text, kContext);
    // Nested calls pass reset as false. Clearing there would forget the sets being read further
    // up, and two sets that run each other would recurse without end. With A running B and B
    // running A, the second visit to A finds its name in tested_ and adds no rows.
    if (reset)
        tested_.Clear();
    std::vector<std::unique_ptr<ActionInfo>> rows;
    for (const std::string& name : names) {
        if (tested_.Has(name)) {
            LOG_MSG(util::MSG_WARNING, "room_crawler") << "Avoided re-parsing action: " << name;
            continue;
        }
        tested_.Add(name, new TestedActionInfo{name});
        // The factory hands back raw copies; moving them into rows makes this call their owner,
        // and they are freed when it returns.
        std::vector<ActionInfo*> copies;
        HOMActionFactory::Get().CopyActionRows(name, copies);
        for (ActionInfo* copy : copies)
            rows.emplace_back(copy);
    }

    // The rows of the whole list are gathered before the first one is followed, so each set named
    // in the list is already marked when a nested call meets it.
    for (const std::unique_ptr<ActionInfo>& row : rows) {
        const ActionParserInfo* info = infos_.Find(row->Action);
        // Kinds that were not registered are passed over in silence.
        if (!info || (info->kind == Kind::kChapter && skipChapters))
            continue;
        const std::pair<uint32_t, const std::string*> args[] = {
            {kVar1, &row->Var1}, {kVar2, &row->Var2}, {kVar3, &row->Var3}};
        std::vector<std::string> vars;
        // For TEST_ITEM the mask is 2 | 4 = 6, so Var1 fails the bit test, and Var2 and Var3 are
        // kept where they are filled.
        for (const auto& [bit, var] : args)
            if ((info->vars & bit) && !var->empty())
                vars.push_back(*var);
        switch (info->kind) {
        case Kind::kRoom:
            for (const std::string& var : vars)
                AddRoom(var, out);
            break;
        case Kind::kMinigame:
            for (const std::string& var : vars)
                if (const MinigameInfo* minigame = MinigameData::Get().Find(var)) {
                    AddRoom(minigame->Room, out);
                    AddRoom(minigame->NextGame, out);
                    if (!minigame->OnComplete.empty())
                        ParseAction(minigame->OnComplete, out, skipChapters, false);
                }
            break;
        case Kind::kActionSet:
            for (const std::string& var : vars)
                ParseAction(var, out, skipChapters, false);
            break;
        case Kind::kChapter:
            for (const std::string& var : vars)
                if (const ChapterInfo* chapter = ChapterData::Get().Find(var))
                    AddRoom(chapter->Room, out);
            break;
        case Kind::kFunction: {
            if (vars.empty())
                break;
            std::vector<std::string> hints;
            const std::string call = WithParameters(vars[0], vars.size() > 1 ? vars[1] : std::string());
            HOMActionScriptManager::Get().ExpandFunctionHints(call, hints, nullptr, nullptr);
            // Each hint is itself read as an action list, under the same record of sets already
            // read.
            for (const std::string& hint : hints)
                ParseAction(hint, out, skipChapters, false);
            break;
        }
        }
    }
    // Duplicates are not filtered: a room reached twice stands twice in out, and one the caller's
    // list already held still counts as appended.
    return out.size() > before;
}

} // namespace hom
