/*
 * Plays a swap game in which one press exchanges the two pieces at the ends of a layout path.
 * SetupPieces loads the layout, lets the base class walk the item list, where HandleListEntry
 * turns trigger entries into path records, and then adds plain records for the paths still lacking
 * one. OnItemClick picks a record from the pressed piece or trigger and hands it to SwapAlongPath,
 * which looks for the joined pair. The pair is found by hit tests on each call, so no stored
 * pairing can go stale.
 */
#include "hom/minigames/kinds/swap/hom_minigame_pathswap.h"

#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/delete_owned.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_pathswap";

bool Inside(HOMItem* item, const WaypointInfo* point) { return item && point && item->HitTest(point->GetPos()); }

} // namespace

void RegisterPathSwap(HOMMinigameFactory& factory)
{
    factory.Register("pathswap", &MakeMinigame<HOMMinigamePathSwap>, true);
}

HOMMinigamePathSwap::HOMMinigamePathSwap(HOMRoom* playRoom) : HOMMinigamePictureSwap(playRoom) {}

HOMMinigamePathSwap::~HOMMinigamePathSwap() { DeletePaths(); }

void HOMMinigamePathSwap::DeletePaths()
{
    DeleteOwned(paths);
}

// A press is a whole exchange along a path: nothing is turned, locked,
// carried or toggled, whatever the data says.
void HOMMinigamePathSwap::ReadSettings()
{
    // The base reads first so that the values below override the data; in the other order the data
    // could switch them on again.
    HOMMinigamePictureSwap::ReadSettings();
    triggerOnly = GetCustomFlag("TriggerOnly");
    rotationSteps = -1;
    lockCorrect = false;
    disableToggle = false;
    dragItems = false;
    dragTopmost = false;
    EndDragSession();
}

// --- Pieces and paths -------------------------------------------------------------------------------

void HOMMinigamePathSwap::SetupPieces()
{
    // Old records have to go first: AddPath keeps an existing record, so one left from an earlier
    // setup would win over its replacement.
    DeletePaths();
    // The layout has to be there before the base walks the list: without it HandleListEntry claims
    // nothing, and trigger entries would become ordinary pieces.
    if (!layout && data && !data->Layout.empty())
        LoadLayout(data->Layout);
    if (!layout)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: pathswap minigame '" << GetName()
                                         << "' requires a valid layout!!";
    HOMMinigamePictureSwap::SetupPieces();
    if (!layout)
        return;
    std::vector<PathInfo*> all;
    // Trigger records are in place by now and AddPath skips their paths, so this pass cannot strip
    // a path of its trigger.
    layout->GetPathsWithWaypoint(nullptr, all);
    for (PathInfo* path : all)
        AddPath(path, nullptr);
}

bool HOMMinigamePathSwap::HandleListEntry(const ItemListEntry& entry)
{
    if (!layout || entry.customData.empty())
        return false;
    std::string name, args;
    util::SplitBrackets(entry.customData, name, args, '[', ']');
    if (!util::EqualsNoCase(name, "trigger"))
        return false;
    // From here on the entry counts as consumed even when it is faulty, so a bad trigger never
    // turns into a piece.
    if (args.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Trigger needs a list of waypoint UIDs!!";
        return true;
    }
    std::vector<WaypointInfo*> found;
    for (const std::string& token : util::Tokenize(args, ",;|")) {
        WaypointInfo* waypoint = layout->FindWaypoint(token, true);
        if (waypoint)
            found.push_back(waypoint);
        else
            LOG_MSG(util::MSG_BADDATA, kLog) << "Waypoint UID " << token << " does not exist in minigame layout!!";
    }
    if (found.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "No valid waypoints were found for trigger path!!";
        return true;
    }
    std::vector<PathInfo*> holding;
    layout->GetPathsWithAll(found, holding);
    if (holding.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Waypoint UID list " << args << " does not belong to a path!!";
        return true;
    }
    if (holding.size() > 1) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Waypoint UID list " << args << " belongs to more than one path!!";
        return true;
    }
    // A trigger missing from the room still leaves a record for its path, which presses on pieces
    // can use.
    HOMItem* trigger = room ? room->FindItem(entry.item, false, nullptr) : nullptr;
    if (!trigger)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find trigger item '" << entry.item << "' in room!!";
    AddPath(holding.front(), trigger);
    return true;
}

void HOMMinigamePathSwap::AddPath(PathInfo* path, HOMItem* trigger)
{
    if (!path)
        return;
    // When two entries name the same path, the first keeps it and the second adds no record.
    for (const SWAPPATH_INFO* record : paths)
        if (record->path == path)
            return;
    paths.push_back(new SWAPPATH_INFO{trigger, path});
}

bool HOMMinigamePathSwap::Joins(const SWAPPATH_INFO& record, SWAPPIECE_INFO* a, SWAPPIECE_INFO* b) const
{
    if (!record.path || record.path->points.empty() || !a || !b || !a->item || !b->item)
        return false;
    const WaypointInfo* first = record.path->points.front();
    const WaypointInfo* last = record.path->points.back();
    // Either piece may lie at either end, so the order of the arguments does not matter.
    return (Inside(a->item, first) && Inside(b->item, last)) || (Inside(a->item, last) && Inside(b->item, first));
}

int32_t HOMMinigamePathSwap::GetPathsOfPiece(SWAPPIECE_INFO* piece, std::vector<SWAPPATH_INFO*>& out)
{
    int32_t added = 0;
    if (!piece || !piece->item)
        return 0;
    for (SWAPPATH_INFO* record : paths) {
        if (!record->path || record->path->points.empty())
            continue;
        if (Inside(piece->item, record->path->points.front()) || Inside(piece->item, record->path->points.back())) {
            out.push_back(record);
            ++added;
        }
    }
    return added;
}

// --- Exchanges ----------------------------------------------------------------------------------------

bool HOMMinigamePathSwap::CanSwapPieces(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b)
{
    // The automatic solve may need pairs that no path joins.
    if (solving)
        return true;
    for (const SWAPPATH_INFO* record : paths)
        if (Joins(*record, a, b))
            return true;
    return false;
}

bool HOMMinigamePathSwap::SwapAlongPath(SWAPPATH_INFO* record)
{
    if (!record || !record->path || record->path->points.empty())
        return false;
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            if (!Joins(*record, pieces[i], pieces[j]))
                continue;
            // The first joined pair decides: if either piece cannot be picked, the press fails
            // without looking for another pair.
            if (!CanPickPiece(pieces[i]) || !CanPickPiece(pieces[j]))
                return false;
            SwapPieces(pieces[i], pieces[j]);
            return true;
        }
    return false;
}

int32_t HOMMinigamePathSwap::OnItemClick(HOMGameItem* clicked)
{
    HOMItem* item = GetGameItem(clicked);
    if (const int32_t answer = ClickPrelude(item); answer >= 0)
        return answer;
    // With triggerOnly the piece is dropped here, so the press goes on to the trigger search below
    // and gives 0 when no record matches.
    SWAPPIECE_INFO* piece = triggerOnly ? nullptr : PieceOf(item);
    if (piece) {
        std::vector<SWAPPATH_INFO*> own;
        GetPathsOfPiece(piece, own);
        // Unusable paths go before the draw. With three left and a random number of 7, 7 % 3 = 1
        // takes the second. If the drawn path cannot be exchanged, the others are not tried.
        std::erase_if(own, [this](SWAPPATH_INFO* record) { return !CanUsePath(record); });
        if (own.empty())
            return kClickSwallowed;
        SWAPPATH_INFO* chosen = own.size() == 1 ? own[0] : own[static_cast<size_t>(math::CrtRand()) % own.size()];
        if (!SwapAlongPath(chosen))
            return kClickSwallowed;
        UpdateProgress();
        return 1;
    }
    for (SWAPPATH_INFO* record : paths) {
        if (record->trigger != item)
            continue;
        if (!CanUsePath(record) || !SwapAlongPath(record))
            return kClickSwallowed;
        UpdateProgress();
        return 1;
    }
    return 0;
}

int32_t HOMMinigamePathSwap::OnItemClickButton(int32_t /*button*/, HOMGameItem* clicked) { return OnItemClick(clicked); }

} // namespace hom
