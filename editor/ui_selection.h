#pragma once
// The base of the editors' pick lists: a panel of the interface that shows
// a list of entries for a brush and sends it the one the developer picks
// (EditorBrush::OnEntrySelected). The panel's widget belongs to the
// interface manager and is kept between panels; the pick list only shows,
// wires and hides it. While it shows, interface drawing is on; closing the
// list gives the interface back the drawing switch it had. The editor
// deletes a list whose widget is missing or hidden, or that has finished.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/widget_refs.h"

namespace ui {
class UIWidget;
}

namespace editor {

class EditorBrush;

class UISelection {
public:
    UISelection(EditorBrush* brush, const std::string& title);
    // Restores the drawing switch and hides the widget.
    virtual ~UISelection();
    UISelection(const UISelection&) = delete;
    UISelection& operator=(const UISelection&) = delete;

    virtual void Show(bool show) = 0;
    virtual void Clear() = 0;
    virtual void Tick(float dt) = 0;
    // By the sign of the direction.
    virtual void Scroll(int32_t direction) = 0;
    // Restores the drawing switch and hides the widget.
    virtual void Close();
    virtual void SetBrush(EditorBrush* brush) { brush_ = brush; }
    // A pick ends the list.
    virtual bool IsOneShot() const { return true; }

    ui::UIWidget* GetWidget() const { return widget_; }
    EditorBrush* GetBrush() const { return brush_; }
    bool IsFinished() const { return finished_; }
    bool IsClosing() const { return closing_; }
    bool SavedInterfaceSwitch() const { return savedSwitch_; }
    int32_t GetOffset() const { return offset_; }
    const std::vector<std::string>& GetEntries() const { return entries_; }
    const std::string& GetTitle() const { return title_; }
    bool ShowsTitle() const { return titleShown_; }

protected:
    // The top-level panel of that name, else the one the layout file makes;
    // null when neither exists.
    static ui::UIWidget* FindOrLoad(const std::string& panelName, const std::string& file);
    // The offset within [0, max(0, count - visible)].
    int32_t ClampOffset(int32_t offset, int32_t visible) const;
    // The brush hears the entry and the list closes. The brush may end the
    // list: nothing of the list is touched after it has heard.
    void Pick(std::string entry);
    // The list closes and the brush ends.
    void Cancel();

    EditorBrush* brush_;             // not owned
    ui::UIWidget* widget_ = nullptr; // owned by the interface manager
    // The widgets it points at are forgotten when the interface destroys them.
    ui::WidgetRefs refs_;
    bool titleShown_;
    std::string title_;
    int32_t offset_ = 0;
    bool closing_ = false;
    bool finished_ = false;
    bool savedSwitch_;
    std::vector<std::string> entries_;
};

} // namespace editor
