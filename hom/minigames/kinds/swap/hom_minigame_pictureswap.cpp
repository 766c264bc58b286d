/*
 * Turns the item list into freely exchangeable pieces and picks the sprite each one shows.
 * SetupPieces offers an entry to HandleListEntry first and makes pieces only from those it
 * declines. UpdatePieceDisplay builds the sprite name from whether the piece is correct, and
 * OnCompleteDisplay runs it again for sprites held back until the end.
 */
#include "hom/minigames/kinds/swap/hom_minigame_pictureswap.h"

#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

void RegisterPictureSwap(HOMMinigameFactory& factory)
{
    factory.Register("pictureswap", &MakeMinigame<HOMMinigamePictureSwap>, true);
}

HOMMinigamePictureSwap::HOMMinigamePictureSwap(HOMRoom* playRoom) : HOMMinigameSwapBase(playRoom) {}

HOMMinigamePictureSwap::~HOMMinigamePictureSwap() = default;

// The options are read after the base has restored or built the pieces, so
// a restore shows the pieces with their own sprites.
bool HOMMinigamePictureSwap::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameSwapBase::SetData(row);
    customCorrectSprite = GetCustomFlag("CustomCorrectSprite");
    correctAfterComplete = GetCustomFlag("CorrectAfterComplete");
    return unbounded;
}

void HOMMinigamePictureSwap::SetupPieces()
{
    if (!itemList)
        return;
    for (const ItemListEntry& entry : itemList->entries) {
        if (HandleListEntry(entry))
            continue;
        AddEntryPieces(entry);
    }
}

bool HOMMinigamePictureSwap::CanSwapPieces(SWAPPIECE_INFO*, SWAPPIECE_INFO*) { return true; }

void HOMMinigamePictureSwap::UpdatePieceDisplay(SWAPPIECE_INFO* piece)
{
    HOMMinigameSwapBase::UpdatePieceDisplay(piece);
    if (!customCorrectSprite || !piece || !piece->item)
        return;
    HOMItem* item = piece->item;
    // Starting from the item's own name each time drops the suffix again when a piece is no longer
    // correct: vase with CustomData _ok shows vase_ok while correct and vase otherwise.
    std::string image = item->name;
    const bool correct = IsPieceCorrect(piece, -1);
    if (correct && piece->entry && (!correctAfterComplete || IsEndEffectActive(false)))
        image += piece->entry->customData;
    // The animation gets the change first; the image is set directly only when there is none or it
    // declines.
    if (!itemAnim || !itemAnim->OnChange(item, image, correct ? 1 : 0, 0))
        item->SetImage(image);
}

void HOMMinigamePictureSwap::OnCompleteDisplay()
{
    if (!correctAfterComplete)
        return;
    for (SWAPPIECE_INFO* piece : pieces)
        if (piece->item)
            UpdatePieceDisplay(piece);
}

} // namespace hom
