/*
 * Stands in for the editor: Create reports the absent service and returns null.
 */
#include "engine/background/bg_editor.h"

#include "engine/app/absent_service.h"

namespace background {

std::unique_ptr<BGEditor> BGEditorMaker::Create(BGScene& /*scene*/)
{
    app::NoteServiceAbsent("background scene editor");
    return nullptr;
}

} // namespace background
