#include "hom/minigames/kinds/tangram/tangram_editors.h"

#include "hom/minigames/editors/tng_editor.h"
#include "hom/minigames/editors/tng_grid_editor.h"

namespace hom {

namespace {

TngEditorMakers& Makers()
{
    // The developer tools' editors, installed here where the tangram asks.
    static TngEditorMakers makers{&MakeTngEditor, &MakeTngGridEditor};
    return makers;
}

} // namespace

void SetTngEditorMakers(const TngEditorMakers& makers) { Makers() = makers; }

const TngEditorMakers& GetTngEditorMakers() { return Makers(); }

} // namespace hom
