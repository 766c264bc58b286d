#pragma once
// The snow editor's brushes (vfx_snow_editor.h). The layer brush shows a
// small panel "_SnowEditLayerBrush" of the effect's PreInit flag and speed
// and the current layer's particle count, range and texture; N adds a
// layer, Delete removes the current one, Up and Down step through them, T
// picks the current layer's texture. The wind brush aims the wind from the
// middle of the screen to the mouse (the arrow's length is its force);
// with the left button held, moving the mouse sets only how far gusts
// turn. Keys are ignored while an entry has the text focus. Main thread
// only.
#include <cstdint>
#include <memory>
#include <string>

#include "editor/editor_brush.h"
#include "engine/math/vector.h"
#include "engine/ui/widgets/ui_code_panel.h"

namespace ui {
class UIWidget;
}

namespace vfx {
class VFXSnow;
class VFXSnowPart;
} // namespace vfx

namespace cutscene {

class VFXSnowEditor;

// Cells of 150 by 20 pixels on the dark panel image.
class SnowBrushPanel : public ui::UICodePanel {
public:
    math::Vec2 GetItemSize() const override;
    math::Vec2 GetCellPos(int32_t col, int32_t row) const override;
    std::string GetSliderKnobImage() const override { return "framework/dark.png"; }
};

class SnowEditorBrushBase : public editor::EditorBrush {
public:
    SnowEditorBrushBase(VFXSnowEditor& owner, const std::string& help);

protected:
    // The entry's effect; null without one.
    vfx::VFXSnow* Snow() const;

    VFXSnowEditor& owner_;
};

class SnowEditLayerBrush : public SnowEditorBrushBase {
public:
    static constexpr const char* kPanelName = "_SnowEditLayerBrush";
    static constexpr const char* kNewLayerTexture = "spr_snow_001";
    static constexpr int32_t kNewLayerParticles = 100;

    explicit SnowEditLayerBrush(VFXSnowEditor& owner);
    ~SnowEditLayerBrush() override;

    bool OnKeyDown(int32_t key) override;
    void OnEntrySelected(const std::string& entry) override;
    // The panel and the current layer from the effect.
    void Refresh();

    vfx::VFXSnowPart* GetLayer() const { return layer_; }
    int32_t GetLayerIndex() const { return index_; }
    SnowBrushPanel& GetPanel() { return panel_; }
    const std::string& GetNewLayerTexture() const { return newTexture_; }

private:
    ui::UIWidget* Find(const char* name) const;
    void SetText(const char* name, const std::string& text) const;
    void SetSlider(const char* name, float value) const;
    float SliderValue(const char* name) const;
    void OnPreInit(int32_t event, ui::UIWidget* widget);
    void OnCount(int32_t event, ui::UIWidget* widget);
    void OnRange(int32_t event, ui::UIWidget* widget);
    void OnSpeed(int32_t event, ui::UIWidget* widget);

    SnowBrushPanel panel_;
    vfx::VFXSnowPart* layer_ = nullptr; // of the effect; null for none
    int32_t index_ = 0;
    std::string newTexture_ = kNewLayerTexture;
};

class SnowEditWindBrush : public SnowEditorBrushBase {
public:
    explicit SnowEditWindBrush(VFXSnowEditor& owner);

    void Render(const math::Vec2& view, float zoom) override;
    bool OnKeyDown(int32_t /*key*/) override { return false; }

    math::Vec2 wind{0.0f, 0.0f};  // from the middle of the screen
    math::Vec2 mouse{0.0f, 0.0f}; // where the wind was last aimed
    float spread = 0.0f;          // degrees
};

} // namespace cutscene
