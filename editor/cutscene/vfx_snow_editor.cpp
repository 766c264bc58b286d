#include "editor/cutscene/vfx_snow_editor.h"

#include "engine/cutscene/effects/vfx_snow_layer.h"

namespace cutscene {

VFXSnowEditor::VFXSnowEditor(editor::EditorMain* host, VFXSnowLayer* entry)
    : EditorMain(entry, "snow"), host_(host), entry_(entry)
{
    editorName = "snow";
    dialogFolder = "cutscenes";
    helpText = "Snow: F9 save, F10 load, H help";
}

void VFXSnowEditor::OnMouseMove(const math::Vec2& position, const math::Vec2& /*delta*/)
{
    EditorMain::OnMouseMove(position);
}

void VFXSnowEditor::OnMouseDown(int32_t button, const math::Vec2& position)
{
    if (button == 0)
        EditorMain::OnLeftDown(position);
}

void VFXSnowEditor::OnMouseUp(int32_t button, const math::Vec2& position)
{
    if (button == 0)
        EditorMain::OnLeftUp(position);
}

void VFXSnowEditor::OnClick(int32_t button, const math::Vec2& position)
{
    if (button == 0)
        EditorMain::OnLeftClick(position);
    else if (button == 1)
        EditorMain::OnRightClick(position);
}

} // namespace cutscene
