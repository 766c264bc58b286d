// The tripeaks table's editor: made, ended and replaced by the table, which
// owns it, and its card count drawn over the table.
#include <memory>

#include "engine/render/fonts/font_manager.h"
#include "hom/minigames/delete_owned.h"
#include "hom/minigames/editors/hom_tripeaks_editor.h"
#include "hom/minigames/editors/table_editor_brushes.h"
#include "hom/minigames/kinds/tabletop/hom_tripeaks_table.h"
#include "hom/minigames/kinds/tabletop/hom_tripeaks_tile.h"
#include "hom/tabletop/table_layer.h"

namespace hom {

// Asking twice changes nothing: an existing editor comes back as it is and the game is not ended
// again. With no editor, an unforced request during a deal gives null.
HOMTripeaksEditor* HOMTripeaksTable::StartEditor(bool forced)
{
    // Called outside the replaced editor's handlers only.
    retiredEditor.reset();
    if (editor || !(forced || IsIdle()))
        return editor.get();
    EndGameForEditor();
    editor = std::make_unique<HOMTripeaksEditor>(this);
    return editor.get();
}

void HOMTripeaksTable::EndEditor()
{
    editor.reset();
    NewGame();
}

void HOMTripeaksTable::RetireEditor()
{
    if (!editor || !IsIdle())
        return;
    // The brush and the table base let go of the editor before its ownership moves, so nothing new
    // reaches it while it waits in retiredEditor.
    editor->SetBrush(nullptr);
    AttachEditor(nullptr);
    retiredEditor = std::move(editor);
}

void HOMTripeaksTable::EndGameForEditor()
{
    // Cards in flight lie in no cell and belong to this list, so clearing the pile and the deck
    // would not free them.
    DeleteOwned(moving);
    ClearPile();
    if (deck) {
        // Taken out of its cell before it is deleted, so no layer keeps a pointer to a dead tile.
        RemoveTile(deck);
        delete deck;
        deck = nullptr;
    }
    DeleteDiscarded();
    bag.reset();
    playable.clear();
    savedLayout.clear();
    reloadPending = false;
    tilesCounted = layoutLeft = availableMoves = 0;
    needsRecount = false;
    busy = wasBusy = false;
}

void HOMTripeaksTable::RenderCardCount()
{
    if (!editor)
        return;
    tabletop::TableEditorBrush* brush = editor->GetTableBrush();
    // A brush preview would raise the count, so it is out only while the layers are counted.
    if (brush)
        brush->TakePreviewOut();
    int32_t cards = 0;
    for (int32_t i = 0; i < LayerCount(); ++i)
        cards += GetLayer(i)->CountTiles();
    if (brush)
        brush->PutPreviewIn();
    FontManager::Get().Printf(math::Vec2(0.05f, 0.9f), "Cards: %d", cards);
}

} // namespace hom
