#pragma once
// The base of the in-game editors: it edits one editor::GameBase, switches
// between brushes registered under keys, hands the pointer, clicks, wheel
// and held keys to the active brush, draws the brush and a help text, and
// saves and loads the edited object through the file dialogs (F9, F10).
//
// Generic keys: U hides the information texts, H the help text, G toggles
// snapping to the grid, D debug drawing; F9 saves and F10 loads through the
// dialogs in the editor's folder; Shift and Ctrl go to the brush. Held keys:
// Left and Right are the brush's delay hook (-1, +1), Up and Down its
// duration hook (-1, +1), Insert and Delete move its alpha.
//
// The owner gives it its view and zoom and the pointer in screen fractions;
// world points are view + screen / zoom. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor_brush.h"
#include "engine/math/vector.h"

namespace editor {

class GameBase;

class EditorMain {
public:
    using BrushCreate = std::function<std::unique_ptr<EditorBrush>(EditorMain& editor)>;

    explicit EditorMain(GameBase* edited);
    virtual ~EditorMain();
    EditorMain(const EditorMain&) = delete;
    EditorMain& operator=(const EditorMain&) = delete;

    // The key makes the brush; a second registration of the name is ignored.
    void RegisterBrush(const std::string& name, int32_t key, BrushCreate create);
    // Replaces the active brush; null drops it.
    void SetBrush(std::unique_ptr<EditorBrush> brush);
    EditorBrush* GetBrush() const { return brush_.get(); }

    virtual void Tick(float dt);
    // The brush, then the help texts.
    virtual void Render(const math::Vec2& view, float scale);
    // True when the key did something here.
    virtual bool OnKeyDown(int32_t key);
    virtual void OnKeyHeld(int32_t key);
    // What selects the first element again; nothing in the base.
    virtual void ResetSelection() {}

    void SetView(const math::Vec2& view, float zoom);
    // Pointer input in screen fractions.
    void OnMouseMove(const math::Vec2& screen);
    void OnLeftDown(const math::Vec2& screen);
    void OnLeftUp(const math::Vec2& screen);
    void OnLeftClick(const math::Vec2& screen);
    bool OnRightClick(const math::Vec2& screen);
    void OnWheel(int32_t amount);

    // A sprite-set panel for the brush, filled from the named entry list;
    // it calls the brush's OnSpriteChosen.
    virtual void OpenSpriteSetPanel(EditorBrush* brush, const std::string& entries);
    void ClosePanel();
    bool HasOpenPanel() const { return panelBrush_ != nullptr; }

    std::string editorName;   // in autosave file names
    std::string dialogFolder; // where F9 and F10 open
    std::string helpText;
    bool showHelp = true;
    bool showInfo = true; // the brushes' information texts
    bool snapToGrid = false;
    bool debugDraw = false;
    math::Vec2 worldMouse{0.0f, 0.0f};
    math::Vec2 lastMouse{0.0f, 0.0f}; // screen fractions

protected:
    GameBase* edited_; // not owned
    math::Vec2 view_{0.0f, 0.0f};
    float zoom_ = 1.0f;

private:
    struct BrushEntry {
        std::string name;
        int32_t key = 0;
        BrushCreate create = nullptr;
    };

    void Point(const math::Vec2& screen);
    void SaveThroughDialog();
    void LoadThroughDialog();

    std::vector<BrushEntry> brushes_;
    std::unique_ptr<EditorBrush> brush_;
    EditorBrush* panelBrush_ = nullptr;
    std::string panelEntries_;
};

} // namespace editor
