/*
 * Edits a tangram while it runs and steps aside whenever the grid's own editor is open. Tick,
 * Render and the input handlers ask GridEditor; if it gives one, that editor gets the call and the
 * tangram's own handling is skipped. E opens it and sets gridEdited, and once it has closed, the
 * next Tick sees that flag and rebuilds the layout. Otherwise clicks change the tangram's
 * selection, and the keys and held arrows act on that selection or on editTarget.
 */
#include "hom/minigames/editors/tng_editor.h"

#include <string>
#include <vector>

#include "editor/editor_main.h"
#include "hom/minigames/editors/editor_help_text.h"
#include "hom/minigames/editors/held_arrow_step.h"
#include "hom/minigames/editors/tng_grid_editor.h"
#include "hom/minigames/kinds/tangram/hom_minigame_tanagram.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_grid.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_layout.h"
#include "platform/win32/virtual_keys.h"

namespace hom {

namespace {

// A file dialog's answer of three characters or fewer counts as none: "a.p" is dropped, "a.png" is
// used.
constexpr size_t kShortestAnswer = 3;

} // namespace

TngEditor::TngEditor(HOMMinigameTangram* minigame) : HOMMinigameEditorBase(minigame, "Tng"), tangram(*minigame)
{
    helpText = PadHelpLines({"Editor Help [H]:",
                             "(LMB)      : Toggle selection (hold ctrl for multiselect)",
                             "(1)        : Create piece from selection",
                             "(Del)      : Clear selection",
                             "(Ctrl+Del) : Clear all",
                             "(G)        : Load grid",
                             "(S)        : Load sprite for selected piece ",
                             "(N)        : Select next piece/layout ",
                             "(arrows)   : Move sprite for piece/layout ",
                             "(Shift+arrows)   : Slow move sprite for piece/layout ",
                             "(V)\t\t: Toggle layout sprite visibility",
                             "(E)        : Edit grid (current layout may become invalid)",
                             "(F9)       : Save",
                             "(F10)      : Load"});
    dialogFolder = "tangram";
    defaultExtension = "lua";
}

// The grid's editor is the grid's: it goes with the grid or the next one.
TngEditor::~TngEditor() = default;

// Asked anew on each use and not kept in a field, since the editor belongs to the grid and can
// vanish with it.
TngGridEditorPlugin* TngEditor::GridEditor() const
{
    return tangram.grid ? dynamic_cast<TngGridEditorPlugin*>(tangram.grid->gridEditor) : nullptr;
}

void TngEditor::Tick(float dt)
{
    HOMMinigameEditorBase::Tick(dt);
    if (TngGridEditorPlugin* gridEditor = GridEditor()) {
        // View, zoom and pointer go in before its Tick, which picks and drags with them.
        gridEditor->SetView(GetView(), GetZoom());
        gridEditor->OnMouseMove(lastMouse);
        gridEditor->Tick(dt);
        if (tangram.grid)
            tangram.grid->EditorTick();
        // The E key only sets closeRequested, so the deletion happens here and not inside the grid
        // editor's own key handler. Deactivate detaches it from the grid first. The layout is
        // rebuilt on a following Tick, when GridEditor gives null.
        if (gridEditor->closeRequested) {
            gridEditor->Deactivate();
            delete gridEditor;
        }
        return;
    }
    if (gridEdited) {
        tangram.RebuildLayout();
        if (tangram.figure)
            tangram.figure->SetShowGrid(true);
        gridEdited = false;
    }
    TngElementSet* target = tangram.editTarget;
    if (!target || target->GetImageName().empty())
        return;
    math::Vec2 delta(0.0f, 0.0f);
    // Steps are per frame: 0.0005, or with Shift 0.000025, a twentieth of that.
    if (HeldArrowStep(editor::IsShiftHeld() ? kSlowSpriteStep : kSpriteStep, delta))
        target->MoveSpriteOffset(delta);
}

void TngEditor::Render(const math::Vec2& view, float scale)
{
    if (TngGridEditorPlugin* gridEditor = GridEditor()) {
        gridEditor->Render(view, scale);
        return;
    }
    HOMMinigameEditorBase::Render(view, scale);
    if (showLayout && tangram.figure) {
        // The figure is drawn without its grid for this call only; the flag goes back on because
        // it is shared state that outlasts the frame.
        tangram.figure->SetShowGrid(false);
        tangram.figure->Render(view, scale);
        tangram.figure->SetShowGrid(true);
    }
}

bool TngEditor::OnKeyDown(int32_t key)
{
    // A refused key counts as handled only once the editor has finished.
    if (!AcceptsKey(key))
        return finished;
    // The grid's editor takes the keys first, F9 and F10 among them.
    if (TngGridEditorPlugin* gridEditor = GridEditor()) {
        gridEditor->OnKeyDown(key);
        return true;
    }
    // The base sees each key that gets this far, even those handled below; F9 and F10 have no case
    // here, so its answer stands for them.
    const bool handled = EditorMain::OnKeyDown(key);
    switch (key) {
    case platform::VK_DELETE: {
        std::vector<TngElement*> list;
        if (editor::IsCtrlHeld()) {
            // A copy, so the list stays whole whatever RemoveInstances does to the grid's own
            // instances.
            if (tangram.grid)
                list = tangram.grid->instances;
            tangram.RemoveInstances(list);
            tangram.SelectEditTarget(tangram.figure);
        } else {
            tangram.GetSelectedInstances(list);
            tangram.RemoveInstances(list);
        }
        tangram.RefreshGrid();
        return true;
    }
    case '1': {
        std::vector<TngElement*> list;
        tangram.GetSelectedInstances(list);
        if (tangram.figure && !list.empty()) {
            tangram.CreatePieceFromInstances(list);
            tangram.RefreshGrid();
        }
        return true;
    }
    case 'E':
        tangram.ClearContent(true);
        if (tangram.grid) {
            tangram.grid->StartGridEditor(this);
            if (TngGridEditorPlugin* gridEditor = GridEditor())
                gridEditor->Activate();
            gridEdited = true;
        }
        return true;
    case 'G':
        AskForFile({false, "Select grid", "lua", "tangram"},
                   [this](const std::string& path) { tangram.LoadChosenGrid(path); });
        return true;
    case 'N': tangram.SelectEditTarget(nullptr); return true;
    case 'S': {
        if (!tangram.editTarget)
            return true;
        TngElementSet* target = tangram.editTarget;
        // The answer may come after the selection has changed: target is only compared, not
        // dereferenced, until the check holds.
        AskForFile({false, "Select image", "png", "tangram"}, [this, target](const std::string& path) {
            // Only to the selection it was asked for, when that still is.
            if (path.size() > kShortestAnswer && tangram.editTarget == target)
                target->SetImage(TngGrid::StoredName(path));
        });
        return true;
    }
    case 'V': showLayout = !showLayout; return true;
    default: return handled;
    }
}

void TngEditor::OnKeyHeld(int32_t key)
{
    if (IsConsoleOpen() || finished)
        return;
    if (TngGridEditorPlugin* gridEditor = GridEditor()) {
        gridEditor->OnKeyHeld(key);
        return;
    }
    HOMMinigameEditorBase::OnKeyHeld(key);
}

void TngEditor::OnMouseDown(int32_t button, const math::Vec2& position)
{
    if (TngGridEditorPlugin* gridEditor = finished ? nullptr : GridEditor()) {
        if (button == 0)
            gridEditor->OnPress(position);
        return;
    }
    HOMMinigameEditorBase::OnMouseDown(button, position);
}

void TngEditor::OnMouseUp(int32_t button, const math::Vec2& position)
{
    if (TngGridEditorPlugin* gridEditor = finished ? nullptr : GridEditor()) {
        if (button == 0)
            gridEditor->OnRelease();
        return;
    }
    HOMMinigameEditorBase::OnMouseUp(button, position);
    // Selecting happens on release, after the base has had its turn; without a grid there is
    // nothing to pick.
    if (finished || button != 0 || !tangram.grid)
        return;
    // Without Ctrl the click selects only the element under it.
    tangram.ToggleSelectAt(position, !editor::IsCtrlHeld());
}

void TngEditor::OnWheel(int32_t steps, const math::Vec2& position)
{
    if (TngGridEditorPlugin* gridEditor = finished ? nullptr : GridEditor()) {
        // OnWheelStep takes anything not above 0 as a step down, so 0 must not reach it.
        if (steps != 0)
            gridEditor->OnWheelStep(steps);
        return;
    }
    HOMMinigameEditorBase::OnWheel(steps, position);
}

HOMMinigameEditorBase* MakeTngEditor(HOMMinigameTangram& minigame)
{
    // Handed over already activated; nothing here deletes it, so the caller must see to its
    // lifetime.
    auto* editor = new TngEditor(&minigame);
    editor->Activate();
    return editor;
}

} // namespace hom
