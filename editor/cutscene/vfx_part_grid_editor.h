#pragma once
// The particle grid editor: draws and tunes the paths of a grid set in the
// running game. Brushes: "NewGrid" (key 1) clicks lines into the current
// path, "SetSprite" (key 2) picks the head's sprite. Keys (while the set has
// a path): 0 a new path, numpad plus and minus the next and previous path,
// Delete removes the current path (never the last one), C continuous mode
// (and restart), R restart, L looping, 8 copies the current path's settings
// to all, 9 picks the current path's particle system, F8 a background
// picture; held Up and Down change the continuous rate. The framework's
// keys (editor_main.h) come first. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "editor/editor_brush.h"
#include "editor/editor_main.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace vfx {

class VFXGridSet;
class VFXPartGrid;

class VFXPartGridEditor : public editor::EditorMain {
public:
    static constexpr int32_t kNewGridKey = '1';
    static constexpr int32_t kSpriteKey = '2';
    static constexpr float kMinRate = -1.0f;
    static constexpr float kMaxRate = 300.0f;

    explicit VFXPartGridEditor(VFXGridSet* gridSet);
    ~VFXPartGridEditor() override;

    void Tick(float dt) override;
    void Render(const math::Vec2& view, float scale) override;
    bool OnKeyDown(int32_t key) override;
    void OnKeyHeld(int32_t key) override;
    void ResetSelection() override;

    VFXGridSet* Set() const { return set; }
    VFXPartGrid* CurrentGrid() const { return currentGrid; }
    int32_t CurrentIndex() const { return currentIndex; }

    bool continuousMode = false;
    float continuousRate = 100.0f;
    ui::UISprite background;

private:
    void Select(int32_t index);
    void PickParticleSystem();
    void PickBackground();

    VFXGridSet* set; // not owned
    VFXPartGrid* currentGrid = nullptr;
    int32_t currentIndex = 0;
};

// The "NewGrid" brush: left clicks add lines to the current path, chained
// into a polyline (continuous drawing) or in pairs (discrete, Ctrl
// toggles); a right click deletes the lines under it; Shift and the left
// button drag line ends; held Left and Right set the delay, Up and Down
// the travel time.
class VFXPartGridBrush : public editor::EditorBrush {
public:
    static constexpr float kSnapPixels = 10.0f;

    explicit VFXPartGridBrush(VFXPartGridEditor* owner);

    void Render(const math::Vec2& view, float scale) override;
    void OnLeftDown() override;
    void OnLeftClick() override;
    bool OnRightClick(const math::Vec2& point) override;
    void OnCtrl() override;
    void OnMouseMove() override;
    void OnDelayKey(int32_t amount) override;
    void OnDurationKey(int32_t amount) override;
    void OnWheel(int32_t amount) override { OnDelayKey(amount); }

    bool continuous = true;
    bool noAnchor = true;
    math::Vec2 anchor{0.0f, 0.0f};
    bool dragging = false;

private:
    void AddLine(const math::Vec2& from, const math::Vec2& to);
    bool Splice(const math::Vec2& from, const math::Vec2& to);

    VFXPartGridEditor* gridEditor;
};

// The "SetSprite" brush: the sprite-set panel's choice becomes the current
// path's head sprite; a right click clears it.
class VFXPartGridSpriteBrush : public editor::EditorBrush {
public:
    explicit VFXPartGridSpriteBrush(VFXPartGridEditor* owner);

    void OnSpriteChosen(const std::string& sprite) override;
    bool OnRightClick(const math::Vec2& point) override;

private:
    VFXPartGridEditor* gridEditor;
};

} // namespace vfx
