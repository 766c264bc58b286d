#include "hom/dev_tests/hom_room_test.h"

#include <filesystem>
#include <memory>

#include "engine/util/log.h"
#include "hom/dev_tests/hom_verifier.h"
#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/holder/hom_minigame_overlay.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

// Opens the row on the scratch room; when it opens, the minigame checks its
// own data and, once started, the items of its room count as placed.
void TestMinigame(HOMRoom* scratch, const MinigameInfo& row)
{
    auto overlay = std::make_unique<HOMMinigameOverlay>(scratch, true);
    if (!overlay->OpenMinigame(row.Name, false))
        return;
    HOMMinigameHolder* holder = overlay->holder;
    if (holder->minigame)
        holder->minigame->CheckData();
    holder->Start();
    // Started, the minigame has made the items of its rounds too.
    if (holder->room)
        for (const HOMItem* item : holder->room->items)
            if (item)
                AddItemDataEntry(item->name);
    holder->Stop();
}

std::string ReportPath()
{
    const std::filesystem::path current(util::Log::Instance().FileName());
    return current.has_parent_path() ? (current.parent_path() / HOMRoomTest::kReportFile).string()
                                     : std::string(HOMRoomTest::kReportFile);
}

} // namespace

void HOMRoomTest::Run()
{
    const bool loadedNoAssets = RoomTestLoadsNoAssets;
    RoomTestLoadsNoAssets = true;
    HOMRoomLoader& verifier = HOMRoomLoader::Get();
    verifier.prefix = " * ";
    HOMSysOpt* policy = HOMSysOpt::Get();

    for (const RoomSubgameInfo* subgame : RoomData::Get().Subgames())
        for (const RoomInfo* record : subgame->rooms) {
            std::unique_ptr<HOMRoom> room(policy ? policy->CreateRoom() : nullptr);
            if (!room || !room->Load(record->name)) {
                verifier.AddRoomLoadError(*record);
                continue;
            }
            verifier.CheckRoomItems(room->info ? room->info : record, room->items);
        }
    verifier.CheckLocalization();

    if (std::unique_ptr<HOMRoom> scratch{policy ? policy->CreateRoom() : nullptr})
        for (const auto row : MinigameData::Get().Records())
            TestMinigame(scratch.get(), *row.value);
    verifier.CheckUnplacedItems();

    util::Log& log = util::Log::Instance();
    const std::string remembered = log.FileName();
    const std::string report = ReportPath();
    const bool tags = log.tags;
    log.Close();
    log.Open(report, false);
    log.tags = false;
    verifier.WriteReport();
    OnReportWritten();
    log.Close();
    // The game's own log goes on as it was, tags and all.
    log.tags = tags;
    if (!remembered.empty())
        log.Open(remembered, true);

    RoomTestLoadsNoAssets = loadedNoAssets;
}

} // namespace hom
