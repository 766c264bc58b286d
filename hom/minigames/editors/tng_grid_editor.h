#pragma once
// The tangram grid's editor: one view per grid element and per displaced
// copy of one, dragged with the left button (a copy dragged with Ctrl
// snaps horizontal, diagonal or vertical to its element), moved by the
// arrows, turned with "," and ".", and the wheel changes the rotation
// count of the element under the pointer (or of the grid). 1 adds an
// element from a picture, 2 a copy of the element under the pointer, Del
// deletes it (Ctrl+Del everything), E stops editing the grid. F9 and F10
// save and load the grid file. The grid owns it; the tangram editor that
// asked for it drives it. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "editor/editor_plugin.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/minigames/kinds/tangram/tangram_editors.h"

namespace hom {

class TngGrid;
struct TngGridElement;

class TngGridEditorPlugin : public editor::EditorPlugin, public TngGridEditor {
public:
    // Per frame of a held arrow.
    static constexpr float kArrowStep = 0.00002f;

    struct View {
        TngGridElement* element = nullptr; // not owned
        ui::UISprite sprite;
        View* anchor = nullptr; // a copy's element view
        int32_t displacement = -1; // -1: the element's own view
    };

    TngGridEditorPlugin(editor::EditorMain* host, TngGrid& grid);
    // Tells the grid that it has no editor any more.
    ~TngGridEditorPlugin() override;

    void Tick(float dt) override;
    void Render(const math::Vec2& view, float scale) override;
    bool OnKeyDown(int32_t key) override;
    void OnPress(const math::Vec2& position);
    void OnRelease();
    void OnWheelStep(int32_t steps);
    void Deactivate() override;
    // The views again, from the grid's elements.
    void AfterLoad() override;

    // Where a copy dragged with Ctrl goes: the same row as its element when
    // it lies flatter than a slope of 1/2, on the diagonal below a slope of
    // 1, else in its element's column.
    static math::Vec2 AlignToAnchor(const math::Vec2& anchor, const math::Vec2& mouse);

    TngGrid& grid;
    std::vector<std::unique_ptr<View>> views;
    View* dragged = nullptr;
    View* hovered = nullptr;

private:
    void AddViews(TngGridElement* element);
    void Apply(View& view);
    void DeleteHovered();
    void RotateHovered(int32_t delta);
    float Degrees(const TngGridElement& element) const;
};

TngGridEditor* MakeTngGridEditor(HOMMinigameEditorBase* host, TngGrid& grid);

} // namespace hom
