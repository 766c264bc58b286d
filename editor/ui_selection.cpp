/*
 * Holds what the pick lists share: finding the panel, keeping the offset in range, and telling the
 * brush of a pick or a cancel. The interface's drawing switch is saved on construction and put
 * back by Close.
 */
#include "editor/ui_selection.h"

#include <algorithm>

#include "editor/editor_brush.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"

namespace editor {

UISelection::UISelection(EditorBrush* brush, const std::string& title)
    : brush_(brush), titleShown_(!title.empty()), title_(title), savedSwitch_(ui::UIManager::Get().enabled)
{
}

// The derived part is already destroyed here, so a derived class must undo its own wiring in its
// own destructor.
UISelection::~UISelection()
{
    if (!ui::UIManager::Destroyed())
        UISelection::Close();
}

void UISelection::Close()
{
    ui::UIManager::Get().enabled = savedSwitch_;
    if (widget_)
        widget_->SetVisible(false);
}

ui::UIWidget* UISelection::FindOrLoad(const std::string& panelName, const std::string& file)
{
    ui::UIManager& manager = ui::UIManager::Get();
    ui::UIWidget* panel = manager.FindPanel(panelName);
    return panel ? panel : manager.LoadPanel(file);
}

int32_t UISelection::ClampOffset(int32_t offset, int32_t visible) const
{
    // With 25 entries and 19 rows the last offset is 6; with 10 entries it is 0, so a short list
    // cannot scroll.
    const int32_t last = std::max<int32_t>(0, static_cast<int32_t>(entries_.size()) - visible);
    return std::clamp(offset, 0, last);
}

// The entry is taken by value because callers pass an element of entries_, which may vanish while
// the brush handles it. closing_ is set first for the same reason.
void UISelection::Pick(std::string entry)
{
    closing_ = true;
    if (EditorBrush* brush = brush_)
        brush->OnEntrySelected(entry);
}

void UISelection::Cancel()
{
    closing_ = true;
    if (brush_)
        brush_->done = true;
}

} // namespace editor
