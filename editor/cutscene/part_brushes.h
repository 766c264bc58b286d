#pragma once
// The particle editor's brushes. Each acts on the current particle
// editor's current group and does nothing without one. The node brushes
// set one to four points with the left button (a right click steps back
// one node) and write them into the group every frame; the group brush
// selects, creates, moves, resizes and deletes groups and sets their
// particle count with the Up and Down keys; the texture brush picks the
// group's sprite; the colour ramp brush builds the group's colour ramp.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/color_picker_brush.h"
#include "editor/editor_brush.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace part2d {

class Part2DGroup;
class PartEditor;

// Nodes pulled from the current group's position.
class Force2Brush : public editor::EditorBrush {
public:
    Force2Brush(PartEditor& editor, const std::string& help, int32_t nodes);

    // The current node follows the mouse, the later ones sit on the group.
    virtual void UpdateNode();
    virtual std::string GetNodeLabel(int32_t index);
    virtual void Apply() {}

    void Render(const math::Vec2& view, float zoom) override;
    void Tick(float dt) override;
    void OnLeftClick() override;
    bool OnRightClick(const math::Vec2& point) override;

    int32_t currentNode = 0;
    int32_t nodeCount;
    std::vector<math::Vec2> nodes;

protected:
    PartEditor& owner;
    Part2DGroup* Group() const;
    math::Vec2 GroupPosition() const;
};

// Nodes as box extents about fixed origins.
class Box2Brush : public editor::EditorBrush {
public:
    Box2Brush(PartEditor& editor, const std::string& help, int32_t nodes);

    virtual void UpdateNode();
    virtual math::Vec2 GetNodeOrigin(int32_t index);
    virtual std::string GetNodeLabel(int32_t index);
    virtual void Apply() {}

    void Render(const math::Vec2& view, float zoom) override;
    void Tick(float dt) override;
    void OnLeftClick() override;
    bool OnRightClick(const math::Vec2& point) override;

    int32_t currentNode = 0;
    int32_t nodeCount;
    std::vector<math::Vec2> nodes;

protected:
    PartEditor& owner;
    Part2DGroup* Group() const;
};

class LifespanBrush : public Force2Brush {
public:
    explicit LifespanBrush(PartEditor& editor);
    std::string GetNodeLabel(int32_t index) override;
    void Apply() override;
};

class InitialForceBrush : public Force2Brush {
public:
    explicit InitialForceBrush(PartEditor& editor);
    std::string GetNodeLabel(int32_t) override { return ""; }
    void Apply() override;
};

class GravityBrush : public Force2Brush {
public:
    explicit GravityBrush(PartEditor& editor);
    std::string GetNodeLabel(int32_t) override { return "gravity"; }
    // The group's first linear force takes the vector; one is added when
    // the group has none.
    void Apply() override;
};

class StretchPartBrush : public Force2Brush {
public:
    explicit StretchPartBrush(PartEditor& editor);
    std::string GetNodeLabel(int32_t) override { return "Stretch force"; }
    void Apply() override;
    // Clears the stretching and ends the brush.
    bool OnRightClick(const math::Vec2& point) override;
};

class ParticleSizeBrush : public Box2Brush {
public:
    explicit ParticleSizeBrush(PartEditor& editor);
    math::Vec2 GetNodeOrigin(int32_t index) override;
    std::string GetNodeLabel(int32_t index) override;
    void Apply() override;
};

class GroupBrush : public editor::EditorBrush {
public:
    static constexpr float kCountPerSecond = 100.0f;
    static constexpr float kMinCount = 1.0f;
    static constexpr float kMaxCount = 2000.0f;

    explicit GroupBrush(PartEditor& editor);
    // Shift moves the group, Alt resizes it; Up and Down change its count.
    void Tick(float dt) override;
    // Ctrl makes a new group; otherwise the group under the mouse is picked.
    void OnLeftClick() override;
    // Deletes the group under the mouse.
    bool OnRightClick(const math::Vec2& point) override;

    float particleCount = 100.0f;

private:
    PartEditor& owner;
};

class SpriteSelectBrush : public editor::EditorBrush {
public:
    explicit SpriteSelectBrush(PartEditor& editor);
    void Render(const math::Vec2&, float) override {}
    void OnEntrySelected(const std::string& name) override;

private:
    PartEditor& owner;
};

class ColorRampBrush : public editor::ColorPickerBrush {
public:
    explicit ColorRampBrush(PartEditor& editor);
    void Render(const math::Vec2& view, float zoom) override;
    bool OnRightClick(const math::Vec2& point) override;
    void OnColorPicked(float r, float g, float b, float a) override;
    void OnColorChanged(float r, float g, float b, float a) override;
    // The group's ramp becomes the brush's.
    void SyncRamp();

    std::vector<math::Vec4> ramp;
    ui::UISprite swatch;

private:
    PartEditor& owner;
};

} // namespace part2d
