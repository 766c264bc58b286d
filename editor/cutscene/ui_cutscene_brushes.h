#pragma once
// The brushes of the interface cutscene editor (ui_cutscene_editor.h).
// Each edits one element, the editor's current element when it was made,
// and writes keys of that element's tracks at the timeline's current
// frame:
//
//   L UISetUIBrush         picks the panel the entry animates from the
//                          panels the interface has loaded
//   1 UIEditWidgetBrush    the panel "__UI_WIDGET_SETTINGS": name, widget,
//                          place, size, rotation, flags and sound; Ctrl
//                          moves the element, Shift sizes it; keys Pos,
//                          Size, Rotation, Sound
//   2 UIColorBrush         the colour picker; key Color
//   3 UICutsceneCloneAnim  the panel "__UI_CLONE_ANIM": copies another
//                          element's tracks onto this one
//
// The widget and copy brushes made without an element are done at once.
// Keys are ignored while an entry has the text focus. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "editor/color_picker_brush.h"
#include "editor/editor_brush.h"
#include "engine/math/vector.h"
#include "engine/ui/widgets/ui_code_panel.h"

namespace ui {
class UIWidget;
}

namespace cutscene {

class UICutsceneEditor;
class UICutsceneElement;

// The engine's prompt box with a title, a message and a button text.
void ShowPromptUtf8(const std::string& title, const std::string& message, const std::string& button);

// Cells of 180 by 20 pixels, whatever the screen size.
class UIBrushPanel : public ui::UICodePanel {
public:
    math::Vec2 GetItemSize() const override;
};

class UICutsceneBrush : public editor::EditorBrush {
public:
    // Without an element: the editor's current element.
    UICutsceneBrush(UICutsceneEditor& owner, const std::string& help, UICutsceneElement* element = nullptr);
    // The panel goes with the brush.
    ~UICutsceneBrush() override;

    // A click on no widget takes the text focus away.
    void OnLeftClick() override;
    // The timeline moved to the frame.
    virtual void OnFrame(int32_t /*frame*/) {}

    UICutsceneElement* GetElement() const { return element_; }
    UIBrushPanel* GetPanel() const { return panel_.get(); }

protected:
    // A new panel of the name at (0, 0), removed with the brush.
    UIBrushPanel& MakePanel(const std::string& name);
    // Moves the panel's widget to (0.01, 0.01) and shows it.
    void ShowPanel();
    ui::UIWidget* Find(const char* name) const;
    void SetText(const char* name, const std::string& text) const;

    UICutsceneEditor& owner_;
    UICutsceneElement* element_; // not owned
    std::unique_ptr<UIBrushPanel> panel_;
    math::Vec2 lastMouse_; // world position of the last drawing
};

class UISetUIBrush : public UICutsceneBrush {
public:
    static constexpr const char* kListTitle = "UIs";

    explicit UISetUIBrush(UICutsceneEditor& owner);

    void OnEntrySelected(const std::string& entry) override;
};

class UIEditWidgetBrush : public UICutsceneBrush {
public:
    static constexpr const char* kPanelName = "__UI_WIDGET_SETTINGS";
    static constexpr const char* kListTitle = "Widgets";

    explicit UIEditWidgetBrush(UICutsceneEditor& owner);

    void Render(const math::Vec2& view, float zoom) override;
    bool OnKeyDown(int32_t key) override;
    void OnVerticalStep(int32_t step) override;
    void OnEntrySelected(const std::string& entry) override;
    void OnFrame(int32_t /*frame*/) override { RefreshPanel(); }

    // The panel from the element.
    void RefreshPanel();
    // The names of the widgets of the entry's panel; nothing without one.
    void OpenWidgetList();

    std::string sound; // what "SoundInput" set, for the Sound key

private:
    void Build();
    void OnPosX(int32_t event, ui::UIWidget* widget);
    void OnPosY(int32_t event, ui::UIWidget* widget);
    void OnSizeX(int32_t event, ui::UIWidget* widget);
    void OnSizeY(int32_t event, ui::UIWidget* widget);
    void OnRotation(int32_t event, ui::UIWidget* widget);
    void OnName(int32_t event, ui::UIWidget* widget);
    void OnSound(int32_t event, ui::UIWidget* widget);
    void OnResetPos(int32_t event, ui::UIWidget* widget);
    void OnSetWidget(int32_t event, ui::UIWidget* widget);
    void OnWithChildren(int32_t event, ui::UIWidget* widget);
    void OnAdditive(int32_t event, ui::UIWidget* widget);
};

class UIColorBrush : public editor::ColorPickerBrush {
public:
    explicit UIColorBrush(UICutsceneEditor& owner);

    // The swatch: stored, and the element takes the colour at once.
    void OnColorPicked(float r, float g, float b, float a) override;
    void OnColorChanged(float r, float g, float b, float a) override { colour = math::Vec4(r, g, b, a); }
    bool OnKeyDown(int32_t key) override;

    UICutsceneElement* GetElement() const { return element_; }

    math::Vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};

private:
    UICutsceneEditor& owner_;
    UICutsceneElement* element_; // not owned
};

class UICutsceneCloneAnim : public UICutsceneBrush {
public:
    static constexpr const char* kPanelName = "__UI_CLONE_ANIM";
    static constexpr const char* kListTitle = "Widgets";
    static constexpr const char* kLogSource = "ui_cutscene_brushes";

    explicit UICutsceneCloneAnim(UICutsceneEditor& owner);

    void OnEntrySelected(const std::string& entry) override;

    // The names of the entry's other elements, when it has two or more.
    void OpenSourceList();
    // "CloneAnim": the source's tracks onto the element as the panel says;
    // the brush is done after a copy.
    void CloneAnimation();

    std::string sourceName; // the element to copy from

private:
    void Build();
    bool Checked(const char* name, bool missing) const;
    void OnFromElement(int32_t event, ui::UIWidget* widget);
    void OnClone(int32_t event, ui::UIWidget* widget);
};

} // namespace cutscene
