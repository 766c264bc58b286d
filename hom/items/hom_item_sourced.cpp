/*
 * Initialises the base item first, then picks the source from the call's own arguments, so nothing
 * the base does to its fields changes which picture is loaded.
 */
#include "hom/items/hom_item_sourced.h"

#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/items/hom_item_spec.h"

namespace hom {

void HOMItemSourced::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y, int32_t w,
                          int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
    if (!RoomTestLoadsNoAssets)
        SetImage(SourceName(itemParam, itemImage, itemName));
}

} // namespace hom
