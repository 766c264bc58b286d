/*
 * The base maker notes that no editor service exists and returns null.
 */
#include "engine/cutscene/entry_editor.h"

#include "engine/app/absent_service.h"

namespace cutscene {

std::unique_ptr<EntryEditor> EntryEditorMaker::Create(VFXEntry& /*entry*/)
{
    app::NoteServiceAbsent("cutscene entry editor");
    return nullptr;
}

} // namespace cutscene
