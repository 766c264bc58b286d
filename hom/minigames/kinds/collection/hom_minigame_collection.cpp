/*
 * Runs the shared play of the collection minigames: it collects a pool of layout waypoints, keeps
 * the round's pieces and turns clicks into selections, matches and misses. SetData builds the pool
 * from the settings, and Open lets the kind set up its first round unless a saved state was
 * restored. OnItemClick judges each pick and, when a round has to change, only raises
 * roundChangePending; Tick does the change later, once the animations have come to rest.
 * IsRoundComplete compares foundCount with targetCount, so a kind's round setup has to keep both
 * in step with the pieces it places. Pieces point to items that live in the layout, which is why
 * selection, pieces and animations are dropped together with the board.
 */
#include "hom/minigames/kinds/collection/hom_minigame_collection.h"

#include <algorithm>
#include <cstdlib>

#include "engine/input/mouse.h"
#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "engine/util/utf.h"
#include "hom/minigames/delete_owned.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/items/ho_list_entry.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/kinds/collection/hom_collection_swap_anim.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

// The interaction channel a collection locks while open.
constexpr int32_t kLockChannel = 7;
// Hover only looks at items drawn below the interface layers.
constexpr int32_t kTopDrawOrder = 1000;

// "2,3" gives the 0-based types 1 and 2.
std::vector<int32_t> ReadTypes(const std::string& text)
{
    std::vector<int32_t> types;
    for (const std::string& token : util::Tokenize(text, ","))
        types.push_back(static_cast<int32_t>(std::strtol(token.c_str(), nullptr, 10)) - 1);
    return types;
}

bool Holds(const std::vector<int32_t>& list, int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

HOMMinigameCollection::HOMMinigameCollection(HOMRoom* playRoom) : HOMMinigameBase(playRoom)
{
    familyCode = kFamily;
}

HOMMinigameCollection::~HOMMinigameCollection()
{
    DeletePieces();
    DeleteSwapAnims();
    // The flag decides here rather than LocksInteraction(), because a virtual call in a destructor
    // no longer reaches the kind's override. Close resets the flag, so the lock is popped once for
    // its one push.
    if (interactionLocked_)
        HOMInteractionManager::Get().PopLock(kLockChannel);
}

// --- Settings and slots --------------------------------------------------------------------------

int32_t HOMMinigameCollection::GetCustomInt(const std::string& key, int32_t fallback) const
{
    const float value = GetCustomValue(key, static_cast<float>(fallback));
    // Only NaN differs from itself. std::clamp would let it through, and casting NaN to an integer
    // is undefined.
    if (value != value)
        return fallback;
    // The largest int32_t has no exact float and rounds up to 2^31, which no longer fits the cast
    // below; this limit does.
    constexpr float kLimit = 2147483520.0f; // the largest float below 2^31
    return static_cast<int32_t>(std::clamp(value, -kLimit, kLimit));
}

int32_t HOMMinigameCollection::ScaledCount(int32_t rounds, int32_t extra) const
{
    // With ItemC 3, a round scaling of 2 and a maximum of 6, one extra round gives 5 and two give
    // 7, cut to 6. The sum is formed in 64 bits, so large settings cannot overflow before the
    // clamp.
    const int64_t itemCount = data ? data->ItemC : 0;
    const int64_t scaled = itemCount + static_cast<int64_t>(rounds) * roundScaling + extra;
    return static_cast<int32_t>(std::clamp<int64_t>(std::min<int64_t>(maxScaling, scaled), -kMaxCount, kMaxCount));
}

int32_t HOMMinigameCollection::PairPieceCount(const char* log, int32_t rewardPieces)
{
    if (!data) {
        LOG_MSG(util::MSG_FATAL, log) << "--- PROGRAMMER ASSERT!!! ---";
        return 0;
    }
    if (!holder)
        return 2 * data->ItemC;
    // Rounds count from 1, so the first round adds no scaling. With ItemC 3, a scaling of 1 and a
    // maximum of 5, round 2 gets 8 pieces and round 3 gets 10, as does every later one.
    int32_t count = 2 * ScaledCount(GetRound() - 1, 0);
    // The qualified call matters: this class's own IsLastRound compares foundCount with
    // targetCount, and both are 0 at the start of a pair round, which would make every round look
    // like the last.
    if (rewardPieces > 0 && !data->RewardItem.empty() && HOMMinigameBase::IsLastRound())
        count += rewardPieces;
    return count;
}

void HOMMinigameCollection::ReadSettings()
{
    const int32_t itemCount = data ? data->ItemC : 0;
    roundScaling = std::max(0, GetCustomInt("RoundScaling", 0));
    // The cap never falls below ItemC. Without a MaxScaling setting it equals ItemC, so
    // RoundScaling alone adds nothing; a row needs both for its rounds to grow.
    maxScaling = std::max(itemCount, GetCustomInt("MaxScaling", -1));
    useFoundIcon = GetCustomFlag("UseFoundIcon");
    enableAnimation = GetCustomFlag("EnableAnimation");
    shuffleIncorrect = GetCustomFlag("ShuffleIncorrect");
    disableToggle = GetCustomFlag("DisableToggle");
    enableFX = GetCustomFlag("EnableFX");
    limitedSlots = GetCustomFlag("LimitedSlots");
    distantPairs = GetCustomFlag("DistantPairs");
    // SetData chooses between these types and the bracketed pair in CustomData by whether this
    // list is empty, so it has to be filled before the pool is built.
    ReadRoundWaypoints(GetCustomString("RoundWP", std::string()));
}

void HOMMinigameCollection::ReadRoundWaypoints(const std::string& text)
{
    // Rounds are split by "|", the two sides of a pair by ":", the types by ",". "2:3|4" gives
    // round 1 type 1 for the first piece and type 2 for the second, and round 2 type 3 for both.
    roundWaypoints.clear();
    int32_t round = 0;
    for (const std::string& part : util::Tokenize(text, "|")) {
        ROUND_WP entry;
        entry.round = ++round;
        const std::vector<std::string> sides = util::Tokenize(part, ":");
        if (!sides.empty())
            entry.first = ReadTypes(sides[0]);
        entry.second = sides.size() > 1 ? ReadTypes(sides[1]) : entry.first;
        roundWaypoints.push_back(std::move(entry));
    }
}

void HOMMinigameCollection::AddSlotsOfType(int32_t type)
{
    if (layout)
        layout->GetWaypoints(slots, type);
}

bool HOMMinigameCollection::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameBase::SetData(row);
    if (!data)
        return unbounded;
    ReadItemListAndRules();
    if (!data->Layout.empty() && LoadLayout(data->Layout) && layout) {
        // AddSlotsOfType adds to the pool call after call, so the pool is emptied once here;
        // otherwise a second SetData would list the same waypoints twice.
        slots.clear();
        foundSlots.clear();
        AddSlotsOfType(0);
        layout->GetWaypoints(foundSlots, 1);
        // Without per-round types, a bracketed pair of 1-based numbers in CustomData names two
        // more types for all rounds: "[3,4]" adds types 2 and 3. It counts only when the brackets
        // hold exactly two numbers.
        if (roundWaypoints.empty()) {
            std::string head;
            std::string inner;
            util::SplitBrackets(data->CustomData, head, inner, '[', ']');
            const std::vector<std::string> tokens = util::Tokenize(inner, ",;|");
            if (tokens.size() == 2) {
                const int32_t a = static_cast<int32_t>(std::strtol(tokens[0].c_str(), nullptr, 10));
                const int32_t b = static_cast<int32_t>(std::strtol(tokens[1].c_str(), nullptr, 10));
                if (a - 1 >= 1 && b - 1 > 1) {
                    AddSlotsOfType(a - 1);
                    // Equal numbers name one type, which must enter the pool only once.
                    if (b != a)
                        AddSlotsOfType(b - 1);
                    extraSlotTypeA = a - 1;
                    extraSlotTypeB = b - 1;
                }
            }
        } else {
            // Several rounds may name the same type, and type 0 is in the pool already. A type
            // added twice would put its waypoints in the pool twice, and two pieces could then
            // land on one spot.
            std::vector<int32_t> added;
            for (const ROUND_WP& entry : roundWaypoints)
                for (const std::vector<int32_t>* list : {&entry.first, &entry.second})
                    for (int32_t type : *list)
                        if (type != 0 && !Holds(added, type)) {
                            added.push_back(type);
                            AddSlotsOfType(type);
                        }
        }
    }
    if (!data->ItemAnim.empty()) {
        SetupItemAnim(data->ItemAnim);
        if (itemAnim)
            itemAnim->SetKindOption(enableFX);
    }
    CreateEndDelay(!AlwaysCreatesEndEffect());
    // A restored state clears freshStart, and Open then skips SetupRound, which would replace the
    // restored board with a new one.
    if (itemList && RestoreState(data))
        freshStart = false;
    return unbounded;
}

std::vector<int32_t> HOMMinigameCollection::GetPreferredTypes(bool second)
{
    // The entry of the current round wins. Where RoundWP is given but has no entry for the round,
    // such as round 3 of a two-entry list, the extra types are normally unset and the empty result
    // means no preference.
    const int32_t round = GetRound();
    for (const ROUND_WP& entry : roundWaypoints)
        if (entry.round == round)
            return second ? entry.second : entry.first;
    // The first piece falls back from type A to type B, while the second knows only type B.
    if (!second) {
        if (extraSlotTypeA >= 0)
            return {extraSlotTypeA};
        if (extraSlotTypeB >= 0)
            return {extraSlotTypeB};
    } else if (extraSlotTypeB >= 0) {
        return {extraSlotTypeB};
    }
    return {};
}

bool HOMMinigameCollection::PlacePair(const std::string& image, int32_t key, std::vector<WaypointInfo*>& slots)
{
    // Both pieces get the same key, by which a kind can recognise the pair. The slots are those of
    // the caller's list, not the member of the same name, and the second piece is not tried when
    // the first finds no place.
    return PlacePieces(image, image + "a", key, 1, slots, GetPreferredTypes(false)) &&
           PlacePieces(image, image + "b", key, 1, slots, GetPreferredTypes(true));
}

const ItemListEntry* HOMMinigameCollection::NextPairEntry(std::vector<const ItemListEntry*>& dynamicEntries,
                                                          const std::vector<const ItemListEntry*>& staticEntries,
                                                          size_t& nextStatic)
{
    // nextStatic is the caller's cursor: it starts at 0 and has to be kept from call to call
    // within a round, or the same static entry comes back.
    if (nextStatic < staticEntries.size())
        return staticEntries[nextStatic++];
    if (dynamicEntries.empty())
        return nullptr;
    const int32_t pick = RandomIndex(dynamicEntries.size());
    const ItemListEntry* entry = dynamicEntries[static_cast<size_t>(pick)];
    // Taking the entry out keeps it from being drawn twice in one round.
    dynamicEntries.erase(dynamicEntries.begin() + pick);
    return entry;
}

void HOMMinigameCollection::GetSlots(std::vector<WaypointInfo*>& out)
{
    const int32_t count = GetPieceCount();
    // The first slots of the pool are used, and type 0 was added first: with 8 pieces and 20 slots
    // the round gets the first 8. A count of 0 or less, or one that reaches the pool's size,
    // leaves the whole pool.
    if (limitedSlots && count > 0 && static_cast<size_t>(count) < slots.size())
        out.assign(slots.begin(), slots.begin() + count);
    else
        out = slots;
}

void HOMMinigameCollection::CollectRoundEntries(std::vector<const ItemListEntry*>& dynamicEntries,
                                                std::vector<const ItemListEntry*>& staticEntries)
{
    if (!itemList)
        return;
    // The lists receive pointers into itemList's own entries, so they are good only while that
    // list stays loaded and unchanged.
    for (const ItemListEntry& entry : itemList->entries) {
        if (entry.isGroup || entry.isExternal || !IsRoundInRange(entry.roundMin, entry.roundMax))
            continue;
        (entry.isStatic ? staticEntries : dynamicEntries).push_back(&entry);
        OnRoundEntry(&entry);
    }
}

std::string HOMMinigameCollection::LayoutName(const char* fallback) const
{
    return layout && !layout->path.empty() && data ? data->Layout : std::string(fallback);
}

void HOMMinigameCollection::LogInsufficientSlots(const char* source, const char* fallback) const
{
    LOG_MSG(util::MSG_BADDATA, source) << GetName() << " has insufficient slots in layout " << LayoutName(fallback);
}

int32_t HOMMinigameCollection::RandomIndex(size_t count)
{
    // A caller has to rule out an empty list before indexing, since -1 cast to size_t is a huge
    // index.
    return count == 0 ? -1 : static_cast<int32_t>(static_cast<size_t>(math::CrtRand()) % count);
}

// --- Life cycle ------------------------------------------------------------------------------------

void HOMMinigameCollection::Open()
{
    CreateEndDelay(!AlwaysCreatesEndEffect());
    roundChangePending = false;
    // The board is set up before the base opens, and after roundChangePending is reset, so that a
    // change left over from earlier play cannot replace the new round.
    if (freshStart)
        SetupRound(false);
    // The flag keeps a repeated Open from pushing a second lock that Close would not pop.
    if (LocksInteraction() && !interactionLocked_) {
        HOMInteractionManager::Get().PushLock(kLockChannel);
        interactionLocked_ = true;
    }
    HOMMinigameBase::Open();
}

void HOMMinigameCollection::Close()
{
    if (interactionLocked_) {
        HOMInteractionManager::Get().PopLock(kLockChannel);
        interactionLocked_ = false;
    }
    // The pieces go before ClearRound deletes the items they point to, so none is left with a
    // dangling item.
    DeletePieces();
    selected = hovered = lastDeselected = nullptr;
    roundChangePending = false;
    DeleteSwapAnims();
    // The item animation may still be turning a card the layout deletes.
    ClearRound();
    HOMMinigameBase::Close();
}

void HOMMinigameCollection::DeletePieces()
{
    // A piece has no destructor, so this frees the records and leaves their items to the layout.
    // The three pointers below lead into the list and have to be reset with it.
    DeleteOwned(pieces);
    selected = hovered = lastDeselected = nullptr;
}

void HOMMinigameCollection::DeleteSwapAnims()
{
    DeleteOwned(swapAnims);
}

void HOMMinigameCollection::StartPairRound(std::vector<WaypointInfo*>& free)
{
    GetSlots(free);
    // Zero found out of zero wanted already passes the test in IsRoundComplete, so the kind has to
    // raise targetCount during its setup, before the round is next checked.
    targetCount = foundCount = 0;
    ClearRound();
    DeletePieces();
}

void HOMMinigameCollection::ClearRound()
{
    if (!layout)
        return;
    if (itemAnim) {
        std::vector<HOMItem*> items;
        layout->GetWaypointItems(items, -1);
        for (HOMItem* item : items)
            itemAnim->ForgetItem(item, 0);
    }
    layout->ClearLayeredItems();
}

void HOMMinigameCollection::ClearSelection()
{
    if (selected && selected->item)
        selected->item->SetGlowing(false, false, false, std::string());
    if (hovered && hovered->item)
        hovered->item->SetGlowing(false, false, false, std::string());
    selected = hovered = nullptr;
}

HOMMinigameCollection::COL_PIECE* HOMMinigameCollection::FindPiece(const HOMItem* item, bool unfoundOnly)
{
    // Without this test a null item would match a piece that has no item.
    if (!item)
        return nullptr;
    for (COL_PIECE* piece : pieces)
        if (piece->item == item && (!unfoundOnly || !piece->found))
            return piece;
    return nullptr;
}

void HOMMinigameCollection::HintPiece(COL_PIECE* piece)
{
    if (room && piece && piece->item)
        room->HintItem(piece->item, 0);
}

int32_t HOMMinigameCollection::HintPairAmong(const std::vector<COL_PIECE*>& candidates, bool fromSelected)
{
    if (candidates.size() < 2)
        return 0;
    // With fromSelected a piece has to be selected. It need not be among the candidates, as the
    // loop only looks for a partner other than it.
    COL_PIECE* first = fromSelected ? selected : candidates[static_cast<size_t>(RandomIndex(candidates.size()))];
    HintPiece(first);
    for (COL_PIECE* other : candidates)
        if (other != first && IsMatch(first, other)) {
            HintPiece(other);
            break;
        }
    return 2;
}

// --- Ticking, rounds and drawing ---------------------------------------------------------------

void HOMMinigameCollection::UpdateHover()
{
    const math::Vec2 mouse = input::Mouse::Instance().GetCursorPos(0);
    COL_PIECE* hit = nullptr;
    for (COL_PIECE* piece : pieces) {
        // The selected piece is passed over so that hovering never changes its glow; found,
        // hidden-by-layer and busy pieces cannot be hovered either.
        if (piece->found || !piece->item || piece == selected || piece->item->layer >= kTopDrawOrder ||
            IsItemBusy(piece->item, 0) || !piece->item->HitTest(mouse))
            continue;
        // Where pieces overlap, the lowest layer value wins; on equal layers the earlier piece in
        // the list stays.
        if (!hit || piece->item->layer < hit->item->layer)
            hit = piece;
    }
    if (hit != hovered) {
        if (hovered && hovered->item)
            hovered->item->SetGlowing(false, false, false, std::string());
        // A piece just deselected lies under the cursor still. It becomes hovered without a glow,
        // so the player sees that the click took effect.
        if (hit && hit != lastDeselected)
            hit->item->SetGlowing(true, false, false, std::string());
        hovered = hit;
    }
    // Once the cursor has left that piece, the mark is dropped and the next hover makes it glow
    // again.
    if (hovered != lastDeselected)
        lastDeselected = nullptr;
}

void HOMMinigameCollection::Tick(float dt)
{
    // Counting down lets a finished animation be erased without skipping the one after it.
    for (size_t i = swapAnims.size(); i-- > 0;) {
        HOMCollectionSwapAnim* anim = swapAnims[i];
        anim->Tick(dt);
        if (anim->IsDone()) {
            anim->End();
            delete anim;
            swapAnims.erase(swapAnims.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (!IsEndEffectActive(false)) {
        // While a change is pending but something still moves, hovering goes on as usual; the new
        // round waits for a later tick.
        if (!roundChangePending || IsBusy()) {
            UpdateHover();
        } else {
            // OnRoundSolved plays end animations on the unfound pieces. Setting up the next round
            // replaces their items, so it waits until none of them is busy.
            const bool acting = std::any_of(pieces.begin(), pieces.end(), [](const COL_PIECE* piece) {
                return !piece->found && piece->item && piece->item->IsBusy();
            });
            if (!acting) {
                // The glow is taken off while the old items still exist; SetupRound may delete
                // them.
                ClearSelection();
                roundChangePending = false;
                SetupRound(true);
                UpdateProgress();
            }
        }
    }
    HOMMinigameBase::Tick(dt);
}

bool HOMMinigameCollection::IsRoundComplete()
{
    // This is asked repeatedly: once the end effect runs, only its end decides, and the counts
    // below are no longer looked at.
    if (IsEndEffectActive(false))
        return IsEndEffectDone();
    if (!data)
        return true;
    if (!done && foundCount >= targetCount && IsFinalPickDone())
        Solve();
    if (!done)
        return false;
    // A solved round still waits for swap animations and for the kind's own condition.
    if (IsBusy() || !CanFinishRound())
        return false;
    StartEndEffect(!AlwaysCreatesEndEffect());
    // Between rounds the end effect is cut short at once, so only the last round lets it play out.
    if (!IsLastRound() && IsEndEffectActive(false))
        FinishEndEffect(true);
    return !IsEndEffectActive(false);
}

void HOMMinigameCollection::UpdateProgress()
{
    HOMMinigameUIBase* panel = GetUI();
    if (!panel)
        return;
    if (!panel->HasItemList()) {
        panel->UpdateItemList(nullptr, 0, false);
        panel->OnProgressChanged();
        return;
    }
    // The array is rebuilt on each call, so the list the panel got last time is gone from here on
    // and UpdateItemList has to hand it the new one.
    delete[] listEntries;
    listEntries = new HOListEntry[pieces.empty() ? 1 : pieces.size()];
    int32_t count = 0;
    for (const COL_PIECE* piece : pieces) {
        // Pieces without an item or its data are left out, so count may be smaller than the array.
        if (!piece->item || !piece->item->info)
            continue;
        HOListEntry& entry = listEntries[count++];
        entry.text = util::Utf8ToWide(piece->item->name);
        entry.name = piece->item->info->name;
        entry.kind = HOListEntry::kItem;
        entry.source = piece->item->info;
        entry.found = piece->found;
    }
    panel->UpdateItemList(listEntries, count, false);
}

void HOMMinigameCollection::OnComplete()
{
    // A running end effect is skipped. Otherwise the counts are made equal, and the next
    // IsRoundComplete solves the minigame by its normal path.
    if (IsEndEffectActive(false))
        FinishEndEffect(true);
    else
        foundCount = targetCount;
}

void HOMMinigameCollection::RenderMain(const math::Vec2& offset, float scale)
{
    for (HOMCollectionSwapAnim* anim : swapAnims)
        anim->Render(offset, scale);
    if (itemAnim)
        itemAnim->RenderMain(offset, scale);
    HOMMinigameBase::RenderMain(offset, scale);
}

void HOMMinigameCollection::OnRoundSolved(bool isLastRound, bool playSound)
{
    for (COL_PIECE* piece : pieces)
        if (!piece->found)
            PlayEndAnimation(piece->item);
    HOMMinigameBase::OnRoundSolved(isLastRound, playSound);
}

// Swap animations count as busy, which holds back both the round change in Tick and the finish in
// IsRoundComplete while a matched piece is on its way.
bool HOMMinigameCollection::IsBusy() { return !swapAnims.empty() || HOMMinigameBase::IsBusy(); }

bool HOMMinigameCollection::GetItemState(HOMItem* item, int32_t& flags)
{
    // Found pieces are looked up too, since they have a state of their own to report. Flags are
    // only added, and false means the item is not a piece.
    const COL_PIECE* piece = FindPiece(item, false);
    if (!piece)
        return false;
    flags |= kItemClickable;
    if (piece->found)
        flags |= kItemClickable | kItemDone;
    if (piece == selected)
        flags |= kItemSelected;
    return true;
}

float HOMMinigameCollection::GetProgress(int32_t* doneOut, int32_t* totalOut)
{
    // A negative target counts as 0, which keeps the clamp's bounds in order. 3 of 4 matches give
    // 0.75; with no target the division is skipped and the answer is 1 only when solved.
    const int32_t total = std::max(targetCount, 0);
    const int32_t made = solved ? total : std::clamp(foundCount, 0, total);
    if (doneOut)
        *doneOut = made;
    if (totalOut)
        *totalOut = total;
    if (total == 0)
        return solved ? 1.0f : 0.0f;
    return static_cast<float>(made) / static_cast<float>(total);
}

// --- Clicks ------------------------------------------------------------------------------------------

int32_t HOMMinigameCollection::OnItemClick(HOMGameItem* clicked)
{
    HOMItem* item = GetGameItem(clicked);
    // An answer of 0 or more settles the click here; a negative one lets it go on to the pieces.
    if (const int32_t answer = ClickPrelude(item, {.refuseWhileClosing = true,
                                                   .needsItem = false,
                                                   .forceEndEffect = true,
                                                   .endEffectAfterRules = true});
        answer >= 0)
        return answer;
    // A second click on the selected piece puts it back, unless the settings or the kind forbid
    // it. It is remembered in lastDeselected so that UpdateHover does not light it again at once.
    if (selected && item && selected->item == item) {
        if (disableToggle || !AllowsSelection())
            return 0;
        selected->item->SetGlowing(false, false, false, std::string());
        lastDeselected = selected;
        if (hovered && hovered->item)
            hovered->item->SetGlowing(false, false, false, std::string());
        selected = hovered = nullptr;
        UpdateProgress();
        return 1;
    }
    // Only unfound pieces are searched, so a matched piece that is still on show cannot be picked
    // again.
    COL_PIECE* piece = FindPiece(item, true);
    if (!piece)
        return 0;
    if (selected && selected->item)
        selected->item->SetGlowing(false, false, false, std::string());
    if (hovered && hovered->item)
        hovered->item->SetGlowing(false, false, false, std::string());

    if (selected) {
        if (IsMatch(selected, piece)) {
            OnItemCorrect(item, 0, true);
            // The count goes up before OnMatched, so the kind and IsLastRound already see this
            // match.
            ++foundCount;
            OnMatched(selected, piece);
            if (RoundEndsOnMatch()) {
                // For a kind whose rounds end on a match, a target of 3 makes the first two
                // matches ask for a new round; the third leaves the board to IsRoundComplete.
                const bool last = foundCount >= targetCount && CanFinishRound();
                roundChangePending = !last;
                OnRoundSolved(last, true);
            }
        } else if (!shuffleIncorrect) {
            OnMismatch(selected, piece);
            // On a miss the piece under the cursor, normally the one just clicked, becomes the new
            // selection: with A selected, a click on B leaves B selected. With nothing hovered the
            // selection ends up empty.
            selected = hovered;
            if (selected && selected->item)
                selected->item->SetGlowing(true, false, false, std::string());
            hovered = nullptr;
            UpdateProgress();
            return 1;
        } else {
            // With shuffleIncorrect a miss costs the round: Tick sets up a new one, and foundCount
            // is not raised.
            OnItemWrong(item);
            roundChangePending = true;
            OnRoundSolved(false, false);
        }
        selected = hovered = nullptr;
        UpdateProgress();
        UpdateProgress();
        return 1;
    }

    // A kind that needs two pieces answers false to a null partner and so falls through to
    // selecting; one that singles out a piece is decided by this click alone.
    if (IsMatch(piece, nullptr)) {
        OnItemCorrect(item, 0, true);
        ++foundCount;
        OnMatched(piece, nullptr);
        if (RoundEndsOnMatch())
            roundChangePending = !(foundCount >= targetCount && CanFinishRound());
        if (!IsLastRound()) {
            OnRoundSolved(false, true);
            UpdateProgress();
            return 1;
        }
    } else if (AllowsSelection() && CanSelect(piece)) {
        selected = piece;
        piece->item->SetGlowing(true, false, false, std::string());
        // UpdateHover never hits the selected piece, so if it stayed hovered the next tick would
        // see a change and switch off the glow just set.
        if (hovered == piece)
            hovered = nullptr;
    } else if (shuffleIncorrect) {
        // Reached when the piece neither matches nor can be selected, such as a wrong copy in a
        // single-pick kind. Without shuffleIncorrect such a click changes nothing on the board.
        OnItemWrong(item);
        roundChangePending = true;
        OnRoundSolved(false, false);
    }
    UpdateProgress();
    return 1;
}

} // namespace hom
