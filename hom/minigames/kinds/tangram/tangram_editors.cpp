#include "hom/minigames/kinds/tangram/tangram_editors.h"

namespace hom {

namespace {

TngEditorMakers& Makers()
{
    static TngEditorMakers makers;
    return makers;
}

} // namespace

void SetTngEditorMakers(const TngEditorMakers& makers) { Makers() = makers; }

const TngEditorMakers& GetTngEditorMakers() { return Makers(); }

} // namespace hom
