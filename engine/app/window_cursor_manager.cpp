/*
 * Collects cursor requests on a list of entries sorted by order and turns them into one shown
 * cursor per update. Requests mark an entry and set the dirty flag; Update scans the entries,
 * clears the marks and shows the result through WindowCursor or as a standard cursor. The
 * constructor makes the object both the live manager and the installed receiver of cursor
 * requests, so the static calls do nothing until one exists.
 */
#include "engine/app/window_cursor_manager.h"

#include <algorithm>

#include "engine/app/game_application.h"
#include "engine/app/window_cursor.h"
#include "engine/rms/game_rms.h"
#include "engine/util/string_utils.h"
#include "platform/win32/cursor_display.h"

namespace {

WindowCursorManager* g_live = nullptr;

using platform::SystemCursor;

// The standard cursor of each name of kSystemNames, index for index.
constexpr SystemCursor kSystemCursors[WindowCursorManager::kSystemNameCount] = {
    SystemCursor::Arrow,          SystemCursor::IBeam,          SystemCursor::Cross,
    SystemCursor::Hand,           SystemCursor::Hand,           SystemCursor::Hand,
    SystemCursor::Wait,           SystemCursor::No,             SystemCursor::UpArrow,
    SystemCursor::SizeNorthSouth, SystemCursor::SizeWestEast,   SystemCursor::SizeWestEast,
    SystemCursor::SizeNorthSouth, SystemCursor::SizeWestEast,   SystemCursor::SizeNorthWestSouthEast,
    SystemCursor::SizeNorthEastSouthWest, SystemCursor::SizeAll,
};

} // namespace

// "size)right" is how the game data has always spelled it.
const char* const WindowCursorManager::kSystemNames[kSystemNameCount] = {
    "arrow",     "ibeam",     "crosshair", "hand",      "hand_close", "hand_point",
    "busy",      "invalid",   "size_up",   "size_down", "size_left",  "size)right",
    "size_vert", "size_horz", "size_tlbr", "size_trbl", "size_all",
};

SystemCursor WindowCursorManager::StandardCursorOf(const std::string& systemName)
{
    // The table is in lower case, so lowering the argument makes the match ignore case:
    // "Size_TLBR" matches index 14 and gives SizeNorthWestSouthEast.
    const std::string lower = util::ToLower(systemName);
    for (int32_t i = 0; i < kSystemNameCount; ++i)
        if (lower == kSystemNames[i])
            return kSystemCursors[i];
    return SystemCursor::Arrow;
}

WindowCursorManager* WindowCursorManager::Live() { return g_live; }

void WindowCursorManager::UpdateLive()
{
    if (g_live)
        g_live->Update(false);
}

void WindowCursorManager::RequestLiveDefault()
{
    if (g_live)
        g_live->SetDefaultCursor(true, true);
}

WindowCursorManager::WindowCursorManager()
{
    g_live = this;
    gameflow::CursorRequests::Install(this);
}

WindowCursorManager::~WindowCursorManager()
{
    // A manager built later may have taken over both places, so each is cleared only while it
    // still points here.
    if (g_live == this)
        g_live = nullptr;
    if (Installed() == this)
        Install(nullptr);
}

WindowCursorManager::Entry* WindowCursorManager::FindEntry(int32_t id)
{
    for (Entry& entry : entries_)
        if (entry.record->id == id)
            return &entry;
    return nullptr;
}

void WindowCursorManager::AddCursor(const std::string& name, const std::string& file, int32_t id,
                                    const std::string& systemName, int32_t order)
{
    if (name.empty() || file.empty() || FindEntry(id))
        return;
    // A negative order puts the cursor at the count so far: the third one added with -1 gets order
    // 2.
    auto* record = new WindowCursorMap{name, file, systemName, id,
                                       order < 0 ? static_cast<int32_t>(entries_.size()) : order};
    maps_.Add(name, record);
    entries_.push_back(Entry{record, 0});
    // Update reads a higher index as a higher rank, so the list must stay sorted. Among equal
    // orders the stable sort keeps the order of adding, and the later one wins.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.record->order < b.record->order; });
}

void WindowCursorManager::RequestCursor(int32_t id, bool strong, bool immediate)
{
    Entry* entry = id == -1 ? nullptr : FindEntry(id);
    if (!entry)
        return;
    // An immediate request counts as strong even when `strong` is false.
    entry->request = strong || immediate ? 2 : 1;
    dirty_ = true;
    if (immediate)
        Update(false);
}

void WindowCursorManager::SetDefaultCursor(bool strong, bool immediate) { RequestCursor(defaultId_, strong, immediate); }

void WindowCursorManager::SetCursor(const std::string& name, bool strong, bool immediate)
{
    if (entries_.empty())
        return;
    const WindowCursorMap* record = maps_.Find(name);
    // An unknown name requests the default cursor instead.
    RequestCursor(record ? record->id : defaultId_, strong, immediate);
}

void WindowCursorManager::ChangeDefaultCursorId(int32_t id)
{
    if (entries_.empty() || id == defaultId_)
        return;
    defaultId_ = id;
    // Changing to identifier 0 shows the result at once; another identifier just changes what
    // later default requests ask for.
    if (id == 0)
        Update(true);
}

void WindowCursorManager::ChangeDefaultCursorByName(const std::string& name)
{
    if (const WindowCursorMap* record = maps_.Find(name))
        ChangeDefaultCursorId(record->id);
}

void WindowCursorManager::Update(bool force)
{
    if (entries_.empty() || (!dirty_ && !force))
        return;
    // Cleared before the hooks run, so a request made inside one marks the manager dirty again for
    // the next Update.
    dirty_ = false;
    BeforeUpdate();
    // From the highest order down: the first strong request wins outright,
    // else the first weak one.
    int32_t winner = -1, defaultIndex = -1;
    bool strongWon = false;
    for (int32_t i = static_cast<int32_t>(entries_.size()) - 1; i >= 0; --i) {
        // The loop runs to the end even after a strong request has won, because it must also find
        // the default's index and clear each mark. With a strong request at index 0 and a weak one
        // at 2, index 2 leads first and 0 then replaces it.
        Entry& entry = entries_[size_t(i)];
        if (entry.record->id == defaultId_)
            defaultIndex = i;
        if (!strongWon && entry.request == 2) {
            winner = i;
            strongWon = true;
        } else if (winner < 0 && entry.request == 1) {
            winner = i;
        }
        entry.request = 0;
    }
    if (!force && winner == current_) {
        // The winner already shows, so nothing is set again, but BeforeUpdate still gets its
        // matching AfterUpdate.
        AfterUpdate();
        return;
    }
    int32_t chosen = winner;
    if (chosen < 0)
        chosen = current_ >= 0 ? 0 : std::max(defaultIndex, 0);
    current_ = chosen;
    const WindowCursorMap* record = entries_[size_t(chosen)].record;
    OnCursorChosen(record);
    const GameRMS* rms = GameApp::GetRMS();
    if (rms && rms->GetSystemCursorFlag())
        ShowSystemCursor(record);
    else
        WindowCursor::Get().SetCursorByName(record->cursorFile);
    AfterUpdate();
}

void WindowCursorManager::ShowCursor(bool visible) { WindowCursor::Get().SetVisible(visible, false); }

void WindowCursorManager::ShowSystemCursor(const WindowCursorMap* record)
{
    platform::ShowSystemCursor(StandardCursorOf(record ? record->systemName : std::string()));
}
