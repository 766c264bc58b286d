/*
 * Hands out the installed links, or a shared neutral instance while none is installed.
 */
#include "hom/actions/kinds/inventory_action_links.h"

namespace hom {

namespace {

// Borrowed, not deleted here.
InventoryActionLinks* installed = nullptr;

} // namespace

InventoryActionLinks& GetInventoryActionLinks()
{
    static InventoryActionLinks neutral;
    return installed ? *installed : neutral;
}

void SetInventoryActionLinks(InventoryActionLinks* links) { installed = links; }

} // namespace hom
