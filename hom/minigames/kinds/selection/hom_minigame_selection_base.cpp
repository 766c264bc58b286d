/*
 * Builds selectable entries from the item list, draws a correct set for each round and keeps the
 * player's picks. SetData reads the settings, then restores a state or fills entries by way of
 * TakeListItem and AddEntry; Open draws the first set unless a state was restored. Select and
 * Deselect change selected and the item's look together. Tick works in a fixed order: a waiting
 * message, then a finished round with its new draw, then the restart of item animations. The
 * entries list owns the records, while correctSet and selected hold bare pointers into it and must
 * be emptied with it.
 */
#include "hom/minigames/kinds/selection/hom_minigame_selection_base.h"

#include <algorithm>

#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "engine/util/tokenizer.h"
#include "engine/util/value_parsers.h"
#include "engine/util/utf.h"
#include "hom/items/ho_list_entry.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_items_walk.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_reset_item.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/hom_piece_records.h"
#include "hom/minigames/minigame_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_selection";

// "v", "r:v" parts separated by ","; a part that is not a number reads as 0.
void ParsePositions(const std::string& text, std::vector<std::pair<int32_t, int32_t>>& out)
{
    for (const std::string& part : util::Tokenize(text, ",")) {
        // Rounds are written from one and kept from zero: "1:3,4" gives (0, 3) and (-1, 4), the
        // second applying in every round. Pieces after the second are ignored.
        const std::vector<std::string> pieces = util::Tokenize(part, ":");
        if (pieces.size() >= 2)
            out.emplace_back(util::ReadDecimalInt(pieces[0]) - 1, util::ReadDecimalInt(pieces[1]));
        else if (pieces.size() == 1)
            out.emplace_back(-1, util::ReadDecimalInt(pieces[0]));
    }
}

} // namespace

// --- Entries --------------------------------------------------------------------------------

int32_t HOMMinigameSelectionBase::Entry::CountPairs(int32_t forRound) const
{
    return static_cast<int32_t>(std::count_if(positions.begin(), positions.end(), [forRound](const auto& pair) {
        return pair.first == -1 || pair.first == forRound;
    }));
}

bool HOMMinigameSelectionBase::Entry::ValueAt(int32_t forRound, int32_t n, int32_t& value) const
{
    // Only applying pairs count n down. With (0, 3), (1, 5), (-1, 4) in round 0, n = 1 passes over
    // the second pair and gives 4; n = 2 runs out and leaves value untouched.
    for (const auto& pair : positions) {
        if (pair.first != -1 && pair.first != forRound)
            continue;
        if (n-- == 0) {
            value = pair.second;
            return true;
        }
    }
    return false;
}

HOMMinigameSelectionBase::HOMMinigameSelectionBase(HOMRoom* playRoom) : HOMMinigameBase(playRoom)
{
    familyCode = kFamily;
    messageDelay.Start(0.5f);
}

HOMMinigameSelectionBase::~HOMMinigameSelectionBase() { ClearEntries(); }

void HOMMinigameSelectionBase::ClearEntries()
{
    // Only empties the lists; the items keep their selected look, which is why SetupEntries and
    // Close call DeselectAll first.
    selected.clear();
    correctSet.clear();
    entries.clear();
}

HOMMinigameSelectionBase::Entry* HOMMinigameSelectionBase::FindEntry(const HOMItem* item) const
{
    // A null item finds nothing, even if an entry's own item is null.
    for (const auto& entry : entries)
        if (item && entry->item == item)
            return entry.get();
    return nullptr;
}

bool HOMMinigameSelectionBase::IsSelected(const Entry* entry) const { return ContainsEntry(selected, entry); }

bool HOMMinigameSelectionBase::InCorrectSet(const Entry* entry) const { return ContainsEntry(correctSet, entry); }

bool HOMMinigameSelectionBase::ContainsEntry(const std::vector<Entry*>& list, const Entry* entry)
{
    return std::find(list.begin(), list.end(), entry) != list.end();
}

void HOMMinigameSelectionBase::DeselectAll()
{
    // Ends only because Deselect takes one occurrence out of selected on each call; an override
    // that left the entry in would loop forever.
    while (!selected.empty())
        Deselect(selected.back());
}

bool HOMMinigameSelectionBase::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameBase::SetData(row);
    if (!data)
        return unbounded;
    ReadItemListAndRules();
    resetAllRounds = GetCustomFlag("ResetAllRounds");
    customSprite = GetCustomFlag("CustomSprite");
    messagesDisabled = GetCustomFlag("DisableMessage");
    allowDuplicates = GetCustomFlag("AllowDuplicates");
    effectsOn = GetCustomFlag("EnableFX");
    wrongOnly = GetCustomFlag("EnableWrong");
    hintHighlights = GetCustomFlag("HighlightHint");
    selectedEffect = GetCustomFlag("UseSelectedFX");
    // The set cannot shrink from round to round, and the cap is at least ItemC. Without a
    // MaxScaling above ItemC each round therefore keeps to ItemC picks.
    roundScaling = std::max(0, GetCustomInt("RoundScaling", -1));
    maxScaling = std::max(data->ItemC, GetCustomInt("MaxScaling", -1));
    if (!data->ItemAnim.empty())
        SetupItemAnim(data->ItemAnim);
    CreateEndDelay(!AlwaysWinEffect());
    if (!itemList)
        return unbounded;
    // Has to follow the settings, since AddEntry reads customSprite. A restored state clears
    // freshStart, which makes Open keep the round and correct set instead of drawing anew.
    if (RestoreState(data))
        freshStart = false;
    else
        SetupEntries();
    return unbounded;
}

void HOMMinigameSelectionBase::TakeListItem(const std::string& name, const ItemListEntry& entry, void* self)
{
    static_cast<HOMMinigameSelectionBase*>(self)->AddEntry(name, entry);
}

void HOMMinigameSelectionBase::SetupEntries()
{
    DeselectAll();
    ClearEntries();
    ForEachMinigameItem(this, itemList, &TakeListItem, this, listWalkFlags);
}

void HOMMinigameSelectionBase::AddEntry(const std::string& name, const ItemListEntry& listEntry)
{
    const bool decoy = num::ParamSet(listEntry.params).GetFlag("decoy", false);
    if (decoy ? CreateDecoyHook(name, listEntry) : CreateEntryHook(name, listEntry))
        return;
    HOMItem* item = room ? room->FindItem(name, false, nullptr) : nullptr;
    if (!item) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find item " << name << " in room!!!";
        return;
    }
    Entry* entry = NewEntry();
    entry->item = item;
    // Kept as an address, so the list row must outlive the entry.
    entry->listEntry = &listEntry;
    entry->decoy = decoy;
    std::string positions = listEntry.customData;
    if (customSprite) {
        // The text before the bracket is the suffix, the text inside it the positions:
        // "_on[1:2,3]" gives "_on" and "1:2,3". With no bracket the whole text is the suffix and
        // the entry has no positions.
        const size_t bracket = positions.find('[');
        entry->spriteSuffix = positions.substr(0, bracket);
        positions = bracket == std::string::npos ? std::string() : positions.substr(bracket + 1);
        const size_t close = positions.find(']');
        if (close != std::string::npos)
            positions.resize(close);
    }
    ParsePositions(positions, entry->positions);
    if (!item->Visible) {
        item->SetVisible(true);
        item->RecordState();
    }
    item->SetActive(true);
    // The list takes over the bare pointer here; a return added between NewEntry and this line
    // would leak the record.
    entries.emplace_back(entry);
    if (customSprite && entry->spriteSuffix.empty())
        LOG_MSG(util::MSG_BADDATA, kLog) << "CustomSprite is ON, but item " << name
                                         << " does not have valid CustomData!!!";
}

// --- Correct sets ---------------------------------------------------------------------------

bool HOMMinigameSelectionBase::IsRoundInItemRange(int32_t roundMin, int32_t roundMax)
{
    // Item ranges count rounds from one: 2 to 3 covers round values 1 and 2. A range without a
    // positive start, or ending before it starts, sets no limit, and ranges are ignored when the
    // row has fewer than two rounds.
    if (roundMin <= 0 || roundMax < roundMin || !data || data->Rounds < 2)
        return true;
    return round + 1 >= roundMin && round + 1 <= roundMax;
}

// Static entries go in first, in list order, and use up the wanted count; the rest is drawn at
// random from entries that fit the round. Picks are appended, so correctSet must be empty on
// entry. Too few candidates give a smaller set.
void HOMMinigameSelectionBase::PickCorrectSet()
{
    // With ItemC 3, roundScaling 1 and maxScaling 5, rounds 0 to 3 want 3, 4, 5 and 5 picks.
    int32_t wanted = std::min(roundScaling * round + (data ? data->ItemC : 0), maxScaling);
    const bool duplicates = AllowsDuplicates();
    std::vector<Entry*> candidates;
    for (const auto& owned : entries) {
        Entry* entry = owned.get();
        if (wanted <= 0)
            break;
        if (!entry->item || !entry->listEntry || entry->decoy ||
            !IsRoundInItemRange(entry->listEntry->roundMin, entry->listEntry->roundMax))
            continue;
        const int32_t pairs = entry->CountPairs(round);
        if (entry->listEntry->isStatic) {
            if (!entry->positions.empty() && pairs == 0)
                continue;
            // With duplicates a static entry stands once per applying pair, so three pairs take
            // three of the wanted count, or fewer if it runs out.
            const int32_t times = duplicates && pairs > 1 ? pairs : 1;
            for (int32_t n = 0; n < times && wanted > 0; ++n, --wanted)
                correctSet.push_back(entry);
        } else if (entry->positions.empty() || pairs > 0) {
            candidates.push_back(entry);
        }
    }
    if (!duplicates)
        wanted = std::min(wanted, static_cast<int32_t>(candidates.size()));
    for (; wanted > 0 && !candidates.empty(); --wanted) {
        const size_t index = static_cast<size_t>(math::CrtRand()) % candidates.size();
        Entry* drawn = candidates[index];
        correctSet.push_back(drawn);
        const int32_t pairs = drawn->CountPairs(round);
        const auto standing = std::count(correctSet.begin(), correctSet.end(), drawn);
        // Without duplicates a drawn entry leaves at once. With them, an entry with two applying
        // pairs leaves when it stands twice, while one without pairs stays and can be drawn again
        // and again.
        if (!duplicates || (pairs > 0 && standing >= pairs))
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (correctSet.empty())
        LOG_MSG(util::MSG_BADDATA, kLog) << "Correct set is empty!!!";
    else
        OrderCorrectSet();
}

void HOMMinigameSelectionBase::OrderCorrectSet()
{
    if (correctSet.size() < 2)
        return;
    const bool duplicates = AllowsDuplicates();
    std::vector<Entry*> drawn;
    drawn.swap(correctSet);
    // The value of an occurrence: with duplicates the j-th pair, where j is
    // how often the entry stands before it in the rebuilt set.
    auto valueOf = [&](const Entry* entry, size_t before, int32_t& value) {
        const auto end = correctSet.begin() + static_cast<std::ptrdiff_t>(before);
        const auto occurrence = duplicates ? std::count(correctSet.begin(), end, entry) : 0;
        return entry->ValueAt(round, static_cast<int32_t>(occurrence), value);
    };
    std::vector<Entry*> aside;
    // An insertion sort by value, in which equal values keep their drawn order. If A has the
    // values 1 and 3 and B has 2, the draw A, A, B becomes A, B, A.
    for (Entry* entry : drawn) {
        int32_t value = 0;
        if (!valueOf(entry, correctSet.size(), value)) {
            aside.push_back(entry);
            continue;
        }
        size_t at = 0;
        for (; at < correctSet.size(); ++at) {
            int32_t other = 0;
            if (valueOf(correctSet[at], at, other) && other > value)
                break;
        }
        correctSet.insert(correctSet.begin() + static_cast<std::ptrdiff_t>(at), entry);
    }
    // Entries without a value go in after the sort, at random places including the end, so the
    // valued ones keep their order among themselves.
    for (Entry* entry : aside) {
        const size_t at = static_cast<size_t>(math::CrtRand()) % (correctSet.size() + 1);
        correctSet.insert(correctSet.begin() + static_cast<std::ptrdiff_t>(at), entry);
    }
}

// --- Selecting ------------------------------------------------------------------------------

void HOMMinigameSelectionBase::Select(Entry* entry)
{
    selected.push_back(entry);
    ShowSelected(entry, true);
}

void HOMMinigameSelectionBase::Deselect(Entry* entry)
{
    ShowSelected(entry, false);
    const auto found = std::find(selected.begin(), selected.end(), entry);
    if (found != selected.end())
        selected.erase(found);
}

void HOMMinigameSelectionBase::ChangeItemImage(HOMItem* item, const std::string& image, bool off)
{
    // When OnToggle returns true the animation has taken over the change, and the plain image is
    // not set.
    if (!itemAnim || !itemAnim->OnToggle(item, image, off, 0, 0))
        item->SetImage(image);
}

void HOMMinigameSelectionBase::ShowSelected(Entry* entry, bool on)
{
    if (!entry || !entry->item)
        return;
    // An item gem with the suffix _on shows gem_on while selected and gem again afterwards. Items
    // without a suffix glow instead.
    if (!entry->spriteSuffix.empty()) {
        ChangeItemImage(entry->item, on ? entry->item->name + entry->spriteSuffix : entry->item->name, !on);
        return;
    }
    const ItemInfo* info = entry->item->info;
    entry->item->SetGlowing(on, on, false, selectedEffect && info ? info->selectedFX : std::string());
}

void HOMMinigameSelectionBase::ResetItemAnims()
{
    if (!itemAnim)
        return;
    for (const auto& entry : entries)
        if (entry->item)
            itemAnim->OnStart(entry->item, false, 0);
}

void HOMMinigameSelectionBase::ShowEntryResults()
{
    for (const auto& entry : entries)
        PlayEndAnimation(entry->item, InCorrectSet(entry.get()));
}

int32_t HOMMinigameSelectionBase::CountCorrectSelected()
{
    return static_cast<int32_t>(
        std::count_if(selected.begin(), selected.end(), [this](const Entry* e) { return InCorrectSet(e); }));
}

int32_t HOMMinigameSelectionBase::CountWrongSelected()
{
    // Whatever is not correct is wrong: four picks with three correct give one. A picked decoy
    // counts here, since PickCorrectSet passes decoys over.
    return static_cast<int32_t>(selected.size()) - CountCorrectSelected();
}

// --- Life cycle -----------------------------------------------------------------------------

void HOMMinigameSelectionBase::Open()
{
    CreateEndDelay(!AlwaysWinEffect());
    // A round end still pending from before would make Tick throw away the current set and draw
    // another.
    roundEndPending = roundWon = false;
    if (!messagesDisabled) {
        pendingMessage = GetStartMessage();
        messageDelay.remaining = -1.0f;
    }
    if (freshStart) {
        round = 0;
        PickCorrectSet();
        ResetItemAnims();
    }
    HOMMinigameBase::Open();
}

void HOMMinigameSelectionBase::Close()
{
    DeselectAll();
    // Open does not refill the entries, so SetData or SetupEntries has to run again before the
    // next Open.
    ClearEntries();
    HOMMinigameBase::Close();
}

void HOMMinigameSelectionBase::SetPendingMessage(const std::string& key, bool immediate)
{
    if (messagesDisabled)
        return;
    // Only one message waits at a time; a later key replaces one not yet shown.
    pendingMessage = key;
    if (immediate)
        messageDelay.remaining = -1.0f;
    else
        messageDelay.Restart();
}

void HOMMinigameSelectionBase::Tick(float dt)
{
    HOMMinigameBase::Tick(dt);
    if (IsEndEffectActive(false))
        return;
    // A waiting message holds back everything below, so the round changes on a later Tick than the
    // one that shows its message. The key is dropped even if no interface shows it, so the round
    // does not hang on it.
    if (!pendingMessage.empty()) {
        if (messagesDisabled) {
            pendingMessage.clear();
            return;
        }
        messageDelay.Advance(dt);
        if (!messageDelay.IsExpired())
            return;
        if (ui && ui->ShowsMessages())
            ui->ShowMessage(util::Utf8ToWide(pendingMessage), std::u16string());
        pendingMessage.clear();
        return;
    }
    if (roundEndPending) {
        for (Entry* entry : selected)
            if (itemAnim && entry->item)
                itemAnim->OnDeselect(entry->item, 0);
        const bool won = roundWon;
        // Runs while selected and correctSet still hold the ended round. Both are emptied only
        // afterwards, and correctSet must be, because PickCorrectSet appends.
        if (!IsLastRound())
            OnSkip(false, won);
        DeselectAll();
        correctSet.clear();
        PickCorrectSet();
        if (itemAnim)
            itemAnimsDirty = true;
        roundEndPending = roundWon = false;
        if (holder)
            MinigameLinks::Current().ShowRoundItems(holder, round);
        return;
    }
    // Waits until neither the item animation nor an entry's item is busy; until then the flag
    // stays set and a later Tick tries again.
    if (itemAnimsDirty && !(itemAnim && itemAnim->IsBusy()) &&
        std::none_of(entries.begin(), entries.end(), [](const auto& e) { return e->item && e->item->IsBusy(); })) {
        ResetItemAnims();
        itemAnimsDirty = false;
    }
}

// The round value starts at zero, so with Rounds 3 this turns true at 3, once rounds 0 to 2 are
// past. Without a row it is true at once.
bool HOMMinigameSelectionBase::IsLastRound() { return !data || round >= data->Rounds; }

bool HOMMinigameSelectionBase::IsBusy()
{
    // A waiting message makes the game busy only if there is an interface to show it.
    if (!pendingMessage.empty() && ui && ui->ShowsMessages())
        return true;
    return HOMMinigameBase::IsBusy();
}

void HOMMinigameSelectionBase::UpdateProgress()
{
    std::vector<Entry*> shown;
    for (const auto& entry : entries)
        if (entry->item)
            shown.push_back(entry.get());
    // The index passed back counts within shown, which leaves out entries without an item, so it
    // must not be used on entries.
    ShowPieceRecords(shown, *this, WithoutItemList::kEmptyList, PieceRecordFilter(),
                     [this, &shown](int32_t index, HOListEntry& record, HOMMinigameBase&) {
                         record.found = JudgesCorrect(shown[static_cast<size_t>(index)]);
                     });
}

bool HOMMinigameSelectionBase::GetItemState(HOMItem* item, int32_t& flags)
{
    Entry* entry = FindEntry(item);
    if (!entry)
        return false;
    // Bits are only added to the caller's flags. A correct pick in a toggle kind ends up selected,
    // done and clickable; a decoy is marked left out whether picked or not.
    if (selected.empty() || !IsSelected(entry)) {
        flags |= kItemClickable;
    } else {
        flags |= kItemSelected;
        if (InCorrectSet(entry))
            flags |= kItemDone;
        if (IsToggle())
            flags |= kItemClickable;
    }
    if (entry->decoy)
        flags |= kItemLeftOut;
    return true;
}

void HOMMinigameSelectionBase::Reset(const MinigameResetItem* record)
{
    if (resetAllRounds || (record && record->params && record->params->GetInt("all_rounds", 0) != 0))
        round = 0;
    // Leaves the work to Tick, which drops the picks and draws a new set, for round 0 if all
    // rounds start over and otherwise without setting the round back.
    roundEndPending = true;
    HOMMinigameBase::Reset(record);
}

} // namespace hom
