// Arbitrary text as the minigame data the framework reads: each line is
// used as a minigame kind key, an interface type and a rule entry (the
// lines in turn build one minigame's rule list), and the whole text as the
// row's custom parameters, also of each hidden-object kind. Each line is
// also read as the holder reads a row's ResetItem, StatusItem, RewardItem and NextGame (an open-next
// command) over a room with the items "a", "b" and "c", and as an end
// effect's text. A key splits exactly at its first "[" and its
// last "]"; a key makes a minigame when its kind can be created; a rule is added unless its text
// names a rule already there, its kind is unknown or it refuses a rule
// already there; every custom parameter answers by its type (a number
// that is not finite by the default). Keys are known by their name hash,
// so a text with the hash of a key is that key.
// Each line is also the CustomData (a list of images) of the switches of
// the combination locks, whose number of variations and start variation
// come from the line's number, and the Params of their entries; the whole
// text is the locks' settings and their dial file. Every switch and trigger
// keeps its item and a variation within its count through clicks on every
// item, turns, hints and completion; every dial takes its switch's count
// and stays within it; completion leaves every switch right (the trigger
// locks: every trigger). Each line is also the CustomData of the pieces
// of the ordered, multi-round and sorting jigsaws (BlockedBy lists, Round
// and Bg parts, volume numbers), with and without CustomCorrectSprite:
// every piece and background keeps a room item, a blocked-by list holds
// only non-empty names without separators, rounds start at 1 and the
// current round never passes the last piece's, and after a hint and the
// skip every unblocked piece that is no decoy is correct. The families in
// tests/fuzz/minigame_data/ add their own checks: an input whose first line
// is a family's name ("chesslike", the name of its source) goes to that
// family alone, with the rest of the input as its text, and skips the
// checks above.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/num/combination.h"
#include "engine/num/hash_string.h"
#include "engine/num/param_set.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "engine/util/value_parsers.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/enddelay/hom_minigame_end_kinds.h"
#include "hom/minigames/enddelay/hom_minigame_enddelay_factory.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho_pair.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho_slave.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho_subset.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho_tabbed.h"
#include "hom/minigames/hom_minigame_ui_factory.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/kinds/collection/hom_minigame_collection.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_jigsaw_sort.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_multiround_jigsaw.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_ordered_jigsaw.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_rotate.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_switch.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_variswitch.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_video.h"
#include "hom/minigames/kinds/selection/hom_minigame_cu.h"
#include "hom/minigames/kinds/selection/hom_minigame_selection_base.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/fuzz/family_checks.h"
#include "tests/support/memory_script_source.h"

namespace {

class FuzzMinigame : public hom::HOMMinigameBase {
public:
    using HOMMinigameBase::HOMMinigameBase;
    bool IsRoundComplete() override { return solved; }
    void UpdateProgress() override {}
    void OnComplete() override { Solve(); }
};

class FuzzUI : public hom::HOMMinigameUIBase {
public:
    using HOMMinigameUIBase::HOMMinigameUIBase;
    void Init() override {}
    void Setup() override {}
};

class FuzzRule : public hom::HOMMinigameRule {
public:
    using HOMMinigameRule::HOMMinigameRule;
    void OnOpen() override {}
    // Arguments that name another rule refuse to join it.
    bool IsCompatible(const hom::HOMMinigameRule* other) override { return args != other->name; }
};

class FuzzItem : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
};

// The video lock plays its chain on items of this kind.
class FuzzVideo : public FuzzItem {
public:
    using FuzzItem::FuzzItem;
    std::string GetKindName() const override { return "video"; }
};

hom::HOMMinigameBase* MakeMinigame(hom::HOMRoom* room) { return new FuzzMinigame(room); }
hom::HOMMinigameUIBase* MakeUI(hom::HOMRoom* room, ui::UIWidget* panel) { return new FuzzUI(room, panel); }
hom::HOMMinigameRule* MakeRule(const std::string& name, const std::string& args, hom::HOMMinigameBase* minigame)
{
    return new FuzzRule(name, args, minigame);
}

bool IsKey(const std::string& text, const char* key) { return num::HashString(text, true) == num::HashString(key, true); }

constexpr const char* kCollectionKeys[] = {"col_allpair",  "col_oddone",     "col_onlypair",
                                           "col_memory",   "col_memoryswap", "col_grouppair"};

// The key and the arguments as the framework's splitting must give them.
void ExpectedSplit(const std::string& text, std::string& key, std::string& args)
{
    const size_t open = text.find('[');
    const size_t close = text.rfind(']');
    if (open == std::string::npos || open == 0 || close == std::string::npos || close < open) {
        key = text;
        args.clear();
        return;
    }
    key = text.substr(0, open);
    args = text.substr(open + 1, close - open - 1);
}

void CheckKey(const std::string& line, hom::HOMRoom& room, const hom::MinigameInfo& row)
{
    std::string key;
    std::string args;
    ExpectedSplit(line, key, args);
    const hom::HOMMinigameUIFactory& uis = hom::HOMMinigameUIFactory::Instance();
    std::unique_ptr<hom::HOMMinigameUIBase> ui(uis.Create(line, &room, nullptr, true));
    if ((ui != nullptr) != IsKey(key, "fuzz_ui") || (ui && (ui->typeName != key || ui->typeArgs != args)))
        std::abort();

    const hom::HOMMinigameFactory& kinds = hom::HOMMinigameFactory::Instance();
    std::unique_ptr<hom::HOMMinigameBase> minigame(kinds.Create(line, &row, &room, nullptr));
    const hom::HOMMinigameFactory::MINIGAME_FUNC* kind = kinds.Find(line);
    if ((minigame != nullptr) != (kind && kind->create) || (minigame && minigame->data != &row))
        std::abort();
    if (kinds.GetExtra(line) != (IsKey(line, "fuzz_kind") ? std::string("fuzz_record") : line))
        std::abort();
}

void CheckRules(const std::vector<std::string>& lines, hom::HOMMinigameBase& minigame)
{
    hom::HOMMinigameRuleList list(&minigame);
    for (const std::string& line : lines) {
        std::string key;
        std::string args;
        ExpectedSplit(line, key, args);
        bool added = !line.empty() && IsKey(key, "fuzz_rule");
        for (const hom::HOMMinigameRule* rule : list.rules)
            if (util::EqualsNoCase(rule->name, line) || (added && rule->name == args))
                added = false;
        const size_t before = list.rules.size();
        list.AddRule(line);
        if (list.rules.size() != before + (added ? 1 : 0))
            std::abort();
        if (added && (list.rules.back()->name != key || list.rules.back()->args != args ||
                      list.rules.back()->minigame != &minigame))
            std::abort();
    }
    list.Close();
    if (!list.rules.empty())
        std::abort();
}

bool InRoom(const hom::HOMRoom& room, const hom::HOMItem* item)
{
    for (const hom::HOMItem* candidate : room.items)
        if (candidate == item)
            return true;
    return false;
}

// The row's item texts and its next minigame, as the holder reads them.
void CheckHolderTexts(const std::string& line, hom::HOMRoom& room)
{
    hom::MinigameInfo row;
    row.Name = "fuzzed";
    row.Rounds = 3;
    row.ResetItem = row.StatusItem = row.RewardItem = row.NextGame = row.BGItems = line;
    hom::HOMMinigameHolder holder(&room);
    holder.room = &room;
    holder.data = &row;
    holder.SetupResetItems(&row);
    if (holder.resetItems.size() > util::Tokenize(line, ",|;").size())
        std::abort();
    for (const hom::HOMMinigameHolder::ResetItem* record : holder.resetItems)
        if (!InRoom(room, record->item))
            std::abort();
    holder.SetupStatusItem(&row);
    if (holder.statusItem && !InRoom(room, holder.statusItem))
        std::abort();
    holder.SetupBackgroundRoundItems(&row);
    for (const auto& [item, round] : holder.roundItems)
        if (!InRoom(room, item) || round < 0 || round >= row.Rounds)
            std::abort();
    // Rewards and the next minigame: no row of that name exists, so nothing
    // opens.
    holder.Finish(true, &row);
    if (HOMPopupManager::Get().HasRequests())
        std::abort();
    holder.room = nullptr;
}

void CheckEndEffect(const std::string& line, hom::HOMMinigameBase& owner)
{
    std::string key;
    std::string args;
    ExpectedSplit(line, key, args);
    std::unique_ptr<hom::HOMMinigameEndDelay> effect(hom::HOMMinigameEndDelayFactory::Instance().Create(line, &owner));
    auto* kind = dynamic_cast<hom::HOMMinigameEndDelayKind*>(effect.get());
    if (!kind)
        std::abort();
    const bool known = IsKey(key, "default") || IsKey(key, "graphfx") || IsKey(key, "video") || IsKey(key, "animobj");
    if (kind->params != (known ? args : std::string()))
        std::abort();
    // A grid set's file name comes from the text; only the others start.
    if (!dynamic_cast<hom::HOMMinigameEndGraphFX*>(kind)) {
        kind->Start();
        kind->Tick(0.1f);
        kind->Finish(true);
        kind->Tick(0.1f);
        if (!kind->finished)
            std::abort();
    }
}

void CheckParameters(const std::string& text, hom::HOMRoom& room)
{
    hom::MinigameInfo row;
    row.Type = "fuzz_kind";
    row.params.Parse(text, true);
    FuzzMinigame minigame(&room);
    minigame.SetData(&row);
    for (const auto item : row.params.entries) {
        const num::ParamSet::ParamSetData* record = item.value;
        const float value = minigame.GetCustomValue(record->name, -7.0f);
        const std::string string = minigame.GetCustomString(record->name, "-");
        switch (record->type) {
        case num::ParamSet::ParamSetData::kFlag:
            if (value != 1.0f || string != "-")
                std::abort();
            break;
        case num::ParamSet::ParamSetData::kNumber:
            // A number that is not finite is no value: the default stands.
            if (value != (std::isfinite(record->number) ? record->number : -7.0f) || string != "-")
                std::abort();
            break;
        case num::ParamSet::ParamSetData::kString:
            if (value != -7.0f || string != record->text)
                std::abort();
            break;
        default:
            if (value != -7.0f || string != "-")
                std::abort();
        }
    }
    if (!row.params.Find("\x01" "absent") && minigame.GetCustomValue("\x01" "absent", 3.0f) != 3.0f)
        std::abort();
    // The collections read the same text as their settings: scaling never
    // below its floor, whatever the numbers.
    row.ItemC = 3;
    for (const char* key : kCollectionKeys) {
        std::unique_ptr<hom::HOMMinigameBase> made(hom::HOMMinigameFactory::Instance().Create(key, &row, &room, nullptr));
        auto* collection = dynamic_cast<hom::HOMMinigameCollection*>(made.get());
        if (!collection || collection->roundScaling < 0 || collection->maxScaling < row.ItemC)
            std::abort();
    }
}

// A line as the CustomData, Params and ImageSet of a selection list: the
// entries take the room's items, each round's correct set stays within its
// size and names only entries, and a code's displays and a note's images
// take what the texts give.
void CheckSelectionTexts(const std::string& line, hom::HOMRoom& room)
{
    hom::ItemListInfo list{"fuzzed", {}};
    for (const char* name : {"a", "b", "c"}) {
        hom::ItemListEntry entry;
        entry.item = name;
        entry.customData = entry.params = entry.imageSet = line;
        entry.isStatic = name[0] == 'a';
        list.entries.push_back(entry);
    }
    hom::MinigameInfo row;
    row.Name = "fuzzed";
    row.ItemC = 4;
    row.Rounds = 3;
    row.params.Parse("AllowDuplicates,CustomSprite,RoundScaling[1]", true);
    for (const char* type : {"simonsays", "codesequence", "note"}) {
        row.Type = type;
        std::unique_ptr<hom::HOMMinigameBase> made(hom::HOMMinigameFactory::Instance().Create(type, &row, &room, nullptr));
        if (auto* note = dynamic_cast<hom::HOMMinigameNote*>(made.get())) {
            for (size_t n = 0; n < list.entries.size(); ++n)
                note->ApplyItemImage(room.items[n], list.entries[n]);
            continue;
        }
        auto* game = dynamic_cast<hom::HOMMinigameSelectionBase*>(made.get());
        if (!game)
            std::abort();
        game->itemList = &list;
        game->SetupEntries();
        for (game->round = 0; game->round < row.Rounds; ++game->round) {
            game->DeselectAll();
            game->correctSet.clear();
            game->PickCorrectSet();
            if (game->correctSet.size() > static_cast<size_t>(row.ItemC) + game->round)
                std::abort();
            for (hom::HOMMinigameSelectionBase::Entry* entry : game->correctSet) {
                if (!entry || !InRoom(room, entry->item))
                    std::abort();
                game->Select(entry);
            }
        }
    }
}

// The whole text as the settings of the hidden-object kinds: each reads its
// switches as the custom parameters answer them.
void CheckSceneSettings(const std::string& text, hom::HOMRoom& room)
{
    hom::MinigameInfo row;
    row.params.Parse(text, true);
    for (const char* key : {"ho_normal", "ho_sequence", "ho_slave", "ho_extgroups", "ho_pair", "ho_multipair", "ho_tabbed", "ho_inv"}) {
        row.Type = key;
        std::unique_ptr<hom::HOMMinigameBase> made(
            hom::HOMMinigameFactory::Instance().Create(key, &row, &room, nullptr));
        auto* scene = dynamic_cast<hom::HOMMinigameHO*>(made.get());
        if (!scene)
            std::abort();
        const auto on = [&](const char* name, float fallback) { return scene->GetCustomValue(name, fallback) > 0.0f; };
        // Slave scenes are hinted by default where the policy says so.
        hom::HOMSysOpt* policy = hom::HOMSysOpt::Get();
        const float hintSlaves = policy && policy->HintSlaveHODefault() ? 1.0f : 0.0f;
        if (scene->alwaysReset != on("AlwaysReset", 0.0f) || scene->multigroup != on("Multigroup", 0.0f) ||
            scene->randomExternal != on("RandomExternal", 0.0f) || scene->hintSlaveHO != on("HintSlaveHO", hintSlaves) ||
            scene->findHidden != on("FindHidden", 0.0f) ||
            scene->foundTransition != scene->GetCustomString("FoundTransition", ""))
            std::abort();
        auto* subset = dynamic_cast<hom::HOMMinigameHOSubset*>(scene);
        if (subset && subset->orderedSet != on("OrderedSet", 0.0f))
            std::abort();
        // A multi-pair scene never drags.
        auto* pair = dynamic_cast<hom::HOMMinigameHOPair*>(scene);
        if (pair && (pair->toggleSelection != on("ToggleSelection", -1.0f) ||
                     pair->resetOnWrong != on("ResetOnWrong", -1.0f) || pair->hintPair != on("HintPair", -1.0f) ||
                     pair->dragPrimary != on("DragPrimary", -1.0f) ||
                     pair->useActivateSound != on("UseActivateSound", -1.0f) ||
                     pair->clickDrag != (on("ClickDrag", -1.0f) && !pair->IsMultiPair())))
            std::abort();
        auto* slave = dynamic_cast<hom::HOMMinigameHOSlave*>(scene);
        // Without a master nothing is accepted: only a slave kept open when
        // empty starts.
        if (slave && (slave->master || slave->allowGroups != on("AllowGroups", -1.0f) ||
                      slave->keepOpenWhenEmpty != on("DontCloseEmpty", -1.0f) ||
                      slave->initFailed == slave->keepOpenWhenEmpty))
            std::abort();
    }
}

// Each line as the CustomData of a tabbed scene's rows, one row per room
// item: the current tab is always one of the tabs (none without tabs),
// through set-up, a click on every item, every trigger and a hint.
void CheckTabRows(const std::vector<std::string>& lines, hom::HOMRoom& room)
{
    hom::ItemListInfo list;
    for (const std::string& line : lines)
        for (hom::HOMItem* item : room.items) {
            list.entries.emplace_back();
            list.entries.back().item = item->name;
            list.entries.back().customData = line;
        }
    hom::MinigameInfo row;
    row.ItemC = 3;
    std::unique_ptr<hom::HOMMinigameBase> made(
        hom::HOMMinigameFactory::Instance().Create("ho_tabbed", &row, &room, nullptr));
    auto* scene = dynamic_cast<hom::HOMMinigameHOTabbed*>(made.get());
    if (!scene)
        std::abort();
    scene->itemList = &list;
    const auto check = [scene] {
        const int32_t count = static_cast<int32_t>(scene->tabs.size());
        if (scene->currentTab < -1 || scene->currentTab >= count || (count > 0) != (scene->currentTab >= 0))
            std::abort();
    };
    scene->SetupItems();
    check();
    for (hom::HOMItem* item : room.items) {
        hom::HOMGameItem click(item);
        scene->OnItemClick(&click);
        check();
    }
    for (const auto& trigger : scene->triggers) {
        scene->ActivateTrigger(*trigger);
        check();
    }
    scene->ShowHint(0);
    check();
}

// The locks' dial files are read from here; kept for the whole run.
testkit::MemoryScriptSource* g_files = nullptr;
constexpr const char* kDialFile = "locks/fuzz.lua";
constexpr const char* kLockKeys[] = {"combi",           "combi_rot",        "combi_dragrot",   "combi_switch",
                                     "combi_switchrot", "combi_switchmove", "combi_variswitch", "combi_xtrig",
                                     "combi_xtrigrot",  "combi_unique",     "combi_flip",      "combi_video"};

bool InCount(const hom::CombiSwitchInfo& info)
{
    const int32_t top = std::max(info.count, 1);
    return info.current >= 0 && info.current < top && info.saved >= 0 && info.saved < top;
}

// Every switch on an item of the room, with a variation within its count
// (a switch of fewer than two stays at 0, correct); a dial of a switch has
// the switch's positions and stands within them.
void CheckSwitches(hom::HOMMinigameCombi& lock, const hom::HOMRoom& room)
{
    for (const auto& info : lock.switches) {
        if (!info->item || !InRoom(room, info->item) || !InCount(*info))
            std::abort();
        if (!info->images.empty() && (!lock.UsesImageList() || static_cast<int32_t>(info->images.size()) != info->count))
            std::abort();
        if (const num::Combination* dial = lock.FindDial(info.get()))
            if (dial->GetPositions() != info->count || dial->GetPosition() < 0 ||
                dial->GetPosition() >= dial->GetPositions())
                std::abort();
    }
    if (auto* switched = dynamic_cast<hom::HOMMinigameCombiSwitch*>(&lock))
        for (const hom::CombiTriggerInfo& trigger : switched->triggers)
            if (!trigger.item || !InRoom(room, trigger.item) || !InCount(trigger) || trigger.pending < 0)
                std::abort();
    if (auto* vari = dynamic_cast<hom::HOMMinigameCombiVariSwitch*>(&lock))
        if (vari->entered < 0 || vari->entered > static_cast<int32_t>(lock.switches.size()))
            std::abort();
    // A chain stands on one of its videos, or past the last once won.
    if (auto* video = dynamic_cast<hom::HOMMinigameCombiVideo*>(&lock)) {
        const int32_t videos = static_cast<int32_t>(video->videos.size());
        if (video->currentIndex < -1 || video->currentIndex > videos || video->won != (video->currentIndex == videos))
            std::abort();
    }
}

// Ticks the lock's turning jobs until none runs; a turn ends within its
// count of steps.
template <typename Lock> void TickJobs(Lock& lock)
{
    for (const auto& job : lock.jobs)
        if (!(job->rotator.speed > 0.0f))
            std::abort();
    for (int frame = 0; frame < 2000 && !lock.jobs.empty(); ++frame)
        lock.Tick(0.05f);
    if (!lock.jobs.empty())
        std::abort();
}

// Ticks until no turn runs; a trigger's presses reach its switches in the
// first tick.
void TickUntilStill(hom::HOMMinigameCombi& lock)
{
    lock.Tick(0.05f);
    if (auto* rotating = dynamic_cast<hom::HOMMinigameCombiRotate*>(&lock))
        TickJobs(*rotating);
    if (auto* rotating = dynamic_cast<hom::HOMMinigameCombiSwitchRot*>(&lock))
        TickJobs(*rotating);
}

// Ticks until the hint's or completion's clicks are given and a video
// chain has played, each video ending at once.
void TickUntilIdle(hom::HOMMinigameCombi& lock)
{
    auto* video = dynamic_cast<hom::HOMMinigameCombiVideo*>(&lock);
    for (int frame = 0; frame < 4000 && lock.IsBusy(); ++frame) {
        if (video && video->IsChainRunning())
            hom::HOMItemRegistry::Get().Notify(hom::HOMItemRegistry::kAnimationSignal,
                                               video->videos[static_cast<size_t>(video->currentIndex)].video);
        lock.Tick(0.05f);
    }
    if (lock.IsBusy())
        std::abort();
}

// The lock of the key over the list, played: each item of the room clicked
// on and back, a hint, and completion.
void PlayLock(const char* key, hom::MinigameInfo& row, const hom::ItemListInfo& list, hom::HOMRoom& room)
{
    row.Type = key;
    std::unique_ptr<hom::HOMMinigameBase> made(hom::HOMMinigameFactory::Instance().Create(key, &row, &room, nullptr));
    auto* lock = dynamic_cast<hom::HOMMinigameCombi*>(made.get());
    if (!lock)
        std::abort();
    lock->itemList = &list;
    lock->SetupSwitches();
    lock->Open();
    CheckSwitches(*lock, room);
    for (hom::HOMItem* item : room.items)
        for (const bool reverse : {false, true}) {
            hom::HOMGameItem click(item);
            const int32_t result = reverse ? lock->OnItemClickButton(2, &click) : lock->OnItemClick(&click);
            if (result < 0 || result > hom::HOMMinigameBase::kClickSwallowed)
                std::abort();
            TickUntilStill(*lock);
            TickUntilIdle(*lock);
            CheckSwitches(*lock, room);
        }
    // A won video chain takes no more hints.
    auto* video = dynamic_cast<hom::HOMMinigameCombiVideo*>(lock);
    const int32_t hint = lock->ShowHint(0);
    if (hint != 0 && hint != 2 && !(video && video->won && hint == hom::HOMMinigameBase::kClickSwallowed))
        std::abort();
    TickUntilStill(*lock);
    TickUntilIdle(*lock);
    CheckSwitches(*lock, room);
    lock->OnComplete();
    TickUntilStill(*lock);
    TickUntilIdle(*lock);
    TickUntilStill(*lock);
    CheckSwitches(*lock, room);
    // The trigger locks complete by pressing their triggers back to their
    // first variations, unless hints skip the triggers.
    auto* switched = dynamic_cast<hom::HOMMinigameCombiSwitch*>(lock);
    if (switched && !switched->hintSkipItems) {
        for (hom::CombiTriggerInfo& trigger : switched->triggers)
            if (!switched->IsSwitchCorrect(&trigger))
                std::abort();
    } else if (!lock->combinationLock && !lock->AllSwitchesCorrect()) {
        std::abort();
    }
    lock->Close();
}

// The line as the switches' images (the trigger, video and starter texts
// of the kinds that read them), Params, counts and start variations.
void CheckLockTexts(const std::string& line, hom::HOMRoom& room)
{
    const int32_t number = util::ReadDecimalInt(line);
    hom::ItemListInfo list{"fuzzed", {}};
    int32_t offset = 0;
    for (const char* name : {"a", "b", "c"}) {
        hom::ItemListEntry entry;
        entry.item = name;
        // "c" names the switch the trigger locks' trigger texts move.
        entry.customData = name[0] == 'c' ? std::string("c") : line;
        entry.params = line;
        entry.variationC = static_cast<int32_t>((static_cast<uint32_t>(number) + offset) % 24);
        entry.initialVariation = static_cast<int32_t>(static_cast<uint32_t>(number) % 26) - 1 - offset;
        list.entries.push_back(entry);
        ++offset;
    }
    hom::MinigameInfo row;
    row.Name = "fuzzed";
    for (const char* key : kLockKeys)
        PlayLock(key, row, list, room);
}

// The whole text as the locks' settings and as their dial file.
void CheckLockSettings(const std::string& text, hom::HOMRoom& room)
{
    g_files->Put(kDialFile, text);
    hom::ItemListInfo list{"fuzzed", {}};
    for (const auto& [name, count] : {std::pair{"a", 10}, std::pair{"b", 4}}) {
        hom::ItemListEntry entry;
        entry.item = name;
        entry.variationC = count;
        list.entries.push_back(entry);
    }
    for (const bool dials : {false, true}) {
        hom::MinigameInfo row;
        row.Name = "fuzzed";
        row.params.Parse(text, true);
        if (dials) {
            row.params.Parse("IsCombinationLock", false);
            row.CustomData = kDialFile;
        }
        for (const char* key : kLockKeys)
            PlayLock(key, row, list, room);
    }
}

// Frames until the jigsaw's automators and pending reports are done.
void SettleJigsaw(hom::HOMMinigameJigsaw& game)
{
    for (int frame = 0; frame < 400; ++frame) {
        const bool pending = std::any_of(game.pieces.begin(), game.pieces.end(), [](const hom::JigsawPiece* piece) {
            return piece->correctDropPending || piece->wrongDropPending;
        });
        if (!pending && game.automators.empty())
            return;
        game.Tick(0.05f);
    }
    std::abort();
}

void CheckJigsawPieces(hom::HOMMinigameJigsaw& game, const hom::HOMRoom& room)
{
    int32_t lastRound = 1;
    for (const hom::JigsawPiece* piece : game.pieces) {
        if (!piece->item || !InRoom(room, piece->item))
            std::abort();
        if (const auto* ordered = dynamic_cast<const hom::OrderedJigsawPiece*>(piece))
            for (const std::string& name : ordered->blockedBy)
                if (name.empty() || name.find_first_of(":,|") != std::string::npos)
                    std::abort();
        if (const auto* staged = dynamic_cast<const hom::MultiroundJigsawPiece*>(piece)) {
            if (staged->round < 1)
                std::abort();
            lastRound = std::max(lastRound, staged->round);
        }
        if (hom::HOMMinigameJigsawSort::VolumeNumber(piece) < 0)
            std::abort();
    }
    if (auto* staged = dynamic_cast<hom::HOMMinigameMultiroundJigsaw*>(&game)) {
        if (staged->currentRound < 1 || staged->currentRound > lastRound)
            std::abort();
        for (const auto& background : staged->backgrounds)
            if (!InRoom(room, background.item) || background.round < 1)
                std::abort();
    }
}

// The line as the CustomData of every piece of the jigsaw kinds.
void CheckJigsawTexts(const std::string& line, hom::HOMRoom& room)
{
    hom::ItemListInfo list{"fuzzed", {}};
    for (const char* name : {"a", "b", "c"}) {
        hom::ItemListEntry entry;
        entry.item = name;
        entry.customData = line;
        list.entries.push_back(entry);
    }
    for (const char* key : {"ordered_jigsaw", "multiround_jigsaw", "jigsaw_sort"})
        for (const char* parameters : {"", "CustomCorrectSprite"}) {
            hom::MinigameInfo row;
            row.Name = "fuzzed";
            row.Type = key;
            row.params.Parse(parameters, true);
            std::unique_ptr<hom::HOMMinigameBase> made(
                hom::HOMMinigameFactory::Instance().Create(key, &row, &room, nullptr));
            auto* game = dynamic_cast<hom::HOMMinigameJigsaw*>(made.get());
            if (!game)
                std::abort();
            game->itemList = &list;
            game->SetupPieces();
            game->Open();
            CheckJigsawPieces(*game, room);
            const int32_t hint = game->ShowHint(0);
            if (hint != 0 && hint != 2)
                std::abort();
            SettleJigsaw(*game);
            game->OnComplete();
            SettleJigsaw(*game);
            CheckJigsawPieces(*game, room);
            const bool staged = dynamic_cast<hom::HOMMinigameMultiroundJigsaw*>(game) != nullptr;
            for (hom::JigsawPiece* piece : game->pieces)
                if (!staged && !piece->decoy && !hom::HOMMinigameOrderedJigsaw::IsBlocked(piece) && !piece->correct)
                    std::abort();
            game->Close();
            // The room keeps its items for the next kind, shown, active and where they were laid out.
            for (hom::HOMItem* item : room.items) {
                item->SetVisible(true);
                item->SetActive(true);
                item->SetPos(item->homePos, false);
            }
        }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    util::Log::Instance().queueWhileClosed = false;
    hom::HOMMinigameFactory::Instance().Register("fuzz_kind", "fuzz_record", &MakeMinigame, false);
    hom::HOMMinigameUIFactory::Instance().Register("fuzz_ui", &MakeUI, false);
    hom::HOMMinigameRuleFactory::Instance().Register("fuzz_rule", &MakeRule);
    g_files = new testkit::MemoryScriptSource; // libFuzzer skips exit handlers
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (fuzzkit::RunNamedFamilyCheck(text))
        return 0;
    hom::HOMRoom room;
    hom::MinigameInfo row;
    row.Type = "fuzz_kind";
    const std::vector<std::string> lines = util::Tokenize(text, "\n", false);
    for (const std::string& line : lines)
        CheckKey(line, room, row);
    FuzzMinigame owner(&room);
    CheckRules(lines, owner);
    hom::HOMRoom itemRoom;
    for (const char* name : {"a", "b", "c"}) {
        auto* item = new FuzzItem(&itemRoom);
        item->name = name;
        itemRoom.AddItem(item);
    }
    FuzzMinigame effectOwner(&itemRoom);
    for (const std::string& line : lines) {
        CheckHolderTexts(line, itemRoom);
        CheckEndEffect(line, effectOwner);
        CheckSelectionTexts(line, itemRoom);
        CheckJigsawTexts(line, itemRoom);
    }
    CheckParameters(text, room);
    CheckSceneSettings(text, room);
    CheckTabRows(lines, itemRoom);
    hom::HOMRoom lockRoom;
    for (const char* name : {"a", "a_001", "b", "b_001", "c_001"}) {
        auto* item = name[0] == 'a' && !name[1] ? new FuzzVideo(&lockRoom) : new FuzzItem(&lockRoom);
        item->name = name;
        lockRoom.AddItem(item);
    }
    for (const std::string& line : lines)
        CheckLockTexts(line, lockRoom);
    CheckLockSettings(text, lockRoom);
    return 0;
}
