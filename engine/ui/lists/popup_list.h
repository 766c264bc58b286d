#pragma once
// A widget that opens a list over the screen (the drop-down) registers
// with the UI manager while the list is open: the manager then sends it the
// pointer events that fall inside it, and closes the list on a press
// elsewhere. Widget kinds that open such lists implement this as well.
namespace ui {

class PopupList {
public:
    virtual ~PopupList() = default;

    virtual bool IsListOpen() const = 0;
    virtual void CloseList() = 0;
};

} // namespace ui
