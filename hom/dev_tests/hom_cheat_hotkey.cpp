/*
 * Keeps the hotkeys in the order they were added and runs the callback of the first one that fits
 * a key press. Register, Remove and Dispatch all pick their entry through Find, so its matching
 * rule decides what is overwritten, erased or run.
 */
#include "hom/dev_tests/hom_cheat_hotkey.h"

#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/game_state.h"
#include "engine/input/modifier_keys.h"
#include "engine/util/string_utils.h"

namespace hom {

HOMCheatHotkey& HOMCheatHotkey::Get()
{
    static HOMCheatHotkey hotkeys;
    return hotkeys;
}

void HOMCheatHotkey::Register(int32_t key, Callback callback, bool ctrl, bool shift, bool alt,
                              const std::string& stateName, int32_t argument, void* owner)
{
    const int32_t found = Find(key, ctrl, shift, alt, stateName);
    Hotkey* hotkey = nullptr;
    if (found >= 0) {
        hotkey = hotkeys_[static_cast<size_t>(found)].get();
    } else {
        hotkeys_.push_back(std::make_unique<Hotkey>());
        hotkey = hotkeys_.back().get();
    }
    *hotkey = Hotkey{key, ctrl, shift, alt, stateName, callback, argument, owner};
}

// An empty state name passed in fits only hotkeys that hold for every state. The index stays good
// until the next hotkey is added or removed.
int32_t HOMCheatHotkey::Find(int32_t key, bool ctrl, bool shift, bool alt, const std::string& stateName) const
{
    for (size_t i = 0; i < hotkeys_.size(); ++i) {
        const Hotkey& hotkey = *hotkeys_[i];
        if (hotkey.key == key && hotkey.ctrl == ctrl && hotkey.shift == shift && hotkey.alt == alt &&
            (hotkey.stateName.empty() || util::EqualsNoCase(hotkey.stateName, stateName)))
            return static_cast<int32_t>(i);
    }
    return -1;
}

void HOMCheatHotkey::Remove(int32_t key, bool ctrl, bool shift, bool alt, const std::string& stateName)
{
    const int32_t found = Find(key, ctrl, shift, alt, stateName);
    if (found >= 0)
        hotkeys_.erase(hotkeys_.begin() + found);
}

void HOMCheatHotkey::Dispatch(int32_t key)
{
    // With no current state the name is empty, so only hotkeys for every state can run.
    const gameflow::GameState* current = gameflow::GameFlowManager::Get().GetCurrentState();
    Dispatch(key, input::IsCtrlDown(), input::IsShiftDown(), input::IsAltDown(), current ? current->name : "");
}

bool HOMCheatHotkey::Dispatch(int32_t key, bool ctrl, bool shift, bool alt, const std::string& stateName)
{
    const int32_t found = Find(key, ctrl, shift, alt, stateName);
    if (found < 0)
        return false;
    // Copied: the callback may register or remove hotkeys.
    const Hotkey hotkey = *hotkeys_[static_cast<size_t>(found)];
    // An entry without a callback counts as not handled, and no later entry is tried in its place.
    if (!hotkey.callback)
        return false;
    hotkey.callback(hotkey.argument, hotkey.owner);
    return true;
}

} // namespace hom
