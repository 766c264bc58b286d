#pragma once
// The base of the in-game editors: it edits one editor::GameBase, switches
// between brushes registered under keys, hands the pointer, clicks, wheel
// and held keys to the current brush, hosts one plugin and one pick-list
// panel, draws the brush and a help text, keeps undo steps as numbered
// autosaves, and saves and loads the edited object through the file
// dialogs (F9, F10).
//
// Keys are virtual-key codes, and none acts while an interface text entry
// has the focus. The current brush hears a key first, then an input-taking
// plugin, then OnKey. Generic keys: Ctrl+Z undoes and Ctrl+X redoes while no
// brush is current; Enter, Shift and Ctrl go to the brush; Space ends the
// brush and the panel; D toggles debug drawing, G snapping to the grid
// (Ctrl+G the visible-area frame), H the help text, U the interface's
// drawing, V the open panel; F9 saves and F10 loads through the dialogs.
// Held keys: Left and Right are the brush's wheel (-1, +1), Up and Down its
// vertical step (-1, +1), Insert and Delete move its alpha; an editor with a
// repeat interval acts on a held key once per interval.
//
// The owner gives it its view and zoom and the pointer in screen fractions;
// world points are view + screen / zoom. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor_brush.h"
#include "editor/file_name_box.h"
#include "engine/math/counter.h"
#include "engine/math/vector.h"

namespace math {
class Spline2D;
}

namespace editor {

class EditorPlugin;
class GameBase;
class TextSelect;
class UISelection;
class UISpriteSet;

// "autosave/<prefix>_<index as three digits>" of the program-wide autosave
// prefix and undo index, relative to the working folder.
std::string GetAutosaveName();
// Either key of the pair is down.
bool IsShiftHeld();
bool IsCtrlHeld();
bool IsAltHeld();

class EditorMain {
public:
    using BrushCreate = std::function<std::unique_ptr<EditorBrush>(EditorMain& editor)>;

    // The autosave prefix names the undo files of this editor ("auto" when
    // empty); the first undo step is saved here.
    explicit EditorMain(GameBase* edited, const std::string& autosavePrefix = "");
    virtual ~EditorMain();
    EditorMain(const EditorMain&) = delete;
    EditorMain& operator=(const EditorMain&) = delete;

    // The program-wide undo state that every editor of the run shares.
    static const std::string& AutosavePrefix();
    static int32_t UndoIndex();
    static int32_t UndoCount();

    // The key makes the brush; a second registration of the name is ignored.
    void RegisterBrush(const std::string& name, int32_t key, BrushCreate create);
    // The first registered brush of the key, named after its record; null
    // when no record has the key.
    std::unique_ptr<EditorBrush> CreateBrushForKey(int32_t key);
    // Replaces the current brush; null drops it. The open panel reports to
    // the new one.
    void SetBrush(std::unique_ptr<EditorBrush> brush);
    EditorBrush* GetBrush() const { return brush_.get(); }

    virtual void Tick(float dt);
    // The plugin, then (while no panel shows) the scene hook, the brush,
    // the help texts, the visible-area frame and the overlay hook.
    virtual void Render(const math::Vec2& view, float scale);
    // True when the key did something here.
    virtual bool OnKeyDown(int32_t key);
    virtual void OnKeyHeld(int32_t key);
    // What selects the first element again; nothing in the base.
    virtual void ResetSelection() {}

    // The editor becomes the active one: held keys act at once again.
    virtual void Activate();
    virtual void Deactivate() {}
    // After the current brush said it is done and was dropped.
    virtual void OnBrushFinished() {}
    // F9 and F10.
    virtual void SaveDialog();
    virtual void LoadDialog();
    // Asks the designer for a file: the desktop's chooser, opening in the
    // question's folder of the content folder, when one can be shown (the
    // answer comes at once), else the editor's file-name box (the answer
    // comes on a later Tick). An empty answer is a cancel. While the box is
    // open the editor takes no pointer input.
    void AskForFile(const FileQuestion& question, FileAnswer answer);
    bool IsAskingForFile() const { return fileBox_ && fileBox_->IsOpen(); }
    // Saves the object (the edited one when null) to the file; when that
    // fails the designer is told that the file on disk stays as it was.
    bool SaveFile(const std::string& name, GameBase* object = nullptr);
    // A line for the designer, drawn over everything for a few seconds.
    void Tell(const std::string& text);
    const std::string& Notice() const { return notice_; }
    // A finished spline from the spline brush; copy what is kept.
    virtual void AddSpline(const math::Spline2D& /*spline*/) {}
    virtual bool ConfirmSave(const std::string& /*path*/) { return true; }
    virtual bool ConfirmLoad(const std::string& /*path*/) { return true; }
    virtual void AfterSave() {}
    virtual void AfterLoad() {}
    // A right click that no brush took; true when handled.
    virtual bool OnEditorRightClick(const math::Vec2& /*position*/) { return false; }
    // A left click with no brush current; true when handled.
    virtual bool OnLeftClickNoBrush(const math::Vec2& /*position*/) { return false; }
    // Offered every key before the built-in bindings; true stops it.
    virtual bool OnKey(int32_t /*key*/) { return false; }
    virtual void RenderScene(const math::Vec2& /*view*/, float /*zoom*/) {}
    virtual void RenderOverlay(const math::Vec2& /*view*/, float /*zoom*/) {}
    // Seconds between the actions of a held key; not above 0: every frame.
    virtual float GetKeyRepeatInterval() const { return -1.0f; }
    // False while a panel is open or a plugin hides the host's drawing.
    virtual bool IsDebugDrawOn() const;

    void SetView(const math::Vec2& view, float zoom);
    const math::Vec2& GetView() const { return view_; }
    float GetZoom() const { return zoom_; }

    // Pointer input in screen fractions; button 0 is the left, 1 the right.
    // Every one but the wheel first stores and snaps the pointer, then
    // offers the event to the plugin.
    void OnMouseMove(const math::Vec2& oldPosition, const math::Vec2& newPosition);
    void OnMouseDown(int32_t button, const math::Vec2& position);
    void OnMouseUp(int32_t button, const math::Vec2& position);
    // Every frame while the button is down.
    void OnMouseHeld(int32_t button, const math::Vec2& position);
    void OnWheel(int32_t steps, const math::Vec2& position);
    // The same for hosts that report press, release and click apart: a
    // move from the last pointer, the left press, the left release that
    // ends a drag, the left and right clicks, and the wheel.
    void OnMouseMove(const math::Vec2& screen);
    void OnLeftDown(const math::Vec2& screen);
    void OnLeftUp(const math::Vec2& screen);
    void OnLeftClick(const math::Vec2& screen);
    bool OnRightClick(const math::Vec2& screen);
    void OnWheel(int32_t amount);

    // Plugins by name from EditorPluginFactory; an unknown name makes none
    // and still ends the previous plugin.
    EditorPlugin* StartPlugin(const std::string& name);
    void SetPlugin(std::unique_ptr<EditorPlugin> plugin);
    // Forced, or when the plugin asked to close: ends it now; otherwise it
    // is asked to close and ends on the next Tick.
    void EndPlugin(bool forced);
    EditorPlugin* GetPlugin() const { return plugin_.get(); }

    // A sprite picker or a text list for the brush, shown; the brush fills
    // it and hears the choice through OnEntrySelected. Either replaces the
    // open panel.
    virtual UISpriteSet* OpenSpriteSetPanel(EditorBrush* brush, const std::string& title);
    TextSelect* OpenTextSelectPanel(EditorBrush* brush, const std::string& title);
    void ClosePanel();
    bool HasOpenPanel() const { return panel_ != nullptr; }
    UISelection* GetPanel() const { return panel_.get(); }
    // A panel whose widget shows takes the wheel and the left button.
    bool IsPanelShowing() const;

    // The edited object's Save under GetAutosaveName, then the next index;
    // later steps are forgotten. A step that cannot be written is logged.
    void SaveUndoStep();
    // Ctrl+Z and Ctrl+X: one step back or forward, when there is one.
    void Undo();
    void Redo();

    std::string editorName;   // how the editor names itself in its texts
    std::string dialogFolder; // where F9 and F10 open
    std::string defaultExtension = "lua";
    std::string helpText;
    bool showHelp = true;
    bool showInfo = true; // the brushes' information texts
    bool snapToGrid = false;
    bool debugDraw = true;
    bool visibleAreaFrame = false;
    // A held button repeats the press until the first brush is set.
    bool repeatHeldPress = true;
    // A finished brush and Space save an undo step.
    bool undoSnapshots = false;
    math::Vec2 gridOrigin{0.0f, 0.0f};
    math::Vec2 gridStep{0.0f, 0.0f}; // 10 pixels each way
    math::Vec2 worldMouse{0.0f, 0.0f};
    math::Vec2 lastMouse{0.0f, 0.0f}; // screen fractions, snapped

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
    void SnapMouseToGrid();
    // The plugin's turn at a pointer event; true when it took it.
    template <typename Call> bool PluginTakesMouse(const Call& call);
    void LeftClick();
    bool RightClick(const math::Vec2& position);
    // Space, F9 and F10 end the brush and the panel first.
    void DropBrushAndPanel();
    void TogglePanelWidget();

    std::vector<BrushEntry> brushes_;
    std::unique_ptr<EditorBrush> brush_;
    std::unique_ptr<EditorPlugin> plugin_;
    std::unique_ptr<UISelection> panel_;
    std::unique_ptr<FileNameBox> fileBox_;
    std::string notice_;
    float noticeLeft_ = 0.0f;
    math::Counter keyRepeat_;
};

} // namespace editor
