#pragma once
// The designer's editor of the swap-links layouts, opened in the running
// minigame: a left click adds a block tile or gives the tile the next node
// type that has a sprite (Ctrl turns it, Alt locks it), a right click
// deletes it, the wheel moves it a layer, the arrows move the grid, and the
// keys I, L, T, X, B, S, O, 1 and 2 choose each node type's sprite. F9 and
// F10 save and load the layout; the editor key closes the editor, and the
// minigame then reloads the round's layout from its file, so what was not
// saved is dropped. The editor hears the keyboard and the mouse itself
// through the minigame editors' base while it is open. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/minigames/hom_minigame_editor_base.h"

namespace hom {

class HOMMinigameSwapLinks;

class HOMMinigameSwaplinksEditor : public HOMMinigameEditorBase {
public:
    // How far one arrow key moves the grid, in screen fractions.
    static constexpr float kGridStep = 0.001f;

    explicit HOMMinigameSwaplinksEditor(HOMMinigameSwapLinks* minigame);
    ~HOMMinigameSwaplinksEditor() override;

    void Render(const math::Vec2& offset, float scale) override;
    bool OnKeyDown(int32_t key) override;
    using HOMMinigameEditorBase::OnKeyDown;
    // A press acts at once (OnPress); the left release ends a drag.
    void OnMouseDown(int32_t button, const math::Vec2& position) override;
    void OnMouseUp(int32_t button, const math::Vec2& position) override;

    // A left click while no brush is active; true when something changed.
    bool OnClickNoBrush(const math::Vec2& point);
    bool OnRightClick(const math::Vec2& point);
    void OnWheel(int32_t delta, const math::Vec2& point) override;
    using HOMMinigameEditorBase::OnWheel;
    // A press of the button (0 left, 1 right) at a point of the room.
    void OnPress(int32_t button, const math::Vec2& point);

    HOMMinigameSwapLinks& game;
    // The sprite sets the sprite brushes offer.
    std::vector<std::string> spriteSets;
};

} // namespace hom
