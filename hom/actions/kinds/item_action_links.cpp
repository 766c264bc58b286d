/*
 * Holds a non-owning pointer to the installed services and answers a function-local neutral
 * instance while that pointer is null.
 */
#include "hom/actions/kinds/item_action_links.h"

namespace hom {

namespace {

ItemActionServices* installed = nullptr;

} // namespace

ItemActionServices& GetItemActionServices()
{
    static ItemActionServices neutral;
    return installed ? *installed : neutral;
}

void SetItemActionServices(ItemActionServices* services) { installed = services; }

} // namespace hom
