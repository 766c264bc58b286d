#pragma once
// The four tools of the layout editor. The waypoint brush places new
// waypoints of one type, or carries an existing one until a click puts it
// down; the link brush joins waypoints by clicks in a chain; the path brush
// strings waypoints into a path; the volume brush draws typed rectangles and
// moves or resizes a selected one. Positions are screen fractions of the
// scene; one pixel is the reciprocal of the design width (x) or height (y).
// Main thread only.
#include <cstdint>

#include "editor/editor_brush.h"
#include "engine/math/vector.h"

namespace hom {

class HOMLayout;
class HOMLayoutEditor;
struct PathInfo;
struct VolumeInfo;
struct WaypointInfo;

class HOMLayoutBrushWP : public editor::EditorBrush {
public:
    // A new waypoint of the type follows the pointer at once.
    HOMLayoutBrushWP(HOMLayoutEditor* owner, int32_t type);
    // Carries the existing waypoint; a click puts it down and ends the brush.
    HOMLayoutBrushWP(HOMLayoutEditor* owner, WaypointInfo* existing);
    // A waypoint still carried goes: a new one, or an existing one dropped
    // with Space. An existing one the brush ends on any other way (F9, F10,
    // another brush, the editor closing) goes back where it was picked up,
    // so that saving right after picking one up loses nothing.
    ~HOMLayoutBrushWP() override;

    void Render(const math::Vec2& view, float scale) override;
    void Tick(float dt) override;
    void OnLeftClick() override;
    bool OnRightClick(const math::Vec2& point) override;
    void OnVerticalStep(int32_t step) override;
    void OnCtrl() override;
    bool OnKeyDown(int32_t key) override;
    void OnWheel(int32_t amount) override;

    WaypointInfo* GetHeld() const { return held_; }
    int32_t GetRotation() const { return rotation_; }
    int32_t GetAlignment() const { return alignment_; }
    int32_t GetType() const { return type_; }
    bool IsRadiusEditing() const { return radiusEditing_; }

private:
    void PlaceNewWaypoint();
    // Paths through the carried waypoint, and the item standing on it.
    void ApplyToWaypoint();
    void LetGo();

    HOMLayoutEditor* owner_;
    WaypointInfo* held_ = nullptr;
    // Where an existing waypoint was picked up.
    math::Vec2 pickedUpAt_{0.0f, 0.0f};
    float guideX_ = -1.0f;
    float guideY_ = -1.0f;
    float radius_ = -1.0f;
    int32_t type_ = 0;
    int32_t rotation_ = 0;
    int32_t layer_ = -1;
    int32_t alignment_ = 0;
    int32_t customType_ = -1;
    bool editingExisting_ = false;
    bool lockX_ = false;
    bool lockY_ = false;
    bool radiusEditing_ = false;
    // Space ends the brush: the carried waypoint is deleted, whatever it is.
    bool droppedBySpace_ = false;
};

class HOMLayoutBrushLink : public editor::EditorBrush {
public:
    explicit HOMLayoutBrushLink(HOMLayoutEditor* owner);

    void Render(const math::Vec2& view, float scale) override;
    void OnLeftClick() override;
    bool OnRightClick(const math::Vec2& point) override;
    void OnCtrl() override;

    WaypointInfo* GetFirst() const { return first_; }

private:
    HOMLayoutEditor* owner_;
    WaypointInfo* first_ = nullptr;
    WaypointInfo* second_ = nullptr;
};

class HOMLayoutBrushPath : public editor::EditorBrush {
public:
    explicit HOMLayoutBrushPath(HOMLayoutEditor* owner);
    // A current path of fewer than two waypoints goes; every path is rebuilt.
    ~HOMLayoutBrushPath() override;

    void Render(const math::Vec2& view, float scale) override;
    void Tick(float dt) override;
    void OnLeftClick() override;
    bool OnRightClick(const math::Vec2& point) override;
    bool OnKeyDown(int32_t key) override;

    PathInfo* GetCurrent() const { return current_; }

private:
    HOMLayoutEditor* owner_;
    PathInfo* current_ = nullptr;
    int32_t waypointType_ = 0;
    int32_t layer_ = -1;
    math::Vec2 lastMouse_{-9999.0f, -9999.0f};
};

class HOMLayoutBrushVolume : public editor::EditorBrush {
public:
    explicit HOMLayoutBrushVolume(HOMLayoutEditor* owner);

    void Render(const math::Vec2& view, float scale) override;
    void OnLeftClick() override;
    bool OnRightClick(const math::Vec2& point) override;
    void OnVerticalStep(int32_t step) override;
    void OnCtrl() override;
    bool OnKeyDown(int32_t key) override;
    void OnWheel(int32_t amount) override;

    VolumeInfo* GetSelected() const { return selected_; }
    int32_t GetType() const { return type_; }
    bool IsCreating() const { return creating_; }

private:
    HOMLayoutEditor* owner_;
    math::Vec2 start_{0.0f, 0.0f};
    int32_t type_ = 0;
    bool creating_ = false;
    VolumeInfo* selected_ = nullptr;
};

} // namespace hom
