#pragma once
// The interface's unlock level, which a tutorial raises step by step: 0
// when a tutorial whose data uses levels starts, a step's UILevel while the
// step runs, and -1 (everything unlocked) when it ends. Widgets whose
// layout gives them a "UILevel" are registered here: while the level is 0
// or more and below theirs they are locked (inactive and hidden); at their
// level or above, and at -1, they are unlocked (active and shown). A
// widget leaves the registry when it is destroyed. Process-wide, built at
// first use. Main thread only.
#include <cstdint>
#include <vector>

namespace ui {

class UIWidget;

class UIEnabler {
public:
    struct Entry {
        UIWidget* widget = nullptr; // not owned
        int32_t minLevel = 0;
        bool revealed = true;
    };

    static UIEnabler& Get();

    // Registers the widget for the level (again: the new level); while a
    // level below it holds, the widget is locked at once.
    void Add(UIWidget* widget, int32_t minLevel);
    void Remove(const UIWidget* widget);
    // The widget's level; -1 when it is not registered.
    int32_t LevelOf(const UIWidget* widget) const;

    // Unlocks every entry of a level up to `level` (every entry for -1) and
    // locks the others; the level becomes `level`, except that -1 keeps a
    // level already set.
    void SetLevel(int32_t level);
    // -1 until a level is set.
    int32_t GetLevel() const { return level_; }
    const std::vector<Entry>& Entries() const { return entries_; }

    UIEnabler(const UIEnabler&) = delete;
    UIEnabler& operator=(const UIEnabler&) = delete;

private:
    UIEnabler();
    ~UIEnabler();

    static void Apply(Entry& entry, bool reveal);
    static void OnWidgetDestroyed(UIWidget* widget, void* subscriber, void* user);

    std::vector<Entry> entries_;
    int32_t level_ = -1;
};

} // namespace ui
