// The logic functions that expressions in data call, each reading one
// piece of the game's state: keywords, the inventory, version tags,
// achievements, the tutorial, the room's items and their states, chapters,
// goals, the global hint, minigames, popups and widgets, checkpoints, the
// game state, item groups and plain text tests. A function answers 0 when
// what it reads is not there.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/math/angles.h"
#include "engine/math/vector.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_version_replacer.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "engine/util/value_parsers.h"
#include "hom/actions/hom_action_complexlogic.h"
#include "hom/actions/logic_links.h"
#include "hom/actions/progress_logic_links.h"
#include "hom/sys_opt/game_state_services.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_item_state.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/story/hint_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/story/story_data.h"
#include "hom/tables/table_enums.h"

namespace hom {

namespace {

using Manager = HOMActionComplexLogicManager;

int32_t Flag(bool value) { return value ? 1 : 0; }

// The text before and after the first ':'; false without one.
bool SplitPair(const std::string& text, std::string& first, std::string& second)
{
    const size_t colon = text.find(':');
    // Only the first colon splits, so "a:b:c" gives "a" and "b:c". Nothing is trimmed, and on
    // false both outputs keep what they held.
    if (colon == std::string::npos)
        return false;
    first = text.substr(0, colon);
    second = text.substr(colon + 1);
    return true;
}

// "name[n]": the name, and n read as an integer (the fallback when the
// bracket is missing or empty).
int32_t SplitCount(const std::string& text, std::string& name, int32_t fallback)
{
    std::string inner;
    util::SplitBrackets(text, name, inner, '[', ']');
    // "gear[3]" gives 3, plain "gear" the fallback, which each caller picks to suit its own
    // question.
    return inner.empty() ? fallback : util::ReadDecimalInt(inner);
}

// A null room gives a null item, so callers can pass their room on unchecked and test only the
// result.
HOMItem* RoomItem(HOMRoom* room, const std::string& name) { return room ? FindItemByName(room->items, name) : nullptr; }

// The cast gives null for an item without a state and for a state of another class, so one null
// test covers every way the item can fail to answer.
const HOMItemState* StateOf(const HOMItem* item)
{
    return item ? dynamic_cast<const HOMItemState*>(item->state) : nullptr;
}

// --- Keywords and the inventory -----------------------------------------------------------------------

int32_t KeywordLevel(const std::string& name)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    return store ? store->GetKeywordLevel(name) : 0;
}

int32_t Keyword(const std::string& argument) { return KeywordLevel(argument); }

// keyword[a]>=b compares the levels of two keywords.
int32_t KeywordValue(const std::string& value, const std::string&)
{
    if (value.empty())
        return 0;
    // A number is taken as written and anything else is a keyword name, so keyword[a]>=3 and
    // keyword[a]>=b both work.
    if (util::IsNumeric(value, false, false))
        return util::ReadDecimalInt(value);
    return KeywordLevel(value);
}

int32_t KeyLogic(const std::string& argument)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    return Flag(store && store->TestKeywordLogic(argument));
}

// Answers the count held, not a flag, so that it can be compared with a number or with "max".
int32_t Inventory(const std::string& argument)
{
    const InventoryEntry* entry = HOMInventory::Current().FindEntry(argument);
    return entry ? entry->count : 0;
}

// "max" is the item's full quantity.
int32_t InventoryValue(const std::string& value, const std::string& argument)
{
    if (value.empty())
        return 0;
    if (!util::EqualsNoCase(value, "max"))
        return util::ReadDecimalInt(value);
    // The item table comes first, so "max" is known even for an item the player does not hold. The
    // inventory's own item is the second source, for one the table does not list.
    if (const ItemInfo* record = ItemData::Get().Find(argument))
        return record->maxQuantity;
    const InventoryEntry* entry = HOMInventory::Current().FindEntry(argument);
    return entry && entry->item ? entry->item->maxQuantity : 0;
}

// Asks only whether there is an entry, whatever its count.
int32_t Found(const std::string& argument) { return Flag(HOMInventory::Current().FindEntry(argument) != nullptr); }

int32_t Version(const std::string& argument) { return Flag(UIVersionReplacer::Get().HasTag(argument)); }

int32_t Achievement(const std::string& argument)
{
    std::string name;
    const int32_t count = SplitCount(argument, name, 1);
    GameApp* app = GameApp::Get();
    Achievements* achievements = app ? app->achievements.get() : nullptr;
    // The answer is the count asked for, not 1: name[5] gives 5 when the test succeeds, plain name
    // gives 1.
    return achievements && achievements->TestKeyword(name, count) ? count : 0;
}

// Without an argument the tutorial's existence is enough; with one, a step of that name must be
// running.
int32_t Tutorial(const std::string& argument)
{
    LogicLinks& links = LogicLinks::Current();
    if (!links.HasTutorial())
        return 0;
    return Flag(argument.empty() || links.IsTutorialStepRunning(argument));
}

// --- The room's items --------------------------------------------------------------------------------

int32_t Exist(const std::string& argument, HOMRoom* room) { return Flag(RoomItem(room, argument) != nullptr); }

// A missing item counts as not visible, so a 0 does not tell hidden from absent.
int32_t Visible(const std::string& argument, HOMRoom* room)
{
    const HOMItem* item = RoomItem(room, argument);
    return Flag(item && item->IsVisible());
}

// An item is correct when the minigame reports it found, when its state calls itself correct, or
// when the state has a correct volume and the item lies in it. The minigame's answer needs no
// HOMItemState, so an item without one can still be correct.
int32_t Correct(const std::string& argument, HOMRoom* room)
{
    HOMItem* item = RoomItem(room, argument);
    if (!item)
        return 0;
    if (LogicLinks::Current().IsFoundInMinigame(room, item))
        return 1;
    const HOMItemState* state = StateOf(item);
    return Flag(state && (state->IsCorrect() || (state->HasCorrectVolume() && state->IsInCorrectVolume(false))));
}

int32_t Volume(const std::string& argument, HOMRoom* room)
{
    std::string name;
    // Without a bracket IsInVolume is handed -1, which keeps "no number given" apart from volume
    // 0.
    const int32_t volume = SplitCount(argument, name, -1);
    const HOMItemState* state = StateOf(RoomItem(room, name));
    return Flag(state && state->IsInVolume(volume));
}

// item[a:b]: the item's rotation lies from a to b degrees, across 0 when b < a.
int32_t Rotation(const std::string& argument, HOMRoom* room)
{
    if (!room)
        return 0;
    std::string name;
    std::string range;
    util::SplitBrackets(argument, name, range, '[', ']');
    // A missing or malformed range answers kBadData rather than 0. Both checks come before the
    // item lookup, so a mistake in the data shows even while the item is absent.
    if (range.empty())
        return Manager::kBadData;
    const std::vector<std::string> bounds = util::Tokenize(range, ":");
    if (bounds.size() != 2)
        return Manager::kBadData;
    const HOMItem* item = RoomItem(room, name);
    if (!item)
        return 0;
    const float from = ToFloatOrDefault(bounds[0], 0.0f);
    const float to = ToFloatOrDefault(bounds[1], 0.0f);
    // Normalized on a copy, so that asking does not turn the item. The bounds are compared as
    // written, without being normalized.
    float rotation = item->rotation;
    math::NormalizeAngle(rotation);
    // With 350:10, a rotation of 355 passes the first test, 5 the second and 180 neither. With
    // 10:350 it is the other way round: 180 passes and 355 does not.
    if (to < from)
        return Flag(rotation >= from || rotation <= to);
    if (to > from)
        return Flag(rotation >= from && rotation <= to);
    // Equal bounds name a single angle, compared with a tolerance because a float rotation seldom
    // hits a value exactly.
    return Flag(math::NearlyEqual(rotation, from));
}

// --- Story ---------------------------------------------------------------------------------------------

int32_t Chapter(const std::string& argument)
{
    // The answer is the chapter's position plus 1, which leaves 0 free for "no chapter". With a
    // name it is that chapter's number, whether or not it is the current one.
    const std::vector<ChapterInfo*>& chapters = ChapterData::Get().Chapters();
    const ChapterInfo* wanted =
        argument.empty() ? ProgressLogicLinks::Current().CurrentChapter() : ChapterData::Get().Find(argument);
    // Rows are matched by address. A null chapter fails the condition at once and falls through to
    // 0.
    for (size_t i = 0; wanted && i < chapters.size(); ++i)
        if (chapters[i] == wanted)
            return static_cast<int32_t>(i) + 1;
    return 0;
}

// The member to call is a template argument, so each use yields a plain function whose address
// AddFunction can take. The call through the pointer is still virtual and reaches the override of
// the installed links.
template <bool (ProgressLogicLinks::*Test)(const std::string&)> int32_t GoalTest(const std::string& argument)
{
    return Flag((ProgressLogicLinks::Current().*Test)(argument));
}

// The row's position plus 1 in the global hint table; 0 when it has none.
int32_t GlobalHintNumber(const std::string& name)
{
    const GlobalHintData& table = GlobalHintData::Get();
    // The first match wins. Numbers follow the table's order, so inserting a row shifts those
    // after it: expressions that compare with a hint name follow along, ones with a literal number
    // do not.
    for (int32_t i = 0; i < table.Count(); ++i)
        if (util::EqualsNoCase(table.At(i)->Name, name))
            return i + 1;
    return 0;
}

int32_t GlobalHint(const std::string& argument)
{
    const GlobalHintView* current = ProgressLogicLinks::Current().CurrentGlobalHint();
    // With a name, only that hint being the current one counts; any other current hint gives 0.
    if (!current || (!argument.empty() && !util::EqualsNoCase(current->name, argument)))
        return 0;
    return GlobalHintNumber(current->name);
}

int32_t GlobalHintValue(const std::string& value, const std::string&)
{
    if (value.empty())
        return 0;
    // A name becomes its table number: with the current hint in row 5 and the named one in row 3,
    // 5 is compared with 3. An unknown name reads as 0.
    return util::IsNumeric(value, false, false) ? util::ReadDecimalInt(value) : GlobalHintNumber(value);
}

int32_t Minigame(const std::string& argument) { return Flag(LogicLinks::Current().IsMinigameOpen(argument)); }

int32_t Room(const std::string& argument, HOMRoom* room)
{
    return Flag(room && !argument.empty() && util::EqualsNoCase(argument, room->GetName()));
}

// --- The interface -------------------------------------------------------------------------------------

int32_t Popup(const std::string& argument)
{
    LogicLinks& links = LogicLinks::Current();
    // Without a name the answer is a count and can exceed 1; with a name it is 0 or 1.
    return argument.empty() ? links.CountOpenPopups() : Flag(links.IsPopupShown(argument));
}

// The argument is panel or panel[widget]. A widget that still has movers answers 0, so expressions
// turn true only once it has come to rest.
int32_t Widget(const std::string& argument)
{
    if (argument.empty())
        return 0;
    std::string panelName;
    std::string widgetName;
    util::SplitBrackets(argument, panelName, widgetName, '[', ']');
    ui::UIWidget* found = ui::UIManager::Get().FindPanel(panelName);
    // A child that is not found replaces the panel with null, so the answer is 0 and not the
    // panel's own state.
    if (found && !widgetName.empty())
        found = found->FindChild(widgetName);
    return Flag(found && found->IsVisible() && !found->HasMovers());
}

// --- Progress and plain tests -----------------------------------------------------------------------

int32_t CheckpointStatus(const std::string& argument)
{
    // Asked with orPassedMilestone off and withinGroup on. An empty name answers 0 without
    // reaching the tracker.
    return Flag(!argument.empty() && ProgressLogicLinks::Current().IsCheckpointDone(argument, false, true));
}

int32_t CheckpointReady(const std::string& argument)
{
    // Asked with strict off and withSubGroup on.
    return Flag(!argument.empty() && ProgressLogicLinks::Current().IsCheckpointReady(argument, false, true));
}

// Both names must be non-empty, else an empty argument would match an empty state name.
int32_t GameStateName(const std::string& argument)
{
    const std::string current = gameflow::GameFlowManager::Get().GetCurrentStateName();
    return Flag(!argument.empty() && !current.empty() && util::EqualsNoCase(argument, current));
}

// The argument is item:group. The groups come from the item table, so the item need not be in the
// room or the inventory.
int32_t ItemGroup(const std::string& argument)
{
    std::string item;
    std::string group;
    if (!SplitPair(argument, item, group) || item.empty() || group.empty())
        return 0;
    const ItemInfo* record = ItemData::Get().Find(item);
    return Flag(record && record->InGroup(group));
}

int32_t IsEqual(const std::string& argument)
{
    std::string a;
    std::string b;
    // Two empty halves are equal, so ":" gives 1, while text without a colon gives 0.
    return Flag(SplitPair(argument, a, b) && util::EqualsNoCase(a, b));
}

int32_t Contains(const std::string& argument)
{
    std::string a;
    std::string b;
    // An empty second half would be found in every text, so empty halves answer 0.
    if (!SplitPair(argument, a, b) || a.empty() || b.empty())
        return 0;
    return Flag(util::ToLower(a).find(util::ToLower(b)) != std::string::npos);
}

} // namespace

// The strings are the names that data calls, so renaming one breaks the expressions that use it.
// AddRoomFunction takes the functions that need the room. The last argument reads the right side
// of a comparison: keyword, inventory and globalhint have one because they accept words there as
// well as numbers.
void RegisterLogicFunctions(HOMActionComplexLogicManager& table)
{
    table.AddFunction("keyword", &Keyword, &KeywordValue);
    table.AddFunction("keylogic", &KeyLogic, nullptr);
    table.AddFunction("inventory", &Inventory, &InventoryValue);
    table.AddFunction("found", &Found, nullptr);
    table.AddFunction("version", &Version, nullptr);
    table.AddFunction("achievement", &Achievement, nullptr);
    table.AddFunction("tutorial", &Tutorial, nullptr);
    table.AddRoomFunction("exist", &Exist, nullptr);
    table.AddRoomFunction("visible", &Visible, nullptr);
    table.AddRoomFunction("correct", &Correct, nullptr);
    table.AddRoomFunction("volume", &Volume, nullptr);
    table.AddRoomFunction("rotation", &Rotation, nullptr);
    table.AddFunction("chapter", &Chapter, nullptr);
    table.AddFunction("goalstart", &GoalTest<&ProgressLogicLinks::IsGoalStarted>, nullptr);
    table.AddFunction("goaldone", &GoalTest<&ProgressLogicLinks::IsGoalDone>, nullptr);
    table.AddFunction("goalsetstart", &GoalTest<&ProgressLogicLinks::IsGoalSetStarted>, nullptr);
    table.AddFunction("goalsetdone", &GoalTest<&ProgressLogicLinks::IsGoalSetDone>, nullptr);
    table.AddFunction("globalhint", &GlobalHint, &GlobalHintValue);
    table.AddFunction("minigame", &Minigame, nullptr);
    table.AddRoomFunction("room", &Room, nullptr);
    table.AddFunction("popup", &Popup, nullptr);
    table.AddFunction("widget", &Widget, nullptr);
    table.AddFunction("checkpoint_status", &CheckpointStatus, nullptr);
    table.AddFunction("checkpoint_ready", &CheckpointReady, nullptr);
    table.AddFunction("gamestate", &GameStateName, nullptr);
    table.AddFunction("itemgroup", &ItemGroup, nullptr);
    table.AddFunction("isequal", &IsEqual, nullptr);
    table.AddFunction("contains", &Contains, nullptr);
}

} // namespace hom
