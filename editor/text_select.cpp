/*
 * Shows a window of fixed rows onto a longer list of texts. offset_ is the index of the entry in
 * the first row: scrolling and the slider change it, Refresh writes the rows from it, and a click
 * on a row is turned back into an entry with it. A pick or a cancel only raises closing_, and the
 * next Tick closes the list and marks it finished.
 */
#include "editor/text_select.h"

#include <strings.h>

#include <algorithm>

#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/vfs/vfs.h"

namespace editor {

namespace {

constexpr const char* kPanelName = "editor_selection";
constexpr const char* kPanelFile = "framework/editor_selection.ui";

// The folder is cut first, so a dot in a folder's name is not taken for an extension. Only the
// last dot counts: "a.b/c.d.ui" gives "c.d".
std::string BaseName(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace

std::vector<std::string> ListFiles(const std::string& pattern, bool baseNamesOnly)
{
    const size_t slash = pattern.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? "" : pattern.substr(0, slash);
    const std::string mask = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
    // "*.ext" gives the extension, "*" any.
    std::string extension;
    if (mask.size() > 2 && mask.compare(0, 2, "*.") == 0)
        extension = mask.substr(2);
    std::vector<std::string> found;
    vfs::VFS::Instance().FindFiles(folder, extension, found);
    if (baseNamesOnly)
        for (std::string& name : found)
            name = BaseName(name);
    return found;
}

// Without the panel widget_ stays null, which the other methods check for. The rows are the
// children "Entry1" to "Entry19"; one that is absent stays null and is skipped. The pointers are
// watched because the interface owns the widgets and may destroy them first.
TextSelect::TextSelect(EditorBrush* brush, const std::string& title) : UISelection(brush, title)
{
    widget_ = FindOrLoad(kPanelName, kPanelFile);
    if (!widget_)
        return;
    refs_.Watch(&widget_);
    for (int32_t i = 0; i < kRowCount; ++i) {
        rows_[i] = widget_->FindChildFormat("Entry%i", i + 1);
        refs_.Watch(&rows_[i]);
    }
    widget_->SetText(title);
    Show(true);
}

// The panel outlives the list and its callbacks hold a plain pointer to this object, so they must
// be cleared here. Once the interface manager is gone there are no widgets left to touch.
TextSelect::~TextSelect()
{
    if (!ui::UIManager::Destroyed())
        Wire(false);
}

// Setting and clearing go through the same code, so a widget wired here is also unwired here. The
// callbacks capture nothing and get the list back from the pointer given with them.
void TextSelect::Wire(bool on)
{
    if (!widget_)
        return;
    const auto set = [&](const char* name, int32_t event, ui::UIWidget::EventCallback::Function function) {
        if (ui::UIWidget* child = widget_->FindChild(name))
            child->SetEventCallback(event, on ? this : nullptr, on ? function : nullptr);
    };
    set("ArrowUp", ui::kEventLmbRelease, [](void* o, int32_t, ui::UIWidget*) { static_cast<TextSelect*>(o)->Scroll(-1); });
    set("ArrowDown", ui::kEventLmbRelease, [](void* o, int32_t, ui::UIWidget*) { static_cast<TextSelect*>(o)->Scroll(1); });
    set("Exit", ui::kEventLmbRelease, [](void* o, int32_t, ui::UIWidget*) { static_cast<TextSelect*>(o)->Cancel(); });
    set("Slider", ui::kEventSliderChange,
        [](void* o, int32_t e, ui::UIWidget* w) { static_cast<TextSelect*>(o)->OnSlider(e, w); });
    const ui::UIWidget::EventCallback::Function row = [](void* o, int32_t e, ui::UIWidget* w) {
        static_cast<TextSelect*>(o)->OnRow(e, w);
    };
    for (ui::UIWidget* entry : rows_)
        if (entry)
            entry->SetEventCallback(ui::kEventLmbRelease, on ? this : nullptr, on ? row : nullptr);
}

// Hiding leaves the callbacks and the drawing switch as they are; Close is what restores the
// switch. Showing turns drawing on last, when the rows already hold their texts.
void TextSelect::Show(bool show)
{
    if (!widget_)
        return;
    if (!show) {
        widget_->SetVisible(false);
        return;
    }
    widget_->SetVisible(true);
    ui::UIManager& manager = ui::UIManager::Get();
    manager.BringToFront(widget_);
    Wire(true);
    Refresh();
    manager.enabled = true;
}

void TextSelect::Clear()
{
    entries_.clear();
    offset_ = 0;
    Refresh();
}

// Pick and Cancel run inside a widget's callback, so the closing itself waits for this tick. A
// derived list that is not one-shot closes without being marked finished.
void TextSelect::Tick(float /*dt*/)
{
    if (!closing_)
        return;
    closing_ = false;
    Close();
    if (IsOneShot())
        finished_ = true;
}

// Only the sign counts: a direction of 5 still moves one row.
void TextSelect::Scroll(int32_t direction)
{
    if (direction == 0)
        return;
    offset_ = ClampOffset(offset_ + (direction < 0 ? -1 : 1), kRowCount);
    Refresh();
}

void TextSelect::SetEntries(const std::vector<std::string>& entries, bool sort)
{
    Clear();
    entries_ = entries;
    // The sort is not stable, so texts that differ only in case may come in either order.
    if (sort)
        std::sort(entries_.begin(), entries_.end(), [](const std::string& a, const std::string& b) {
            return strcasecmp(a.c_str(), b.c_str()) < 0;
        });
    Refresh();
}

// Files are added behind the present entries in the order found, without sorting. Unless the list
// is cleared, the scroll position stays.
void TextSelect::AddFiles(const std::string& pattern, bool baseNamesOnly, bool clearFirst)
{
    if (clearFirst)
        Clear();
    const std::vector<std::string> found = ListFiles(pattern, baseNamesOnly);
    entries_.insert(entries_.end(), found.begin(), found.end());
    Refresh();
}

// The offset is clamped again because the entries may have changed since it was set. It is never
// negative, so the index is valid as unsigned, and rows past the end are blanked to remove old
// texts.
void TextSelect::Refresh()
{
    offset_ = ClampOffset(offset_, kRowCount);
    for (int32_t i = 0; i < kRowCount; ++i) {
        if (!rows_[i])
            continue;
        const size_t index = static_cast<size_t>(offset_ + i);
        rows_[i]->SetText(index < entries_.size() ? entries_[index] : "");
    }
}

void TextSelect::OnSlider(int32_t /*event*/, ui::UIWidget* widget)
{
    const auto* slider = dynamic_cast<const ui::UISliderBase*>(widget);
    if (!slider)
        return;
    const int32_t last = std::max<int32_t>(0, static_cast<int32_t>(entries_.size()) - kRowCount);
    // The slider's value is a share of the last offset, rounded down: with 39 entries the last
    // offset is 20, and 0.52 gives 10.
    const int32_t offset = ClampOffset(static_cast<int32_t>(slider->GetValue() * static_cast<float>(last)), kRowCount);
    if (offset == offset_)
        return;
    offset_ = offset;
    Refresh();
}

void TextSelect::OnRow(int32_t /*event*/, ui::UIWidget* widget)
{
    for (int32_t i = 0; i < kRowCount; ++i)
        if (rows_[i] == widget) {
            const size_t index = static_cast<size_t>(offset_ + i);
            if (index < entries_.size())
                Pick(entries_[index]);
            else
                Cancel();
            // The loop must not go on after Pick, since the brush may have deleted this list and
            // rows_ with it.
            return;
        }
}

} // namespace editor
