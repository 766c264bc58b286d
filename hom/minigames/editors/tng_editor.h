#pragma once
// The tangram editor, opened over the running tangram: clicks select grid
// elements (Ctrl keeps the others selected), 1 makes a piece of the
// selection, Del clears the selection (Ctrl+Del everything), N steps the
// selection through the layout and the pieces, S loads the selection's
// picture and the arrows move it (Shift slowly), V shows the layout's
// picture on top, G loads a grid and E edits the grid itself in the grid
// editor, which the grid owns and this editor drives while it is open.
// F9 and F10 save and load the tangram file in "tangram". Main thread only.
#include <cstdint>

#include "hom/minigames/hom_minigame_editor_base.h"

namespace hom {

class HOMMinigameTangram;
class TngGridEditorPlugin;

class TngEditor : public HOMMinigameEditorBase {
public:
    // Per frame of a held arrow, and with Shift.
    static constexpr float kSpriteStep = 0.0005f;
    static constexpr float kSlowSpriteStep = 0.000025f;

    explicit TngEditor(HOMMinigameTangram* minigame);
    ~TngEditor() override;

    void Tick(float dt) override;
    void Render(const math::Vec2& view, float scale) override;
    bool OnKeyDown(int32_t key) override;
    using HOMMinigameEditorBase::OnKeyDown;
    void OnKeyHeld(int32_t key) override;
    using HOMMinigameEditorBase::OnKeyHeld;
    void OnMouseDown(int32_t button, const math::Vec2& position) override;
    void OnMouseUp(int32_t button, const math::Vec2& position) override;
    void OnWheel(int32_t steps, const math::Vec2& position) override;
    using HOMMinigameEditorBase::OnWheel;

    // The grid's editor while it is open, or null.
    TngGridEditorPlugin* GridEditor() const;

    HOMMinigameTangram& tangram;
    bool showLayout = false;
    bool gridEdited = false;
};

// The makers the tangram and its grid ask for their editors.
HOMMinigameEditorBase* MakeTngEditor(HOMMinigameTangram& minigame);

} // namespace hom
