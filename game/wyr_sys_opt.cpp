#include "game/wyr_sys_opt.h"

#include "engine/util/log.h"
#include "hom/tables/item_data.h"
#include "hom/tables/item_list_data.h"
#include "hom/tables/room_data.h"

void WyrSysOpt::OnDataLoaded()
{
    HOMSysOpt::OnDataLoaded();
    const uint32_t items = hom::ItemData::Get().Records().Count();
    const uint32_t rooms = hom::RoomData::Get().Records().Count();
    hom::ItemStateData::Get();
    hom::RoomFrameData::Get();
    hom::ZoomData::Get();
    hom::ScrollData::Get();
    hom::ItemListData::Get();
    hom::ItemGroupData::Get();
    hom::InventoryGroupData::Get();
    LOG_MSG(util::MSG_INIT, "wyr_sysopt") << "Design tables read: " << items << " items, " << rooms << " rooms";
}
