// The room class implements the items' view of their room; the one place
// below it that turns a room pointer into that view is here, where the
// room's class is known.
#include "hom/items/item_room.h"
#include "hom/rooms/hom_room.h"

namespace hom {

ItemRoom* ItemRoom::Of(HOMRoom* room) { return room; }

} // namespace hom
