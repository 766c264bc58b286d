// Placing collection pieces on slots and carrying matched ones away.
#include <algorithm>

#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/kinds/collection/hom_collection_swap_anim.h"
#include "hom/minigames/kinds/collection/hom_minigame_collection.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/icon_policy.h"

namespace hom {

// Takes slots out of freeSlots as it fills them, so the caller's list ends up holding just what is
// still free. The result is true only when all count pieces were placed; if the slots run out, the
// pieces already placed stay on the board.
bool HOMMinigameCollection::PlacePieces(const std::string& image, const std::string& name, int32_t key,
                                        int32_t count, std::vector<WaypointInfo*>& freeSlots,
                                        const std::vector<int32_t>& preferredTypes)
{
    if (!layout)
        return false;
    int32_t placed = 0;
    for (int32_t i = 0; i < count; ++i) {
        // With distantPairs, a piece with the same key as the one before it goes as far from it as
        // possible. Only the last piece is looked at, so pieces of one key must be created one
        // after another.
        const WaypointInfo* reference = nullptr;
        if (distantPairs && !pieces.empty() && pieces.back()->key == key)
            reference = pieces.back()->slot;
        int32_t chosen = -1;
        if (!preferredTypes.empty() || reference) {
            // These are indices into freeSlots, because chosen is later used to erase from that
            // vector. They are gathered anew for each piece, since an erase shifts the later
            // indices.
            std::vector<int32_t> candidates;
            for (size_t s = 0; s < freeSlots.size(); ++s)
                if (preferredTypes.empty() ||
                    std::find(preferredTypes.begin(), preferredTypes.end(), freeSlots[s]->Type) !=
                        preferredTypes.end())
                    candidates.push_back(static_cast<int32_t>(s));
            if (candidates.empty())
                break;
            if (reference) {
                // Starting at -1 lets the first candidate win even at distance 0, and on a tie the
                // earlier one stays.
                float farthest = -1.0f;
                const math::Vec2 from = reference->GetPos();
                for (int32_t s : candidates) {
                    const math::Vec2 d = freeSlots[static_cast<size_t>(s)]->GetPos() - from;
                    const float distance = d.x * d.x + d.y * d.y;
                    if (distance > farthest) {
                        farthest = distance;
                        chosen = s;
                    }
                }
            } else {
                chosen = candidates[static_cast<size_t>(RandomIndex(candidates.size()))];
            }
        } else {
            chosen = RandomIndex(freeSlots.size());
            if (chosen < 0)
                break;
        }
        WaypointInfo* slot = freeSlots[static_cast<size_t>(chosen)];
        // Pieces of a set without a distinct name get a letter: image "cup" with count 2 gives
        // "cupa" and "cupb". A distinct name is shared by the whole set.
        std::string spriteName = name;
        if (count >= 2 && (name.empty() || util::EqualsNoCase(name, image)))
            spriteName = image + static_cast<char>('a' + i);
        else if (spriteName.empty())
            spriteName = image;
        HOMItem* item = layout->AddLayeredItem(spriteName, image, slot);
        // The slot is not erased, so it stays available to the next piece, and placed falls short
        // of count, which makes the result false.
        if (!item)
            continue;
        auto* piece = new COL_PIECE{key, item, slot, false};
        item->SetActive(true);
        pieces.push_back(piece);
        freeSlots.erase(freeSlots.begin() + chosen);
        ++placed;
        OnPieceCreated(piece);
        if (itemAnim)
            itemAnim->OnStart(item, false, 0);
    }
    return placed == count;
}

bool HOMMinigameCollection::PlacePiecesOfType(const std::string& image, const std::string& name, int32_t key,
                                              int32_t count, std::vector<WaypointInfo*>& freeSlots,
                                              int32_t preferredType)
{
    std::vector<int32_t> preferred;
    // A negative type leaves the list empty, which PlacePieces reads as any slot will do.
    if (preferredType >= 0)
        preferred.push_back(preferredType);
    return PlacePieces(image, name, key, count, freeSlots, preferred);
}

// Asks the layout each time which slots are taken, so the first empty one in foundSlots order
// wins. Null means no layout or no room left, and OnMatched must then dispose of the piece.
WaypointInfo* HOMMinigameCollection::GetFreeFoundSlot()
{
    if (!layout)
        return nullptr;
    for (WaypointInfo* slot : foundSlots)
        if (!layout->GetWaypointItem(slot))
            return slot;
    return nullptr;
}

// Piece a is the one that may travel to a found slot; b is only taken off its place. Either may be
// null or have no item any more.
void HOMMinigameCollection::OnMatched(COL_PIECE* a, COL_PIECE* b)
{
    const bool move = MovesToFoundSlot();
    const bool remove = RemovesMatchedPieces();
    const bool keep = itemAnim ? itemAnim->MinigameHidesItems() : remove;
    WaypointInfo* destination = move ? GetFreeFoundSlot() : nullptr;
    HOMItem* moving = nullptr;
    const auto detach = [this](HOMItem* item, WaypointInfo* slot) {
        if (HOMItem* owner = layout->FindLinkedItem(slot))
            owner->RemoveChild(item);
    };
    if (layout && a && a->item) {
        a->item->SetActive(false);
        a->found = true;
        if (move) {
            detach(a->item, a->slot);
            moving = a->item;
        }
        if (itemAnim && !move && keep)
            itemAnim->ForgetItem(a->item, 0);
        if (remove) {
            // The flag passed here and the test that clears the pointer must stay the same
            // condition. A travelling piece keeps its item, because the move below still needs it.
            layout->RemoveLayeredItem(a->slot, !move && keep);
            if (!move && keep)
                a->item = nullptr;
        }
    }
    if (layout && b && b->item) {
        b->item->SetActive(false);
        b->found = true;
        if (move)
            detach(b->item, b->slot);
        if (itemAnim && keep)
            itemAnim->ForgetItem(b->item, 0);
        if (remove) {
            layout->RemoveLayeredItem(b->slot, keep);
            if (keep)
                b->item = nullptr;
        }
    }
    if (layout && move && moving) {
        bool animated = false;
        bool carried = false;
        if (useFoundIcon) {
            HOMIconPolicy* policy = HOMIconPolicy::Get();
            const std::string icon = policy ? policy->GetSmallIconName(moving->image) : "icon_" + moving->image + "_sm";
            if (!itemAnim || !itemAnim->OnChange(moving, icon, 1, 0))
                moving->SetImage(icon);
        }
        if (enableAnimation) {
            const math::Vec2 target = b && b->slot ? HOMItem::GetTopLeftAt(*b->slot, moving->size) : moving->pos;
            if (!itemAnim || !itemAnim->OnMove(moving, target, b ? b->item : nullptr, destination)) {
                auto* anim = new HOMCollectionSwapAnim(this, moving, destination, a->slot, b ? b->slot : nullptr);
                // Without a destination the animation is told to delete the item, and a->item is
                // cleared because the animation now holds it.
                anim->deleteItem = destination == nullptr;
                a->item = nullptr;
                anim->effectsOn = enableFX;
                anim->Start();
                swapAnims.push_back(anim);
                animated = true;
            }
            carried = true;
        }
        if (destination) {
            layout->AddWaypointItem(moving, destination, !animated && !itemAnim);
        } else if (!carried) {
            // Nowhere to go and nothing carries it away: the piece leaves
            // the board rather than lingering outside the layout.
            if (itemAnim)
                itemAnim->ForgetItem(moving, 0);
            // The layout lets go of the item before it is removed or deleted, and a->item is
            // cleared afterwards so that the piece keeps no stale pointer.
            layout->ForgetItem(moving);
            if (moving->room)
                moving->room->RemoveItem(moving, true);
            else
                delete moving;
            a->item = nullptr;
        }
    }
    if (hovered && (hovered == a || hovered == b))
        hovered = nullptr;
}

} // namespace hom
