/*
 * Turns chosen or typed paths into content-relative names and runs the in-game box that collects a
 * typed one. Ask builds the panel if needed, remembers the interface's drawing flag and moves the
 * focus to the entry. Enter, Escape and Cancel all end in Finish, which puts the flag back and
 * moves the callback from answer_ to ready_. Deliver then calls it, outside the widget event that
 * closed the box.
 */
#include "editor/file_name_box.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/input/keyboard.h"
#include "engine/math/screen_metrics.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/vfs.h"
#include "platform/win32/virtual_keys.h"

namespace editor {

namespace {

constexpr const char* kTitleName = "file_name_title";
constexpr const char* kCancelName = "file_name_cancel";
constexpr const char* kHint = "Enter: OK   Esc: cancel   (a name inside the content folder)";
constexpr const char* kRefused = "That name leaves the content folder: give one like layouts/hall.lua";
const math::Vec2 kBoxPos(0.25f, 0.4f);
// One cell: 680 by 22 pixels, whatever the screen size.
constexpr float kCellWidth = 680.0f;
constexpr float kCellHeight = 22.0f;

std::string Absolute(const std::string& path)
{
    // The error_code overload reports failure instead of throwing, and the path then comes back
    // unchanged. Normalising works on the text alone: "a/../b" becomes "b".
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error).lexically_normal();
    return error ? path : absolute.string();
}

} // namespace

std::string ContentName(const std::string& chosen)
{
    const std::string& folder = vfs::VFS::Instance().ContentFolder();
    if (chosen.empty() || folder.empty())
        return chosen;
    const std::filesystem::path base(Absolute(folder));
    const std::filesystem::path file(Absolute(chosen));
    const std::filesystem::path relative = file.lexically_relative(base);
    // A file outside the folder gives a path that starts with "..", and one on another drive gives
    // an empty path; both keep the chosen name. With the folder C:/game/content,
    // C:/game/content/layouts/hall.lua becomes layouts/hall.lua, while C:/game/x.lua would be
    // ../x.lua and so is returned whole.
    if (relative.empty() || *relative.begin() == "..")
        return chosen;
    return relative.generic_string();
}

std::string TypedFileName(const std::string& typed, const std::string& extension)
{
    std::string name = util::Trim(typed);
    // Done first, because the checks below look for forward slashes only.
    std::replace(name.begin(), name.end(), '\\', '/');
    while (name.rfind("./", 0) == 0)
        name.erase(0, 2);
    // The colon test catches drive letters such as "C:hall.lua"; a trailing slash names a folder,
    // not a file.
    if (name.empty() || name.back() == '/' || name[0] == '/' || name.find(':') != std::string::npos)
        return "";
    // Whole path parts are compared, so "a..b.lua" passes while "a/../b.lua" is refused, even
    // though it would end up inside the folder.
    for (const auto& part : std::filesystem::path(name))
        if (part == "..")
            return "";
    // With the default "lua", "layouts/hall" becomes "layouts/hall.lua"; "hall.txt" keeps its own
    // extension.
    if (!extension.empty() && std::filesystem::path(name).extension().empty())
        name += "." + extension;
    return name;
}

FileNameBox::FileNameBox()
{
    removePanelOnDestroy = true;
    enabled = false;
}

FileNameBox::~FileNameBox()
{
    // Destroyed while open, the box still gives back the focus and the drawing flag, but the
    // pending question goes unanswered.
    if (open_) {
        ui::UIManager& manager = ui::UIManager::Get();
        manager.SetFocus(nullptr);
        manager.SetTextFocus(nullptr);
        manager.enabled = savedDrawing_;
    }
}

math::Vec2 FileNameBox::GetItemSize() const
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    return math::Vec2(kCellWidth * screen.invWidth, kCellHeight * screen.invHeight);
}

bool FileNameBox::Build()
{
    // Finish only hides the panel, so later questions reuse it. If either part is missing,
    // everything is rebuilt from cleared entries.
    if (panel && entry_)
        return true;
    ClearEntries();
    entry_ = nullptr;
    hint_ = nullptr;
    if (!CreatePanel(kPanelName, kBoxPos, nullptr))
        return false;
    AddLabel(kTitleName, "", GetCellPos(0, 0), math::Vec2(-1.0f, -1.0f));
    entry_ = AddTextEntry(kEntryName, GetCellPos(0, 1), math::Vec2(-1.0f, -1.0f), {this, &OnEntryEvent});
    hint_ = AddLabel(kHintName, kHint, GetCellPos(0, 2), math::Vec2(-1.0f, -1.0f));
    AddButton(kCancelName, "Cancel", GetCellPos(0, 3), math::Vec2(-1.0f, -1.0f), {this, &OnCancelEvent});
    FitToContents(false);
    return entry_ != nullptr;
}

void FileNameBox::Ask(const FileQuestion& question, FileAnswer answer)
{
    question_ = question;
    answer_ = std::move(answer);
    if (!Build()) {
        // Nothing to type into: the question is answered as cancelled.
        Finish("");
        return;
    }
    if (ui::UIWidget* title = panel->FindChild(kTitleName))
        title->SetText(question.title.empty() ? (question.save ? "Save file" : "Open file") : question.title);
    hint_->SetText(kHint);
    entry_->SetText(question.folder.empty() ? std::string() : question.folder + "/");
    ui::UIManager& manager = ui::UIManager::Get();
    // When a question replaces an open one, the flag has already been forced to true; saving it
    // again would lose the value to restore.
    if (!open_)
        savedDrawing_ = manager.enabled;
    open_ = true;
    enabled = true;
    // The interface takes the typing, so it is drawn and heard meanwhile.
    manager.enabled = true;
    panel->SetVisible(true);
    manager.BringToFront(panel);
    manager.SetFocus(entry_);
    manager.SetTextFocus(entry_);
    // The folder stays: the caret after it, nothing selected.
    ui::UIText& text = entry_->text;
    text.caret = text.selectionEnd = static_cast<int32_t>(text.displayText.size());
    text.LayoutCaret();
}

void FileNameBox::OnEntryEvent(void* box, int32_t event, ui::UIWidget*)
{
    if (event == ui::kEventTextEnter)
        static_cast<FileNameBox*>(box)->Enter();
}

void FileNameBox::OnCancelEvent(void* box, int32_t event, ui::UIWidget*)
{
    if (event == ui::kEventLmbRelease)
        static_cast<FileNameBox*>(box)->Finish("");
}

void FileNameBox::OnKeyDown(const input::KeyState& key)
{
    if (open_ && key.code == platform::VK_ESCAPE)
        Finish("");
}

void FileNameBox::Enter()
{
    if (!open_ || !entry_)
        return;
    const std::string name = TypedFileName(entry_->GetText(), question_.extension);
    // Blank input finishes with an empty name, which is a cancel. Text that was refused, such as
    // "../a.lua", keeps the box open and changes the hint.
    if (name.empty() && !util::Trim(entry_->GetText()).empty()) {
        hint_->SetText(kRefused);
        return;
    }
    Finish(name);
}

void FileNameBox::Finish(const std::string& name)
{
    ready_ = std::move(answer_);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    answer_ = nullptr;
    readyName_ = name;
    // When Build failed the box never opened: the answer is queued, but there is no saved flag to
    // put back.
    if (!open_)
        return;
    open_ = false;
    enabled = false;
    ui::UIManager& manager = ui::UIManager::Get();
    manager.SetFocus(nullptr);
    manager.SetTextFocus(nullptr);
    if (panel)
        panel->SetVisible(false);
    manager.enabled = savedDrawing_;
}

void FileNameBox::Deliver()
{
    if (!ready_)
        return;
    // The slot is emptied before the call, so an answer queued while this one runs is kept for the
    // next Deliver.
    FileAnswer answer = std::move(ready_);
    ready_ = nullptr;
    answer(readyName_);
}

} // namespace editor
