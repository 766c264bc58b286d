/*
 * Builds several cut pictures in one round and decides which tiles may change places between them.
 * Each base remembers the range of piece indices its picture received, and the same numbers serve
 * as that picture's places. The plain kind keeps exchanges inside a range unless cross-swapping is
 * on. The group kind judges the board as a whole: each picture must lie in order in some slot, and
 * the number of such pictures is cached in inOrder until pieces move.
 */
#include "hom/minigames/kinds/swap/grids/hom_minigame_multipicswap.h"

#include "engine/math/crt_rand.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/rooms/hom_room.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_multipicswap";

} // namespace

void RegisterMultiPicSwaps(HOMMinigameFactory& factory)
{
    factory.Register("multipicswap", &MakeMinigame<HOMMinigameMultiPicSwap>, true);
    factory.Register("multipicgroupswap", &MakeMinigame<HOMMinigameMultiPicGroupSwap>, true);
}

// --- Several pictures ---------------------------------------------------------------------------------

HOMMinigameMultiPicSwap::HOMMinigameMultiPicSwap(HOMRoom* playRoom) : HOMMinigameAutoPicSwap(playRoom) {}

void HOMMinigameMultiPicSwap::ReadSettings()
{
    HOMMinigameAutoPicSwap::ReadSettings();
    allowXSwap = GetCustomFlag("AllowXSwap");
}

bool HOMMinigameMultiPicSwap::HandleListEntry(const std::string& itemName, const std::string& tag,
                                              const std::string& value)
{
    if (!HOMMinigameAutoPicSwap::HandleListEntry(itemName, tag, value))
        return false;
    // The parent also returns true for an anchor it could not find, so the lookup is repeated;
    // otherwise a base would be stored with an earlier anchor's position.
    if (room && room->FindItem(itemName, false, nullptr))
        bases.push_back({basePos, baseLayer, -1, -1});
    return true;
}

void HOMMinigameMultiPicSwap::SetupRound(int32_t round)
{
    // Cleared before the parent runs, because the parent's pass over the list fills the bases
    // through HandleListEntry.
    bases.clear();
    HOMMinigameAutoPicSwap::SetupRound(round);
}

// With two 4 by 4 pictures the ranges are 0 to 15 and 16 to 31, so place 20 belongs to base 1. A
// base without a picture has -1 to -1 and matches no real place.
int32_t HOMMinigameMultiPicSwap::BaseOfPlace(int32_t place) const
{
    for (size_t i = 0; i < bases.size(); ++i)
        if (bases[i].first <= place && place <= bases[i].last)
            return static_cast<int32_t>(i);
    return -1;
}

bool HOMMinigameMultiPicSwap::CanSwapPieces(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b)
{
    if (!a || !b || allowXSwap)
        return true;
    // The places the pieces now stand on are compared, not the pictures they were cut from.
    return BaseOfPlace(a->place) == BaseOfPlace(b->place);
}

// Draws without replacement, so an entry fills at most one base per round. Returning false for a
// round without bases lets the parent build a single picture at its current basePos.
bool HOMMinigameMultiPicSwap::SetupBases(std::vector<const ItemListEntry*>& candidates)
{
    if (bases.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "No valid bases to setup multipicswap!!";
        return false;
    }
    const math::Vec2 keptPos = basePos;
    const int32_t keptLayer = baseLayer;
    for (MultiPicBase& base : bases) {
        if (candidates.empty()) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Insufficient items to cover all bases for multipicswap!!";
            break;
        }
        // BuildPicture reads its default position and layer from these members, so they are lent
        // to each base in turn and restored after the loop.
        basePos = base.position;
        baseLayer = base.layer;
        const size_t chosen = static_cast<size_t>(math::CrtRand()) % candidates.size();
        // The range is measured by how far pieces grows during BuildPicture: 16 records before and
        // 32 after give 16 to 31. An unusable image adds none and leaves last below first.
        base.first = static_cast<int32_t>(pieces.size());
        BuildPicture(*candidates[chosen]);
        base.last = static_cast<int32_t>(pieces.size()) - 1;
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
    basePos = keptPos;
    baseLayer = keptLayer;
    if (allowXSwap && !PicturesOfOneSize()) {
        LOG_MSG(util::MSG_BADDATA, kLog)
            << "Not all pics in multipicswap are identical size; cross-swapping is disabled!!";
        // Stays off in later rounds too, until ReadSettings runs again.
        allowXSwap = false;
    }
    return true;
}

// Compares the first tile of each picture, which is enough because one Width and Height cuts them
// all. Sizes are truncated to whole pixels, so tiny float differences within a pixel are ignored.
// A base left without a picture makes the answer false.
bool HOMMinigameMultiPicSwap::PicturesOfOneSize() const
{
    if (bases.size() <= 1)
        return true;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const auto pixels = [&](const MultiPicBase& base, int32_t& w, int32_t& h) {
        if (base.first < 0 || base.first >= static_cast<int32_t>(pieces.size()))
            return false;
        const HOMItem* item = pieces[static_cast<size_t>(base.first)]->item;
        if (!item)
            return false;
        w = static_cast<int32_t>(item->size.x * static_cast<float>(screen.width));
        h = static_cast<int32_t>(item->size.y * static_cast<float>(screen.height));
        return true;
    };
    int32_t w0 = 0;
    int32_t h0 = 0;
    if (!pixels(bases.front(), w0, h0))
        return false;
    for (const MultiPicBase& base : bases) {
        int32_t w = 0;
        int32_t h = 0;
        if (!pixels(base, w, h) || w != w0 || h != h0)
            return false;
    }
    return true;
}

// --- Pictures in any slot -----------------------------------------------------------------------------

HOMMinigameMultiPicGroupSwap::HOMMinigameMultiPicGroupSwap(HOMRoom* playRoom) : HOMMinigameMultiPicSwap(playRoom) {}

void HOMMinigameMultiPicGroupSwap::ReadSettings()
{
    HOMMinigameMultiPicSwap::ReadSettings();
    // Set after the parent has read AllowXSwap, so that setting has no effect here; SetupBases can
    // still turn it off.
    allowXSwap = true;
}

void HOMMinigameMultiPicGroupSwap::SetupRound(int32_t round)
{
    groupSize = -1;
    inOrder = -1;
    HOMMinigameMultiPicSwap::SetupRound(round);
    // Runs after the parent, which may have refused cross-swapping. The first picture starts at
    // index 0, so a last of 15 means 16 tiles per slot.
    if (allowXSwap && bases.size() >= 2 && bases.front().last >= 0)
        groupSize = bases.front().last + 1;
}

bool HOMMinigameMultiPicGroupSwap::IsPictureInOrder(const MultiPicBase& base) const
{
    const int32_t count = static_cast<int32_t>(pieces.size());
    if (groupSize <= 0 || base.first < 0 || base.last < base.first || base.last >= count)
        return false;
    const SWAPPIECE_INFO* head = pieces[static_cast<size_t>(base.first)];
    // The picture's first tile must stand at the start of a slot. With groupSize 16, places 0 and
    // 16 qualify and place 3 does not.
    if (head->place % groupSize != 0)
        return false;
    const int32_t slot = head->place;
    // The rest must follow in sequence: the picture with indices 16 to 31 is in order on places 0
    // to 15 as well as on its own.
    for (int32_t j = 0; base.first + j <= base.last; ++j) {
        const SWAPPIECE_INFO* piece = pieces[static_cast<size_t>(base.first + j)];
        if (piece->place != slot + j || (RotationActive() && piece->rotation != 0))
            return false;
    }
    return true;
}

// Without a group size (one picture, or cross-swapping refused) the
// pieces' own places decide, as in the plain swap.
bool HOMMinigameMultiPicGroupSwap::AllPiecesCorrect()
{
    if (groupSize <= 0)
        return HOMMinigameMultiPicSwap::AllPiecesCorrect();
    int32_t pictures = 0;
    // IsPieceOnPlace and IsPieceCorrect ask this for single pieces, so the scan runs once and the
    // count is reused until something sets inOrder to -1.
    if (inOrder < 0) {
        inOrder = 0;
        for (const MultiPicBase& base : bases)
            if (IsPictureInOrder(base))
                ++inOrder;
    }
    for (const MultiPicBase& base : bases)
        if (base.first >= 0)
            ++pictures;
    return inOrder == pictures;
}

bool HOMMinigameMultiPicGroupSwap::IsPieceOnPlace(SWAPPIECE_INFO* piece, int32_t place, int32_t rotation)
{
    // In play a tile counts as correct only when the whole board is. While solving, the parent's
    // test for the single piece applies instead.
    if (groupSize > 0 && !solving)
        return AllPiecesCorrect();
    return HOMMinigameMultiPicSwap::IsPieceOnPlace(piece, place, rotation);
}

bool HOMMinigameMultiPicGroupSwap::IsPieceCorrect(SWAPPIECE_INFO* piece, int32_t place)
{
    if (groupSize > 0 && !solving)
        return AllPiecesCorrect();
    return HOMMinigameMultiPicSwap::IsPieceCorrect(piece, place);
}

void HOMMinigameMultiPicGroupSwap::SolveStep()
{
    // Any operation that moves pieces must drop the cached count this way, or AllPiecesCorrect
    // would answer for the earlier board; SwapPair and CyclePieces do the same.
    inOrder = -1;
    HOMMinigameMultiPicSwap::SolveStep();
}

void HOMMinigameMultiPicGroupSwap::SwapPair(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b)
{
    inOrder = -1;
    HOMMinigameMultiPicSwap::SwapPair(a, b);
}

void HOMMinigameMultiPicGroupSwap::CyclePieces(const std::vector<SWAPPIECE_INFO*>& list)
{
    inOrder = -1;
    HOMMinigameMultiPicSwap::CyclePieces(list);
}

} // namespace hom
