#pragma once
// The developer menu drawn over the game: entries grouped by category, each
// running a callback when chosen and optionally showing a live value. Only
// the group of the selected entry is expanded. While open the menu hears
// the keyboard and, before the listeners of lower priority, the mouse;
// while closed both faces are disabled and nothing is drawn.
//
// The process uses Instance(); a menu of its own serves tests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/keyboard_listener.h"
#include "engine/input/mouse_listener.h"
#include "engine/math/vector.h"

namespace dd {

// Left, top, right, bottom in screen fractions.
struct MenuRect {
    float left = -1.0f;
    float top = -1.0f;
    float right = -1.0f;
    float bottom = -1.0f;

    // Bounds included.
    bool Contains(const math::Vec2& point) const;
};

struct DebugMenuItem;

// The arguments and user values may carry pointers.
using MenuCallback = void (*)(uintptr_t argument1, uintptr_t argument2);
using MenuValueCallback = std::string (*)(const DebugMenuItem& item, uintptr_t user);

struct DebugMenuItem {
    std::string name;
    std::string category; // may be empty
    int32_t order = 0;    // place within the category, ascending
    MenuCallback callback = nullptr;
    uintptr_t argument1 = 0;
    uintptr_t argument2 = 0;
    MenuValueCallback valueCallback = nullptr; // the entry's current value
    uintptr_t valueUser = 0;
    bool closeOnSelect = false;
    MenuRect itemRect;   // where the entry was last drawn; all -1 while hidden
    MenuRect headerRect; // where its category header was last drawn; all -1 while hidden
};

// The visible game area the menu lays itself out in, as the window
// handler reports it.
class DrawingArea {
public:
    virtual ~DrawingArea() = default;
    virtual MenuRect GetDrawingArea() const = 0;
};

class DebugMenu : public input::KeyboardListener, public input::MouseListener {
public:
    static constexpr int32_t kPriority = 2;
    static constexpr const char* kFontName = "smallfont";
    static constexpr const char* kExitName = "Exit";
    static constexpr const char* kExitCategory = "System";
    static constexpr int32_t kExitOrder = 9999;
    // The top-left corner as fractions of the drawing area.
    static constexpr float kMarginX = 0.05f;
    static constexpr float kMarginY = 0.05f;
    // In units of kUnitPixels right of the header text.
    static constexpr float kIndent = 1.0f;
    static constexpr float kValueColumn = 12.0f;
    static constexpr float kUnitPixels = 30.0f;
    static constexpr float kRowWidth = 0.5f;
    static constexpr uint32_t kHeaderHoverColour = 0x80FFFF00u;
    static constexpr uint32_t kSelectedColour = 0x8000FF00u;
    static constexpr uint32_t kHoverColour = 0xFFFFFF00u;

    // The process's menu, made on first use.
    static DebugMenu& Instance();

    // The window handler installs its drawing area (not owned) and null
    // before it goes away; without one the menu takes the whole screen.
    static void SetDrawingArea(const DrawingArea* area);

    // Closed, holding only the entry "System" / "Exit", which closes it.
    DebugMenu();
    ~DebugMenu() override;
    DebugMenu(const DebugMenu&) = delete;
    DebugMenu& operator=(const DebugMenu&) = delete;

    // An entry of the same name and category (case ignored) is replaced in
    // place; otherwise one is appended.
    void AddItem(const std::string& name, const std::string& category, int32_t order, bool closeOnSelect,
                 MenuCallback callback, uintptr_t argument1 = 0, uintptr_t argument2 = 0,
                 MenuValueCallback valueCallback = nullptr, uintptr_t valueUser = 0);
    // The first entry of that name and, unless `category` is empty, that
    // category (case ignored); null when there is none.
    DebugMenuItem* FindItem(const std::string& name, const std::string& category);
    // With a category, removes the last entry of that name and category;
    // without one, every entry of that name. The exit entry stays.
    void RemoveItem(const std::string& name, const std::string& category);
    // Every entry of the category except the exit entry.
    void RemoveCategory(const std::string& category);

    // Takes the drawing area, sorts and listens.
    void Open();
    void Close();
    bool IsOpen() const { return open_; }

    // Orders the entries by category, then by order within it, and selects
    // the first.
    void Sort();
    // Queues the open menu's text with the font manager and its boxes with
    // the debug-draw manager; they draw when those flush.
    void Render();

    // Enter chooses the selected entry; Up and Down move the selection,
    // wrapping, by a group with Shift held.
    void OnKeyDown(const input::KeyState& key) override;
    // A click on a header opens its group; one on an entry chooses it and
    // keeps the click from the listeners after the menu.
    void OnPointerRelease(int32_t index, Button button, Pointer pointer) override;
    // Moves the selection by one, without wrapping.
    void OnPointerWheel(int32_t index, int32_t step, Pointer pointer) override;
    int32_t GetPriority() override { return kPriority; }

    // The entries in display order as of the last sort.
    const std::vector<std::unique_ptr<DebugMenuItem>>& Items() const { return items_; }
    // -1 when none.
    int32_t Selected() const { return selected_; }
    const MenuRect& Area() const { return area_; }

private:
    // First and last index of a group of neighbouring entries.
    struct Run {
        int32_t first;
        int32_t last;
    };

    // The group around `index`; {0, -1} for an index outside the list.
    Run GroupAt(int32_t index) const;
    bool SameCategory(int32_t a, int32_t b) const;
    int32_t LastIndex() const { return static_cast<int32_t>(items_.size()) - 1; }
    bool IsValid(int32_t index) const { return index >= 0 && index <= LastIndex(); }
    void MoveUp(bool byGroup);
    void MoveDown(bool byGroup);
    // Runs the entry's callback, then closes the menu when the entry says so.
    void Choose(int32_t index);
    void SetListening(bool on);

    std::vector<std::unique_ptr<DebugMenuItem>> items_;
    DebugMenuItem* exitItem_;
    int32_t selected_ = -1;
    MenuRect area_{0.0f, 0.0f, 1.0f, 1.0f};
    bool open_ = false;
    bool dirty_ = false;
};

} // namespace dd
