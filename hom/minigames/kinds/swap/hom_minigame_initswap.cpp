/*
 * Reads the starting layout off the room's items. SetupPieces first makes the pieces through
 * AddPiece, then compares each item's current position with the home positions of the pieces to
 * find its place. The two passes stay apart because an item may stand on the home of a piece
 * listed later.
 */
#include "hom/minigames/kinds/swap/hom_minigame_initswap.h"

#include <cmath>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_initswap";
constexpr float kSamePlace = 0.00001f;

bool SamePosition(const math::Vec2& a, const math::Vec2& b)
{
    // The tolerance applies to each axis separately: 0.5 and 0.500005 match, 0.5 and 0.5001 do
    // not.
    return std::fabs(a.x - b.x) <= kSamePlace && std::fabs(a.y - b.y) <= kSamePlace;
}

} // namespace

void RegisterInitSwap(HOMMinigameFactory& factory)
{
    factory.Register("initswap", &MakeMinigame<HOMMinigameInitSwap>, true);
}

HOMMinigameInitSwap::HOMMinigameInitSwap(HOMRoom* playRoom) : HOMMinigamePictureSwap(playRoom) {}

HOMMinigameInitSwap::~HOMMinigameInitSwap() = default;

void HOMMinigameInitSwap::SetupPieces()
{
    if (!itemList)
        return;
    for (const ItemListEntry& entry : itemList->entries)
        AddPiece(entry.item, &entry);
    for (size_t i = pieces.size(); i-- > 0;) {
        SWAPPIECE_INFO* piece = pieces[i];
        int32_t place = -1;
        // The search stops at the first match, so the earliest piece wins if several share a home
        // position.
        for (size_t j = 0; j < pieces.size() && place < 0; ++j)
            if (SamePosition(pieces[j]->item->homePos, piece->item->pos))
                place = static_cast<int32_t>(j);
        if (place < 0) {
            LOG_MSG(util::MSG_ERROR, kLog) << GetName() << " cannot find correct position for " << piece->item->name
                                           << ", item will be ignored.";
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
            delete piece;
            continue;
        }
        piece->place = place;
        // An item already on its own home is switched off under lockCorrect, reversing the
        // activation done in AddPiece.
        if (place == static_cast<int32_t>(i) && lockCorrect)
            piece->item->SetActive(false);
    }
}

void HOMMinigameInitSwap::AddPiece(const std::string& itemName, const ItemListEntry* entry)
{
    HOMItem* item = FindPieceItem(itemName);
    if (!item)
        return;
    item->SetActive(true);
    auto* piece = new SWAPPIECE_INFO;
    piece->item = item;
    piece->entry = entry;
    // -1 means no place is known yet; SetupPieces fills it in or drops the piece.
    piece->place = -1;
    pieces.push_back(piece);
}

} // namespace hom
