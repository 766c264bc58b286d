/*
 * Draws a tile from three sprites whose places follow from its anchor, its layer's offset and the
 * table's cell and face sizes. Render asks the layer about neighbours to skip hidden parts, and
 * without a layer nothing is drawn.
 */
#include "hom/tabletop/table_tile.h"

#include "hom/tabletop/table_base.h"
#include "hom/tabletop/table_layer.h"

namespace tabletop {

void TableTile::Tick(float dt)
{
    face.Tick(dt);
    leftFace.Tick(dt);
    bottomFace.Tick(dt);
}

math::Vec2 TableTile::GetScreenPosition() const
{
    if (!layer)
        return math::Vec2(0.0f, 0.0f);
    return layer->GetTable().CellToPoint(column, row) + layer->GetOffset();
}

void TableTile::RenderAt(const math::Vec2& p)
{
    if (!layer)
        return;
    face.SetTransform(p, layer->GetTable().CellsToSize(1, 1), 0.0f, colour);
    face.Render();
}

void TableTile::Render()
{
    if (!layer)
        return;
    // Tiles are two half-cells wide, so the neighbour that hides the whole edge sits exactly two
    // columns away: column 2 for a tile at 4. One shifted by a row leaves part of the edge
    // showing.
    if (!layer->HasTileAt(column - 2, row))
        RenderLeftFace();
    if (!layer->HasTileAt(column, row + 2))
        RenderBottomFace();
    if (!layer->HasTileAbove(column, row))
        RenderFace();
}

void TableTile::RenderFace()
{
    RenderAt(GetScreenPosition());
}

void TableTile::RenderLeftFace()
{
    if (!layer)
        return;
    const TableBase& table = layer->GetTable();
    leftFace.SetTransform(GetScreenPosition() - math::Vec2(table.sideFaceSize.x, 0.0f), table.sideFaceSize, 0.0f,
                          colour);
    leftFace.Render();
}

void TableTile::RenderBottomFace()
{
    if (!layer)
        return;
    const TableBase& table = layer->GetTable();
    // Starts one side-face width further left, so that it also runs beneath the left edge face.
    const math::Vec2 at = GetScreenPosition() + math::Vec2(-table.sideFaceSize.x, table.cellSize.y);
    bottomFace.SetTransform(at, table.bottomFaceSize, 0.0f, colour);
    // The tile below and to the right covers the right half of this face.
    if (layer->HasTileAt(column + 1, row + 2))
        bottomFace.RenderClipped(math::Vec2(0.0f, 0.0f),
                                 at + math::Vec2(table.bottomFaceSize.x * 0.5f, table.bottomFaceSize.y));
    else
        bottomFace.Render();
}

} // namespace tabletop
