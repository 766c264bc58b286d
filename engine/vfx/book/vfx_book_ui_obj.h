#pragma once
// A panel of the interface, or one widget of it, as a page of the page-turn
// effect. The page is drawn with the panel moved so that the captured
// point lands on the image's corner, and shown for the drawing even when
// it is hidden; everything is put back afterwards.
#include <string>

#include "engine/vfx/book/vfx_book.h"

namespace ui {
class UIWidget;
}

namespace vfx {

class VFXBookUIObj : public VFXBookObj {
public:
    // The panel of that name, and its widget of that name when one is
    // given. Pending images of the panel's tree are loaded at once, so
    // that they are there for the capture.
    VFXBookUIObj(const std::string& panelName, const std::string& widgetName);

    // Nothing without the panel.
    void RenderPage(const math::Vec2& offset) override;
    // The widget's position relative to its parent and its size, else the
    // panel's, else the base's answers.
    math::Vec2 GetPosition() const override;
    math::Vec2 GetSize() const override;

    ui::UIWidget* panel = nullptr;  // not owned
    ui::UIWidget* widget = nullptr; // not owned
};

} // namespace vfx
