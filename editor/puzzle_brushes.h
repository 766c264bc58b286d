#pragma once
// The puzzle editor's brushes: object creation, placing an object,
// volumes, target volumes, pivot points, rotations, the visuals' images,
// and paths drawn with the spline brush. They act on their editor's
// puzzle; a click that finds nothing changes nothing.
#include <cstdint>
#include <string>

#include "editor/editor_brush.h"
#include "editor/spline_brush.h"
#include "engine/math/vector.h"

namespace puzzle {

class PuzObjBase;
class Puzzle;
class PuzzleEditor;
class PuzzlePath;
class PuzzleVolume;

// The visual slot that every image brush of the run shows and sets.
int32_t& CurrentVisualSlot();
// "idle", "idle", "start", "moving", "correct", "action".
const char* VisualSlotName(int32_t slot);

class PuzObjectBrush : public editor::EditorBrush {
public:
    PuzObjectBrush(PuzzleEditor& editor, const std::string& help);
    // While the puzzle's objects take the pointer: the first object under
    // the brush's mouse becomes the brush's; none leaves it as it was.
    void PickObject();

    PuzObjBase* object = nullptr; // not owned

protected:
    Puzzle& TheScene() const;
    // The first live path within reach of the brush's mouse; null for none.
    PuzzlePath* PathAtMouse() const;
    // A slider takes the path under the mouse at the mouse.
    void AttachPathAtMouse();
    // The object drawn twice more over the puzzle.
    void RenderObjectOnTop(const math::Vec2& view, float zoom);

    PuzzleEditor& owner;
};

class PuzCreateObjectBrush : public PuzObjectBrush {
public:
    explicit PuzCreateObjectBrush(PuzzleEditor& editor);
    void Render(const math::Vec2& view, float zoom) override;
    void OnLeftClick() override;
    // A new object of the kind at the mouse.
    void OnEntrySelected(const std::string& kind) override;
};

class PuzSetPosBrush : public PuzObjectBrush {
public:
    PuzSetPosBrush(PuzzleEditor& editor, PuzObjBase* placed);
    void Render(const math::Vec2& view, float zoom) override;
    void Tick(float dt) override;
    void OnLeftClick() override;
};

class PuzAssignVolumesBrush : public PuzObjectBrush {
public:
    explicit PuzAssignVolumesBrush(PuzzleEditor& editor);
    void Render(const math::Vec2& view, float zoom) override;
    void OnLeftClick() override;
    bool OnRightClick(const math::Vec2& point) override;
    void RefreshHelp();
};

class PuzSetPivotBrush : public PuzObjectBrush {
public:
    static constexpr float kPivotPerSecond = 0.4f;

    explicit PuzSetPivotBrush(PuzzleEditor& editor);
    void Render(const math::Vec2& view, float zoom) override;
    void OnLeftClick() override;
    void OnVerticalStep(int32_t step) override;
    void OnCtrl() override;
    void OnWheel(int32_t step) override;
};

class PuzSetRotationBrush : public PuzObjectBrush {
public:
    static constexpr float kDegreesPerSecond = 10.0f;
    static constexpr float kMaxSnap = 180.0f;

    explicit PuzSetRotationBrush(PuzzleEditor& editor);
    void Render(const math::Vec2& view, float zoom) override;
    void OnLeftClick() override;
    void OnVerticalStep(int32_t step) override;
    void OnCtrl() override;
    void OnWheel(int32_t step) override;

    float snap = 0.0f;
    float rotation = 0.0f;
    bool editingInitial = true;
    bool isPivotJoint = false;

private:
    void RefreshHelp();
};

class PuzSetImageBrush : public PuzObjectBrush {
public:
    explicit PuzSetImageBrush(PuzzleEditor& editor);
    void Render(const math::Vec2& view, float zoom) override;
    void OnLeftClick() override;
    void OnCtrl() override;
    void OnShift() override;
    void OnEnter() override;
    void OnEntrySelected(const std::string& name) override;

private:
    void RefreshHelp();
};

class PuzzleVolumeBrush : public editor::EditorBrush {
public:
    static constexpr float kLeastDrag = 0.01f;
    static constexpr float kStepPerUnit = 0.0001f;

    PuzzleVolumeBrush(PuzzleEditor& editor, PuzzleVolume* edited);
    void Render(const math::Vec2& view, float zoom) override;
    void OnLeftDown() override;
    void OnLeftClick() override;
    bool OnRightClick(const math::Vec2& point) override;
    void OnVerticalStep(int32_t step) override;
    void OnWheel(int32_t step) override;

    bool dragging = false;
    math::Vec2 dragStart{0.0f, 0.0f};
    PuzzleVolume* volume; // not owned

private:
    // Ctrl moves every box by d, else their far corners move.
    void Nudge(const math::Vec2& d);

    PuzzleEditor& owner;
};

class PuzPathBrush : public editor::SplineBrush {
public:
    explicit PuzPathBrush(PuzzleEditor& editor);
    void Render(const math::Vec2& view, float zoom) override;
    // The first path near the point goes; else the spline brush's click.
    bool OnRightClick(const math::Vec2& point) override;

private:
    PuzzleEditor& owner;
};

} // namespace puzzle
