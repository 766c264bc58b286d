#pragma once
// Screen emulation: window sizes read from "screen_emulation.lua" (global
// table "ScreenEmulation", entries such as "1024x600") offered in the
// developer menu's category "Screen Emulation"; choosing one resizes the
// window to it, "Reset" returns to the normal size. A size whose width
// equals the screen's width or height is left out. The list is read on
// the first build of the menu and kept until exit. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/script/state_holder.h"

namespace hom {

class ScreenEmulationData : public script::StateHolder {
public:
    static constexpr const char* kFile = "screen_emulation.lua";
    static constexpr const char* kTable = "ScreenEmulation";
    static constexpr const char* kCategory = "Screen Emulation";

    struct Size {
        int32_t width = 0;
        int32_t height = 0;
    };

    static ScreenEmulationData& Get();

    // Empty until Load.
    ScreenEmulationData() = default;
    ~ScreenEmulationData() override = default;

    // Reads the file; a missing or malformed file leaves the list empty.
    void Load();
    // One entry per size, named "%dx%d", then "Reset"; ids from counter + 1.
    // The first call loads the list.
    void AddDebugMenuEntries(int32_t& counter);
    void RemoveDebugMenuEntries();
    // 0 resets the window; i from 1 emulates size i.
    void OnMenuEntry(int32_t index);

    const std::vector<Size>& Sizes() const { return sizes_; }

private:
    void ReadEntry(const luaplus::Value& entry, int32_t position);
    static void MenuCallback(uintptr_t data, uintptr_t index);

    std::vector<Size> sizes_;
    bool loaded_ = false;
};

} // namespace hom
