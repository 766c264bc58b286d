#include "hom/minigames/editors/hom_tripeaks_edit_wrapper.h"

#include "hom/minigames/editors/hom_tripeaks_editor.h"
#include "hom/minigames/kinds/tabletop/hom_minigame_tripeaks.h"
#include "hom/minigames/kinds/tabletop/hom_tripeaks_table.h"

namespace hom {

namespace {

constexpr const char* kHelp = "Tripeaks Editor (experimental)\n-----------------------------";

} // namespace

HOMTripeaksEditWrapper::HOMTripeaksEditWrapper(HOMMinigameTripeaks* minigame)
    : HOMMinigameEditorBase(minigame), game(*minigame)
{
    helpText = kHelp;
}

HOMTripeaksEditWrapper::~HOMTripeaksEditWrapper() = default;

HOMTripeaksTable* HOMTripeaksEditWrapper::Table() const { return game.GetTripeaksTable(); }

void HOMTripeaksEditWrapper::Activate()
{
    HOMMinigameEditorBase::Activate();
    HOMTripeaksTable* table = Table();
    tableEditor = table ? table->StartEditor(false) : nullptr;
    if (!tableEditor)
        Close();
}

void HOMTripeaksEditWrapper::Deactivate()
{
    HOMMinigameEditorBase::Deactivate();
    // Even while the cards of a loaded board still fly in: an editor left
    // with the table would outlive the editing.
    if (HOMTripeaksTable* table = Table(); table && table->editor)
        table->EndEditor();
    tableEditor = nullptr;
}

bool HOMTripeaksEditWrapper::OnKeyDown(int32_t key)
{
    if (!AcceptsKey(key) || !tableEditor)
        return finished;
    const bool handled = tableEditor->OnKeyDown(key);
    TakeReplacedEditor();
    return handled;
}

void HOMTripeaksEditWrapper::Tick(float dt)
{
    HOMMinigameEditorBase::Tick(dt);
    // A board named in the file-name box loads during the table's tick.
    if (!finished && tableEditor)
        TakeReplacedEditor();
}

void HOMTripeaksEditWrapper::TakeReplacedEditor()
{
    // A board load (F10, or an undo step read back) replaced the table's
    // editor while it ran: the table deletes the old one now that it has
    // returned, and this wrapper works on the new one.
    HOMTripeaksTable* table = Table();
    if (table && table->editor.get() != tableEditor)
        tableEditor = table->StartEditor(true);
    if (!tableEditor)
        Close();
}

void HOMTripeaksEditWrapper::OnMouseMove(const math::Vec2& oldPosition, const math::Vec2& newPosition)
{
    HOMMinigameEditorBase::OnMouseMove(oldPosition, newPosition);
    if (!finished && tableEditor)
        tableEditor->OnMouseMove(oldPosition, newPosition);
}

void HOMTripeaksEditWrapper::OnMouseHeld(int32_t button, const math::Vec2& position)
{
    HOMMinigameEditorBase::OnMouseHeld(button, position);
    if (!finished && tableEditor)
        tableEditor->OnMouseHeld(button, position);
}

void HOMTripeaksEditWrapper::OnMouseDown(int32_t button, const math::Vec2& position)
{
    HOMMinigameEditorBase::OnMouseDown(button, position);
    if (!finished && tableEditor)
        tableEditor->OnMouseDown(button, position);
}

void HOMTripeaksEditWrapper::OnMouseUp(int32_t button, const math::Vec2& position)
{
    HOMMinigameEditorBase::OnMouseUp(button, position);
    // A right click is its release: it takes the card, decoration or decal
    // under the pointer off the table. Left presses have placed already.
    if (!finished && tableEditor && button == 1)
        tableEditor->EditorMain::OnMouseUp(button, position);
}

void HOMTripeaksEditWrapper::OnWheel(int32_t steps, const math::Vec2& position)
{
    HOMMinigameEditorBase::OnWheel(steps, position);
    if (!finished && tableEditor)
        tableEditor->EditorMain::OnWheel(steps, position);
}

} // namespace hom
