#include "hom/save/saved_names.h"

#include "hom/tables/items/item_data.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

// The table is built only for a name to look up.
template <typename Table> bool NamesNoRow(const std::string& name)
{
    if (name.empty())
        return false;
    const Table& table = Table::Get();
    return table.Records().Count() > 0 && !table.Find(name);
}

} // namespace

bool NamesNoRoom(const std::string& name) { return NamesNoRow<RoomData>(name); }

bool NamesNoItemState(const std::string& name) { return NamesNoRow<ItemStateData>(name); }

} // namespace hom
