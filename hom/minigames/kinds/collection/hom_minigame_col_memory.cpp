/*
 * Runs a card game in which picks turn cards over and openCards records those now face up. IsMatch
 * does the turning as a side effect of the comparison, so the cards are already open when
 * OnMatched is called. A mismatched pair waits on closeTimer in Tick and is then turned back; a
 * matched pair is settled at once or, when MatchTime is set, by FinishMatch after matchTimer runs
 * out. Pairs to be deleted wait in pendingDeletes on timers of their own.
 */
#include "hom/minigames/kinds/collection/hom_minigame_col_memory.h"

#include <algorithm>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_col_memory";
constexpr float kDefaultSeconds = 1.0f;

} // namespace

void RegisterColMemory(HOMMinigameFactory& factory)
{
    factory.Register("col_memory", &MakeMinigame<HOMMinigameColMemory>, true);
    factory.Register("col_memoryswap", &MakeMinigame<HOMMinigameColMemorySwap>, true);
}

// A remaining time of -1 keeps matchTimer expired, which the rest of the class reads as no match
// waiting. Start alone would leave it running.
HOMMinigameColMemory::HOMMinigameColMemory(HOMRoom* playRoom) : HOMMinigameCollection(playRoom)
{
    closeTimer.Start(kDefaultSeconds);
    matchTimer.Start(kDefaultSeconds);
    matchTimer.remaining = -1.0f;
}

void HOMMinigameColMemory::ReadSettings()
{
    HOMMinigameCollection::ReadSettings();
    const float closeTime = GetCustomValue("CloseTime", -1.0f);
    closeTimer.Start(closeTime > 0.0f ? closeTime : kDefaultSeconds);
    const float matchTime = GetCustomValue("MatchTime", -1.0f);
    // Only a positive MatchTime turns on the delayed settling of matches. A CloseTime that is
    // zero, negative or absent becomes one second.
    matchTimeSet = matchTime > 0.0f;
    matchTimer.Start(matchTimeSet ? matchTime : kDefaultSeconds);
    matchTimer.remaining = -1.0f;
    nonMatchingPair = GetCustomFlag("NonMatchingPair");
    matchingBacks = GetCustomFlag("MatchingBacks");
    deletePairs = GetCustomFlag("DeletePairs");
    deleteDelay = GetCustomValue("DeleteDelay", kDefaultSeconds);
    // Cards are turned, never toggled off, and a wrong pair is no mistake.
    shuffleIncorrect = false;
    disableToggle = true;
    // With animation on, MovesToFoundSlot and RemovesMatchedPieces return true and matched cards
    // leave that way, so DeletePairs is overruled.
    if (enableAnimation)
        deletePairs = false;
}

int32_t HOMMinigameColMemory::GetPieceCount()
{
    if (data && data->ItemC == 0)
        LOG_MSG(util::MSG_BADDATA, kLog) << "ItemC is not set!";
    return PairPieceCount(kLog, 0);
}

// openCards holds raw pointers into pairs, so the two must be emptied together.
void HOMMinigameColMemory::ClearPairs()
{
    pairs.clear();
    openCards.clear();
    pendingDeletes.clear();
}

bool HOMMinigameColMemory::PlacePieces(const std::string& image, const std::string& name, int32_t key,
                                       int32_t count, std::vector<WaypointInfo*>& freeSlots,
                                       const std::vector<int32_t>& preferredTypes)
{
    if (!HOMMinigameCollection::PlacePieces(image, name, key, count, freeSlots, preferredTypes))
        return false;
    // The first card placed under a key creates the pair's record, and a later one with the same
    // key reuses it. first stays null until SetupRound has all the cards.
    if (!pairs.count(key)) {
        auto pair = std::make_unique<MEMORY_PAIR>();
        pair->key = key;
        pair->face = image;
        pair->back = image + "_back";
        pairs.emplace(key, std::move(pair));
    }
    return true;
}

// For a face "cat", the first card's back is "cat_back". The second card's is "cat_back_pair" with
// NonMatchingPair, unless MatchingBacks gives both the same back.
std::string HOMMinigameColMemory::BackImage(const MEMORY_PAIR& pair, const COL_PIECE* piece) const
{
    return nonMatchingPair && !matchingBacks && piece != pair.first ? pair.back + "_pair" : pair.back;
}

void HOMMinigameColMemory::ShowImage(COL_PIECE* piece, const std::string& image, bool toBack)
{
    if (!piece->item)
        return;
    if (!itemAnim || !itemAnim->OnToggle(piece->item, image, toBack, 0, 0))
        piece->item->SetImage(image);
}

void HOMMinigameColMemory::SetupRound(bool)
{
    int32_t n = GetPieceCount();
    std::vector<WaypointInfo*> free;
    StartPairRound(free);
    // The old records must go before PlacePair runs. Keys start at 1 again, and PlacePieces would
    // otherwise keep last round's images for them.
    ClearPairs();

    std::vector<const ItemListEntry*> dynamicEntries;
    std::vector<const ItemListEntry*> staticEntries;
    CollectRoundEntries(dynamicEntries, staticEntries);
    int32_t key = 1;
    size_t nextStatic = 0;
    while (n > 0 && free.size() >= 2) {
        const ItemListEntry* entry = NextPairEntry(dynamicEntries, staticEntries, nextStatic);
        if (!entry || !PlacePair(entry->item, key, free))
            break;
        ++key;
        ++targetCount;
        n -= 2;
    }
    if (layout)
        layout->PlaceLayeredItems();
    for (COL_PIECE* piece : pieces) {
        const auto found = pairs.find(piece->key);
        if (!piece->item || found == pairs.end())
            continue;
        // first has to be set before BackImage is asked, since it tells the two cards apart by
        // comparing with it.
        MEMORY_PAIR& pair = *found->second;
        if (!pair.first)
            pair.first = piece;
        ShowImage(piece, BackImage(pair, piece), true);
    }
}

bool HOMMinigameColMemory::IsOpen(const COL_PIECE* piece) const
{
    return std::any_of(openCards.begin(), openCards.end(), [piece](const auto& card) { return card.second == piece; });
}

// Turns a card over and keeps openCards in step with what is shown. A piece whose key has no
// record is left alone.
void HOMMinigameColMemory::ToggleCard(COL_PIECE* piece)
{
    const auto found = pairs.find(piece->key);
    if (found == pairs.end())
        return;
    MEMORY_PAIR& pair = *found->second;
    const auto open = std::find_if(openCards.begin(), openCards.end(),
                                   [piece](const auto& card) { return card.second == piece; });
    if (open != openCards.end()) {
        openCards.erase(open);
        ShowImage(piece, BackImage(pair, piece), true);
    } else {
        openCards.emplace_back(&pair, piece);
        ShowImage(piece, nonMatchingPair && piece != pair.first ? pair.face + "_pair" : pair.face, false);
    }
    // Restarting while fewer than two cards are open gives the second card the full CloseTime, as
    // Tick counts down only from two open cards on.
    if (openCards.size() < 2)
        closeTimer.Restart();
}

void HOMMinigameColMemory::CloseOpenCards()
{
    // The loop ends because ToggleCard removes the front card on each pass. That relies on every
    // open card still having its record in pairs.
    while (!openCards.empty()) {
        COL_PIECE* card = openCards.front().second;
        if ((card == selected || card == hovered) && card->item)
            card->item->SetGlowing(false, false, false, std::string());
        ToggleCard(card);
    }
    selected = hovered = nullptr;
}

// Called with a alone, it turns the first card up; called with both, it turns the second. Picking
// the same card again changes nothing, so a card can't match itself.
bool HOMMinigameColMemory::IsMatch(COL_PIECE* a, COL_PIECE* b)
{
    if (!a)
        return false;
    if (!b) {
        ToggleCard(a);
        return false;
    }
    if (b == a)
        return false;
    ToggleCard(b);
    return a->key == b->key;
}

void HOMMinigameColMemory::QueueDelete(COL_PIECE* first, COL_PIECE* second)
{
    auto pending = std::make_unique<DELETE_PAIR>();
    pending->first = first;
    pending->second = second;
    pending->timer.Start(deleteDelay);
    pendingDeletes.push_back(std::move(pending));
}

void HOMMinigameColMemory::OnMatched(COL_PIECE* a, COL_PIECE* b)
{
    // With MatchTime set, the cards stay in openCards and the base class hears of the match only
    // from FinishMatch.
    if (matchTimeSet) {
        matchTimer.Restart();
        return;
    }
    if (deletePairs && a && b)
        QueueDelete(a, b);
    // The list is emptied without ToggleCard, so the won cards keep showing their faces.
    openCards.clear();
    closeTimer.Restart();
    HOMMinigameCollection::OnMatched(a, b);
}

void HOMMinigameColMemory::FinishMatch()
{
    if (openCards.size() == 2) {
        COL_PIECE* first = openCards[0].second;
        COL_PIECE* second = openCards[1].second;
        if (deletePairs)
            QueueDelete(first, second);
        openCards.clear();
        closeTimer.Restart();
        // The base version is called by name. The override would see matchTimeSet, restart the
        // timer and return, and the match would never be settled.
        HOMMinigameCollection::OnMatched(first, second);
    } else {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Open items is not 2!!";
        CloseOpenCards();
    }
    matchTimer.remaining = -1.0f;
}

// A match still waiting on matchTimer holds the round open. Without animation, the end effect is
// started from here.
bool HOMMinigameColMemory::CanFinishRound()
{
    if (matchTimeSet && !matchTimer.IsExpired())
        return false;
    if (!enableAnimation) {
        CreateEndDelay(false);
        StartEndEffect(false);
    }
    return true;
}

void HOMMinigameColMemory::Tick(float dt)
{
    HOMMinigameCollection::Tick(dt);
    if (openCards.size() >= 2) {
        // Two open cards with matchTimer expired are a mismatch waiting to be turned back; with it
        // running they are a match waiting to be settled.
        if (!matchTimeSet || matchTimer.IsExpired()) {
            closeTimer.Tick(dt);
            if (closeTimer.IsExpired()) {
                closeTimer.Restart();
                CloseOpenCards();
            }
        } else {
            matchTimer.Tick(dt);
            if (matchTimer.IsExpired())
                FinishMatch();
        }
    }
    // Walking from the back lets a finished entry be erased without skipping another. The piece
    // itself stays in pieces with a null item, so code that goes through pieces has to check item
    // first.
    for (size_t i = pendingDeletes.size(); i-- > 0;) {
        DELETE_PAIR& pending = *pendingDeletes[i];
        pending.timer.Tick(dt);
        if (!pending.timer.IsExpired())
            continue;
        for (COL_PIECE* piece : {pending.first, pending.second}) {
            std::erase_if(openCards, [piece](const auto& card) { return card.second == piece; });
            if (piece->item && itemAnim)
                itemAnim->ForgetItem(piece->item, 0);
            if (layout)
                layout->RemoveLayeredItem(piece->slot, true);
            piece->item = nullptr;
        }
        pendingDeletes.erase(pendingDeletes.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// A click on a card about to be deleted is swallowed. Any other click cuts the waiting short: a
// pending match is settled first, which empties openCards, and only a mismatched pair is left to
// be turned back before the click is handled.
int32_t HOMMinigameColMemory::OnItemClick(HOMGameItem* clicked)
{
    HOMItem* item = GetGameItem(clicked);
    for (const auto& pending : pendingDeletes)
        if (item && ((pending->first->item == item) || (pending->second->item == item)))
            return kClickSwallowed;
    if (matchTimeSet && !matchTimer.IsExpired())
        FinishMatch();
    if (openCards.size() >= 2)
        CloseOpenCards();
    return HOMMinigameCollection::OnItemClick(clicked);
}

int32_t HOMMinigameColMemory::ShowHint(int32_t)
{
    if (IsEndEffectActive(false))
        return 0;
    if ((matchTimeSet && !matchTimer.IsExpired()) || openCards.size() >= 2)
        return 3;
    std::vector<COL_PIECE*> candidates;
    for (COL_PIECE* piece : pieces)
        if (!piece->found && piece->item && piece->item->IsVisible() && !IsPieceBusy(piece, 4))
            candidates.push_back(piece);
    if (candidates.size() < 2)
        return 0;
    // With one card already open the hint looks for its twin; otherwise it starts from a random
    // candidate.
    COL_PIECE* first = !openCards.empty() ? openCards.front().second
                                          : candidates[static_cast<size_t>(RandomIndex(candidates.size()))];
    for (COL_PIECE* other : candidates)
        if (other != first && other->key == first->key) {
            if (!first->item || !other->item || !room)
                return 0;
            room->HintItems({first->item, other->item});
            return 2;
        }
    return 0;
}

void HOMMinigameColMemory::Close()
{
    HOMMinigameCollection::Close();
    ClearPairs();
    closeTimer.Restart();
    matchTimer.remaining = -1.0f;
}

void HOMMinigameColMemorySwap::OnMismatch(COL_PIECE* a, COL_PIECE* b)
{
    if (!a || !b || !a->item || !b->item || !a->slot || !b->slot || !layout)
        return;
    layout->SwapWaypointItems(a->item, b->item, nullptr, nullptr);
    // The pieces must follow their items in the layout. If a was in slot 3 and b in slot 7,
    // a->slot is now 7, and both the animation and the direct placement below use these new slots
    // as destinations.
    std::swap(a->slot, b->slot);
    if (!itemAnim || !itemAnim->OnSwapAtWaypoints(a->item, b->item, false, false, a->slot, b->slot, {0.0f, 0.0f},
                                                  {0.0f, 0.0f}, 0, 0)) {
        a->item->SetPos(HOMItem::GetTopLeftAt(*a->slot, a->item->size), true);
        b->item->SetPos(HOMItem::GetTopLeftAt(*b->slot, b->item->size), true);
    }
    hovered = nullptr;
}

} // namespace hom
