#include "hom/items/hom_item_state_links.h"

namespace hom {

namespace {

ItemStateLinks neutral;
ItemStateLinks* installed = nullptr;

} // namespace

ItemStateLinks& GetItemStateLinks() { return installed ? *installed : neutral; }

void SetItemStateLinks(ItemStateLinks* links) { installed = links; }

} // namespace hom
