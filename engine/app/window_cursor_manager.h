#pragma once
// The game's named cursors (the cursor over a clickable item, the busy
// cursor ...) mapped onto the cursor files. Game code requests cursors
// during a frame; Update picks the winner (a strong request beats a weak
// one, a higher order beats a lower) and shows it through the window
// cursor, or as the nearest standard cursor while the player has chosen
// the system cursor. The one live manager is what the game states' cursor
// requests reach. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/gameflow/cursor_requests.h"
#include "engine/num/named_set.h"
#include "platform/win32/cursor_display.h"

struct WindowCursorMap {
    std::string name;
    std::string cursorFile; // the name of the cursor file it shows
    std::string systemName; // one of WindowCursorManager::kSystemNames
    int32_t id = 0;
    int32_t order = 0;
};

class WindowCursorManager : public gameflow::CursorRequests {
public:
    // The standard cursors by name; an unknown name counts as "arrow".
    static constexpr int32_t kSystemNameCount = 17;
    static const char* const kSystemNames[kSystemNameCount];
    // The standard cursor a system name shows.
    static platform::SystemCursor StandardCursorOf(const std::string& systemName);

    // The live manager, or null.
    static WindowCursorManager* Live();
    // Update (not forced) on the live manager.
    static void UpdateLive();
    // A strong, immediate request for the live manager's default cursor.
    static void RequestLiveDefault();

    // Becomes the live manager.
    WindowCursorManager();
    ~WindowCursorManager() override;
    WindowCursorManager(const WindowCursorManager&) = delete;
    WindowCursorManager& operator=(const WindowCursorManager&) = delete;

    // Ignores an empty name or file and an identifier already present; a
    // negative order becomes the current entry count.
    void AddCursor(const std::string& name, const std::string& file, int32_t id, const std::string& systemName,
                   int32_t order);
    void RequestCursor(int32_t id, bool strong, bool immediate);
    void SetDefaultCursor(bool strong, bool immediate) override;
    void SetCursor(const std::string& name, bool strong, bool immediate);
    void ChangeDefaultCursorId(int32_t id);
    void ChangeDefaultCursorByName(const std::string& name);
    void Update(bool force) override;
    void ShowCursor(bool visible);

    // --- Virtual operations ----------------------------------------------------
    virtual void ShowSystemCursor(const WindowCursorMap* record);
    virtual void BeforeUpdate() {}
    virtual void AfterUpdate() {}
    virtual void OnCursorChosen(const WindowCursorMap* /*record*/) {}

    // The cursor of that name (case ignored), null when none.
    const WindowCursorMap* FindCursor(const std::string& name) const { return maps_.Find(name); }
    int32_t CursorCount() const { return static_cast<int32_t>(entries_.size()); }
    int32_t CurrentIndex() const { return current_; }
    int32_t DefaultId() const { return defaultId_; }

private:
    struct Entry {
        WindowCursorMap* record;
        int32_t request; // 0 none, 1 weak, 2 strong
    };
    Entry* FindEntry(int32_t id);

    std::vector<Entry> entries_;
    int32_t current_ = -1;
    int32_t defaultId_ = 0;
    bool dirty_ = false;
    num::NamedSet<WindowCursorMap*> maps_{true, true, false};
};
