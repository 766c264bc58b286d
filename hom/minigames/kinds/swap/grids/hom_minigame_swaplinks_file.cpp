// The swap-links layout file (global Grid: the grid set's size, offset and
// spacing, the nine node sprites and the tiles), node creation and the
// operations the designer's editor calls on the tile under a point.
#include <algorithm>

#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/script/write_lua.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/util/log.h"
#include "engine/util/string_format.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/hom_item_spec.h"
#include "hom/minigames/grids/hom_item_swap_gridset.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/kinds/swap/grids/hom_minigame_swaplinks.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"
#include "platform/luaplus/lua_state.h"
#include "platform/luaplus/lua_value.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_swaplinks";
constexpr float kSmallest = 0.00001f;

// The picture an item spec names.
std::string SpecImage(const std::string& spec)
{
    std::string name;
    std::string kind;
    std::string param;
    ParseItemSpec(spec, name, kind, param);
    return name;
}

// The remainder keeps the sign in C++, so 4 is added before the second one: -1 becomes 3, and 5
// becomes 1.
int32_t QuarterTurns(int32_t turns) { return ((turns % 4) + 4) % 4; }

} // namespace

// Round 7 gives a name ending in "_007.lua". Load treats the empty path as a failed load and logs
// it.
std::string HOMMinigameSwapLinks::LayoutPath()
{
    if (!data || !holder)
        return std::string();
    return util::Format("layouts/%s_%.3d.lua", data->Name.c_str(), GetRound());
}

// --- The file -----------------------------------------------------------------------------------------------

bool HOMMinigameSwapLinks::BlockSpriteSize(math::Vec2& size) const
{
    const std::string name = SpecImage(sprites[kBlock]);
    ui::UISprite sprite;
    sprite.Create(name, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    if (name.empty() || !sprite.HasImage()) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Cannot load sprite " << name;
        return false;
    }
    size = sprite.GetScaledSize(1.0f);
    // Written as a negated >= so that a NaN size is refused as well.
    if (!(size.x >= kSmallest) || !(size.y >= kSmallest)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Invalid sprite " << name;
        return false;
    }
    return true;
}

bool HOMMinigameSwapLinks::Load(const std::string& path)
{
    // The old tiles go first, so a load that fails later leaves an empty board, not a stale one.
    Clear();
    std::unique_ptr<luaplus::State> state = path.empty() ? nullptr : script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, path)) {
        LOG_MSG(util::MSG_ERROR, kLog) << "\t Error loading swaplink data " << path;
        return false;
    }
    const luaplus::Value grid = script::GetGlobal(state.get(), "Grid");
    if (!grid.IsTable()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << path << ": no table Grid, no tiles are read";
        return false;
    }
    // Tiles arrive one by one, so the connection test stays off until all of them stand. Each way
    // out after this line must switch it on again.
    gridset->connectionTestOff = true;
    gridset->ReadSettings(grid);
    gridset->connected = false;
    if (gridset->Width > kMaxSide || gridset->Height > kMaxSide) {
        LOG_MSG(util::MSG_BADDATA, kLog) << path << ": Grid of " << gridset->Width << " x " << gridset->Height
                                         << " cells, more than " << kMaxSide << " x " << kMaxSide
                                         << ": the grid starts empty";
        gridset->Clear();
    }
    // All sprites are read before the first tile, since CreateNode makes its item from them. A
    // missing key gives an empty string.
    for (int32_t t = 0; t < kTypeCount; ++t)
        sprites[static_cast<size_t>(t)] = script::ReadString(grid, NodeName(t), std::string());
    math::Vec2 cell;
    // The block sprite's size is the size of a cell and of each tile, so without a usable one no
    // tile is read.
    if (!BlockSpriteSize(cell)) {
        gridset->connectionTestOff = false;
        return false;
    }
    gridset->SetCellSize(cell);

    int32_t count = 0;
    script::ForEachTable(script::GetField(grid, "Items"), [&](const luaplus::Value& entry) {
        // count equals kMaxNodes once, at tile 1025, so the message comes once and the remaining
        // tiles are passed over silently.
        if (count == kMaxNodes)
            LOG_MSG(util::MSG_BADDATA, kLog) << path << ": Grid.Items holds more than " << kMaxNodes
                                             << " tiles, the rest are left out";
        if (count++ >= kMaxNodes)
            return;
        const std::string node = script::ReadString(entry, "Node", std::string());
        const int32_t type = NodeTypeOf(node);
        const int32_t column = script::ReadInt(entry, "X", 0);
        const int32_t row = script::ReadInt(entry, "Y", 0);
        const int32_t rotation = QuarterTurns(script::ReadInt(entry, "Rot", 0));
        const bool locked = script::ReadBool(entry, "Locked", false);
        SWAPLINKPIECE_INFO* piece = CreateNode({0.0f, 0.0f}, gridset->cellSize, script::ReadInt(entry, "Layer", 0), type);
        if (!piece)
            return;
        // A tile that finds no cell is logged but stays a piece with the column and row it was
        // read with, and Save writes those back. The side limit is tested first, so a larger
        // column or row does not reach SetItemAt.
        if (column >= kMaxSide || row >= kMaxSide || !gridset->SetItemAt(piece->item, column, row, piece))
            LOG_MSG(util::MSG_BADDATA, kLog) << path << ": tile " << count << " (" << node << ") at X " << column
                                             << ", Y " << row << " finds its cell taken or outside any grid";
        // CreateNode has set the type already; this second call writes the connection mask into
        // the cell, which exists for the item only after SetItemAt.
        SetNodeType(piece, type);
        // The file holds the solution, so the current, start and home turns begin equal.
        piece->rotation = piece->startRotation = rotation;
        UpdatePieceDisplay(piece);
        piece->homeColumn = column;
        piece->homeRow = row;
        piece->homeRotation = rotation;
        piece->locked = locked;
        // Start and stop stay out of the player's reach as well.
        piece->item->SetActive(!locked && type != kStart && type != kStop);
        if (useLockSprite && locked)
            SetPieceImage(piece->item, type, true);
    });
    // Judged again now that the board is full: the tiles placed first had no neighbours yet when
    // UpdatePieceDisplay judged them.
    for (const SWAPPIECE_INFO* piece : pieces)
        UpdateAround(piece->item);
    gridset->connectionTestOff = false;
    return true;
}

// Writes where the tiles stand now, not their homes, so the board has to show the solved layout
// when this is called. Load makes these positions the homes.
bool HOMMinigameSwapLinks::Save(const std::string& path)
{
    if (!gridset)
        return false;
    script::WriteLua writer;
    writer.SetFixedFloats(true);
    if (!writer.Open(path))
        return false;
    writer.BeginTable("Grid");
    gridset->WriteSettings(&writer);
    for (int32_t t = 0; t < kTypeCount; ++t)
        writer.WriteString(NodeName(t), sprites[static_cast<size_t>(t)]);
    writer.BeginTable("Items");
    for (const SWAPPIECE_INFO* each : pieces) {
        const auto* piece = static_cast<const SWAPLINKPIECE_INFO*>(each);
        if (!piece->item)
            continue;
        // A tile no cell holds keeps the cell it was read for.
        const GridCell* cell = gridset->FindCellOfItem(piece->item);
        writer.BeginTable(std::string());
        writer.WriteString("Node", NodeName(piece->type));
        writer.WriteInt("X", cell ? cell->column : piece->homeColumn);
        writer.WriteInt("Y", cell ? cell->row : piece->homeRow);
        writer.WriteInt("Rot", piece->rotation);
        writer.WriteInt("Layer", piece->item->layer);
        if (piece->locked)
            writer.WriteInt("Locked", 1);
        writer.EndTable(true);
    }
    writer.EndTable(true);
    writer.EndTable(false);
    if (!writer.Close()) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to save swaplink data " << path;
        return false;
    }
    return true;
}

bool HOMMinigameSwapLinks::Clear()
{
    // The grid set holds pointers to the pieces and items deleted below, so it is emptied first;
    // the selection follows for the same reason.
    if (gridset) {
        gridset->Clear();
        gridset->connected = false;
    }
    DropSelection();
    for (SWAPPIECE_INFO* piece : pieces) {
        if (!piece->item || !room)
            continue;
        // The item animation must drop the item before the room removes it, or it could go on
        // moving an item that is gone.
        if (itemAnim)
            itemAnim->ForgetItem(piece->item, 0);
        room->RemoveItem(piece->item, true);
        piece->item = nullptr;
    }
    DeletePieces();
    // Holds bare pointers to the items just removed.
    hintSet.clear();
    return true;
}

// --- Nodes ---------------------------------------------------------------------------------------------------

SWAPLINKPIECE_INFO* HOMMinigameSwapLinks::CreateNode(const math::Vec2& position, const math::Vec2& size,
                                                     int32_t layer, int32_t type)
{
    // The new tile belongs to no cell yet: the caller puts it into the grid set and then calls
    // SetNodeType, which fills the cell's mask.
    if (!room)
        return nullptr;
    type = std::clamp(type, 0, kTypeCount - 1);
    const std::string& spec = sprites[static_cast<size_t>(type)];
    std::string image;
    std::string kind;
    std::string param;
    HOMItem* item = HOMItemFactory::Get().CreateItem(spec, room, image, kind, param);
    if (!item) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Minigame " << GetName() << ": no " << NodeName(type)
                                         << " tile can be made of the sprite '" << spec << "'";
        return nullptr;
    }
    item->RecordChanges = false;
    item->RestoreFromSave = false;
    // Every tile is a room item of its own name, found again by it.
    const std::string name = util::Format("%s_node_%d", GetName().c_str(), ++nodeCounter_);
    // Clear does not reset nodeCounter_, so a reload never repeats a name: after three tiles
    // ending in 1 to 3, the next load starts at 4.
    item->InitInRect(name, image, position, size, layer, param);
    item->SetVisible(true);
    item->SetActive(true);
    room->AddItem(item);
    item->SetLayer(layer, true);
    // AddPiece finds the item in the room by its name, so AddItem had to come before it. Its
    // success shows only in the grown vector.
    const size_t before = pieces.size();
    AddPiece(name, nullptr);
    if (pieces.size() == before) {
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
        room->RemoveItem(item, true);
        return nullptr;
    }
    auto* piece = static_cast<SWAPLINKPIECE_INFO*>(pieces.back());
    piece->type = type;
    if (type == kStart || type == kStop)
        item->SetActive(false);
    return piece;
}

// An empty sprite leaves the old picture but still changes the type. The mask goes into the cell
// unturned, as the turn lives in the piece. Nothing is judged here; callers follow with
// UpdateAround or UpdatePieceDisplay.
void HOMMinigameSwapLinks::SetNodeType(SWAPLINKPIECE_INFO* piece, int32_t type)
{
    if (!piece || !piece->item)
        return;
    type = std::clamp(type, 0, kTypeCount - 1);
    const std::string& spec = sprites[static_cast<size_t>(type)];
    if (!spec.empty())
        piece->item->SetImage(SpecImage(spec));
    piece->type = type;
    if (GridCell* cell = gridset ? gridset->FindCellOfItem(piece->item) : nullptr)
        cell->value = NodeMask(type);
}

void HOMMinigameSwapLinks::SetPieceImage(HOMItem* item, int32_t type, bool locked)
{
    if (!item || type < 0 || type >= kTypeCount || sprites[static_cast<size_t>(type)].empty())
        return;
    std::string image = SpecImage(sprites[static_cast<size_t>(type)]);
    // A sprite "pipe" shows as "pipe_lock". Only the item's picture changes, so Save still writes
    // the plain name from sprites.
    if (locked && useLockSprite)
        image += "_lock";
    item->SetImage(image);
}

bool HOMMinigameSwapLinks::SetNodeSprite(int32_t type, const std::string& spriteName)
{
    if (!gridset || type < 0 || type >= kTypeCount)
        return false;
    sprites[static_cast<size_t>(type)] = spriteName;
    // The block sprite also sets the cell size of the whole grid, so it is measured before any
    // tile gets its new picture.
    if (type == kBlock) {
        math::Vec2 size;
        if (!BlockSpriteSize(size))
            return false;
        gridset->SetCellSize(size);
    }
    for (SWAPPIECE_INFO* each : pieces) {
        auto* piece = static_cast<SWAPLINKPIECE_INFO*>(each);
        if (piece->item && piece->type == type)
            SetPieceImage(piece->item, type, piece->locked);
    }
    return true;
}

// --- The editor's operations --------------------------------------------------------------------------------------

SWAPLINKPIECE_INFO* HOMMinigameSwapLinks::PieceAt(const math::Vec2& point) const
{
    return gridset ? static_cast<SWAPLINKPIECE_INFO*>(gridset->GetItemAt(point)) : nullptr;
}

bool HOMMinigameSwapLinks::AddNodeAt(const math::Vec2& point)
{
    int32_t column = 0;
    int32_t row = 0;
    if (!gridset || PieceAt(point))
        return false;
    SWAPLINKPIECE_INFO* piece = CreateNode({0.0f, 0.0f}, gridset->cellSize, 0, kBlock);
    if (!piece)
        return false;
    // SetItemAtPoint moves the tile, made at (0, 0), into the cell under the point; GetItemCell
    // then reports which cell that is, for the home.
    if (!gridset->SetItemAtPoint(piece->item, point, piece) || !gridset->GetItemCell(piece->item, column, row)) {
        // No cell there: the tile goes again.
        room->RemoveItem(piece->item, true);
        // CreateNode appended the piece last, so pop_back drops exactly this one. The item goes
        // first because it is reached through the piece.
        delete piece;
        pieces.pop_back();
        return false;
    }
    SetNodeType(piece, kBlock);
    piece->homeColumn = column;
    piece->homeRow = row;
    UpdateAround(piece->item);
    return true;
}

bool HOMMinigameSwapLinks::RemoveNodeAt(const math::Vec2& point)
{
    SWAPLINKPIECE_INFO* piece = PieceAt(point);
    if (!piece)
        return false;
    const int32_t index = IndexOfPiece(piece);
    if (index < 0) {
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
        return false;
    }
    // The neighbours are noted while the tile still has a cell; once it is cleared they could not
    // be found from it, and their connections need a new verdict.
    std::vector<HOMItem*> neighbours;
    if (const GridCell* cell = gridset->FindCellOfItem(piece->item))
        for (int32_t d = 0; d < 4; ++d)
            if (const GridCell* next = gridset->GetNeighbour(cell, d); next && next->item)
                neighbours.push_back(next->item);
    // These members would otherwise keep pointing at the piece deleted below.
    if (hovered == piece || held == piece)
        DropSelection();
    if (lastReleased == piece)
        lastReleased = nullptr;
    gridset->ClearCellAt(point);
    if (itemAnim)
        itemAnim->ForgetItem(piece->item, 0);
    if (room)
        room->RemoveItem(piece->item, true);
    pieces.erase(pieces.begin() + index);
    delete piece;
    for (HOMItem* item : neighbours)
        UpdateAround(item);
    return true;
}

bool HOMMinigameSwapLinks::CycleNodeTypeAt(const math::Vec2& point)
{
    SWAPLINKPIECE_INFO* piece = PieceAt(point);
    if (!piece || !piece->item)
        return false;
    int32_t next = piece->type;
    // Takes the next type with a sprite, wrapping at the end. With sprites only for line (0),
    // block (4) and stop (6), a block passes over 5 and becomes a stop, and a stop passes over 7
    // and 8 to (6 + 3) % 9 = 0, a line. With no other sprite the type stays.
    for (int32_t step = 1; step < kTypeCount; ++step) {
        const int32_t type = (piece->type + step) % kTypeCount;
        if (!sprites[static_cast<size_t>(type)].empty()) {
            next = type;
            break;
        }
    }
    // Reached with an empty sprite only when no type has one besides, so the tile has no picture
    // to show.
    piece->item->SetVisible(!sprites[static_cast<size_t>(next)].empty());
    SetNodeType(piece, next);
    UpdateAround(piece->item);
    return true;
}

bool HOMMinigameSwapLinks::ToggleLockAt(const math::Vec2& point)
{
    SWAPLINKPIECE_INFO* piece = PieceAt(point);
    if (!piece || !piece->item)
        return false;
    piece->locked = !piece->locked;
    // Without UseLockSprite the lock shows only as the cross of RenderDebugPass.
    if (useLockSprite)
        SetPieceImage(piece->item, piece->type, piece->locked);
    piece->item->SetActive(!piece->locked);
    return true;
}

} // namespace hom
