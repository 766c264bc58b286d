/*
 * Registers the two snow brushes with the editor framework and translates the entry's numbered
 * mouse buttons into the framework's separate left and right calls. It also tracks the left
 * button, which the wind brush reads while rendering.
 */
#include "editor/cutscene/vfx_snow_editor.h"

#include <memory>

#include "editor/cutscene/vfx_snow_brushes.h"
#include "engine/cutscene/effects/vfx_snow_layer.h"

namespace cutscene {

namespace {

template <typename Brush> editor::EditorMain::BrushCreate Make()
{
    return [](editor::EditorMain& owner) -> std::unique_ptr<editor::EditorBrush> {
        // The cast is unchecked: these factories may only be registered by a VFXSnowEditor, as the
        // constructor below does.
        return std::make_unique<Brush>(static_cast<VFXSnowEditor&>(owner));
    };
}

} // namespace

VFXSnowEditor::VFXSnowEditor(editor::EditorMain* host, VFXSnowLayer* entry)
    : EditorPlugin(host, entry), entry_(entry)
{
    editorName = "snow";
    dialogFolder = "cutscenes";
    helpText = "1:Edit snow layers\n2:Edit wind";
    RegisterBrush("SnowEditLayerBrush", kLayerKey, Make<SnowEditLayerBrush>());
    RegisterBrush("SnowEditWindBrush", kWindKey, Make<SnowEditWindBrush>());
}

VFXSnowEditor::~VFXSnowEditor()
{
    // The layer brush's panel calls back into the brush: it goes first.
    SetBrush(nullptr);
    ClosePanel();
}

void VFXSnowEditor::OnMouseMove(const math::Vec2& position, const math::Vec2& /*delta*/)
{
    EditorMain::OnMouseMove(position);
}

void VFXSnowEditor::OnMouseDown(int32_t button, const math::Vec2& position)
{
    if (button != 0)
        return;
    // Set before the event is passed on, so a brush handling it already sees the button as held.
    leftHeld_ = true;
    EditorMain::OnLeftDown(position);
}

void VFXSnowEditor::OnMouseUp(int32_t button, const math::Vec2& position)
{
    if (button != 0)
        return;
    leftHeld_ = false;
    EditorMain::OnLeftUp(position);
}

// Button 0 is left and 1 is right; others are ignored.
void VFXSnowEditor::OnClick(int32_t button, const math::Vec2& position)
{
    if (button == 0)
        EditorMain::OnLeftClick(position);
    else if (button == 1)
        EditorMain::OnRightClick(position);
}

} // namespace cutscene
