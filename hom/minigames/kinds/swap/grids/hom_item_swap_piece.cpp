/*
 * Implements a sprite tile pinned to one rectangle of its image, switched off for change recording
 * and save restore, and recognisable through a named part that exposes the rectangle.
 */
#include "hom/minigames/kinds/swap/grids/hom_item_swap_piece.h"

#include "engine/util/string_utils.h"

namespace hom {

HOMItemSwapPiece::HOMItemSwapPiece(HOMRoom* playRoom) : HOMItemUVSprite(playRoom)
{
    RecordChanges = false;
    RestoreFromSave = false;
    persistentUV = true;
}

void HOMItemSwapPiece::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y,
                            int32_t w, int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    HOMItemUVSprite::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
    persistentUV = true;
}

bool HOMItemSwapPiece::HasNamedPart(const std::string& partName)
{
    return util::EqualsNoCase(partName, kKind) || HOMItemUVSprite::HasNamedPart(partName);
}

void* HOMItemSwapPiece::GetNamedPart(const std::string& partName)
{
    // The caller gets a pointer to the live array of four floats, valid only as long as the tile
    // exists.
    if (util::EqualsNoCase(partName, kKind))
        return textureRect;
    return HOMItemUVSprite::GetNamedPart(partName);
}

// The part's array, uv1/uv2 and the picture's own window hold the same rectangle, so change them
// together here.
void HOMItemSwapPiece::SetTextureRect(float left, float top, float right, float bottom)
{
    textureRect[0] = left;
    textureRect[1] = top;
    textureRect[2] = right;
    textureRect[3] = bottom;
    uv1 = {left, top};
    uv2 = {right, bottom};
    picture.uvMin = uv1;
    picture.uvMax = uv2;
}

} // namespace hom
