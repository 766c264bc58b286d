#pragma once
// The base of the kinds that load what they show through SetImage, named
// by the item's source (the parameter, else the image, else the name),
// once the item is initialised; nothing loads while the room test loads
// rooms without assets.
#include <cstdint>
#include <string>

#include "hom/items/hom_item.h"

namespace hom {

class HOMItemSourced : public HOMItem {
public:
    using HOMItem::HOMItem;
    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
};

} // namespace hom
