/*
 * Swaps in the hovered location, keeps the last non-null one it held as previous, then refreshes.
 */
#include "hom/items/kinds/hom_map_preview.h"

namespace hom {

void HOMMapPreview::SetLocation(const MapAreaInfo* location, bool force)
{
    if (location == current_ && !force)
        return;
    if (current_ && current_ != previous_)
        previous_ = current_;
    current_ = location;
    Refresh();
}

} // namespace hom
