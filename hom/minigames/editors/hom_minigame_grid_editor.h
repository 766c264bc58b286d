#pragma once
#include <string>
// The editors of the grid minigames, opened over the running fill grid or
// picture grid: the arrows move the grid (Ctrl: the spacing between its
// items), a left click adds an item or gives it the next kind, a right
// click deletes it, the wheel moves it a layer, and sprite brushes on
// letter keys choose the pictures of the item kinds from the minigame's
// sprite lists. F9 and F10 save and load the minigame's layout file.
// Main thread only.
#include <cstdint>

#include "hom/minigames/hom_minigame_editor_base.h"

class HOMMinigameGrid;

class HOMMinigameGridEditor : public hom::HOMMinigameEditorBase {
public:
    // How far one arrow key moves the grid or changes the spacing.
    static constexpr float kStep = 0.001f;
    // A spacing component below this becomes 0.
    static constexpr float kSmallestSpacing = 0.00001f;

    // Each kind names its own undo series: its first step is written under
    // that name.
    explicit HOMMinigameGridEditor(HOMMinigameGrid* minigame, const std::string& autosavePrefix = "grid_autosave");
    ~HOMMinigameGridEditor() override;

    void Render(const math::Vec2& view, float scale) override;
    // The arrows act on the grid before the base's checks, then every key
    // goes on to the base.
    bool OnKeyDown(int32_t key) override;
    using hom::HOMMinigameEditorBase::OnKeyDown;
    // The item under the point moves a layer up (steps > 0) or down.
    void OnWheel(int32_t steps, const math::Vec2& position) override;
    using hom::HOMMinigameEditorBase::OnWheel;
    // The item under the point goes; true when there was one.
    bool OnEditorRightClick(const math::Vec2& position) override;
    // The item there takes the next kind, or a new item fills the cell.
    bool OnLeftClickNoBrush(const math::Vec2& position) override;

    HOMMinigameGrid& grid;
};

namespace hom {

class HOMMinigameFillGrid;
class HOMMinigamePicross;

class HOMMinigameFillGridEditor : public HOMMinigameGridEditor {
public:
    explicit HOMMinigameFillGridEditor(HOMMinigameFillGrid* minigame);
};

class HOMMinigamePicrossEditor : public HOMMinigameGridEditor {
public:
    explicit HOMMinigamePicrossEditor(HOMMinigamePicross* minigame);
};

} // namespace hom
