#pragma once
// Where an editor asks the designer for a file: the desktop's file chooser
// when one can be shown, else a small box in the game with a text entry for
// the file's name, relative to the content folder. The box answers when
// Enter is pressed (Escape or its Cancel button cancel); its answer reaches
// the editor on the editor's next tick, outside the interface's event, so
// that the answer may close the editor. Names come back as the game names
// its files: relative to the content folder when the file lies inside it.
//
// While the box is open the editor takes no pointer input: the designer is
// typing a name. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/input/keyboard_listener.h"
#include "engine/ui/widgets/ui_code_panel.h"

namespace editor {

struct FileQuestion {
    bool save = false;
    std::string title;
    std::string extension; // the default, without the dot
    std::string folder;    // where the question starts, relative to the content folder
};

// The chosen file; empty for a cancel.
using FileAnswer = std::function<void(const std::string& name)>;

// A path the desktop's chooser gave, as the game names it: relative to the
// content folder when it lies there, else as it is.
std::string ContentName(const std::string& chosen);
// A typed name with the default extension added when it has none; empty
// when the name leaves the content folder (an absolute path, a "..").
std::string TypedFileName(const std::string& typed, const std::string& extension);

class FileNameBox : public ui::UICodePanel, public input::KeyboardListener {
public:
    static constexpr const char* kPanelName = "__EDITOR_FILE_NAME_BOX";
    static constexpr const char* kEntryName = "file_name";
    static constexpr const char* kHintName = "file_name_hint";

    FileNameBox();
    ~FileNameBox() override;

    // Shows the box for the question, the entry holding its folder; a
    // question still open is dropped unanswered.
    void Ask(const FileQuestion& question, FileAnswer answer);
    bool IsOpen() const { return open_; }
    // Hands an answer given since the last call to its asker.
    void Deliver();

    std::string GetFontName() const override { return "smallfont"; }
    std::string GetPanelName() const override { return kPanelName; }
    math::Vec2 GetItemSize() const override;

    void OnKeyDown(const input::KeyState& key) override;

private:
    static void OnEntryEvent(void* box, int32_t event, ui::UIWidget* widget);
    static void OnCancelEvent(void* box, int32_t event, ui::UIWidget* widget);
    bool Build();
    void Enter();
    // Hides the box and queues the answer.
    void Finish(const std::string& name);

    FileQuestion question_;
    FileAnswer answer_;
    FileAnswer ready_;
    std::string readyName_;
    ui::UIWidget* entry_ = nullptr;
    ui::UIWidget* hint_ = nullptr;
    bool open_ = false;
    bool savedDrawing_ = true;
};

} // namespace editor
