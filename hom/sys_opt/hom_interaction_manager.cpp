#include "hom/sys_opt/hom_interaction_manager.h"

#include "engine/script/lua_readers.h"
#include "engine/script/state_holder.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"
#include "hom/sys_opt/game_state_services.h"

namespace hom {

namespace {

constexpr const char* kLogTag = "hom_interaction";

struct BuiltInCursor {
    int32_t id;
    const char* name;
    const char* image;
};

// In registration order; the order of each is its id.
constexpr BuiltInCursor kBuiltInCursors[] = {
    {0, "normal", "cursor_01"}, {1, "magnify", "cursor_02"}, {3, "up", "cursor_05"}, {4, "down", "cursor_03"},
    {5, "left", "cursor_06"},   {6, "right", "cursor_07"},   {2, "text", "cursor_12"}, {7, "hand", "cursor_04"},
};

// Several ids share a shape: 1 and 2 both give Help, 5 and 6 both give SizeWestEast. Id 7 reaches
// Hand through the default.
platform::SystemCursor StandardOf(int32_t id)
{
    using platform::SystemCursor;
    switch (id) {
    case 0: return SystemCursor::Arrow;
    case 1:
    case 2: return SystemCursor::Help;
    case 3: return SystemCursor::UpArrow;
    case 4: return SystemCursor::SizeNorthSouth;
    case 5:
    case 6: return SystemCursor::SizeWestEast;
    default: return SystemCursor::Hand;
    }
}

} // namespace

HOMInteractionManager& HOMInteractionManager::Get()
{
    static HOMInteractionManager manager;
    return manager;
}

HOMInteractionManager::HOMInteractionManager() = default;
HOMInteractionManager::~HOMInteractionManager() = default;

bool HOMInteractionManager::ValidChannel(int32_t channel) const
{
    if (channel >= 0 && channel < kChannelCount)
        return true;
    LOG_MSG(util::MSG_ERROR, kLogTag) << "Lock channel " << channel << " is out of range 0.." << kChannelCount - 1;
    return false;
}

// Reads channel 0 alone, so calling it after a change on another channel just writes the same
// value again.
void HOMInteractionManager::ApplyUIInput() const { ui::UIManager::Get().inputEnabled = lockCounts[kLockUI] <= 0; }

void HOMInteractionManager::PushLock(int32_t channel)
{
    if (!ValidChannel(channel))
        return;
    // Only the step from 0 to 1 matters to the input flag. After two pushes and one pop the count
    // is 1 and the channel stays locked.
    if (lockCounts[size_t(channel)]++ == 0)
        ApplyUIInput();
}

void HOMInteractionManager::PopLock(int32_t channel)
{
    if (!ValidChannel(channel) || lockCounts[size_t(channel)] <= 0)
        return;
    if (--lockCounts[size_t(channel)] == 0)
        ApplyUIInput();
}

bool HOMInteractionManager::IsLocked(int32_t channel) const { return LockCount(channel) > 0; }

int32_t HOMInteractionManager::LockCount(int32_t channel) const
{
    // A channel out of range reads as 0, hence unlocked, and unlike a push or pop it logs nothing.
    return channel >= 0 && channel < kChannelCount ? lockCounts[size_t(channel)] : 0;
}

bool HOMInteractionManager::IsItemLocked(const HOMItem* item, bool ignoreUseLock) const
{
    if (!item)
        return false;
    // ignoreUseLock lifts channel 3 only; channel 6 and the game state's refusal below still
    // apply.
    if (IsLocked(kLockItems) || (!ignoreUseLock && IsLocked(kLockItemUse)))
        return true;
    return GameStateScene::Current().RefusesItem(item);
}

void HOMInteractionManager::RegisterCursors()
{
    for (const BuiltInCursor& cursor : kBuiltInCursors)
        AddCursor(cursor.name, cursor.image, cursor.id, "", cursor.id);
}

void HOMInteractionManager::LoadCursorScript(const std::string& path)
{
    script::StateHolder holder;
    if (!holder.LoadScript(path)) {
        LOG_MSG(util::MSG_ERROR, kLogTag) << "Unable to load script " << path << "!";
        return;
    }
    const luaplus::Value cursors = holder.GetObject("Cursors");
    // Lua lists start at 1, and the first nil ends the reading, so entries after a gap are not
    // seen.
    for (int32_t i = 1;; ++i) {
        const luaplus::Value element = cursors.Entry(i);
        if (element.IsNil())
            break;
        if (!element.IsTable())
            continue;
        const std::string name = script::ReadString(element, "Name", "");
        const std::string image = script::ReadString(element, "Cursor", "");
        if (name.empty() || image.empty())
            continue;
        if (IsCursorKnown(name)) {
            LOG_MSG(util::MSG_WARNING, kLogTag) << "Warning!! Cursor " << name << " already exists!! Ignoring..";
            continue;
        }
        // Skipped entries use up no id: if the first of three is refused, the others get 8 and 9.
        // The counter is a member, so a second script continues from there.
        AddCursor(name, image, nextScriptId++, script::ReadString(element, "System", ""), CursorCount());
    }
}

void HOMInteractionManager::ApplyCursor(const WindowCursorMap* entry)
{
    if (!entry) {
        LOG_MSG(util::MSG_FATAL, kLogTag) << "--- PROGRAMMER ASSERT!!! ---";
        return;
    }
    if (entry->id >= 0 && entry->id < kFirstScriptId) {
        ShowStandard(StandardOf(entry->id));
        return;
    }
    // A script cursor whose System is "hand" finds the built-in record with id 7 and shows Hand.
    // An empty or unknown name goes to the base manager.
    const WindowCursorMap* stand = entry->systemName.empty() ? nullptr : FindCursor(entry->systemName);
    if (!stand) {
        // The qualified call is needed: the override of ShowSystemCursor leads back to this method
        // and would recurse without end.
        WindowCursorManager::ShowSystemCursor(entry);
        return;
    }
    // Only a built-in cursor may stand in: a script cursor naming another
    // could lead back to itself.
    if (stand->id < 0 || stand->id >= kFirstScriptId) {
        LOG_MSG(util::MSG_BADDATA, kLogTag) << "Bad system cursor mapping: may cause soft lock due to infinite recursion!!";
        return;
    }
    ShowStandard(StandardOf(stand->id));
}

void HOMInteractionManager::ShowStandard(platform::SystemCursor cursor) { platform::ShowSystemCursor(cursor); }

} // namespace hom
