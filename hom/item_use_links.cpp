/*
 * Keeps one borrowed pointer to the installed links; while it is null, Current returns a shared
 * fallback object instead.
 */
#include "hom/item_use_links.h"

namespace hom {

namespace {

ItemUseLinks*& Installed()
{
    static ItemUseLinks* installed = nullptr;
    return installed;
}

} // namespace

ItemUseLinks& ItemUseLinks::Current()
{
    static ItemUseLinks fallback;
    ItemUseLinks* installed = Installed();
    return installed ? *installed : fallback;
}

void ItemUseLinks::Install(ItemUseLinks* links) { Installed() = links; }

} // namespace hom
