/*
 * Holds the one installed service object and falls back to a static neutral instance.
 */
#include "hom/items/hom_item_links.h"

namespace hom {

namespace {

ItemServices neutral;
ItemServices* installed = nullptr;

} // namespace

ItemServices& GetItemServices() { return installed ? *installed : neutral; }

void SetItemServices(ItemServices* services) { installed = services; }

} // namespace hom
