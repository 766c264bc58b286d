#pragma once
// The particle system editor: the editor framework over one particle
// system, emitted live by a preview emitter at the middle of the screen.
// The digit brushes create, move, resize and delete groups and set their
// texture, initial force, size, gravity, lifespan, speed stretching and
// colour ramp; Tab steps the preview emitter's mode, A, R and S toggle the
// current group's Additive, LockRect and LockSize, F forces every group's
// offset to the system's centre. F9 saves the system as a .p2d file, F10
// and the undo keys load one.
//
// A system handed to the constructor stays its owner's (a room's, a
// cutscene entry's); a system the editor loads itself is the editor's and
// goes with it or with the next load. At most one particle editor is
// current: its scene and its brushes act on it. A room opens it with F3, a
// particle cutscene entry through its editor toggle. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "editor/editor_main.h"
#include "engine/cutscene/entry_editor.h"
#include "engine/editor/game_base.h"
#include "engine/math/vector.h"

namespace part2d {

class Part2DEmitter;
class Part2DGroup;
class Part2DSystem;

// The particle editor's edited object: it saves and loads the current
// editor's system.
class PartScene : public editor::GameBase {
public:
    // The current editor's system in the .p2d format; a system without
    // groups, or no current editor, writes nothing and answers true. False
    // (logged) when the file cannot be written.
    bool Save(const std::string& path) override;
    // The file becomes the current editor's system; false when it does not
    // read, holds no group or no editor is current.
    bool Load(const std::string& path) override;
    bool Clear() override { return false; }
};

// Made before the framework, whose construction saves the scene.
struct PartSceneHolder {
    PartScene scene;
};

class PartEditor : private PartSceneHolder, public editor::EditorMain, public cutscene::EntryEditor {
public:
    // The preview emitter's first interval, and the burst mode's.
    static constexpr float kContinuousInterval = 0.01f;
    static constexpr float kBurstInterval = 2.0f;
    static constexpr int32_t kEditorKey = 114; // F3, the room's key

    // An empty system of the editor's own when none is given.
    explicit PartEditor(Part2DSystem* system);
    ~PartEditor() override;

    static PartEditor* GetCurrent();

    // The file into a new system; a file without groups changes nothing.
    // True when the new system took the old one's place.
    bool LoadSystem(const std::string& path);
    // Group index's box: its position, grown by its birth fuzz and 20
    // pixels each way; false without such a group.
    bool GetGroupBox(uint32_t index, math::Vec2& lower, math::Vec2& upper) const;
    // The system's position plus the group's offset.
    math::Vec2 GroupPosition(const Part2DGroup& group) const;

    void Tick(float dt) override;
    void Render(const math::Vec2& view, float zoom) override;
    bool OnKeyDown(int32_t key) override;
    void OnKeyHeld(int32_t key) override { EditorMain::OnKeyHeld(key); }
    void Activate() override {}
    void Deactivate() override {}

    // The input of a room or a cutscene entry, in screen fractions.
    void OnMouseMove(const math::Vec2& position, const math::Vec2& delta) override;
    void OnMouseDown(int32_t button, const math::Vec2& position) override;
    void OnMouseUp(int32_t button, const math::Vec2& position) override;
    void OnClick(int32_t button, const math::Vec2& position) override;
    void OnWheel(int32_t delta) override { EditorMain::OnWheel(delta); }
    bool TakesScreen() const override { return HasOpenPanel(); }
    void OnEntryCleared() override;

    Part2DSystem* GetSystem() const { return system_; }
    Part2DEmitter* GetEmitter() const { return emitter_.get(); }
    // The selected group of the system; null for none.
    Part2DGroup* currentGroup = nullptr;
    bool forceCentred = false;

private:
    void MakeEmitter();
    void CycleEmitterMode();
    void PrintGroupInfo() const;

    Part2DSystem* system_ = nullptr;              // edited; owned only when ownedSystem_ holds it
    std::unique_ptr<Part2DSystem> ownedSystem_;   // the one the editor made or loaded
    std::unique_ptr<Part2DEmitter> emitter_;
};

} // namespace part2d
