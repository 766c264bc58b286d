#pragma once
// A small panel of standard entries built from code instead of a layout
// file: push buttons, text entries, labels, check boxes and sliders laid on
// a grid of fixed cells and dressed with the framework's default images.
// The editors' tool panels and the notification box are built on it. A
// derived panel changes the look (images, font, alignment, cell sizes) by
// answering the virtual operations differently.
//
// Geometry is in screen fractions; the default cells stay the same number
// of pixels whatever the screen size. The widgets belong to the widget
// tree; the code panel only points to them and lets go of any that is
// destroyed. The owner of the callbacks destroys the code panel before it
// dies itself, so that no entry calls back into freed memory. Main thread
// only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/ui_widget.h"

namespace ui {


class UICodePanel {
public:
    using Callback = UIWidget::EventCallback;

    // A member function of the object as an entry's callback.
    template <auto Method, typename T> static Callback MakeCallback(T* object)
    {
        Callback callback;
        callback.object = object;
        callback.function = [](void* o, int32_t event, UIWidget* widget) {
            if (o)
                (static_cast<T*>(o)->*Method)(event, widget);
        };
        return callback;
    }

    UICodePanel();
    // ClearEntries.
    virtual ~UICodePanel();
    UICodePanel(const UICodePanel&) = delete;
    UICodePanel& operator=(const UICodePanel&) = delete;

    // --- The look --------------------------------------------------------------

    virtual math::Vec2 GetSpanSize(int32_t cols, int32_t rows) const;
    // One cell: 200 by 15 pixels.
    virtual math::Vec2 GetItemSize() const;
    // 5 by 2 pixels.
    virtual math::Vec2 GetMargin() const;
    // Cell (0, 0) lies one margin from the panel's corner.
    virtual math::Vec2 GetCellPos(int32_t col, int32_t row) const;
    virtual std::string GetBackgroundImage() const { return "framework/panel_bg.png"; }
    virtual std::string GetLabelImage() const { return ""; }
    virtual std::string GetEntryImage() const { return "framework/entry.png"; }
    virtual std::string GetButtonImage() const { return "framework/button_off.png"; }
    virtual std::string GetButtonOverImage() const { return "framework/button_over.png"; }
    virtual std::string GetButtonClickImage() const { return "framework/button_click.png"; }
    virtual std::string GetAltButtonImage() const { return "framework/button_off.png"; }
    virtual std::string GetAltButtonOverImage() const { return "framework/button_over.png"; }
    virtual std::string GetCheckedImage() const { return "framework/checked.png"; }
    virtual std::string GetUncheckedImage() const { return "framework/unchecked.png"; }
    virtual std::string GetSliderImage() const { return "framework/entry.png"; }
    virtual std::string GetSliderKnobImage() const { return "framework/light.png"; }
    virtual std::string GetFontName() const { return "tinyfont"; }
    virtual std::string GetAltEntryImage() const { return "framework/entry.png"; }
    virtual std::string GetTextHAlign() const { return "center"; }
    virtual std::string GetTextVAlign() const { return "center"; }
    virtual std::string GetPanelName() const { return "unknown_panel"; }

    // --- Building ---------------------------------------------------------------

    // The panel widget: a widget of that name anywhere in the UI manager's
    // panels is reused and moved there (logged); otherwise a new one under
    // the parent, or a new top-level panel without one.
    UIWidget* CreatePanel(const std::string& name, const math::Vec2& pos, UIWidget* parent);
    // Each adder answers the entry, or null without a panel. A size with a
    // negative component is one cell. A widget of that name already below
    // the panel (any widget for the first three, only a check box or a
    // slider for those) is answered unchanged and nothing is recorded.
    UIWidget* AddButton(const std::string& name, const std::string& text, const math::Vec2& pos,
                        const math::Vec2& size, const Callback& callback);
    UIWidget* AddTextEntry(const std::string& name, const math::Vec2& pos, const math::Vec2& size,
                           const Callback& callback);
    UIWidget* AddLabel(const std::string& name, const std::string& text, const math::Vec2& pos,
                       const math::Vec2& size);
    // Sized as its checked image (or the unchecked one when that fails).
    UIWidget* AddCheckBox(const std::string& name, const math::Vec2& pos, const Callback& callback, bool checked);
    UIWidget* AddSlider(const std::string& name, const math::Vec2& pos, const math::Vec2& size,
                        const Callback& callback);
    // Sizes the panel to its entries, at least one cell with its margins,
    // centres it on the screen when asked, and shows it.
    void FitToContents(bool centre);
    // Forgets the entries and empties the callbacks it gave them; removes
    // and deletes the panel when removePanelOnDestroy is set.
    void ClearEntries();
    bool IsShown() const;

    UIWidget* panel = nullptr;     // the tree's
    std::vector<UIWidget*> entries; // the tree's, in the order of adding
    bool removePanelOnDestroy = false;

private:
    // The steps every adder starts with. Without a panel, or when a widget
    // of the name (of searchKind, -1 for any) is below the panel already,
    // null with that widget (or null) in answer. Otherwise a new entry of
    // the kind joins the panel and the entries; when the panel refuses it
    // (a sibling holds the name) it is deleted and the sibling answered.
    template <typename Kind> Kind* NewEntry(const std::string& name, int32_t searchKind, UIWidget*& answer);
    // The text element's settings shared by buttons, text entries and labels.
    void DressText(UIWidget& entry, const math::Vec2& pos, const math::Vec2& size);
    math::Vec2 SizeOr(const math::Vec2& size) const;
    // The UI manager's notice: a destroyed panel or entry is forgotten.
    static void OnWidgetDestroyed(UIWidget* widget, void* codePanel, void* user);
};

} // namespace ui
