#pragma once
// The owner of the screen's top-level widgets, the panels: it loads them
// from layout files, makes widgets of every kind by type name, routes the
// mouse and keyboard to them, keeps the focus, the mouse capture, the drag
// and the tooltips, ticks and draws the panels each frame, and tells
// observers about widget events and refits to the screen. It is the host
// of every widget (widget_host.h).
//
// Panels are drawn in list order (the last on top); input walks the other
// way and the first panel that takes an input ends it. Main thread only:
// the input service calls the listener operations from its per-frame
// dispatch.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/keyboard_listener.h"
#include "engine/input/mouse.h"
#include "engine/input/mouse_listener.h"
#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/num/named_set.h"
#include "engine/num/notify_event.h"
#include "engine/script/write_lua.h"
#include "engine/ui/event_dispatch.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widget_host.h"

namespace camera {
class FbCamera;
}
namespace luaplus {
class Value;
}

namespace ui {

class UIText;
class UIWidget;

class UIManager : public input::KeyboardListener, public input::MouseListener, public WidgetHost {
public:
    static constexpr int32_t kPointerCount = input::Mouse::kPointerCount;
    // Entry 0 is the widget-destroyed notice, entry e + 1 event e.
    static constexpr int32_t kWidgetNoticeCount = kEventCount + 1;
    // What one layout file may build: deeper trees and more widgets are cut
    // off with a logged error. Below the panel each level is written as two
    // tables (the list of children and the child), so a tree this deep can
    // be written back.
    static constexpr int32_t kMaxTreeDepth = script::WriteLua::kMaxNestedTables / 2;
    static constexpr int32_t kMaxWidgetsPerFile = 4096;
    // Pixels between the pointer and its tooltip.
    static constexpr float kTipOffsetPixels = 32.0f;

    using LoadProgress = void (*)(void* data);

    struct InvalidPanel {
        std::string file;
    };

    // Built at first use, destroyed at exit.
    static UIManager& Get();
    static UIManager& Instance() { return Get(); }
    // True once the manager's destruction has begun.
    static bool Destroyed();

    // --- Panels -----------------------------------------------------------------------

    // The panel of a layout file: loaded once, answered again while a panel
    // of its name (an unnamed one: from that file) exists; null for a file
    // that failed (logged once) and for the tooltip panel "_TipsPanel",
    // which replaces the tips panel.
    UIWidget* LoadPanel(const std::string& file);
    // A widget of the table's "Type" (default "Widget") with the parent as
    // its parent link, loaded from the table; null when its Load fails.
    UIWidget* CreateFromTable(UIWidget* parent, const luaplus::Value& table);
    // The layout being read has run past kMaxTreeDepth or
    // kMaxWidgetsPerFile: what is left of it is skipped.
    bool LayoutCutOff() const { return loadedWidgets_ > kMaxWidgetsPerFile; }
    // The layout file LoadPanel is reading, for reports of its bad values;
    // empty outside it.
    const std::string& LoadingFile() const { return loadingFile_; }
    // The factory alone: the kind of the type name (case ignored); names it
    // does not know make a plain widget.
    UIWidget* CreateByType(UIWidget* parent, const std::string& typeName);
    // The kinds that draw through the visual effects ("banner" and
    // "coverflow"), which build on the interface, are made by creators the
    // program installs at start-up; until then a plain widget stands in,
    // with a logged error. Null uninstalls. False (logged) for a name that
    // is not such a kind.
    using KindCreator = UIWidget* (*)(UIWidget* parent);
    static bool InstallKind(const std::string& typeName, KindCreator create);
    // The lower-case type name of a kind number; "widget" for unknown ones.
    static const char* KindName(int32_t kind);
    // A new plain widget added as a panel.
    UIWidget* CreateWidget(const std::string& name);

    // Appends a widget that is not a panel yet.
    void AddPanel(UIWidget* widget);
    // Destroyed on request (during a dispatch, once the dispatch is over:
    // event_dispatch.h), else only no longer top-level. False when the
    // widget is no panel.
    bool RemovePanel(UIWidget* widget, bool destroy);
    bool HasPanel(const UIWidget* widget) const;
    // 0 when the widget is no panel.
    int32_t PanelIndex(const UIWidget* widget) const;
    // The last panel (the last visible one); null when none.
    UIWidget* TopPanel(bool onlyVisible, int32_t* index = nullptr) const;
    void BringToFront(UIWidget* widget) override;
    void SendToBack(UIWidget* widget);
    // Moves a panel to just below another.
    void PlaceBelow(UIWidget* widget, UIWidget* other);
    // Case ignored.
    UIWidget* FindPanel(const std::string& name) const;
    // The first widget of that name in the panels, first to last.
    UIWidget* FindWidget(const std::string& name) const;
    // Destroys every panel and the tips panel, and forgets which files
    // failed to load.
    void ClearAll();
    const std::vector<UIWidget*>& Panels() const { return panels; }
    UIWidget* TipsPanel() const { return tipsPanel; }

    // --- Input state -----------------------------------------------------------------

    // Both listeners on or off; off first ends a capture with a release.
    void SetEnabled(bool on);
    // The widget's text, when editable, is the keyboard text focus, with
    // its whole text selected and the widget active; otherwise no widget is.
    void SetTextFocus(UIWidget* widget) override;
    void SetFocus(UIWidget* widget) override;
    void SetNavFocus(UIWidget* widget) override { navFocus = widget; }
    // Input enabled, a text focus whose widget is shown in a visible tree
    // and has no movers.
    bool IsTextInputActive() const;
    // A new capture ends the old one with a release.
    void SetCapture(UIWidget* widget) override;
    // Null: the captured widget gets a left release at the pointer and the
    // capture ends. A widget: the capture ends when that widget holds it.
    void ReleaseCapture(UIWidget* widget) override;
    void SetDragged(UIWidget* widget) override;
    UIWidget* DraggedWidget() const override { return draggedWidget; }
    // Pointer indices above 10 count as 10.
    void AddPressed(int32_t pointer, UIWidget* widget) override;
    bool IsPressedBy(int32_t pointer, const UIWidget* widget) const override;
    // The open drop-down list that takes the pointer first; null when none.
    // The widget must implement PopupList.
    void SetPopup(UIWidget* widget) override { popupWidget = widget; }
    UIWidget* Popup() const override { return popupWidget; }
    // Texts outside the panels that language and font changes must reach.
    void RegisterText(UIText* text);
    void UnregisterText(UIText* text);
    // A captured widget, else a clickable widget of a shown panel under the point.
    bool IsOverUI(const math::Vec2& pos);
    // The same with widgets that have a background.
    bool IsOverBackground(const math::Vec2& pos);
    // The deepest widget under the point (see the source for the capture
    // and for panels); null while disabled.
    UIWidget* WidgetAt(const math::Vec2& pos, bool clickableOnly, UIWidget* exclude);

    // --- Per frame and screen -------------------------------------------------------

    void Tick(float dt);
    void Render(const math::Vec2& offset, float zoom);
    // With a widget: that widget into its parent's rectangle (the screen's
    // when it floats or has no parent); without: every panel (the visible
    // ones) into the screen rectangle. Then the refitted notice.
    void FitPanelsToScreen(bool onlyVisible, UIWidget* widget);
    // After the display device took a new mode.
    void ResetInput();
    // The language's fonts, then every panel's localised images.
    void ApplyLanguage();
    void ReapplyFonts();
    void RelocaliseAll();
    // Lets go of the texture data of images that only hidden widgets use.
    void ReleaseHiddenOnlyImages();
    // A script line through the developer console.
    void RunScript(const std::string& line);

    // --- Keyboard listener ----------------------------------------------------------

    void OnKeyDown(const input::KeyState& key) override;
    // Tab, Up and Down fire tab_key, up_key and down_key on the widget
    // whose text has the keyboard focus.
    void OnKeyUp(const input::KeyState& key) override;
    void OnChar(uint32_t code) override;
    void OnKeyHeld(const input::KeyState& key) override;
    void OnKeyHook(int32_t value) override;

    // --- Mouse listener -------------------------------------------------------------

    void OnPress(Button button, Pointer pointer) override;
    void OnPointerPress(int32_t index, Button button, Pointer pointer) override;
    void OnDoubleClick(Button button, Pos firstPress) override;
    void OnRelease(Button button, Pointer pointer) override;
    void OnPointerRelease(int32_t index, Button button, Pointer pointer) override;
    void OnButtonHeld(Button button, Pointer pointer) override;
    void OnRepeat(Button button, Pointer pointer) override;
    void OnLongPress(Button button, Pointer pointer) override;
    void OnWheel(int32_t step, Pointer pointer) override;
    void OnHover(Pointer pointer) override;
    void OnMove(Pos from, Pos to) override;
    void OnDrag(Pos dragStart, Pointer pointer) override;
    void OnDrop(Pos dragStart, Pointer pointer) override;

    // --- Widget host -------------------------------------------------------------------

    void GetScreenRect(math::Vec2& min, math::Vec2& max) const override;
    const std::string& DefaultFont() const override { return defaultFont; }
    bool HasTextFocus(const UIText& text) const override { return &text == textFocus; }
    bool ClickOnRelease() const override { return clickOnRelease; }
    void CountDrawnWidget() override { ++drawnWidgets; }
    void OnMoversChanged() override { moversChanged = true; }
    void OnWidgetEvent(int32_t event, UIWidget* widget) override;
    void OnWidgetDestroyed(UIWidget* widget) override;

    // --- State ---------------------------------------------------------------------------
    // Screens, editors and the boot loader set these directly.

    std::vector<UIWidget*> panels; // owned, in drawing order
    bool enabled = true;           // off: neither drawn nor input
    bool inputEnabled = true;
    bool clickOnRelease = true;
    bool multiPointer = false; // additional pointers reach the widgets
    LoadProgress loadProgress = nullptr;
    void* loadProgressData = nullptr;
    UIWidget* activeWidget = nullptr;
    UIWidget* navFocus = nullptr;
    UIWidget* popupWidget = nullptr;
    UIWidget* draggedWidget = nullptr;
    math::Vec2 dragStartPos;
    UIWidget* captureWidget = nullptr;
    std::vector<UIWidget*> pressed[kPointerCount];
    UIText* textFocus = nullptr;
    math::Vec2 mousePos;
    UIWidget* tipsPanel = nullptr; // owned
    UIWidget* tipWidget = nullptr;
    std::string tipText;
    math::Counter tipTimer;
    bool moversChanged = false;
    bool widgetCursors = false;
    std::string defaultFont = "SmallFont";
    std::string language = "English";
    bool eastAsianLanguage = false; // the current language is an east-Asian one
    UIWidget* screenPanel = nullptr;     // the panel the current screen draws; not owned
    camera::FbCamera* camera = nullptr;  // the current screen's camera; not owned
    std::vector<UIText*> texts;
    num::NamedSet<InvalidPanel*> invalidPanels{true, true, false};
    num::NotifyEvent<UIWidget> widgetEvents[kWidgetNoticeCount];
    num::NotifyEvent<UIManager> refitted;
    int32_t drawnWidgets = 0;
    int32_t drawnPanels = 0;

private:
    UIManager();
    ~UIManager() override;
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    // A capture, else a widget of a shown panel under the point that passes the test.
    bool IsOverPanels(const math::Vec2& pos, bool (UIWidget::*hits)(const math::Vec2&));
    // A layout made for another screen aspect.
    void AdaptToScreen(UIWidget* panel, int32_t assetWidth, int32_t assetHeight);
    void ReplaceTipsPanel(const luaplus::Value& table, const std::string& file);
    // The widget for the routes of an event: the capture, else the popup
    // list when the point is inside it; null when the event goes to the panels.
    UIWidget* Receiver(const math::Vec2& pos, bool withPopup) const;
    // The panels from the top until one answers true.
    template <typename Call> bool ToPanels(const Call& call);
    // The receiver alone when there is one, else the panels; true when the
    // receiver or a panel took the event.
    template <typename Call> bool Route(const math::Vec2& pos, bool withPopup, const Call& call);
    bool InputOn() const { return enabled && inputEnabled; }
    // Presses and double clicks: the capture, the popup list (a press
    // elsewhere closes an open list), the focused text, then the panels.
    template <typename Call, typename TextCall>
    void RoutePress(const math::Vec2& pos, const Call& call, const TextCall& textCall);
    // The tooltip that follows a pointer move, around the mouse_over walk.
    void ChooseTooltip(const std::vector<UIWidget*>& walked);
    void TickTooltip(float dt);
    void HideTooltip();
    // The hover of the panels again once a mover has finished.
    void RefreshHover();
    // The navigation focus: dropped once hidden, else the first shown
    // widget with a next link.
    void UpdateNavFocus();

    int32_t loadDepth_ = 0;     // nesting of CreateFromTable
    int32_t loadedWidgets_ = 0; // widgets made by the outermost CreateFromTable
    std::string loadingFile_;
    bool releasingCapture_ = false;
};

template <typename Call> bool UIManager::ToPanels(const Call& call)
{
    // A widget's event may add, remove or destroy panels on the way: the
    // walk goes over the panels as they were and passes over those that
    // left, which are deleted only once the walk is over.
    EventDispatch scope;
    const std::vector<UIWidget*> walk(panels);
    for (size_t i = walk.size(); i-- > 0;)
        if (HasPanel(walk[i]) && call(walk[i]))
            return true;
    return false;
}

} // namespace ui
