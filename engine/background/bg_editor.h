#pragma once
// What a background scene needs of its developer editor, which the editor
// subsystem provides: the scene opens one through the installed maker when
// its editor key is pressed (developer tools only) and forwards its frame
// and its input to it. Until an editor is installed, the maker says once in
// the log that there is none, and the key does nothing more.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace editor {
// The brushes are the editors' own; the scene only hands their makers on.
class EditorBrush;
} // namespace editor

namespace background {

class BGScene;
class BGEditor;

// A brush of the editor; kinds from the extra-kind registry bring their own,
// made for the editor that asks.
using BGEditorBrush = editor::EditorBrush;
using BrushMaker = std::unique_ptr<BGEditorBrush> (*)(BGEditor& editor);

class BGEditor {
public:
    virtual ~BGEditor() = default;

    // Registers a brush kind under its name and key unless the name is known.
    virtual void RegisterBrush(const std::string& name, int32_t key, BrushMaker maker) = 0;
    // No brush is current, so no preview is saved or cleared with the scene.
    virtual void DropBrush() = 0;
    // The scene it edits.
    virtual BGScene* GetScene() = 0;
    virtual void Tick(float dt) = 0;
    virtual void Render(const math::Vec2& view, float zoom) = 0;
    // Its open panel covers the scene: the front elements are not drawn.
    virtual bool HidesScene() const = 0;
    // Element bounds, paths and waypoints are drawn over the scene.
    virtual bool ShowsOverlay() const = 0;

    virtual bool OnKeyDown(int32_t key) = 0;
    virtual void OnKeyHeld(int32_t key) = 0;
    virtual void OnMouseMove(const math::Vec2& point, const math::Vec2& delta) = 0;
    virtual bool OnMouseDown(int32_t button, const math::Vec2& point) = 0;
    virtual bool OnMouseUp(int32_t button, const math::Vec2& point) = 0;
    virtual bool OnClick(int32_t button, const math::Vec2& point) = 0;
    virtual void OnWheel(int32_t step, int32_t second) = 0;
};

class BGEditorMaker : public ui::ServiceSlot<BGEditorMaker> {
public:
    virtual ~BGEditorMaker() = default;
    // An editor for the scene; null while there is no editor.
    virtual std::unique_ptr<BGEditor> Create(BGScene& scene);
};

} // namespace background
