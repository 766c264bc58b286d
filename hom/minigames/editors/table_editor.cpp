/*
 * Puts the framework's editor on top of a card table: the constructor hands the table a link, the
 * table's calls come back through it, and the destructor withdraws it. The Start methods build a
 * brush, set it at the last known pointer position and make it the current one. They also set
 * tileBrushActive, which decides whether a held left button repeats the press.
 */
#include "hom/minigames/editors/table_editor.h"

#include <memory>

#include "engine/input/mouse.h"
#include "hom/minigames/editors/table_editor_brushes.h"
#include "hom/tabletop/table_base.h"

namespace tabletop {

TableEditor::TableEditor(TableBase* table) : EditorMain(table), table_(table)
{
    if (table_)
        table_->AttachEditor(&link_);
}

TableEditor::~TableEditor()
{
    // The brushes' previews leave the table while it is still attached.
    SetBrush(nullptr);
    // A replacement editor may already have attached its own link; detaching without this test
    // would cut that one off.
    if (table_ && table_->GetEditor() == &link_)
        table_->AttachEditor(nullptr);
}

void TableEditor::Tick(float dt) { EditorMain::Tick(dt); }

void TableEditor::Render(const math::Vec2& view, float scale) { EditorMain::Render(view, scale); }

bool TableEditor::OnKeyDown(int32_t key) { return EditorMain::OnKeyDown(key); }

TableEditorBrush* TableEditor::GetTableBrush() const { return dynamic_cast<TableEditorBrush*>(GetBrush()); }

void TableEditor::OnMouseMove(const math::Vec2& oldPosition, const math::Vec2& newPosition)
{
    EditorMain::OnMouseMove(oldPosition, newPosition);
    // The brush moves before the press below, so a dragged press acts at the new point instead of
    // the previous one.
    if (TableEditorBrush* brush = GetTableBrush()) {
        brush->SetPosition(newPosition);
        brush->RefreshHelp();
    }
    // Dragging paints.
    if (input::Mouse::Instance().pointers[0].buttons[0].down)
        OnMouseDown(0, newPosition);
}

void TableEditor::OnMouseHeld(int32_t button, const math::Vec2& position)
{
    EditorMain::OnMouseHeld(button, position);
    // A held button repeats only for tiles: a decoration brush would add another decoration per
    // frame, and a transient brush would start and end strokes in turn.
    if (tileBrushActive && button == 0)
        OnMouseDown(0, position);
}

void TableEditor::OnMouseDown(int32_t button, const math::Vec2& position) { EditorMain::OnMouseDown(button, position); }

void TableEditor::StartTileBrush(const std::string& tileName, int32_t value)
{
    tileBrushActive = true;
    auto brush = std::make_unique<TileBrush>(*this, tileName, value);
    brush->SetPosition(lastMouse);
    SetBrush(std::move(brush));
}

void TableEditor::StartDecoBrush(const std::string& image)
{
    tileBrushActive = false;
    auto brush = std::make_unique<DecoBrush>(*this, image);
    brush->SetPosition(lastMouse);
    SetBrush(std::move(brush));
}

void TableEditor::StartTransientBrush(const std::string& image)
{
    tileBrushActive = false;
    auto brush = std::make_unique<TableTransientBrush>(*this, image);
    brush->SetPosition(lastMouse);
    SetBrush(std::move(brush));
}

// --- What the table forwards ---------------------------------------------------------------

void TableEditor::Link::OnMouseUp(float x, float y) { owner_.EditorMain::OnMouseUp(0, math::Vec2(x, y)); }

// The table passes only the new point; the old one is the editor's own lastMouse.
void TableEditor::Link::OnMouseMove(float x, float y) { owner_.OnMouseMove(owner_.lastMouse, math::Vec2(x, y)); }

void TableEditor::Link::OnWheel(int32_t amount, int32_t /*keys*/) { owner_.EditorMain::OnWheel(amount, owner_.lastMouse); }

} // namespace tabletop
