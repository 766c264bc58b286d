#pragma once
// The brushes of the particle cutscene editor (particle_editor.h). Each
// edits one group, the editor's current group when it was made, and writes
// keys of that group's tracks at the timeline's current frame:
//
//   1 ParticleSourceBrush     emitter: Ctrl moves it, Shift sizes it, its
//                             panel sets rate, lifetimes, texture, flags
//                             and particle sizes; keys Pos, Size, PartSize,
//                             Lifespan, Texture
//   2 ParticleVelocityLife    the mouse aims the initial velocity; keys
//                             Direction, DirRandom, InitialForce
//   3 ParticleGravityBrush    the mouse sets gravity; key Gravity
//   4 ParticleAutoBrush       dragging records Pos keys, thirty a second
//   5 ParticleColorBrush      the colour picker; keys ColorStart, ColorMid,
//                             ColorEnd
//   F ParticleVisSettingBrush which tracks the timeline rows show
//
// The emitter, velocity and gravity brushes made without a current group
// are done at once. Keys are ignored while an entry has the text focus.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "editor/color_picker_brush.h"
#include "editor/cutscene/brush_panel.h"
#include "editor/editor_brush.h"
#include "engine/math/vector.h"

namespace ui {
class UIWidget;
}

namespace cutscene {

class ParticleCutsceneGroup;
class ParticleEditor;

class ParticleBrush : public editor::EditorBrush {
public:
    // Without a group: the editor's current group.
    ParticleBrush(ParticleEditor& owner, const std::string& help, ParticleCutsceneGroup* group = nullptr);
    // Hides the panel's widget with the panel.
    ~ParticleBrush() override;

    // A click on no widget takes the text focus away.
    void OnLeftClick() override;
    // The timeline moved to the frame.
    virtual void OnFrame(int32_t /*frame*/) {}

    ParticleCutsceneGroup* GetGroup() const { return group_; }
    BrushPanel* GetPanel() const { return panel_.get(); }

protected:
    // The group's emitter and its cone, in the editor's view.
    void RenderGroup(const math::Vec2& view, float zoom) const;
    // A new panel of the name at (0.01, 0.01), removed with the brush.
    BrushPanel& MakePanel(const std::string& name);

    ParticleEditor& owner_;
    ParticleCutsceneGroup* group_; // not owned
    std::unique_ptr<BrushPanel> panel_;
    math::Vec2 lastMouse_; // world position of the last drawing
};

class ParticleSourceBrush : public ParticleBrush {
public:
    static constexpr const char* kPanelName = "__PARTICLE_BRUSHSOURCE";
    enum Choice : int32_t { kChooseEmitterType = 0, kChooseTexture = 1 };

    explicit ParticleSourceBrush(ParticleEditor& owner);

    void Render(const math::Vec2& view, float zoom) override;
    bool OnKeyDown(int32_t key) override;
    void OnEntrySelected(const std::string& entry) override;
    void OnFrame(int32_t /*frame*/) override { Refresh(); }

    // The panel from the group.
    void Refresh();
    // "PartMax" from the group's capacity.
    void RefreshCapacity();

    Choice choice = kChooseEmitterType;

private:
    void Build();
    ui::UIWidget* Find(const char* name) const;
    void SetText(const char* name, const std::string& text) const;
    void ApplyRateAndLife();
    void SetRateOrLife(ui::UIWidget* widget, float& field);
    void OnRate(int32_t event, ui::UIWidget* widget);
    void OnLifeMin(int32_t event, ui::UIWidget* widget);
    void OnLifeMax(int32_t event, ui::UIWidget* widget);
    void OnTexture(int32_t event, ui::UIWidget* widget);
    void OnSizeFrom(int32_t event, ui::UIWidget* widget);
    void OnSizeTo(int32_t event, ui::UIWidget* widget);
    void OnSquare(int32_t event, ui::UIWidget* widget);
    void OnConstSize(int32_t event, ui::UIWidget* widget);
    void OnAdditive(int32_t event, ui::UIWidget* widget);
    void OnRotating(int32_t event, ui::UIWidget* widget);

    float rate_ = 0.0f;           // particles a second
    math::Vec2 life_{0.0f, 0.0f}; // seconds, as the panel has them
};

class ParticleVelocityLife : public ParticleBrush {
public:
    explicit ParticleVelocityLife(ParticleEditor& owner);

    void Render(const math::Vec2& view, float zoom) override;
    bool OnKeyDown(int32_t key) override;

    float force = 1.0f;
    float direction = 0.0f; // degrees
    float spread = 30.0f;   // degrees
};

class ParticleGravityBrush : public ParticleBrush {
public:
    explicit ParticleGravityBrush(ParticleEditor& owner);

    void Render(const math::Vec2& view, float zoom) override;
    bool OnKeyDown(int32_t key) override;

    float angle = 0.0f; // degrees
    float force = 0.0f;
};

class ParticleAutoBrush : public ParticleBrush {
public:
    // Seconds between two recorded keys.
    static constexpr float kKeyInterval = 0.033333335f;

    explicit ParticleAutoBrush(ParticleEditor& owner);

    void Render(const math::Vec2& view, float zoom) override;
    // Every frame while the left button is held: a key each key interval.
    void OnLeftDown() override;
    // The release ends the stroke.
    void OnLeftClick() override;
    bool IsContinuous() const override { return true; }

    bool IsRecording() const { return recording_; }

private:
    bool recording_ = false;
    int32_t frame_ = 0;
    float time_ = 0.0f; // the frame timer's total at the last key
};

class ParticleColorBrush : public editor::ColorPickerBrush {
public:
    explicit ParticleColorBrush(ParticleEditor& owner);

    void OnColorPicked(float r, float g, float b, float a) override { Store(r, g, b, a); }
    void OnColorChanged(float r, float g, float b, float a) override { Store(r, g, b, a); }
    bool ShowsClickToSelect() const override { return false; }
    bool OnKeyDown(int32_t key) override;

    ParticleCutsceneGroup* GetGroup() const { return group_; }

    math::Vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};
    uint32_t argb = 0xFFFFFFFFu;

private:
    void Store(float r, float g, float b, float a);

    ParticleEditor& owner_;
    ParticleCutsceneGroup* group_; // not owned
};

class ParticleVisSettingBrush : public ParticleBrush {
public:
    static constexpr const char* kPanelName = "__PARTICLE_VIS_SETTINGS";

    explicit ParticleVisSettingBrush(ParticleEditor& owner);

private:
    void OnBox(int32_t event, ui::UIWidget* widget);
};

} // namespace cutscene
