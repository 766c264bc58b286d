/*
 * Hands out the installed room services, or a default instance while none is installed.
 */
#include "hom/hom_room_services.h"

namespace hom {

namespace {

RoomServices*& Installed()
{
    static RoomServices* installed = nullptr;
    return installed;
}

} // namespace

RoomServices& RoomServices::Current()
{
    static RoomServices fallback;
    RoomServices* installed = Installed();
    return installed ? *installed : fallback;
}

// The pointer is stored without taking ownership; null brings the default back.
void RoomServices::Install(RoomServices* services) { Installed() = services; }

} // namespace hom
