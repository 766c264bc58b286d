/*
 * Runs a puzzle of switch items that step through numbered variations, optionally tied to the
 * dials of a combination lock. SetData turns the row's item list into switches and turn controls,
 * Open gives the switches their starting variations, and Close drops both lists. The switch
 * records are the shared state: the current variation picks the picture to show and sets the dial,
 * which is found by the switch item's name. Turns go through UpdateCombination, which reports a
 * correct or wrong entry, except while a shuffle is placing the dials.
 */
#include "hom/minigames/kinds/locks/hom_minigame_combi.h"

#include <cstdio>

#include "engine/math/crt_rand.h"
#include "engine/num/combination.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "engine/util/value_parsers.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_links.h"
#include "hom/minigames/combi/hom_combination_set.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/icon_policy.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_combi";



// Whether every number of the dial is one of its positions.
bool NumbersOnDial(const num::Combination& dial)
{
    // Positions count from 0, so a dial with 10 positions accepts 0 to 9 and a 10 fails. A dial
    // without numbers passes.
    for (int32_t index = 0; index < dial.GetCount(); ++index)
        if (dial.GetValue(index) < 0 || dial.GetValue(index) >= dial.GetPositions())
            return false;
    return true;
}

} // namespace

void RegisterCombi(HOMMinigameFactory& factory) { factory.Register("combi", &MakeMinigame<HOMMinigameCombi>, true); }

HOMMinigameCombi::HOMMinigameCombi(HOMRoom* playRoom) : HOMMinigameBase(playRoom)
{
    familyCode = kFamily;
    HOMMinigameEventHub::Get().HintRequested.Subscribe(this, &HOMMinigameCombi::HintRequested, nullptr);
}

// The hub holds this object's address, so the subscription must end before the object does.
HOMMinigameCombi::~HOMMinigameCombi() { HOMMinigameEventHub::Get().HintRequested.Unsubscribe(this); }

void HOMMinigameCombi::HintRequested(HOMMinigameBase* minigame, void* self, void*)
{
    // The hub's event names one minigame, and other subscribers ignore it. The comparison is
    // between a base pointer and an untyped one, so it relies on the base lying at the start of
    // the object.
    if (minigame == self)
        static_cast<HOMMinigameCombi*>(self)->OnHint(nullptr);
}

// --- Settings and setting up --------------------------------------------------------------

void HOMMinigameCombi::ReadSettings()
{
    // These must be read before SetupSwitches: for a combination lock, LoadCombination overrides
    // alternateDirection and altClick, and a later read would bring the row's values back.
    reverseDirection = GetCustomFlag("ReverseDirection");
    alternateDirection = GetCustomFlag("AlternateDirection");
    initialVariation = GetCustomInt("InitialVariation", -1);
    lockCorrect = GetCustomFlag("LockCorrect");
    altClick = GetCustomFlag("AltClick");
    combinationLock = GetCustomFlag("IsCombinationLock");
}

bool HOMMinigameCombi::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameBase::SetData(row);
    if (!data)
        return unbounded;
    // The item list is tested right after this call, and the switches are built from it.
    SetUpFromRow(false);
    if (!itemList) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: No valid list " << data->ItemList << " for minigame "
                                         << data->Name << " !!!";
        return unbounded;
    }
    // No lock kind registers a save record, so this fails and the switches
    // are built afresh at every opening.
    restored_ = RestoreState(data);
    if (restored_)
        freshStart = false;
    else
        SetupSwitches();
    return unbounded;
}

void HOMMinigameCombi::Open()
{
    // The switches get their starting variations before the base opens the game.
    if (!restored_)
        ShuffleSwitches();
    if (!winEndEffect)
        CreateEndDelay(false);
    HOMMinigameBase::Open();
}

void HOMMinigameCombi::Close()
{
    // The base closes while the switches still exist. Open does not rebuild them here; SetData
    // does.
    HOMMinigameBase::Close();
    switches.clear();
    turnControls.clear();
}

// True means the entry was a turn control, even a faulty one that was logged and dropped, so the
// caller must not treat it as a switch. For "turn[dial:-1]" the head is "turn" and the parts are
// "dial" and "-1".
bool HOMMinigameCombi::ParseKindEntry(const ItemListEntry& entry)
{
    std::string head, inner;
    util::SplitBrackets(entry.customData, head, inner, '[', ']');
    if (!util::EqualsNoCase(util::Trim(head), "turn"))
        return false;
    const std::vector<std::string> parts = util::Tokenize(inner, ":");
    HOMItem* item = room ? room->FindItem(entry.item, false, nullptr) : nullptr;
    if (parts.empty() || !item) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Turn control " << entry.item << " of minigame " << GetName()
                                         << (item ? " names no switch: " : " is not in the room: ")
                                         << entry.customData;
        return true;
    }
    const int32_t amount = parts.size() > 1 ? util::ReadDecimalInt(parts[1]) : 1;
    // Just the sign of the amount is kept: -3 turns backwards exactly as -1 does, and 0 or a
    // missing amount counts as forwards.
    turnControls.push_back({item, util::Trim(parts[0]), amount < 0});
    return true;
}

// The collected pointers, later stored in the switches, point into itemList->entries, so that list
// must not be reallocated while switches exist.
void HOMMinigameCombi::CollectSwitchEntries(std::vector<const ItemListEntry*>& out)
{
    turnControls.clear();
    if (!itemList)
        return;
    for (const ItemListEntry& entry : itemList->entries) {
        // Turn controls are taken out first, because their custom data would otherwise let them
        // through the switch test below.
        if (ParseKindEntry(entry))
            continue;
        // Custom data excuses a low variation count, since it may hold an image list that sets the
        // count itself.
        if (entry.variationC >= 2 || !entry.customData.empty())
            out.push_back(&entry);
        else
            LOG_MSG(util::MSG_BADDATA, kLog)
                << "Item " << entry.item << " does not have enough variations for combination minigame!!!";
    }
}

// Null means the entry cannot become a switch, and SetupSwitches leaves it out.
std::unique_ptr<CombiSwitchInfo> HOMMinigameCombi::MakeSwitch(const ItemListEntry& entry)
{
    auto info = std::make_unique<CombiSwitchInfo>();
    info->entry = &entry;
    info->name = entry.item;
    info->count = entry.variationC;
    if (UsesImageList() && !entry.customData.empty()) {
        info->images = util::Tokenize(entry.customData, ",;|");
        // Going backwards keeps the remaining indexes valid after an erase: removing index 1 of
        // three moves the last image to index 1, but that one was already checked.
        for (size_t at = info->images.size(); at-- > 0;) {
            ui::UISprite sprite;
            sprite.Create(info->images[at], {0.0f, 0.0f}, {1.0f, 1.0f}, false);
            if (sprite.HasImage())
                continue;
            LOG_MSG(util::MSG_BADDATA, kLog)
                << "Warning: could not load and use sprite image " << info->images[at] << " !!";
            info->images.erase(info->images.begin() + static_cast<std::ptrdiff_t>(at));
        }
        if (info->images.empty())
            return nullptr;
    }
    // With an image list the room item carries the plain entry name. Otherwise it carries the name
    // of the first variation, for example "dial_001" under the fallback naming.
    const std::string itemName = info->images.empty() ? IndexedName(info->name, 1) : info->name;
    info->item = room ? room->FindItem(itemName, false, nullptr) : nullptr;
    if (!info->item) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: Could not find switch " << itemName << " in room!!!";
        return nullptr;
    }
    if (!info->images.empty()) {
        // Variation 0 is the item as the room shows it.
        info->images.insert(info->images.begin(), info->item->image);
        // The list replaces the count from the entry: three usable images plus the item's own make
        // 4 variations, numbered 0 to 3.
        info->count = static_cast<int32_t>(info->images.size());
        hasImageLists = true;
    }
    return info;
}

void HOMMinigameCombi::SetupSwitches()
{
    // MakeSwitch can only set this flag, so it is cleared before every build.
    hasImageLists = false;
    switches.clear();
    std::vector<const ItemListEntry*> entries;
    CollectSwitchEntries(entries);
    if (entries.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: No switches found for minigame " << GetName() << " !!!";
        return;
    }
    for (const ItemListEntry* entry : entries) {
        std::unique_ptr<CombiSwitchInfo> info = MakeSwitch(*entry);
        if (!info)
            continue;
        if (info->item->state)
            info->item->state->Tick(0.0f);
        switches.push_back(std::move(info));
    }
    for (const auto& info : switches)
        info->item->Reset();
    // Dials are matched against the finished switch list, so this has to come last.
    if (combinationLock)
        LoadCombination();
}

void HOMMinigameCombi::LoadCombination()
{
    const std::string path = data ? data->CustomData : std::string();
    if (path.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning!! Minigame " << GetName()
                                         << " requires CustomData in order to use combination lock properly!!";
    } else {
        combinationSet = std::make_unique<HOMCombinationSet>(room);
        if (!combinationSet->combinations.Load(path)) {
            LOG_MSG(util::MSG_BADDATA, kLog)
                << "Warning!! Minigame " << GetName() << " unable to load combination " << path << " !!";
        } else {
            // A differing count is just logged. A switch without a dial still shows its
            // variations, but UpdateCombination does nothing for it.
            if (switches.size() != combinationSet->combinations.Combinations().size())
                LOG_MSG(util::MSG_ERROR, kLog) << "Warning!! Number of switches and combination locks for minigame "
                                               << GetName() << " do not match!!";
            for (size_t i = 0; i < switches.size(); ++i) {
                CombiSwitchInfo& info = *switches[i];
                if (!info.item)
                    continue;
                num::Combination* dial = FindDial(&info);
                if (!dial) {
                    LOG_MSG(util::MSG_BADDATA, kLog)
                        << "Warning!! Could not find combination data for item " << info.item->name << " !!";
                } else if (dial->GetPositions() != info.count) {
                    LOG_MSG(util::MSG_BADDATA, kLog)
                        << "Warning!! Number of positions for combination index " << i << " does not math data "
                        << info.name << " that has " << info.count << " variations!!";
                    // The switch decides the size of the dial, so that dial positions and shown
                    // variations stay in step.
                    dial->SetPositions(info.count);
                } else if (!NumbersOnDial(*dial)) {
                    // A number off the dial could never be entered.
                    LOG_MSG(util::MSG_BADDATA, kLog) << "Warning!! Combination index " << i << " for item "
                                                     << info.item->name << " has numbers outside its "
                                                     << info.count << " positions!!";
                    dial->SetPositions(info.count);
                }
            }
            // The set is rebuilt after the loop, once the dial sizes have been corrected.
            combinationSet->Rebuild();
            RefreshDisplays();
        }
    }
    // A click turns a dial forwards, the release path backwards.
    alternateDirection = false;
    // Both values are forced even when no combination could be loaded.
    altClick = true;
}

void HOMMinigameCombi::ShuffleSwitches()
{
    // While this is set, UpdateCombination just places a dial and does not count the change as a
    // turn.
    shuffling = true;
    for (const auto& info : switches) {
        // A single variation leaves nothing to choose, and a count of 1 would make the random draw
        // below divide by zero.
        if (info->count <= 1)
            continue;
        if (resetting) {
            // A reset brings back the start saved by the last shuffle instead of drawing a new
            // one.
            info->current = info->saved;
        } else {
            // The entry's own start wins over the game-wide one, and both count from 1: a 3
            // becomes variation 2. Outside 1 to count they are ignored and a random start is drawn
            // that never is variation 0: with 4 variations it is 1, 2 or 3.
            const int32_t own = info->entry ? info->entry->initialVariation : -1;
            if (own > 0 && own <= info->count)
                info->current = own - 1;
            else if (initialVariation >= 1 && initialVariation <= info->count)
                info->current = initialVariation - 1;
            else
                info->current = 1 + static_cast<int32_t>(math::CrtRand() % static_cast<uint32_t>(info->count - 1));
        }
        info->saved = info->current;
    }
    for (const auto& info : switches) {
        if (info->count <= 1 || !info->item)
            continue;
        info->item->SetActive(true);
        ShowVariation(info->item, info->name, info->current);
        // The dial is set directly, without Turn, so the starting position enters no number.
        if (num::Combination* dial = FindDial(info.get()))
            dial->SetPosition(info->current);
    }
    if (itemAnim)
        for (const auto& info : switches) {
            if (!info->item)
                continue;
            // After a reset the animation drops what it holds for the item; a fresh start
            // announces the item instead.
            if (resetting)
                itemAnim->ForgetItem(info->item, 0);
            else
                itemAnim->OnStart(info->item, false, 0);
        }
    if (combinationLock)
        RefreshDisplays();
    shuffling = false;
}

// --- Variations and dials -----------------------------------------------------------------------

std::string HOMMinigameCombi::IndexedName(const std::string& base, int32_t index) const
{
    // An icon policy, when there is one, decides the naming; the format below is the fallback.
    if (HOMIconPolicy* policy = HOMIconPolicy::Get())
        return policy->FormatIndexedName(base, -1, index);
    char digits[16];
    // Index 7 gives "_007". The index counts from 1, while variations count from 0.
    std::snprintf(digits, sizeof(digits), "_%.3i", index);
    return base + digits;
}

CombiSwitchInfo* HOMMinigameCombi::FindSwitch(const HOMItem* item) const
{
    if (!item)
        return nullptr;
    for (const auto& info : switches)
        if (info->item == item)
            return info.get();
    return nullptr;
}

CombiSwitchInfo* HOMMinigameCombi::FindSwitchByEntry(const std::string& name) const
{
    // This compares the entry's name, not the item's, which may carry a variation suffix such as
    // "_001".
    for (const auto& info : switches)
        if (info->item && util::EqualsNoCase(info->name, name))
            return info.get();
    return nullptr;
}

int32_t HOMMinigameCombi::IndexOf(const CombiSwitchInfo* info) const
{
    for (size_t i = 0; i < switches.size(); ++i)
        if (switches[i].get() == info)
            return static_cast<int32_t>(i);
    return -1;
}

num::Combination* HOMMinigameCombi::FindDial(const CombiSwitchInfo* info) const
{
    if (!combinationSet || !info || !info->item)
        return nullptr;
    // Dials go by the room item's name, so for a switch without an image list the combination data
    // must use the indexed name. Null is normal for a game without a combination lock.
    return combinationSet->combinations.Find(info->item->name);
}

std::string HOMMinigameCombi::GetVariationImage(HOMItem* item, int32_t variation) const
{
    // An empty result tells ShowVariation to build an indexed name instead. It is returned without
    // image lists, for an unknown item and for a variation outside the list.
    if (!hasImageLists)
        return std::string();
    const CombiSwitchInfo* info = FindSwitch(item);
    if (!info || variation < 0 || variation >= static_cast<int32_t>(info->images.size()))
        return std::string();
    return info->images[static_cast<size_t>(variation)];
}

void HOMMinigameCombi::ShowVariation(HOMItem* item, const std::string& name, int32_t variation)
{
    if (!item)
        return;
    std::string image = GetVariationImage(item, variation);
    // Variation 2 becomes index 3, which the fallback naming writes as "_003".
    if (image.empty())
        image = IndexedName(name, variation + 1);
    // The image is set directly unless an item animation reports that it has taken the change
    // over.
    if (!itemAnim || !itemAnim->OnChange(item, image, 0, 0))
        item->SetImage(image);
}

void HOMMinigameCombi::RefreshDisplays()
{
    if (combinationSet)
        combinationSet->UpdateAll();
}

void HOMMinigameCombi::UpdateCombination(CombiSwitchInfo* info, int32_t delta, int32_t previous)
{
    num::Combination* dial = FindDial(info);
    if (!dial)
        return;
    if (shuffling) {
        dial->Reset(info->current);
        RefreshDisplays();
        return;
    }
    // A previous position of 0 or more puts the dial back where it stood before the move, so that
    // Turn starts from there; a negative one leaves the dial as it is.
    if (previous >= 0)
        dial->SetPosition(previous);
    // ReverseDirection flips the sign for the dial alone: a delta of 1 reaches it as -1, while the
    // variation shown stays as the caller set it.
    const num::Combination::TurnResult result = dial->Turn(reverseDirection ? -delta : delta);
    RefreshDisplays();
    // Entering one number and finishing the combination are both reported as correct; a turn with
    // any other result than these or a wrong one is not reported.
    if (result == num::Combination::TURN_ENTERED || result == num::Combination::TURN_SOLVED)
        OnItemCorrect(info->item, 0, true);
    else if (result == num::Combination::TURN_WRONG)
        OnItemWrong(info->item);
}

} // namespace hom
