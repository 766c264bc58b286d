#include "hom/dev_tests/hom_room_test.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "engine/vfs/vfs.h"
#include "hom/dev_tests/hom_verifier.h"
#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/overlays/minigame/hom_minigame_overlay.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/factory_policy.h"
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

// The lines, each ending in a line break, written whole or not at all.
bool WriteReport(const std::string& path, const std::vector<std::string>& lines)
{
    // The report belongs beside the log, never in the content folder.
    vfs::VFS::WorkingFolderWrites run(vfs::VFS::Instance());
    script::WriteLua file;
    if (!file.Open(path))
        return false;
    for (const std::string& line : lines)
        file.Write(line + "\n");
    return file.Close();
}

} // namespace

void HOMRoomTest::Run()
{
    const bool loadedNoAssets = RoomTestLoadsNoAssets;
    RoomTestLoadsNoAssets = true;
    HOMRoomLoader& verifier = HOMRoomLoader::Get();
    verifier.prefix = " * ";
    HOMFactoryPolicy* policy = HOMFactoryPolicy::Get();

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

    // The report is a file of its own beside the log, plain lines without
    // the log's banner or tags; the game's log goes on as it was, with its
    // listeners.
    std::vector<std::string> lines = verifier.ReportLines();
    OnReportWritten(lines);
    const std::string report = ReportPath();
    if (!WriteReport(report, lines))
        LOG_MSG(util::MSG_ERROR, "hom_room_test") << "Unable to write the data test report " << report;

    RoomTestLoadsNoAssets = loadedNoAssets;
}

} // namespace hom
