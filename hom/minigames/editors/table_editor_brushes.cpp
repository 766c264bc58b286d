/*
 * Implements the brushes that edit a card table's tiles, decorations and decals. The tile and
 * decoration brushes show their preview by putting a real object into the table, so before they
 * pick or count what the table holds they call TakePreviewOut, and afterwards PutPreviewIn.
 * Ownership moves with the preview: the table has it while it is in, the brush while it is out,
 * and placing leaves it behind and makes a new one. The transient brush draws its preview itself
 * and needs two presses for one decal.
 */
#include "hom/minigames/editors/table_editor_brushes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "editor/editor_main.h"
#include "engine/backdrop/transient_backdrop.h"
#include "engine/dd/dd_man.h"
#include "engine/render/fonts/font_manager.h"
#include "hom/minigames/editors/table_editor.h"
#include "hom/tabletop/table_base.h"
#include "hom/tabletop/table_deco.h"
#include "hom/tabletop/table_layer.h"
#include "hom/tabletop/table_tile.h"
#include "platform/win32/virtual_keys.h"

namespace tabletop {

namespace {

constexpr int32_t kDecoLayer = 5;
constexpr uint32_t kPreviewColour = 0xFFFF0000u;
constexpr uint32_t kPlacedColour = 0xFFFFFFFFu;
constexpr uint32_t kStrokeColour = 0xFFFFFF00u;
constexpr int32_t kQuarterTurns = 4;

} // namespace

// --- The base ----------------------------------------------------------------------------------

TableEditorBrush::TableEditorBrush(TableEditor& editor, const std::string& brushName, int32_t startLayer)
    : EditorBrush(&editor, brushName, std::string()), owner(editor), layer(startLayer)
{
}

TableBase& TableEditorBrush::Table() const { return owner.GetTable(); }

// With the preview left in, TileAtPoint could return the preview itself and Top would show the
// brush's own layer. Top is also 0 when no tile lies there.
void TableEditorBrush::RefreshHelp()
{
    TakePreviewOut();
    const TableTile* top = Table().TileAtPoint(position);
    const int32_t topLayer = top && top->layer ? top->layer->LayerID : 0;
    PutPreviewIn();
    char text[128];
    std::snprintf(text, sizeof text, "Layer : %i\nTop : %i\n\n", layer, topLayer);
    helpText = text;
}

// --- Tiles -------------------------------------------------------------------------------------

TileBrush::TileBrush(TableEditor& editor, const std::string& tileName, int32_t tileValue)
    : TableEditorBrush(editor, tileName, 0), preview(Table().CreateTile(tileName, tileValue)), value(tileValue)
{
}

TileBrush::~TileBrush() { TakePreviewOut(); }

void TileBrush::TakePreviewOut()
{
    if (!inTable)
        return;
    // At most one of preview and inTable holds the tile: the table gives it up before the
    // unique_ptr takes it, or it would have two owners.
    Table().RemoveTile(inTable);
    preview.reset(inTable);
    inTable = nullptr;
}

void TileBrush::PutPreviewIn()
{
    if (inTable || !preview)
        return;
    int32_t column = 0;
    int32_t row = 0;
    Table().PointToCell(position, column, row);
    // Released only after PlaceTile has agreed; on a refusal the brush keeps the tile and the next
    // Render tries again.
    if (Table().PlaceTile(preview.get(), layer, column, row))
        inTable = preview.release();
}

void TileBrush::Render(const math::Vec2& /*view*/, float /*scale*/)
{
    // Nothing is drawn here: taking the tile out and putting it back moves it to the cell now
    // under the pointer.
    TakePreviewOut();
    if (preview)
        preview->colour = kPreviewColour;
    PutPreviewIn();
}

void TileBrush::Place()
{
    TakePreviewOut();
    if (!preview)
        return;
    preview->colour = kPlacedColour;
    PutPreviewIn();
    // A cell that is taken keeps the tile as the preview.
    if (!inTable)
        return;
    // Forgetting the pointer is what makes the tile permanent, since TakePreviewOut now has
    // nothing to pull back.
    inTable = nullptr;
    preview.reset(Table().CreateTile(name, value));
}

void TileBrush::OnWheel(int32_t amount)
{
    // One layer per call whatever the amount, so an amount of 3 still moves up by 1.
    if (amount != 0)
        ChangeLayer(amount > 0 ? 1 : -1);
}

// The next new layer is the one above the highest layer holding a tile:
// layers that only the preview made do not count.
int32_t TileBrush::NextNewLayer() const
{
    // With tiles on layers 0 and 1 and layer 2 empty, the walk goes from 3 to 2 and stops. The
    // preview must be out, or its own layer would count and the limit would climb with it.
    int32_t top = Table().LayerCount();
    while (top > 0 && Table().GetLayer(top - 1)->CountTiles() == 0)
        --top;
    return top;
}

void TileBrush::ChangeLayer(int32_t delta)
{
    TakePreviewOut();
    layer = std::clamp(layer + delta, 0, NextNewLayer());
    PutPreviewIn();
    RefreshHelp();
}

bool TileBrush::OnRightClick(const math::Vec2& point)
{
    TakePreviewOut();
    TableTile* tile = Table().TileAtPoint(point);
    // Only a tile the table has let go of is deleted; after a refusal the table still holds it.
    const bool removed = tile && Table().RemoveTile(tile);
    if (removed)
        delete tile;
    PutPreviewIn();
    return removed;
}

// --- Decorations -------------------------------------------------------------------------------

DecoBrush::DecoBrush(TableEditor& editor, const std::string& image) : TableEditorBrush(editor, image, kDecoLayer)
{
    preview = new TableDeco();
    preview->SetImage(image);
    preview->layer = layer;
    PutPreviewIn();
}

DecoBrush::~DecoBrush()
{
    TakePreviewOut();
    delete preview;
}

void DecoBrush::TakePreviewOut()
{
    if (previewIn && preview)
        Table().RemoveDeco(preview);
    previewIn = false;
}

void DecoBrush::PutPreviewIn()
{
    if (previewIn || !preview)
        return;
    Table().AddDeco(preview);
    previewIn = true;
}

void DecoBrush::Render(const math::Vec2& /*view*/, float /*scale*/)
{
    if (preview)
        preview->position = position - preview->sprite.size * 0.5f;
}

void DecoBrush::Place()
{
    if (!preview)
        return;
    // The preview stays as a real decoration.
    if (!previewIn)
        PutPreviewIn();
    const int32_t rotation = preview->GetRotation();
    preview = new TableDeco();
    preview->SetImage(name);
    preview->layer = layer;
    preview->SetRotation(rotation);
    previewIn = false;
    PutPreviewIn();
}

void DecoBrush::OnWheel(int32_t amount)
{
    if (!preview)
        return;
    const int32_t r = preview->GetRotation() + amount;
    // Overshoot goes to the opposite end, not to a remainder: from 3, an amount of 2 gives 5 and
    // so 0.
    preview->SetRotation(r < 0 ? kQuarterTurns - 1 : (r >= kQuarterTurns ? 0 : r));
}

void DecoBrush::ChangeLayer(int32_t delta)
{
    TakePreviewOut();
    layer = std::clamp(layer + delta, 0, TableTransientBrush::kMaxLayer);
    if (preview)
        preview->layer = layer;
    PutPreviewIn();
}

bool DecoBrush::OnRightClick(const math::Vec2& point)
{
    TakePreviewOut();
    TableDeco* deco = Table().DecoAtPoint(point);
    const bool removed = deco && Table().RemoveDeco(deco);
    if (removed)
        delete deco;
    PutPreviewIn();
    return removed;
}

// --- Transient decals --------------------------------------------------------------------------

TableTransientBrush::TableTransientBrush(TableEditor& editor, const std::string& image)
    : TableEditorBrush(editor, image, kDecoLayer)
{
    preview.Load(image);
}

void TableTransientBrush::SetPosition(const math::Vec2& p)
{
    // position is the sprite's corner with the pointer at its centre; start is a corner too, so
    // their difference is the stroke itself.
    position = p - preview.size * 0.5f;
    if (drawing) {
        const math::Vec2 d = position - start;
        // A stroke shorter than kStillDistance collapses to zero length, so two presses on nearly
        // the same spot give a decal with a zero vector.
        if (std::sqrt(d.x * d.x + d.y * d.y) < kStillDistance) {
            position = start;
        } else {
            // Once chosen, the axis stays for the brush's life.
            if (editor::IsShiftHeld() && axisLock == 0)
                axisLock = std::fabs(d.y) < std::fabs(d.x) ? 2 : 1;
            // An offset of (0.03, 0.01) with Shift gives lock 2, and the stroke becomes (0.03, 0).
            if (axisLock == 1)
                position.x = start.x;
            else if (axisLock == 2)
                position.y = start.y;
        }
    }
    preview.pos = drawing ? start : position;
}

void TableTransientBrush::Place()
{
    if (!drawing) {
        start = position;
        drawing = true;
        return;
    }
    Table().AddDecal(name, start, position - start, layer);
    drawing = false;
}

void TableTransientBrush::Render(const math::Vec2& /*view*/, float /*scale*/)
{
    preview.Render();
    if (!drawing)
        return;
    const math::Vec2 half = preview.size * 0.5f;
    const math::Vec2 from = start + half;
    const math::Vec2 to = position + half;
    dd::DdMan::Instance().AddLine2D(from, to, kStrokeColour);
    const math::Vec2 d = to - from;
    FontManager::Get().Printf((from + to) * 0.5f, "%f", std::sqrt(d.x * d.x + d.y * d.y));
}

void TableTransientBrush::ChangeLayer(int32_t delta)
{
    layer = std::clamp(layer + delta, 0, kMaxLayer);
    RefreshHelp();
}

bool TableTransientBrush::OnRightClick(const math::Vec2& point)
{
    backdrop::TransientDecal* decal = Table().PickDecal(point);
    return decal && Table().RemoveDecal(decal, true) > 0;
}

} // namespace tabletop
