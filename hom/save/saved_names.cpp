#include "hom/save/saved_names.h"

#include "hom/tables/items/item_data.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

template <typename Table> bool NamesNoRow(const Table& table, const std::string& name)
{
    return !name.empty() && table.Records().Count() > 0 && !table.Find(name);
}

} // namespace

bool NamesNoRoom(const std::string& name) { return NamesNoRow(RoomData::Get(), name); }

bool NamesNoItemState(const std::string& name) { return NamesNoRow(ItemStateData::Get(), name); }

} // namespace hom
