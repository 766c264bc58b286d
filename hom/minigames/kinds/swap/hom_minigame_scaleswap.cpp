/*
 * Judges a swap game by the weight of its groups and not by where single pieces stand. SetupPieces
 * splits each piece's CustomData into a group name and a weight, ArrangePieces deals by random
 * allowed exchanges, and SwapPair moves piece indexes between the groups. RecomputeGroups then
 * sums the groups and CheckBalance sets balanced, which IsPieceCorrect and IsPieceOnPlace report
 * for all listed pieces alike. The weights list runs parallel to pieces. Settings have to be read
 * before setup, because SetupPieces may turn unbalancedGroups on.
 */
#include "hom/minigames/kinds/swap/hom_minigame_scaleswap.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_scaleswap";

// The weight text as a whole number of 0 or more; -1 for anything else.
int32_t ReadWeight(const std::string& text)
{
    if (!util::IsNumeric(text, true, false))
        return -1;
    const double value = std::strtod(text.c_str(), nullptr);
    // The negated test makes a NaN fail as well. The upper bound keeps the cast within int32_t, as
    // converting a larger double is undefined.
    if (!(value >= 0.0) || value > 2147483647.0)
        return -1;
    return static_cast<int32_t>(value);
}

// Steps the balance search may take before it takes the weights as good.
constexpr int64_t kBalanceSearchSteps = 200000;

// The search for a way to share the weights out so that every group, with
// as many places as it has now, holds the same weight: weights heaviest
// first, each into a group with a place and the weight left for it.
class BalanceSearch {
public:
    // places_ is declared before left_ and so is filled first; left_ takes its size from the
    // member because the parameter has been moved from by then. There must be as many weights as
    // places in all.
    BalanceSearch(std::vector<int64_t> weights, std::vector<int32_t> places, int64_t share)
        : weights_(std::move(weights)), places_(std::move(places)), left_(places_.size(), share)
    {
        std::sort(weights_.begin(), weights_.end(), std::greater<>());
    }

    // False only when no way exists; true as well when the search gave up.
    bool Run() { return Place(0) || steps_ > kBalanceSearchSteps; }

private:
    // Tries the weight at next in one group after another and recurses for the rest. With weights
    // 4, 3, 3, 2 and two groups of two places sharing 6 each, 4 goes to the first group, both 3s
    // to the second, and 2 fills the first.
    bool Place(size_t next)
    {
        if (next == weights_.size())
            return true;
        // steps_ stays above the limit from here on, so the outer calls unwind at once and Run can
        // tell giving up from a real failure.
        if (++steps_ > kBalanceSearchSteps)
            return false;
        const int64_t weight = weights_[next];
        for (size_t g = 0; g < places_.size(); ++g) {
            if (places_[g] < 1 || left_[g] < weight)
                continue;
            // A group just like an earlier one would only repeat its tries.
            bool repeat = false;
            for (size_t e = 0; e < g && !repeat; ++e)
                repeat = places_[e] == places_[g] && left_[e] == left_[g];
            // Its last place must make up the rest.
            if (repeat || (places_[g] == 1 && left_[g] != weight))
                continue;
            --places_[g];
            left_[g] -= weight;
            const bool found = Place(next + 1);
            // The move is undone before the result is looked at, so the next group is tried from
            // the state this call began with.
            ++places_[g];
            left_[g] += weight;
            if (found || steps_ > kBalanceSearchSteps)
                return found;
        }
        return false;
    }

    std::vector<int64_t> weights_;
    std::vector<int32_t> places_;
    std::vector<int64_t> left_;
    int64_t steps_ = 0;
};

} // namespace

void RegisterScaleSwap(HOMMinigameFactory& factory)
{
    factory.Register("scaleswap", &MakeMinigame<HOMMinigameScaleSwap>, true);
}

HOMMinigameScaleSwap::HOMMinigameScaleSwap(HOMRoom* playRoom) : HOMMinigameSwapBase(playRoom) {}

void HOMMinigameScaleSwap::ReadSettings()
{
    HOMMinigameSwapBase::ReadSettings();
    sameGroupSwap = GetCustomFlag("SameGroupSwap");
    unbalancedGroups = GetCustomFlag("UnbalancedGroups");
}

// --- Pieces and weights ------------------------------------------------------------------------

void HOMMinigameScaleSwap::SetupPieces()
{
    // ParsePieceWeight numbers a piece by the current length of weights, so the list must start
    // empty for the numbers to match the pieces.
    groups.Clear();
    weights.clear();
    balanced = false;
    if (!itemList)
        return;
    for (const ItemListEntry& entry : itemList->entries) {
        if (entry.customData.empty()) {
            if (!AllowsPlainEntries())
                LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: List item " << entry.item
                                                 << " does not contain CustomData; excluding from groupswap game!";
            continue;
        }
        AddEntryPieces(entry);
    }
    // Weights are read per piece and not per entry, since one entry can make several pieces. Each
    // carries the full weight: three pieces from an entry left|2 add 6 to the group.
    for (SWAPPIECE_INFO* piece : pieces)
        ParsePieceWeight(piece);
    if (!unbalancedGroups && !CanEverBalance()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "infos/itemlist.lua, item list " << itemList->name << ": the weights of "
                                         << GetName() << " can never balance in its " << groups.Count()
                                         << " groups; each group is to hold the weight its pieces start with";
        // CheckBalance then compares a group with the weight its pieces started with, which the
        // starting arrangement itself reaches.
        unbalancedGroups = true;
    }
}

bool HOMMinigameScaleSwap::CanEverBalance() const
{
    if (groups.Count() < 2)
        return true;
    std::vector<int64_t> all;
    std::vector<int32_t> places;
    int64_t total = 0;
    for (auto item : groups) {
        places.push_back(static_cast<int32_t>(item.value->members.size()));
        for (int32_t member : item.value->members) {
            const int64_t weight = member >= 0 && static_cast<size_t>(member) < weights.size()
                                       ? weights[static_cast<size_t>(member)]
                                       : 0;
            all.push_back(weight);
            total += weight;
        }
    }
    const auto count = static_cast<int64_t>(places.size());
    // Equal shares need a total that divides evenly: 20 over three groups leaves 2, so no search
    // is needed.
    if (total % count != 0)
        return false;
    return BalanceSearch(std::move(all), std::move(places), total / count).Run();
}

void HOMMinigameScaleSwap::ParsePieceWeight(SWAPPIECE_INFO* piece)
{
    const int32_t index = static_cast<int32_t>(weights.size());
    // Pushed before the checks below can return, so a piece with faulty data still has its slot
    // and later indexes do not shift.
    weights.push_back(0);
    if (!piece || !piece->entry)
        return;
    const ItemListEntry& entry = *piece->entry;
    // Empty tokens are kept: "|5" names no group.
    const util::Tokenizer split{entry.customData, "|", "", true, true, nullptr, nullptr};
    const std::vector<std::string> tokens = split.Run();
    if (tokens.size() < 2 || tokens[0].empty() || tokens[1].empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: List item " << entry.item
                                         << " does not contain proper CustomData for scaleswap.";
        return;
    }
    int32_t weight = ReadWeight(tokens[1]);
    if (weight < 0) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: List item " << entry.item << " contains invalid weight "
                                         << tokens[1] << " for scaleswap.";
        weight = 0;
    }
    weights[static_cast<size_t>(index)] = weight;
    SCALEGROUPSWAP_INFO* group = groups.Find(tokens[0]);
    if (!group) {
        group = new SCALEGROUPSWAP_INFO;
        group->name = tokens[0];
        groups.Add(tokens[0], group);
    }
    group->members.push_back(index);
    // Kept from overflowing: a target no sum of weights can reach is as good.
    group->targetWeight = static_cast<int32_t>(
        std::min<int64_t>(static_cast<int64_t>(group->targetWeight) + weight, INT32_MAX));
}

SCALEGROUPSWAP_INFO* HOMMinigameScaleSwap::GroupOf(int32_t index) const
{
    for (auto item : groups)
        if (std::find(item.value->members.begin(), item.value->members.end(), index) != item.value->members.end())
            return item.value;
    return nullptr;
}

// --- Balance -----------------------------------------------------------------------------------------

void HOMMinigameScaleSwap::RecomputeGroups()
{
    for (auto item : groups) {
        SCALEGROUPSWAP_INFO* group = item.value;
        int64_t sum = 0;
        for (int32_t member : group->members)
            if (member >= 0 && static_cast<size_t>(member) < weights.size())
                sum += weights[static_cast<size_t>(member)];
        group->currentWeight = static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
        if (itemAnim && unbalancedGroups && !arranging)
            itemAnim->OnGroupChanged("group", group->name, group->currentWeight == group->targetWeight ? 1 : 0, 0);
    }
    CheckBalance();
}

// The turn is positive when the first group is lighter and stays within fullTilt, because the
// smaller weight is divided by the larger. With fullTilt 90, weights 3 and 12 give 67.5, 12 and 3
// give -67.5, and equal weights 0. An empty group gives no value, which also avoids a division by
// zero.
std::optional<float> HOMMinigameScaleSwap::TwoGroupTilt(float fullTilt) const
{
    if (groups.Count() != 2)
        return std::nullopt;
    auto it = groups.begin();
    const int32_t w1 = (*it).value->currentWeight;
    ++it;
    const int32_t w2 = (*it).value->currentWeight;
    if (w1 <= 0 || w2 <= 0)
        return std::nullopt;
    const float a = static_cast<float>(w1);
    const float b = static_cast<float>(w2);
    return w1 < w2 ? fullTilt * (1.0f - a / b) : fullTilt * (b / a - 1.0f);
}

void HOMMinigameScaleSwap::CheckBalance()
{
    balanced = false;
    const auto first = groups.begin();
    if (first == groups.end())
        return;
    // Without targets the first group sets the level for the others: sums of 8, 8 and 6 stop at
    // the third and leave balanced false.
    const int32_t level = (*first).value->currentWeight;
    for (auto item : groups) {
        const int32_t wanted = unbalancedGroups ? item.value->targetWeight : level;
        if (item.value->currentWeight != wanted)
            return;
    }
    balanced = true;
}

bool HOMMinigameScaleSwap::IsPieceOnPlace(SWAPPIECE_INFO* piece, int32_t place, int32_t rotation)
{
    // Outside a hint the place and rotation are ignored: a piece counts as right when the whole
    // scale balances and the piece is in the list.
    if (hintMode)
        return HOMMinigameSwapBase::IsPieceOnPlace(piece, place, rotation);
    return balanced && IndexOfPiece(piece) >= 0;
}

bool HOMMinigameScaleSwap::IsPieceCorrect(SWAPPIECE_INFO* piece, int32_t place)
{
    if (hintMode)
        return HOMMinigameSwapBase::IsPieceCorrect(piece, place);
    return balanced && IndexOfPiece(piece) >= 0;
}

// --- Exchanges ---------------------------------------------------------------------------------------

bool HOMMinigameScaleSwap::CanSwapPieces(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b)
{
    if (!a || !b || a == b)
        return false;
    // This skips the group test, so SwapPair looks the groups up itself and drops a pair with an
    // ungrouped piece.
    if (sameGroupSwap)
        return true;
    // A piece whose data gave it no group stays out of every exchange.
    const SCALEGROUPSWAP_INFO* groupA = GroupOf(IndexOfPiece(a));
    const SCALEGROUPSWAP_INFO* groupB = GroupOf(IndexOfPiece(b));
    return groupA && groupB && !util::EqualsNoCase(groupA->name, groupB->name);
}

void HOMMinigameScaleSwap::SwapPair(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b)
{
    const int32_t indexA = IndexOfPiece(a);
    const int32_t indexB = IndexOfPiece(b);
    SCALEGROUPSWAP_INFO* groupA = GroupOf(indexA);
    SCALEGROUPSWAP_INFO* groupB = GroupOf(indexB);
    if (!groupA || !groupB)
        return;
    // Within one group the sum does not change, and the two replacements would spoil the list:
    // members 0, 1 would become 1, 1 and then 0, 0.
    if (groupA != groupB) {
        std::replace(groupA->members.begin(), groupA->members.end(), indexA, indexB);
        std::replace(groupB->members.begin(), groupB->members.end(), indexB, indexA);
    }
    HOMMinigameSwapBase::SwapPair(a, b);
    RecomputeGroups();
}

// --- Dealing ------------------------------------------------------------------------------------------

void HOMMinigameScaleSwap::ArrangePieces()
{
    const int32_t count = static_cast<int32_t>(pieces.size());
    if (count < 2) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: too few items for scaleswap to shuffle!";
        return;
    }
    int32_t restart = count >= kManyPieces ? count / 2 : kDealSwaps;
    int32_t swapsLeft = restart;
    // Random picks that found no pair, since the last exchange.
    const int64_t pickLimit = static_cast<int64_t>(count) * kPicksPerPiece;
    int64_t missed = 0;
    int32_t dealt = 0;
    arranging = true;
    while (swapsLeft > 0) {
        if (missed >= pickLimit) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "infos/minigames.lua, minigame " << GetName()
                                             << ": no pair of its " << count
                                             << " pieces may be exchanged; the deal keeps its " << dealt
                                             << " exchanges";
            // The restart below may have cleared balanced, or the groups may not have been summed
            // yet, so the state is worked out again before leaving.
            RecomputeGroups();
            break;
        }
        ++missed;
        SWAPPIECE_INFO* q = pieces[static_cast<size_t>(math::CrtRand()) % pieces.size()];
        if (!q->item)
            continue;
        std::vector<SWAPPIECE_INFO*> candidates;
        for (SWAPPIECE_INFO* other : pieces)
            if (other != q && other->item && CanSwapPieces(q, other))
                candidates.push_back(other);
        if (candidates.empty())
            continue;
        SWAPPIECE_INFO* chosen =
            candidates.size() == 1 ? candidates[0] : candidates[static_cast<size_t>(math::CrtRand()) % candidates.size()];
        SwapPair(q, chosen);
        missed = 0;
        ++dealt;
        if (--swapsLeft >= 1)
            continue;
        RecomputeGroups();
        // A deal that ends too near balance goes on from where it stands. From 5 exchanges the
        // next rounds have 4, 3, 2, 1 and 0, so even a list that balances after every exchange
        // ends after 15.
        if (IsBalancedEnough()) {
            // Each further deal is one exchange shorter, so dealing ends.
            swapsLeft = --restart;
            balanced = false;
        }
    }
    arranging = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        SWAPPIECE_INFO* piece = pieces[i];
        if (!piece->item)
            continue;
        UpdatePieceDisplay(piece);
        if (itemAnim)
            itemAnim->OnStart(piece->item, IsPieceCorrect(piece, static_cast<int32_t>(i)), 0);
    }
}

// --- Hints and the automatic solve ------------------------------------------------------------------

// The hint moves a piece towards the place its data started it on, which
// is a balanced arrangement.
int32_t HOMMinigameScaleSwap::ShowHint(int32_t value)
{
    // In hint mode the two piece tests fall back to the base rules for single places. It must be
    // off again afterwards, or balance would no longer decide them.
    hintMode = true;
    const int32_t result = HOMMinigameSwapBase::ShowHint(value);
    hintMode = false;
    return result;
}

void HOMMinigameScaleSwap::SolveStep()
{
    // Raised again below by a piece with an item that is off its place, so the solve ends with the
    // first step that finds none.
    solving = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        SWAPPIECE_INFO* q = pieces[i];
        if (!q->item || q->place == static_cast<int32_t>(i))
            continue;
        solving = true;
        if (IsItemBusy(q->item, 1))
            continue;
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            SWAPPIECE_INFO* r = pieces[j];
            // The match is the piece at the index q names as its place: with q at 0 and place 2, r
            // is the piece at 2. No other index can match, hence the break even when r is busy.
            if (!r->item || r->place == static_cast<int32_t>(j) || q->place != static_cast<int32_t>(j))
                continue;
            // SwapPair is called directly, so the group rule of CanSwapPieces does not hold the
            // solve back.
            if (!IsItemBusy(r->item, 1))
                SwapPair(q, r);
            break;
        }
    }
}

} // namespace hom
