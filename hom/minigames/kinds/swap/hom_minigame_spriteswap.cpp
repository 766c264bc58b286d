/*
 * Exchanges the pictures of items that keep their positions. SetupPieces walks the item list, and
 * TakeEntry makes from a usable entry a record in sprites and a piece in the base class, tied
 * together by the room item's name. The base class then exchanges only the places, and
 * UpdatePieceDisplay turns a place into an image by looking up the record of the piece at that
 * index. The order of pieces therefore has to stay as it was set up.
 */
#include "hom/minigames/kinds/swap/hom_minigame_spriteswap.h"

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_items_walk.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_spriteswap";
// Every entry of the round's range but group and external entries.
constexpr int32_t kWalkFlags = kWalkHideIfUnused | kWalkRoundRange;

} // namespace

void RegisterSpriteSwap(HOMMinigameFactory& factory)
{
    factory.Register("spriteswap", &MakeMinigame<HOMMinigameSpriteSwap>, true);
}

HOMMinigameSpriteSwap::HOMMinigameSpriteSwap(HOMRoom* playRoom) : HOMMinigameSwapBase(playRoom) {}

HOMMinigameSpriteSwap::~HOMMinigameSpriteSwap() = default;

void HOMMinigameSpriteSwap::SetupPieces()
{
    // TakeEntry refuses keys that are already present, so records of an earlier set-up have to go
    // first.
    sprites.Clear();
    const auto take = [](const std::string& name, const ItemListEntry& entry, void* self) {
        static_cast<HOMMinigameSpriteSwap*>(self)->TakeEntry(name, entry);
    };
    ForEachMinigameItem(this, itemList, take, this, kWalkFlags);
}

void HOMMinigameSpriteSwap::TakeEntry(const std::string& name, const ItemListEntry& entry)
{
    if (entry.customData.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning! ItemList entry " << entry.item
                                         << " does not have CustomData! Ignoring for spriteswap minigame...";
        return;
    }
    std::string group, sprite;
    util::SplitBrackets(entry.customData, group, sprite, '[', ']');
    // With no bracketed part the whole text is the variant and the piece has no group: a vase with
    // CustomData red gets the key vasered.
    if (sprite.empty()) {
        group.clear();
        sprite = entry.customData;
    }
    const std::string key = name + sprite;
    if (sprites.Has(key)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning! Duplicate item " << key
                                         << " found! Ignoring for spriteswap minigame...";
        return;
    }
    sprites.Add(key, new SPRITESWAP_INFO{key, name, group, sprite});
    AddPiece(key, &entry);
}

SPRITESWAP_INFO* HOMMinigameSpriteSwap::RecordOf(const SWAPPIECE_INFO* piece) const
{
    return piece && piece->item ? sprites.Find(piece->item->name) : nullptr;
}

bool HOMMinigameSpriteSwap::CanSwapPieces(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b)
{
    const SPRITESWAP_INFO* first = RecordOf(a);
    const SPRITESWAP_INFO* second = RecordOf(b);
    if (!first || !second)
        return false;
    if (first->group.empty() && second->group.empty())
        return true;
    // A piece with a group does not match one without, since an empty name differs from a filled
    // one.
    return util::EqualsNoCase(first->group, second->group);
}

// Each item keeps its shape and shows the variant of the place it holds.
void HOMMinigameSpriteSwap::UpdatePieceDisplay(SWAPPIECE_INFO* piece)
{
    const SPRITESWAP_INFO* record = RecordOf(piece);
    if (record) {
        const int32_t own = IndexOfPiece(piece);
        std::string image;
        bool home = false;
        if (own >= 0 && piece->place == own) {
            image = record->key;
            home = true;
        } else if (piece->place >= 0 && static_cast<size_t>(piece->place) < pieces.size()) {
            // The host is the piece whose home this place is: a red vase holding the place of a
            // blue jug shows vaseblue.
            if (const SPRITESWAP_INFO* host = RecordOf(pieces[static_cast<size_t>(piece->place)]))
                image = record->baseName + host->sprite;
        }
        // The image is set directly only when there is no animation or OnChange returns false.
        if (!image.empty() && (!itemAnim || !itemAnim->OnChange(piece->item, image, home ? 1 : 0, 0)))
            piece->item->SetImage(image);
    }
    HOMMinigameSwapBase::UpdatePieceDisplay(piece);
}

} // namespace hom
