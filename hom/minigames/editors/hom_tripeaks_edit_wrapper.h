#pragma once
// The minigame editor that a tripeaks minigame opens with the editor key:
// it asks the minigame's table for its editor (the running game ends) and
// hands the developer's keys and pointer on to it; ticks and drawing are
// the table's. After a key that made the table replace its editor (F10
// loads a board) it takes the table's new one. Closing deletes the table's
// editor and deals a new game on the edited board. Main thread only.
#include <cstdint>

#include "hom/minigames/hom_minigame_editor_base.h"

namespace hom {

class HOMMinigameTripeaks;
class HOMTripeaksEditor;
class HOMTripeaksTable;

class HOMTripeaksEditWrapper : public HOMMinigameEditorBase {
public:
    explicit HOMTripeaksEditWrapper(HOMMinigameTripeaks* minigame);
    ~HOMTripeaksEditWrapper() override;

    bool OnKeyDown(int32_t key) override;
    using HOMMinigameEditorBase::OnKeyDown;
    void Tick(float dt) override;
    void OnMouseMove(const math::Vec2& oldPosition, const math::Vec2& newPosition) override;
    using HOMMinigameEditorBase::OnMouseMove;
    void OnMouseHeld(int32_t button, const math::Vec2& position) override;
    void OnMouseDown(int32_t button, const math::Vec2& position) override;
    void OnMouseUp(int32_t button, const math::Vec2& position) override;
    void OnWheel(int32_t steps, const math::Vec2& position) override;
    using HOMMinigameEditorBase::OnWheel;
    void Activate() override;
    void Deactivate() override;

    HOMTripeaksTable* Table() const;

    HOMMinigameTripeaks& game;
    HOMTripeaksEditor* tableEditor = nullptr; // not owned: the table's

private:
    void TakeReplacedEditor();
};

} // namespace hom
