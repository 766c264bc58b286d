/*
 * Decides a condition on the game's state and runs one of two action sets by the answer. Execute
 * checks the row and passes Var1 to RunTests, which calls the kind's Test once for the whole
 * argument or once per split term. Test answers through its return value and two shared flags:
 * failed ends the action with neither set run, and deferred keeps it running so that Tick calls
 * Execute again. Execute has to read both flags before it uses the result, because a test that
 * sets one of them also returns false.
 */
#include "hom/actions/kinds/logic_actions.h"

#include <string>
#include <vector>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/math/angles.h"
#include "engine/ui/ui_version_replacer.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "engine/util/value_parsers.h"
#include "hom/tables/action_info.h"
#include "hom/actions/hom_action_complexlogic.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/action_args.h"
#include "hom/actions/logic_links.h"
#include "hom/actions/progress_logic_links.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_item_state.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/sys_opt/content_policy.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/table_enums.h"

namespace hom {

namespace {

constexpr const char* kLog = "action";
constexpr const char* kSeparators = ",;|";
constexpr float kRotationTolerance = 0.00001f;

// A null room gives null, the same answer as an unknown name, so the tests need only one check.
// Execute lets an action through with an item and no room, which is how a null room gets here.
HOMItem* RoomItem(HOMRoom* room, const std::string& name) { return room ? FindItemByName(room->items, name) : nullptr; }

// Gives null both when the item has no state and when its state is of another class. The item
// itself must not be null.
const HOMItemState* StateOf(const HOMItem* item) { return dynamic_cast<const HOMItemState*>(item->state); }

// The range or comparison of an inventory term.
struct QuantitySpec {
    enum Compare { kNone, kLess, kEqual, kGreater };
    // Both bounds start at -1, which HoldsQuantity takes as not given.
    int32_t lower = -1;
    int32_t upper = -1;
    Compare compare = kNone;
};

// Turns the text between the brackets into bounds: "2-5" gives lower 2 and upper 5, "<3" gives
// lower 3 with kLess, "4" gives lower 4 alone, and an empty text leaves the defaults.
QuantitySpec ReadQuantitySpec(const std::string& spec)
{
    QuantitySpec out;
    if (spec.empty())
        return out;
    // The shortest range has three characters, such as "1-3"; a two-character text with a dash is
    // read as a plain number instead.
    if (spec.size() > 2 && spec.find('-') != std::string::npos) {
        const std::vector<std::string> bounds = util::Tokenize(spec, "-");
        if (!bounds.empty())
            out.lower = util::ReadDecimalInt(bounds[0]);
        if (bounds.size() > 1)
            out.upper = util::ReadDecimalInt(bounds[1]);
        return out;
    }
    std::string number = spec;
    if (spec.size() >= 2 && (spec[0] == '<' || spec[0] == '=' || spec[0] == '>')) {
        out.compare = spec[0] == '<'   ? QuantitySpec::kLess
                      : spec[0] == '=' ? QuantitySpec::kEqual
                                       : QuantitySpec::kGreater;
        number = spec.substr(1);
    }
    out.lower = util::ReadDecimalInt(number);
    return out;
}

bool HoldsQuantity(int32_t held, int32_t maxQuantity, const QuantitySpec& spec)
{
    // No number, 0 and =0 all ask for the full quantity.
    if (spec.lower < 1)
        return held >= maxQuantity;
    // Holds only for a real range: lower is at least 1 here, while upper is still -1 for the other
    // forms. With 2-5, holding 5 passes and holding 6 does not.
    if (spec.upper >= spec.lower)
        return held >= spec.lower && held <= spec.upper;
    switch (spec.compare) {
    case QuantitySpec::kLess:
        return held < spec.lower;
    case QuantitySpec::kGreater:
        return held > spec.lower;
    case QuantitySpec::kEqual:
        return held == spec.lower;
    // A plain number is a minimum: 4 passes with 4 or more held. A range whose upper bound is
    // below its lower one also ends here and counts as its lower bound alone.
    default:
        return held >= spec.lower;
    }
}

} // namespace

// --- The flow ------------------------------------------------------------------------------------------

void HOMActionLogicBase::Execute()
{
    const bool noArgument = TakesNoArgument();
    if (noArgument ? row->Var1.empty() && row->Var2.empty()
                   : row->Var1.empty() || (row->Var2.empty() && row->Var3.empty())) {
        ReportRow(*row, noArgument ? " Logic tests need at least Var1 or Var2 set!"
                                   : " Logic tests need at least Var1 and (Var2 or Var3) set!");
        done = true;
        return;
    }
    // Either one is enough here, so a Test can still meet a null item or a null room and must
    // handle it.
    if (!item && !room) {
        ReportRow(*row, " Logic tests tests need a valid item or room!");
        done = true;
        return;
    }
    const bool result = RunTests(row->Var1);
    if (failed) {
        done = true;
        return;
    }
    // done stays false on this path, which keeps the action alive for Tick.
    if (deferred)
        return;
    const std::string& set = noArgument ? (result ? row->Var1 : row->Var2) : (result ? row->Var2 : row->Var3);
    // An outcome without a set is valid: nothing runs and the action still ends.
    if (!set.empty())
        RunOutcomeSet(item, room, set);
    done = true;
}

void HOMActionLogicBase::Tick(float dt)
{
    HOMAction::Tick(dt);
    // The base tick goes first and may finish the action; a wait that ends that way runs neither
    // set.
    if (!deferred || IsFinished())
        return;
    // Cleared before the retry because Execute does not reset it. Left set, it would make Execute
    // return even after the test had decided.
    deferred = false;
    Execute();
}

bool HOMActionLogicBase::RunTests(const std::string& argument)
{
    const bool any = MatchesAny();
    const std::vector<std::string> terms =
        SplitsArgument() ? util::Tokenize(argument, kSeparators) : std::vector<std::string>{argument};
    // One comparison serves both modes. With any set, the first true term returns true; with any
    // clear, the first false term returns false. Later terms are then not tested, so bad data in
    // them goes unreported.
    for (const std::string& term : terms)
        if (Test(term) == any)
            return any;
    // Reached when no term decided, so an empty list of terms holds for the plain keys and does
    // not hold for the _OR keys.
    return !any;
}

// --- The tests -------------------------------------------------------------------------------------------

bool HOMActionTestKeyword::Test(const std::string& term)
{
    // Var1 arrives whole, since this kind does not split it; the store reads the expression, with
    // variant telling it which key was used. Without a store the test is false and the false set
    // runs.
    HOMGameRMS* store = HOMGameRMS::Get();
    return store && store->TestKeywords(term, variant, nullptr);
}

bool HOMActionTestItem::Test(const std::string& term) { return RoomItem(room, term) != nullptr; }

bool HOMActionTestInventory::Test(const std::string& term)
{
    std::string name;
    std::string spec;
    util::SplitBrackets(term, name, spec, '[', ']');
    // An item without an entry fails before its quantity is looked at, so name[<3] is false for it
    // too.
    const InventoryEntry* entry = HOMInventory::Current().FindEntry(name);
    if (!entry || !entry->item)
        return false;
    return HoldsQuantity(entry->count, entry->item->maxQuantity, ReadQuantitySpec(spec));
}

bool HOMActionTestPuzzle::Test(const std::string& term)
{
    HOMItem* puzzle = RoomItem(room, term);
    if (!puzzle || puzzle->GetKindName() != "puzzle") {
        ReportRow(*row, (" Item " + row->Var1 + " is not valid, or not a valid puzzle for puzzle test!!!").c_str());
        failed = true;
        return false;
    }
    return LogicLinks::Current().IsPuzzleSolved(puzzle);
}

bool HOMActionTestItemState::Test(const std::string& term)
{
    items.clear();
    // The list is split here and not by RunTests, so that every item is found and checked for a
    // pending change before the first one is judged.
    for (const std::string& name : util::Tokenize(term, kSeparators)) {
        HOMItem* found = RoomItem(room, name);
        if (!found) {
            ReportRow(*row, (" Test state could not find item " + name + " !!").c_str());
            failed = true;
            return false;
        }
        items.push_back(found);
        const HOMItemState* state = StateOf(found);
        if (state && !state->pending.empty()) {
            // Decided on a later frame, once the state is entered.
            deferred = true;
            // The pointers are dropped for the wait; the next run looks the names up afresh.
            items.clear();
            return false;
        }
    }
    if (items.empty()) {
        ReportRow(*row, " Test state did not find any items to test!!");
        failed = true;
        return false;
    }
    for (const HOMItem* tested : items) {
        const HOMItemState* state = StateOf(tested);
        // Unlike a missing item, a missing state is an ordinary false: failed stays clear and the
        // false set runs.
        if (!state) {
            LOG_MSG(util::MSG_COMMENT, kLog) << "Item " << tested->name << " does not have any state to test";
            return false;
        }
        const bool inVolume = state->HasCorrectVolume() && state->IsInCorrectVolume(false);
        // TEST_STATE accepts either a correct state or the correct volume, while TEST_STATE_VOLUME
        // needs both. An item in its correct volume with a wrong state passes the first and fails
        // the second; one that has no correct volume cannot pass the second.
        if (variant ? !(state->IsCorrect() && inVolume) : !(state->IsCorrect() || inVolume))
            return false;
    }
    return true;
}

bool HOMActionTestItemStateVolume::Test(const std::string& term)
{
    if (term.empty()) {
        ReportRow(*row, " volume id should be set in Var1!");
        failed = true;
        return false;
    }
    volumeNumber = util::ReadDecimalInt(term);
    // Execute accepts an action that has only a room, so the item can be null here.
    if (!item) {
        ReportRow(*row, (" Test state could not find item " + row->ItemID + " !!").c_str());
        failed = true;
        return false;
    }
    const HOMItemState* state = StateOf(item);
    if (!state) {
        ReportRow(*row, (" Item " + row->ItemID + " doesn't have state!!").c_str());
        failed = true;
        return false;
    }
    return state->IsInVolume(volumeNumber);
}

bool HOMActionAchievementTest::Test(const std::string& term)
{
    GameApp* app = GameApp::Get();
    Achievements* achievements = app ? app->achievements.get() : nullptr;
    if (!achievements) {
        failed = true;
        return false;
    }
    std::string name;
    std::string count;
    util::SplitBrackets(term, name, count, '[', ']');
    // A name without brackets asks for a count of 1; name[3] asks for 3.
    return achievements->TestKeyword(name, count.empty() ? 1 : util::ReadDecimalInt(count));
}

bool HOMActionTestItemVisibility::Test(const std::string& term)
{
    const HOMItem* found = RoomItem(room, term);
    if (!found) {
        ReportRow(*row, (" TEST_VISIBLE cannot find item " + term + "!").c_str());
        // Sets failed, so neither set runs, even if a later term of an _OR list turns out visible.
        failed = true;
        return false;
    }
    return found->IsVisible();
}

bool HOMActionTestItemRotation::Test(const std::string& term)
{
    std::string name;
    std::string angles;
    util::SplitBrackets(term, name, angles, '[', ']');
    const std::vector<std::string> parts = util::Tokenize(angles, ":");
    if (parts.empty()) {
        ReportRow(*row, (" TEST_ROTATION does not have any angle data " + term + "!").c_str());
        failed = true;
        return false;
    }
    const HOMItem* found = RoomItem(room, name);
    if (!found) {
        ReportRow(*row, (" TEST_ROTATION cannot find item " + name + "!").c_str());
        // Returns false without setting failed, so a missing item runs the false set, whereas
        // missing angle data above runs neither.
        return false;
    }
    float angle = ToFloatOrDefault(parts[0], 0.0f);
    const float tolerance = parts.size() > 1 ? ToFloatOrDefault(parts[1], 0.0f) : kRotationTolerance;
    float rotation = found->rotation;
    const float difference = math::AngleDifference(math::NormalizeAngle(angle), math::NormalizeAngle(rotation));
    // The limits are inclusive and apply in both directions: item[90:5] holds for rotations from
    // 85 to 95. With no tolerance given, only kRotationTolerance is allowed for float error.
    return difference >= -tolerance && difference <= tolerance;
}

// The term is ignored: for a kind without an argument, Var1 is the name of the true set. With no
// policy object the answer is false.
bool HOMActionTestCE::Test(const std::string&)
{
    HOMContentPolicy* options = HOMContentPolicy::Get();
    return options && options->IsCollectorsEdition();
}

bool HOMActionTestTutorial::Test(const std::string&) { return LogicLinks::Current().HasTutorial(); }

bool HOMActionTestVersion::Test(const std::string& term) { return UIVersionReplacer::Get().HasTag(term); }

bool HOMActionTestCheckpoint::Test(const std::string& term)
{
    // Both checkpoint keys are made from this one class without a variant, so they give the same
    // answer.
    return ProgressLogicLinks::Current().IsCheckpointDone(term, true, true);
}

void RegisterLogicActionKinds()
{
    HOMActionFactory& factory = HOMActionFactory::Get();
    // The bool after the class becomes the kind's variant, so each pair of keys sharing a class
    // must differ in it.
    factory.RegisterAction("TEST_KEYWORD", &MakeKind<HOMActionTestKeyword, false>, false);
    factory.RegisterAction("TEST_KEYWORD_OR", &MakeKind<HOMActionTestKeyword, true>, false);
    factory.RegisterAction("TEST_ITEM", &MakeKind<HOMActionTestItem, false>, false);
    factory.RegisterAction("TEST_ITEM_OR", &MakeKind<HOMActionTestItem, true>, false);
    factory.RegisterAction("TEST_INVENTORY", &MakeKind<HOMActionTestInventory, false>, false);
    factory.RegisterAction("TEST_INVENTORY_OR", &MakeKind<HOMActionTestInventory, true>, false);
    factory.RegisterAction("TEST_PUZZLE", &MakeKind<HOMActionTestPuzzle>, false);
    factory.RegisterAction("TEST_STATE", &MakeKind<HOMActionTestItemState, false>, false);
    factory.RegisterAction("TEST_STATE_VOLUME", &MakeKind<HOMActionTestItemState, true>, false);
    factory.RegisterAction("TEST_VOLUME", &MakeKind<HOMActionTestItemStateVolume>, false);
    factory.RegisterAction("TEST_ACHIEV", &MakeKind<HOMActionAchievementTest>, false);
    factory.RegisterAction("TEST_VISIBLE", &MakeKind<HOMActionTestItemVisibility, false>, false);
    factory.RegisterAction("TEST_VISIBLE_OR", &MakeKind<HOMActionTestItemVisibility, true>, false);
    factory.RegisterAction("TEST_ROTATION", &MakeKind<HOMActionTestItemRotation>, false);
    factory.RegisterAction("TEST_CE", &MakeKind<HOMActionTestCE>, false);
    factory.RegisterAction("TEST_TUTORIAL", &MakeKind<HOMActionTestTutorial>, false);
    factory.RegisterAction("TEST_VERSION", &MakeKind<HOMActionTestVersion>, false);
    factory.RegisterAction("TEST_CHECKPOINT_DONE", &MakeKind<HOMActionTestCheckpoint>, false);
    factory.RegisterAction("TEST_CHECKPOINT_COMPLETE", &MakeKind<HOMActionTestCheckpoint>, false);
}

} // namespace hom
