/*
 * Holds a board in memory and converts between screen points and half-cell anchors, two anchors to
 * a tile on each axis. Tile lookups go from the top layer down, so the uppermost tile wins. Layers
 * are held by unique_ptr, but decos are raw pointers the table owns and deletes itself. width and
 * height are shared by the layers, so they are set before layers are appended. Tick and Render
 * pass each frame on to the parts, with a running shuffle drawn instead of the layers.
 */
#include "hom/tabletop/table_base.h"

#include <algorithm>
#include <cmath>

#include "engine/util/log.h"
#include "hom/tabletop/table_deco.h"
#include "hom/tabletop/table_editor_link.h"
#include "hom/tabletop/table_shuffle.h"
#include "hom/tabletop/table_tile.h"

namespace tabletop {

namespace {

// Far enough outside every grid, near enough that a step of two stays an int.
constexpr float kCellLimit = 1.0e9f;

} // namespace

// NaN is handled first because it would survive the clamp, and the clamp comes before the cast
// because converting a float outside the int range is undefined. Truncation goes toward zero, so
// -0.5 lands in cell 0, not -1.
int32_t TruncToCell(float value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<int32_t>(std::clamp(value, -kCellLimit, kCellLimit));
}

// The table carries no transient backdrop of its own.
TableBase::TableBase() : backdrop::TransientAddon(false) {}

TableBase::~TableBase()
{
    // The shuffle ends while the layers and decos still exist; left to member destruction it would
    // outlive the decos deleted below.
    shuffle_.reset();
    for (TableDeco* deco : decos_)
        delete deco;
}

// --- Geometry --------------------------------------------------------------------------

math::Vec2 TableBase::CellToPoint(int32_t column, int32_t row) const
{
    // The factor 0.5 is there because anchors lie half a cell apart: with a cell width of 0.1 and
    // origin 0, column 3 starts at 0.15.
    return math::Vec2(cellSize.x * static_cast<float>(column) * 0.5f + origin.x,
                      cellSize.y * static_cast<float>(row) * 0.5f + origin.y);
}

math::Vec2 TableBase::CellsToSize(int32_t columns, int32_t rows) const
{
    // Counts whole cells, not half-cell anchors, and leaves out the origin, as the result is a
    // size and not a position.
    return math::Vec2(cellSize.x * static_cast<float>(columns), cellSize.y * static_cast<float>(rows));
}

void TableBase::PointToCell(const math::Vec2& point, int32_t& column, int32_t& row) const
{
    // Both results are set first, so an axis without a cell size answers 0 instead of dividing by
    // zero; the other axis is still computed.
    column = 0;
    row = 0;
    if (cellSize.x > 0.0f)
        column = TruncToCell((point.x - origin.x) / (cellSize.x * 0.5f));
    if (cellSize.y > 0.0f)
        row = TruncToCell((point.y - origin.y) / (cellSize.y * 0.5f));
}

void TableBase::SetCellSize(const math::Vec2& size)
{
    // Written as a negated test so that NaN is refused along with zero and negative sizes.
    if (!(size.x > 0.0f && size.y > 0.0f))
        return;
    cellSize = size;
    // One anchor fewer than the half cells that fit, because the last tile needs two. A width of
    // 0.25 gives 8 - 1 = 7 columns; the last, column 6, starts at 0.75 and its tile ends at 1.0.
    // Only width and height change here; the grids of existing layers are not touched.
    const int32_t columns = TruncToCell(2.0f / size.x) - 1;
    const int32_t rows = TruncToCell(2.0f / size.y) - 1;
    width = std::clamp(columns, 0, kMaxGridSide);
    height = std::clamp(rows, 0, kMaxGridSide);
    if (width != columns || height != rows)
        LOG_MSG(util::MSG_BADDATA, "table_base")
            << "Cell size (" << size.x << ", " << size.y << ") makes a grid of " << columns << " x " << rows
            << ", kept to " << width << " x " << height << "!";
}

void TableBase::SetBackground(const std::string& imageName)
{
    background.Create(imageName, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    background.SetTransform({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, 0xFFFFFFFFu);
}

// --- Content ---------------------------------------------------------------------------

TableLayer* TableBase::GetLayer(int32_t index) const
{
    if (index < 0 || index >= LayerCount())
        return nullptr;
    return layers_[static_cast<size_t>(index)].get();
}

TableLayer* TableBase::AppendLayer(int32_t layerId)
{
    // The returned pointer stays valid when more layers are appended, since the vector moves the
    // unique_ptrs and not the layers.
    layers_.push_back(std::make_unique<TableLayer>(*this, layerId));
    return layers_.back().get();
}

TableTile* TableBase::TileAt(int32_t column, int32_t row) const
{
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it)
        if (TableTile* tile = (*it)->TileAt(column, row))
            return tile;
    return nullptr;
}

TableTile* TableBase::TileAtPoint(const math::Vec2& point) const
{
    if (!(cellSize.x > 0.0f && cellSize.y > 0.0f))
        return nullptr;
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
        const TableLayer& layer = **it;
        const float l = static_cast<float>(layer.LayerID);
        // Takes back the layer's shift before the lookup. For layer 2 with sideFaceSize.x 0.01 and
        // bottomFaceSize.y 0.02, x loses 0.02 and y gains 0.04.
        const math::Vec2 q = point - math::Vec2(sideFaceSize.x * l, -bottomFaceSize.y * l);
        const int32_t c = TruncToCell((q.x - origin.x) / (cellSize.x * 0.5f));
        const int32_t r = TruncToCell((q.y - origin.y) / (cellSize.y * 0.5f));
        // A tile covers two anchors each way, so the one under the point may be anchored here, one
        // column before, one row before, or both: a point in cell (5, 5) also finds the tile
        // anchored at (4, 4).
        for (const auto& [dc, dr] : {std::pair{0, 0}, std::pair{-1, 0}, std::pair{0, -1}, std::pair{-1, -1}})
            if (TableTile* tile = layer.TileAt(c + dc, r + dr))
                return tile;
    }
    return nullptr;
}

TableDeco* TableBase::DecoAtPoint(const math::Vec2& point) const
{
    for (TableDeco* deco : decos_)
        if (deco->Contains(point))
            return deco;
    return nullptr;
}

void TableBase::AddDeco(TableDeco* deco)
{
    if (!deco)
        return;
    // Taking the deco out first keeps it from being listed, and later deleted, twice. It also lets
    // a caller change a deco's layer and add it again to have it sorted anew.
    std::erase(decos_, deco);
    decos_.push_back(deco);
    // Among decos of one layer the newly added one comes last, so it is drawn over the others.
    std::stable_sort(decos_.begin(), decos_.end(),
                     [](const TableDeco* a, const TableDeco* b) { return a->layer < b->layer; });
}

bool TableBase::RemoveDeco(TableDeco* deco)
{
    return std::erase(decos_, deco) > 0;
}

bool TableBase::PlaceTile(TableTile* tile, int32_t layer, int32_t column, int32_t row)
{
    if (!tile)
        return false;
    layer = std::max(layer, 0);
    if (layer >= LayerCount()) {
        // With three layers and a request for layer 7, the tile goes to layer 2 if that is empty,
        // else to a new layer 3. Without layers topEmpty is false, so the first one is made.
        const bool topEmpty = !layers_.empty() && layers_.back()->CountTiles() == 0;
        if (!topEmpty)
            AppendLayer(LayerCount());
        layer = LayerCount() - 1;
    }
    return layers_[static_cast<size_t>(layer)]->PlaceTile(tile, column, row);
}

bool TableBase::RemoveTile(TableTile* tile)
{
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it)
        if ((*it)->TakeTile(tile))
            return true;
    return false;
}

bool TableBase::IsTileFree(const TableTile* tile) const
{
    if (!tile || !tile->layer)
        return false;
    const int32_t own = tile->layer->LayerID;
    // For a number past the last layer the search is skipped, and the answer is whether the table
    // has layers at all.
    if (own >= LayerCount())
        return !layers_.empty();
    // Tiles two anchors wide overlap when their anchors differ by at most one. For a tile at (4,
    // 4), anchors 3 to 5 matter each way; one at (6, 4) only touches its edge.
    for (int32_t r = tile->row - 1; r <= tile->row + 1; ++r)
        for (int32_t c = tile->column - 1; c <= tile->column + 1; ++c) {
            // TileAt gives the highest tile of an anchor, so if that one is not above, no lower
            // one is either.
            const TableTile* top = TileAt(c, r);
            if (top && top->layer && top->layer->LayerID > own)
                return false;
        }
    return true;
}

void TableBase::Resize(int32_t newWidth, int32_t newHeight)
{
    newWidth = std::clamp(newWidth, 0, kMaxGridSide);
    newHeight = std::clamp(newHeight, 0, kMaxGridSide);
    if (newWidth == width && newHeight == height)
        return;
    // The layers need the old size as well as the new, so width and height change only after this
    // loop.
    for (const auto& layer : layers_)
        layer->Resize(width, height, newWidth, newHeight);
    width = newWidth;
    height = newHeight;
}

void TableBase::Clear(int32_t flags)
{
    // Dropped whatever the flags say, and before layers or decos go, so that no shuffle runs on
    // over a cleared board.
    shuffle_.reset();
    if (flags & kBoardLayers)
        layers_.clear();
    if (flags & kBoardDecos) {
        for (TableDeco* deco : decos_)
            delete deco;
        decos_.clear();
    }
}

void TableBase::ForEachTile(TileVisitor callback, void* data, int32_t flags)
{
    if (!callback)
        return;
    const bool topFirst = flags & kWalkTopLayerFirst;
    const bool rightToLeft = flags & kWalkRightToLeft;
    const bool bottomToTop = flags & kWalkBottomToTop;
    const bool columnsOuter = flags & kWalkColumnsOuter;
    // Taken once: layers the callback appends are not visited, and it must not remove layers, as
    // the indices would then run past the end.
    const int32_t count = LayerCount();
    for (int32_t i = 0; i < count; ++i) {
        TableLayer& layer = *layers_[static_cast<size_t>(topFirst ? count - 1 - i : i)];
        const int32_t w = layer.Width();
        const int32_t h = layer.Height();
        const int32_t outer = columnsOuter ? w : h;
        const int32_t inner = columnsOuter ? h : w;
        for (int32_t a = 0; a < outer; ++a)
            for (int32_t b = 0; b < inner; ++b) {
                int32_t c = columnsOuter ? a : b;
                int32_t r = columnsOuter ? b : a;
                // Mirrors the column within this layer's own width: at w = 4 the walk visits 3, 2,
                // 1, 0.
                if (rightToLeft)
                    c = w - 1 - c;
                if (bottomToTop)
                    r = h - 1 - r;
                // A reference to the slot, so the callback can empty or replace it in place. Slots
                // are read as they are reached, so a tile moved to a later cell is visited again.
                TableTile*& cell = layer.Cell(c, r);
                if (cell)
                    callback(cell, *this, data);
            }
    }
}

void TableBase::StartShuffle(std::unique_ptr<TableShuffle> shuffle)
{
    // A shuffle still running is destroyed unfinished; null just ends it.
    shuffle_ = std::move(shuffle);
}

// --- Editor input ----------------------------------------------------------------------

void TableBase::ForwardMouseUp(float x, float y)
{
    // Without an editor the input is dropped. The pointer is not owned, so an editor must be
    // detached before it is destroyed.
    if (editor_)
        editor_->OnMouseUp(x, y);
}

void TableBase::ForwardMouseMove(float x, float y)
{
    if (editor_)
        editor_->OnMouseMove(x, y);
}

void TableBase::ForwardWheel(int32_t amount, int32_t keys)
{
    if (editor_)
        editor_->OnWheel(amount, keys);
}

void TableBase::ForwardKey(int32_t key)
{
    if (editor_)
        editor_->OnKeyDown(key);
}

// --- Per frame -------------------------------------------------------------------------

void TableBase::Tick(float dt)
{
    if (backdrop)
        backdrop->Update(dt, editor_ == nullptr);
    for (const auto& layer : layers_)
        layer->Tick(dt);
    if (editor_)
        editor_->Tick(dt);
    for (TableDeco* deco : decos_)
        deco->Tick(dt);
    if (shuffle_) {
        shuffle_->Tick(dt);
        // Dropped in the same tick it finishes, so the next Render shows the layers again.
        if (shuffle_->IsFinished())
            shuffle_.reset();
    }
}

void TableBase::Render(bool flag)
{
    if (background.HasImage())
        background.Render();
    if (backdrop)
        backdrop->Render();
    if (editor_)
        editor_->Render(math::Vec2(0.0f, 0.0f), 1.0f);
    // The list ascends by layer, so this loop and the one after the tiles each draw lower decos
    // first; kDefaultLayer itself counts as over the tiles.
    for (TableDeco* deco : decos_)
        if (deco->layer < TableDeco::kDefaultLayer)
            deco->Render(math::Vec2(0.0f, 0.0f));
    if (shuffle_)
        shuffle_->Render();
    else
        for (const auto& layer : layers_)
            layer->Render(flag);
    for (TableDeco* deco : decos_)
        if (deco->layer >= TableDeco::kDefaultLayer)
            deco->Render(math::Vec2(0.0f, 0.0f));
}

void TableBase::RefreshTiles()
{
    for (const auto& layer : layers_)
        layer->RefreshTiles();
}

} // namespace tabletop
