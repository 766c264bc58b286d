/*
 * Prints a brush's help and maps its view and pointer through the owning editor.
 */
#include "editor/editor_brush.h"

#include "editor/editor_main.h"
#include "engine/render/fonts/font_manager.h"

namespace editor {

void EditorBrush::RenderHelp() { FontManager::Get().Printf(math::Vec2(0.01f, 0.5f), "%s", helpText.c_str()); }

math::Vec2 EditorBrush::GetViewOffset() const { return editor ? editor->GetView() : math::Vec2(0.0f, 0.0f); }

math::Vec2 EditorBrush::GetWorldMousePos() const
{
    if (!editor)
        return pointer;
    // A view of 2, a mouse at 0.5 and zoom 2 give 2.25.
    return editor->GetView() + editor->lastMouse * (1.0f / editor->GetZoom());
}

} // namespace editor
