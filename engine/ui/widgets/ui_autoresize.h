#pragma once
// Panels that grow with their text. A registered panel has a text widget
// fitted to the text it is given, a base widget (its background, normally
// a skin) that grows by the same amount, and follower widgets (buttons and
// the like) that move along. Every text starts again from the registered
// layout, so a shorter text shrinks the panel back, never below it.
// Records never own their widgets; a destroyed widget leaves its record.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/num/named_set.h"

namespace ui {

class UIWidget;

class UIAutoResize {
public:
    // Growth modes: the height grows downward (0), or the width to the
    // right (2); 1 and 3 grow the same way and also shift the base and
    // the text back by the growth (left, up), the followers staying put
    // relative to the growth.
    enum Mode : int32_t { kDown = 0, kDownShifted = 1, kRight = 2, kRightShifted = 3 };

    struct WidgetRecord {
        UIWidget* widget = nullptr; // not owned
        math::Vec2 pos;             // local position when recorded
        math::Vec2 size;
    };

    struct UIResizeInfo {
        int32_t mode = kDown;
        UIWidget* panel = nullptr;
        WidgetRecord base;
        WidgetRecord text;
        std::vector<WidgetRecord> followers;
    };

    static UIAutoResize& Get();

    // False for a missing panel or one registered already.
    bool AddPanel(UIWidget* panel, int32_t mode);
    void AddFollower(UIWidget* panel, UIWidget* widget);
    void SetBase(UIWidget* panel, UIWidget* base, UIWidget* text);
    void SetText(UIWidget* panel, const std::string& utf8);

    UIResizeInfo* Find(const UIWidget* panel) const;
    uint32_t Count() const { return records_.Count(); }

    UIAutoResize(const UIAutoResize&) = delete;
    UIAutoResize& operator=(const UIAutoResize&) = delete;

private:
    UIAutoResize();
    ~UIAutoResize();

    static WidgetRecord Record(UIWidget* widget);
    // A destroyed panel drops its record; a destroyed base, text or
    // follower leaves the record it was in.
    static void OnWidgetDestroyed(UIWidget* widget, void* subscriber, void* user);
    void Forget(UIWidget* widget);

    num::NamedSet<UIResizeInfo*> records_{true, true, false};
};

} // namespace ui
