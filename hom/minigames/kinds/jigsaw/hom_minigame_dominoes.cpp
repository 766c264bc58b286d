/*
 * Plays dominoes on top of the jigsaw: tiles are dealt from a pool to a tray and laid end to end
 * on a board. Each tile is a jigsaw piece with a DominoTile record, owned by tiles, while hand,
 * board and startQueue hold plain pointers to it. Set-up fills the pool and the start queue, then
 * ScatterPieces lays the start tiles and deals the tray. A drop is judged by IsPieceCorrect, which
 * also sets the target position, and DropPiece then moves the tile from hand to board. Picking up,
 * turning or resetting a tile takes it back through RemoveFromBoard, which keeps the neighbour
 * links true on both sides.
 */
#include "hom/minigames/kinds/jigsaw/hom_minigame_dominoes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/dd/dd_man.h"
#include "engine/math/crt_rand.h"
#include "engine/math/screen_metrics.h"
#include "engine/num/param_set.h"
#include "engine/util/log.h"
#include "hom/sys_opt/play_view.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_dominoes";
// Sizes are fractions of the screen, so this is far below a pixel: about 0.02 of one on a screen
// 1920 wide.
constexpr float kSizeTolerance = 0.00001f;

// Sizes are fractions of the screen's width and height, so they are compared in pixels. An item of
// 0.1 by 0.1 on a 1600 by 900 screen is 160 by 90 and thus lies. A square counts as lying.
bool TallerThanWide(const HOMItem* item)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    return item->size.y * screen.height > item->size.x * screen.width;
}

// The CustomData as the jigsaw splits it: head[args].
void SplitCustomData(const std::string& text, std::string& head, std::string& args)
{
    head = text;
    args.clear();
    // The search starts at 1, so text that begins with "[" is not split there. "tile[3|5]" gives
    // the head "tile" and the args "3|5"; text without a closed bracket is all head.
    const size_t open = text.find('[', 1);
    const size_t close = open == std::string::npos ? std::string::npos : text.rfind(']');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return;
    head = text.substr(0, open);
    args = text.substr(open + 1, close - open - 1);
}

// "folder/tile_5_2.png" -> "tile_5_2". A "[kind:param]" part is left out:
// the name must not ask the item factory for another kind of item.
std::string PictureStem(const std::string& path)
{
    std::string stem = path.substr(0, path.find('['));
    const size_t slash = stem.find_last_of("/\\");
    if (slash != std::string::npos)
        stem.erase(0, slash + 1);
    const size_t dot = stem.rfind('.');
    // A dot in front is kept, so ".png" is not cut down to nothing.
    if (dot != std::string::npos && dot > 0)
        stem.erase(dot);
    return stem.empty() ? std::string("tile") : stem;
}

} // namespace

HOMMinigameDominoesBase::HOMMinigameDominoesBase(HOMRoom* playRoom) : HOMMinigameJigsaw(playRoom) {}

HOMMinigameDominoesBase::~HOMMinigameDominoesBase() = default;

// --- Settings and set-up ------------------------------------------------------------------------

void HOMMinigameDominoesBase::ReadSettings()
{
    // The jigsaw reads its settings first, so that the fixed values below win over whatever it has
    // read.
    HOMMinigameJigsaw::ReadSettings();
    // Tiles turn in quarter steps, stay where they are dropped and are dealt afresh at every opening.
    rotateAngles = RotatesTiles() ? 4 : 0;
    darkenIncorrect = false;
    alwaysReshuffle = true;
    enableDragReturn = constrainDragReturn = false;
    const std::string image = GetCustomString("HintImage", std::string());
    // Position and size are placeholders here: RenderMain sets the transform before each draw.
    if (!image.empty())
        hintSprite.Create(image, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
}

void HOMMinigameDominoesBase::ForgetTiles()
{
    // The lists of plain pointers are emptied before tiles, which owns the records. Items and
    // jigsaw pieces are not touched.
    hand.clear();
    board.clear();
    startQueue.clear();
    tiles.clear();
}

void HOMMinigameDominoesBase::SetupPieces()
{
    // Cleared before the jigsaw's set-up, since that is what fills the queue and the pool again
    // through the overrides below.
    ForgetTiles();
    pool.clear();
    poolEmpty = false;
    HOMMinigameJigsaw::SetupPieces();
}

// An entry whose item is not in the room is a kind of tile to deal, with its item field naming the
// picture. The pool keeps a pointer to the entry, so the item list must outlive it.
void HOMMinigameDominoesBase::OnListItemMissing(const ItemListEntry* entry)
{
    if (!entry)
        return;
    num::ParamSet params;
    if (!entry->params.empty())
        params.Parse(entry->params, true);
    // A negative count never runs out. It is the default when the tray is refilled, while
    // otherwise each entry is dealt once.
    pool.push_back(PoolEntry{entry, params.GetInt("Count", RefillsTray() ? -1 : 1)});
    poolEmpty = false;
}

// Empty parts are skipped, so "5|2" gives 5 and 2, "6" gives 6 and 0, and "|4" gives 4 and 0. Text
// that is not a number reads as 0.
void HOMMinigameDominoesBase::ReadValues(DominoTile* tile, const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('|', start), text.size());
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    tile->valueA = parts.size() > 0 ? std::atoi(parts[0].c_str()) : 0;
    tile->valueB = parts.size() > 1 ? std::atoi(parts[1].c_str()) : 0;
}

DominoTile* HOMMinigameDominoesBase::NewTile(JigsawPiece* piece)
{
    auto tile = std::make_unique<DominoTile>();
    tile->piece = piece;
    if (piece->item) {
        tile->uprightImage = TallerThanWide(piece->item);
        LearnTileSize(piece->item);
    }
    // The record is held by pointer, so the returned address stays valid when tiles grows.
    tiles.push_back(std::move(tile));
    return tiles.back().get();
}

bool HOMMinigameDominoesBase::ParseCustomData(JigsawPiece* piece, const std::string& head, const std::string& args)
{
    if (HOMMinigameJigsaw::ParseCustomData(piece, head, args))
        return true;
    DominoTile* tile = TileOf(piece);
    if (!tile)
        tile = NewTile(piece);
    // Both "tile[3|5]" and a bare "3|5" give the values 3 and 5. With customCorrectSprite set, a
    // head without args is not read as values and the tile gets 0 and 0.
    ReadValues(tile, !args.empty() ? args : (customCorrectSprite ? std::string() : head));
    // A piece parsed twice gets its values refreshed but is queued only once.
    if (std::find(startQueue.begin(), startQueue.end(), tile) == startQueue.end())
        startQueue.push_back(tile);
    return false;
}

// A piece that ParseCustomData has already given a tile is left alone, so its values are not lost.
// Decoys get no tile at all.
void HOMMinigameDominoesBase::OnPieceAdded(JigsawPiece* piece)
{
    // An entry without CustomData is a start tile of 0 and 0.
    if (piece && !piece->decoy && !TileOf(piece))
        startQueue.push_back(NewTile(piece));
}

void HOMMinigameDominoesBase::LearnTileSize(HOMItem* item)
{
    if (!item)
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // The first tile measured sets the size for both directions. On a 1600 by 900 screen a tile of
    // 160 by 80 pixels is about 0.1 by 0.089; turned it is 80 by 160, so 0.05 by 0.178. Swapping x
    // and y alone would be wrong, as each is a fraction of a different length.
    const bool upright = TallerThanWide(item);
    const math::Vec2 turned{item->size.y * screen.height * screen.invWidth,
                            item->size.x * screen.width * screen.invHeight};
    if (tileSizeUnknown) {
        lyingSize = upright ? turned : item->size;
        uprightSize = upright ? item->size : turned;
        tileSizeUnknown = false;
        return;
    }
    // Later tiles are only compared with the learned size. An odd one is logged and still played,
    // with attach points worked out from the first tile's size.
    const math::Vec2& expected = upright ? uprightSize : lyingSize;
    if (std::fabs(item->size.x - expected.x) > kSizeTolerance || std::fabs(item->size.y - expected.y) > kSizeTolerance)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning!! Dominoes tile '" << item->name << "' inconsistent size!!";
}

// --- Tiles ----------------------------------------------------------------------------------------

DominoTile* HOMMinigameDominoesBase::TileOf(const JigsawPiece* piece) const
{
    // Null for a piece without a tile, such as a decoy. Callers use that to leave the piece to the
    // plain jigsaw rules.
    if (!piece)
        return nullptr;
    for (const auto& tile : tiles)
        if (tile->piece == piece)
            return tile.get();
    return nullptr;
}

bool HOMMinigameDominoesBase::OnBoard(const DominoTile* tile) const
{
    return tile && std::find(board.begin(), board.end(), tile) != board.end();
}

bool HOMMinigameDominoesBase::InHand(const DominoTile* tile) const
{
    return tile && std::find(hand.begin(), hand.end(), tile) != hand.end();
}

int32_t HOMMinigameDominoesBase::Orientation(const DominoTile* tile)
{
    if (!tile || !tile->piece)
        return 0;
    // Even results stand upright and odd ones lie. A picture drawn lying starts one quarter on, so
    // at step 3 it gives 4 % 4 = 0. The extra + 4 keeps a negative step in range: -1 becomes 3.
    const int32_t step = tile->piece->currentStep + (tile->uprightImage ? 0 : 1);
    return ((step % 4) + 4) % 4;
}

int32_t HOMMinigameDominoesBase::EndValue(const DominoTile* tile, int32_t side)
{
    // By side (rows) and orientation (columns): 'A', 'B', or 'X' crosswise.
    static constexpr char kEnds[4][4] = {
        {'A', 'X', 'B', 'X'},
        {'X', 'A', 'X', 'B'},
        {'B', 'X', 'A', 'X'},
        {'X', 'B', 'X', 'A'},
    };
    // Sides 0 and 2 face smaller and greater y, sides 1 and 3 smaller and greater x. A tile 3|5 in
    // orientation 1 shows 3 on side 1 and 5 on side 3. The side must be 0 to 3 and the tile not
    // null, which EndsMatch checks first.
    switch (kEnds[side][Orientation(tile)]) {
    case 'A':
        return tile->valueA;
    case 'B':
        return tile->valueB;
    default:
        // A long side counts only on a double: 4|4 offers 4 there, while 3|5 offers nothing and
        // gives -1.
        return tile->valueA == tile->valueB ? tile->valueA : -1;
    }
}

bool HOMMinigameDominoesBase::EndsMatch(DominoTile* candidate, DominoTile* placed, int32_t side)
{
    if (!candidate || !placed || !candidate->piece || !placed->piece || side < 0 || side > 3)
        return false;
    // Touching tiles meet on opposite sides. A placed 2|5 in orientation 1 shows 5 on side 3, and
    // a 5|3 in the same orientation shows 5 on side 1, so they match. The test for 0 or more keeps
    // two long sides without a value, both -1, from counting as equal.
    const int32_t placedValue = EndValue(placed, side);
    return placedValue >= 0 && EndValue(candidate, (side + 2) % 4) == placedValue;
}

bool HOMMinigameDominoesBase::FitsAt(const math::Vec2& centre, bool upright)
{
    const math::Vec2 size = upright ? uprightSize : lyingSize;
    const math::Vec2 low = centre - size * 0.5f;
    math::Vec2 offset;
    // A box the play area would have to push back does not fit. If the layout has volumes, the low
    // and the high corner must each lie in one as well.
    if (ClampToPlayArea(low, size, offset))
        return false;
    if (layout && !layout->volumes.empty())
        return layout->IsInVolume(low, -1) && layout->IsInVolume(low + size, -1);
    return true;
}

int32_t HOMMinigameDominoesBase::FindAttachSide(DominoTile* tile, DominoTile* placed, int32_t side,
                                                math::Vec2& position)
{
    if (!tile || !placed || !tile->piece || !tile->piece->item)
        return kNoSide;
    HOMItem* item = tile->piece->item;
    const bool upright = IsUpright(tile);
    // A side from 0 to 3 tries that side alone; kNoSide or a negative one tries all four in turn.
    const int32_t first = side >= kNoSide || side < 0 ? 0 : side;
    const int32_t last = side >= kNoSide || side < 0 ? 3 : side;
    for (int32_t s = first; s <= last; ++s) {
        // A side that holds another tile takes no second one.
        if (placed->neighbours[s] && placed->neighbours[s] != tile)
            continue;
        for (const DominoAttachPoint& point : placed->attachPoints) {
            if (point.side != s || point.upright != upright || !FitsAt(point.position, upright))
                continue;
            // Attach points are centres, while an item is placed by its corner, so half the size
            // is taken off. position is written only when a side is found.
            const math::Vec2 at = point.position - item->size * 0.5f;
            if (IsNearTarget(item, at)) {
                position = at;
                return s;
            }
        }
    }
    return kNoSide;
}

void HOMMinigameDominoesBase::UpdateAttachPoints(DominoTile* tile)
{
    if (!tile || !tile->piece || !tile->piece->item)
        return;
    HOMItem* item = tile->piece->item;
    if (tileSizeUnknown)
        LearnTileSize(item);
    // The tile is put on its target first, because the points below are measured from its centre.
    // A tile off the board ends up with no points.
    item->SetPos(tile->piece->targetPos, false);
    tile->attachPoints.clear();
    if (!OnBoard(tile))
        return;
    const math::Vec2 c = item->GetCenter(true);
    const float wl = lyingSize.x;
    const float hl = lyingSize.y;
    const float wu = uprightSize.x;
    const float hu = uprightSize.y;
    const auto add = [&](int32_t side, const math::Vec2& offset, bool upright) {
        tile->attachPoints.push_back(DominoAttachPoint{side, c + offset, upright});
    };
    // Each offset is half of this tile plus half of the one to come. With tiles of 160 by 80
    // pixels, a lying tile takes another lying one 160 away at its end, but an upright one at (160
    // + 80) / 2 = 120. Long sides take only tiles set crosswise.
    if (!IsUpright(tile)) {
        add(1, {-wl, 0.0f}, false);
        add(3, {wl, 0.0f}, false);
        add(1, {-(wl + wu) * 0.5f, 0.0f}, true);
        add(3, {(wl + wu) * 0.5f, 0.0f}, true);
        add(0, {0.0f, -(hu + hl) * 0.5f}, true);
        add(2, {0.0f, (hu + hl) * 0.5f}, true);
    } else {
        add(1, {-(wl + wu) * 0.5f, 0.0f}, false);
        add(3, {(wl + wu) * 0.5f, 0.0f}, false);
        add(0, {0.0f, -(hu + hl) * 0.5f}, false);
        add(2, {0.0f, (hu + hl) * 0.5f}, false);
        add(0, {0.0f, -hu}, true);
        add(2, {0.0f, hu}, true);
    }
}

void HOMMinigameDominoesBase::AddToBoard(DominoTile* tile)
{
    if (!tile || !tile->piece)
        return;
    // Linked with every board tile it touches, so that a tile between two
    // others holds both and no later tile is laid over it.
    for (DominoTile* placed : board) {
        math::Vec2 position;
        const int32_t side = FindAttachSide(tile, placed, kNoSide, position);
        // The link is made on both tiles, on opposite sides: side 1 of the placed tile is side 3
        // of the new one. Values are not compared here, so start tiles are joined by position
        // alone.
        if (side < kNoSide && !tile->neighbours[(side + 2) % 4]) {
            placed->neighbours[side] = tile;
            tile->neighbours[(side + 2) % 4] = placed;
        }
    }
    // Added after the loop, so the tile is not tried against itself, but before
    // UpdateAttachPoints, which gives points only to tiles on the board.
    board.push_back(tile);
    tile->piece->correct = true;
    UpdateAttachPoints(tile);
}

void HOMMinigameDominoesBase::RemoveFromBoard(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(board.size()))
        return;
    DominoTile* tile = board[static_cast<size_t>(index)];
    board.erase(board.begin() + index);
    tile->piece->correct = false;
    tile->attachPoints.clear();
    std::vector<DominoTile*> former;
    for (int32_t side = 0; side < 4; ++side) {
        DominoTile* other = tile->neighbours[side];
        if (!other)
            continue;
        // The link back is cleared as well, or the neighbour would go on refusing tiles on that
        // side.
        if (other->neighbours[(side + 2) % 4] == tile)
            other->neighbours[(side + 2) % 4] = nullptr;
        tile->neighbours[side] = nullptr;
        former.push_back(other);
    }
    hand.push_back(tile);
    // Done once all links are cut, since CanMovePiece counts free sides: a neighbour that was held
    // between two tiles may now be at an end and can be picked up again.
    if (tile->piece->item)
        tile->piece->item->SetActive(CanMovePiece(tile->piece));
    for (DominoTile* other : former)
        if (other->piece->item)
            other->piece->item->SetActive(CanMovePiece(other->piece));
}

void HOMMinigameDominoesBase::GetTrayWaypoints(std::vector<WaypointInfo*>& out) const
{
    // shuffleType counts from 1, so 3 passes 2; 0 or below passes -1.
    if (layout)
        layout->GetWaypoints(out, shuffleType > 0 ? shuffleType - 1 : -1);
}

void HOMMinigameDominoesBase::ReturnToTray(DominoTile* tile)
{
    if (!tile || !tile->piece || !tile->piece->item || !layout)
        return;
    HOMItem* item = tile->piece->item;
    // A tile keeps the tray place it has. One that came off the board takes the first free
    // waypoint, and if there is none trayWaypoint stays null, which Reset checks.
    if (!tile->trayWaypoint) {
        std::vector<WaypointInfo*> tray;
        GetTrayWaypoints(tray);
        for (WaypointInfo* waypoint : tray)
            if (!layout->GetWaypointItem(waypoint) && layout->AddWaypointItem(item, waypoint, false)) {
                tile->trayWaypoint = waypoint;
                break;
            }
        if (!tile->trayWaypoint)
            return;
    }
    const WaypointInfo* waypoint = tile->trayWaypoint;
    // The turned tile's box is aligned on the waypoint; the item's corner is that of its unturned image.
    const math::Vec2 extent = item->GetRotatedExtent();
    // For a tile of 160 by 80 turned to 80 by 160, the shift is (80 - 160) / 2 = -40 across and
    // +40 down, which keeps the centre in place.
    const math::Vec2 target =
        GetAlignedTopLeft(waypoint->Alignment, waypoint->GetPos(), extent) + (extent - item->size) * 0.5f;
    if (!itemAnim || !itemAnim->OnMove(item, target, nullptr, tile->trayWaypoint))
        item->SetPos(target, false);
    UpdatePieceLook(tile->piece);
}

// --- Dealing ----------------------------------------------------------------------------------------

void HOMMinigameDominoesBase::PlaceStartTiles()
{
    std::vector<DominoTile*> queue;
    // The queue is emptied before the tiles are laid, so a second call does not lay them again.
    // From here on fixed keeps them out of the player's hands, and Reset and Close leave them
    // where they are.
    queue.swap(startQueue);
    for (DominoTile* tile : queue) {
        tile->fixed = true;
        AddToBoard(tile);
    }
}

void HOMMinigameDominoesBase::DealTray()
{
    std::vector<WaypointInfo*> tray;
    GetTrayWaypoints(tray);
    if (tray.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "No valid waypoints found for dominoes minigame!!";
        return;
    }
    for (WaypointInfo* waypoint : tray) {
        // Called again after a drop when the tray refills, so places still in use are passed over.
        if (layout->GetWaypointItem(waypoint))
            continue;
        // Gathered anew for each place, as the last draw may have used up an entry.
        std::vector<PoolEntry*> candidates;
        for (PoolEntry& entry : pool)
            if (entry.count != 0)
                candidates.push_back(&entry);
        poolEmpty = candidates.empty();
        if (poolEmpty)
            return;
        // Each entry that is left has the same chance, whatever its count: one with 5 tiles is
        // drawn no more often than one with 1.
        PoolEntry* drawn = candidates[static_cast<size_t>(math::CrtRand()) % candidates.size()];
        if (drawn->count > 0)
            --drawn->count;
        const ItemListEntry* entry = drawn->entry;
        // Every dealt tile is an item of its own, named after its picture and numbered.
        const std::string name = PictureStem(entry->item) + "_" + std::to_string(++dealtCount_);
        HOMItem* item = layout->AddLayeredItem(name, entry->item, waypoint);
        if (!item)
            continue;
        JigsawPiece* piece = NewPieceRecord();
        piece->item = item;
        piece->entry = entry;
        piece->targetPos = waypoint->GetPos();
        piece->targetStep = 0;
        piece->baseLayer = waypoint->Layer;
        // The item is set on the record above, before the rotation is read from it. initialStep
        // keeps this value for Reset.
        piece->currentStep = piece->initialStep = SnapRotationToStep(piece);
        piece->startPos = item->GetPos(false);
        pieces.push_back(piece);
        DominoTile* tile = NewTile(piece);
        tile->trayWaypoint = waypoint;
        std::string head;
        std::string args;
        SplitCustomData(entry->customData, head, args);
        // The same two forms as for start tiles: values in brackets, or the whole text when there
        // are none.
        if (!args.empty()) {
            piece->customHead = head;
            ReadValues(tile, args);
        } else {
            ReadValues(tile, head);
        }
        hand.push_back(tile);
        item->SetActive(true);
        if (itemAnim)
            itemAnim->OnStart(item, false, 0);
    }
}

void HOMMinigameDominoesBase::ScatterPieces()
{
    // Takes the place of the jigsaw's own scattering. The start tiles go down in queue order, each
    // linked to those laid before it.
    PlaceStartTiles();
    DealTray();
}

// --- Play ---------------------------------------------------------------------------------------------

void HOMMinigameDominoesBase::Open()
{
    freshStart = true;
    HOMMinigameJigsaw::Open();
}

void HOMMinigameDominoesBase::GetSnapTolerance(float& x, float& y)
{
    // Until a tile has been measured, the jigsaw's own tolerance is used.
    if (tileSizeUnknown) {
        HOMMinigameJigsaw::GetSnapTolerance(x, y);
        return;
    }
    // Half a tile's short side on each axis.
    x = uprightSize.x * 0.5f;
    // Both are the same length in pixels, each as a fraction of its own axis: 40 across and 40
    // down for a tile of 160 by 80.
    y = lyingSize.y * 0.5f;
}

bool HOMMinigameDominoesBase::CanMovePiece(JigsawPiece* piece)
{
    const DominoTile* tile = TileOf(piece);
    if (!tile)
        return piece && piece->item;
    if (tile->fixed)
        return false;
    // At most one neighbour is allowed, so only the end of a chain can be taken away. A tile
    // between two others stays until one of them is gone.
    return std::count(std::begin(tile->neighbours), std::end(tile->neighbours), nullptr) >= 3;
}

bool HOMMinigameDominoesBase::CanHintPiece(JigsawPiece* piece)
{
    const DominoTile* tile = TileOf(piece);
    return !(tile && tile->fixed) && HOMMinigameJigsaw::CanHintPiece(piece);
}

bool HOMMinigameDominoesBase::IsPieceCorrect(JigsawPiece* piece)
{
    DominoTile* tile = TileOf(piece);
    if (!tile || !piece->item)
        return false;
    // A tile on the board was checked when it was laid and stays correct until RemoveFromBoard.
    if (OnBoard(tile))
        return true;
    if (!InHand(tile))
        return false;
    math::Vec2 position = piece->item->GetPos(false);
    bool touching = false;
    // Every tile it touches has to match, not just one: a single wrong end refuses the place. With
    // several matches the last one sets the position.
    for (DominoTile* placed : board) {
        math::Vec2 found;
        const int32_t side = FindAttachSide(tile, placed, kNoSide, found);
        if (side >= kNoSide)
            continue;
        touching = true;
        if (!EndsMatch(tile, placed, side))
            return false;
        position = found;
    }
    // On an empty board the first tile may lie anywhere and stays where it was dropped. Otherwise
    // it must touch something.
    if (!touching && !board.empty())
        return false;
    // The check has this side effect for AddToBoard, which moves the item to targetPos.
    piece->targetPos = position;
    return true;
}

void HOMMinigameDominoesBase::DropPiece(JigsawPiece* piece, int32_t slot)
{
    HOMMinigameJigsaw::DropPiece(piece, slot);
    DominoTile* tile = TileOf(piece);
    // The hand test keeps a tile already on the board from being added a second time.
    if (!tile || !piece->correct || !InHand(tile))
        return;
    hand.erase(std::find(hand.begin(), hand.end(), tile));
    bool released = false;
    // The waypoint has to be given up before DealTray runs, as that fills only empty ones.
    if (tile->trayWaypoint) {
        if (layout && piece->item)
            layout->ForgetItem(piece->item);
        tile->trayWaypoint = nullptr;
        released = true;
    }
    AddToBoard(tile);
    // A tile that was taken off the board and laid again had no tray place, so it does not bring
    // in another tile.
    if (released && RefillsTray())
        DealTray();
}

void HOMMinigameDominoesBase::OnItemPicked(HOMItem* item)
{
    HOMMinigameJigsaw::OnItemPicked(item);
    DominoTile* tile = TileOf(PieceOf(item));
    if (!tile)
        return;
    if (InHand(tile)) {
        if (!ReturnsHandOnPick())
            return;
        // Some variants let just one tile be out of the tray: picking one sends the rest of the
        // hand back.
        const std::vector<DominoTile*> others = hand;
        for (DominoTile* other : others)
            if (other != tile)
                ReturnToTray(other);
        return;
    }
    // A tile picked from the board leaves it at once, so its neighbours' sides are free while it
    // is moved about.
    const auto found = std::find(board.begin(), board.end(), tile);
    if (found != board.end())
        RemoveFromBoard(static_cast<int32_t>(found - board.begin()));
}

void HOMMinigameDominoesBase::RotatePiece(JigsawPiece* piece, const math::Vec2* pivot, int32_t direction)
{
    HOMMinigameJigsaw::RotatePiece(piece, pivot, direction);
    DominoTile* tile = TileOf(piece);
    // Once turned, a laid tile no longer fits its links, so it goes back to the hand and has to be
    // placed anew.
    const auto found = std::find(board.begin(), board.end(), tile);
    if (tile && found != board.end())
        RemoveFromBoard(static_cast<int32_t>(found - board.begin()));
}

// CanFinishRound lets each variant add its own condition to the jigsaw's.
bool HOMMinigameDominoesBase::IsRoundComplete() { return CanFinishRound() && HOMMinigameJigsaw::IsRoundComplete(); }

void HOMMinigameDominoesBase::OnComplete()
{
    // If the end effect is still running, the call finishes it and leaves the pieces alone.
    if (IsEndEffectActive(false)) {
        FinishEndEffect(true);
        return;
    }
    for (JigsawPiece* piece : pieces) {
        if (piece->decoy)
            continue;
        // Applies to tiles still in the hand too, so nothing but decoys is left open.
        piece->correct = true;
        if (piece->item)
            piece->item->SetActive(false);
    }
    ClearSlots();
}

// --- Reset and closing ----------------------------------------------------------------------------

void HOMMinigameDominoesBase::DropTile(DominoTile* tile)
{
    // Kept aside, because the tile is freed below and RemovePiece still needs the piece.
    JigsawPiece* piece = tile->piece;
    if (layout && piece->item)
        layout->ForgetItem(piece->item);
    // The plain pointers go before the record they point to. Neighbour links are not cut here, so
    // the tile must already be off the board.
    std::erase(hand, tile);
    std::erase(board, tile);
    std::erase(startQueue, tile);
    std::erase_if(tiles, [tile](const std::unique_ptr<DominoTile>& held) { return held.get() == tile; });
    RemovePiece(piece);
}

void HOMMinigameDominoesBase::Reset(const MinigameResetItem* /*record*/)
{
    ClearSlots();
    // Runs from the back, as RemoveFromBoard erases at the index it is given.
    for (int32_t i = static_cast<int32_t>(board.size()) - 1; i >= 0; --i)
        if (!board[static_cast<size_t>(i)]->fixed)
            RemoveFromBoard(i);
    // A copy, since DropTile takes tiles out of hand during the loop. Read backwards, it lets the
    // tiles that were laid first claim the free tray places first.
    const std::vector<DominoTile*> back = hand;
    for (auto it = back.rbegin(); it != back.rend(); ++it) {
        DominoTile* tile = *it;
        JigsawPiece* piece = tile->piece;
        piece->correct = piece->correctDropPending = piece->wrongDropPending = piece->keepInPlace = false;
        piece->currentStep = piece->initialStep;
        ReturnToTray(tile);
        if (tile->trayWaypoint) {
            if (piece->item) {
                piece->item->SetActive(true);
                SetPieceLayer(piece, kLayerResting);
            }
            continue;
        }
        // No place is left for it in the tray: it goes back into the pool.
        for (PoolEntry& entry : pool)
            if (entry.entry == piece->entry) {
                // An unlimited entry must keep its -1: counted up to 0 it would read as used up in
                // DealTray.
                if (entry.count >= 0)
                    ++entry.count;
                poolEmpty = false;
                break;
            }
        DropTile(tile);
    }
    ResortRoom();
    UpdateProgress();
}

void HOMMinigameDominoesBase::Close()
{
    // The dealt tiles are the minigame's own items: the next opening deals afresh.
    for (const auto& tile : tiles) {
        JigsawPiece* piece = tile->piece;
        // Start tiles are items of the room itself and stay in it.
        if (tile->fixed || !piece->item)
            continue;
        if (layout)
            layout->ForgetItem(piece->item);
        if (room)
            room->RemoveItem(piece->item, true);
        // The piece outlives its removed item, so the pointer is cleared before the jigsaw's Close
        // works on the pieces.
        piece->item = nullptr;
    }
    ForgetTiles();
    HOMMinigameJigsaw::Close();
}

// --- Drawing ------------------------------------------------------------------------------------------

void HOMMinigameDominoesBase::RenderMain(const math::Vec2& offset, float scale)
{
    // Marks the places where a tile now held could be laid. Drawn before the jigsaw's pieces, so
    // the marks lie beneath them.
    if (!tileSizeUnknown && hintSprite.HasImage()) {
        std::vector<DominoTile*> held;
        for (int32_t i = 0; i < usedSlots; ++i)
            if (DominoTile* tile = TileOf(slots[i].held))
                held.push_back(tile);
        for (DominoTile* placed : board)
            for (const DominoAttachPoint& point : placed->attachPoints) {
                if (placed->neighbours[point.side])
                    continue;
                // Direction, room and value must all agree for at least one held tile as it is
                // turned now, so the marks change when the tile is turned.
                const bool marked = std::any_of(held.begin(), held.end(), [&](DominoTile* tile) {
                    return IsUpright(tile) == point.upright && FitsAt(point.position, point.upright) &&
                           EndsMatch(tile, placed, point.side);
                });
                if (!marked)
                    continue;
                // The picture is drawn at the upright size and turned by a quarter for a lying
                // place.
                hintSprite.SetTransform((point.position - offset) * scale, uprightSize * scale,
                                        point.upright ? 0.0f : 90.0f, 0xFFFFFFFFu);
                hintSprite.RenderRotated();
            }
    }
    HOMMinigameJigsaw::RenderMain(offset, scale);
}

void HOMMinigameDominoesBase::ForwardToItemAnim(const math::Vec2& offset, float scale)
{
    HOMMinigameJigsaw::ForwardToItemAnim(offset, scale);
    if (tileSizeUnknown || !PlayView::Current().DrawsDebug())
        return;
    dd::DdMan& draw = dd::DdMan::Instance();
    for (const DominoTile* placed : board)
        for (const DominoAttachPoint& point : placed->attachPoints) {
            // Points are centres, so the box reaches half a tile each way. The colour tells
            // whether that side already has a neighbour.
            const math::Vec2 half = (point.upright ? uprightSize : lyingSize) * 0.5f;
            const math::Vec2 at = point.position - offset;
            draw.AddBox2D((at - half) * scale, (at + half) * scale,
                          placed->neighbours[point.side] ? kTakenPointColour : kFreePointColour);
        }
}

// --- The factory's kind --------------------------------------------------------------------------------

HOMMinigameDominoes::HOMMinigameDominoes(HOMRoom* playRoom) : HOMMinigameDominoesBase(playRoom) {}

// hand holds the tiles in the tray as well as those picked up, so every dealt tile must be on the
// board unless the round was skipped or is already done.
bool HOMMinigameDominoes::CanFinishRound() { return hand.empty() || skipped || done; }

} // namespace hom
