/*
 * Turns a script table of size strings into window sizes and offers them as developer menu items
 * that resize the window. The first build of the menu triggers Load, which fills the list through
 * ReadEntry. Each item carries this object's address and a number, which come back through
 * MenuCallback to OnMenuEntry. Those numbers are positions in the list, so a reload while items
 * are in the menu can change what they select.
 */
#include "hom/dev_tests/screen_emulation_data.h"

#include <charconv>

#include "engine/app/game_application.h"
#include "engine/app/window_handler.h"
#include "engine/dd/debug_menu.h"
#include "engine/math/screen_metrics.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"
#include "engine/util/string_format.h"
#include "engine/util/tokenizer.h"
#include "hom/overlays/hom_popup_manager.h"

namespace hom {

namespace {

constexpr const char* kLogTag = "screen_emulation";

// A whole decimal number above 0; false for anything else.
bool ReadDimension(const std::string& text, int32_t& value)
{
    // from_chars accepts no leading blank or plus sign, and the end check rejects leftovers:
    // "1024" passes, "1024px" stops at the "p" and fails, and a number too large for 32 bits
    // returns an error.
    const char* last = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), last, value);
    return result.ec == std::errc() && result.ptr == last && value > 0;
}

} // namespace

ScreenEmulationData& ScreenEmulationData::Get()
{
    static ScreenEmulationData data;
    return data;
}

void ScreenEmulationData::Load()
{
    // Set before the file is read, so a failed load also counts as done and is not tried again at
    // each menu build.
    loaded_ = true;
    sizes_.clear();
    if (!LoadScript(kFile)) {
        LOG_MSG(util::MSG_BADDATA, kLogTag) << kFile << " could not be read: no screen sizes to emulate";
        return;
    }
    const luaplus::Value list = GetObject(kTable);
    if (!list.IsTable()) {
        LOG_MSG(util::MSG_BADDATA, kLogTag) << kFile << ": the global " << kTable
                                            << " is no table: no screen sizes to emulate";
        ReleaseState();
        return;
    }
    const int32_t count = list.Count();
    for (int32_t i = 1; i <= count; ++i)
        ReadEntry(list.Entry(i), i);
    // The sizes are plain numbers copied into the list by now, so nothing needs the script state
    // any longer.
    ReleaseState();
}

void ScreenEmulationData::ReadEntry(const luaplus::Value& entry, int32_t position)
{
    // An entry that is no string becomes empty text and is rejected by the same check as a
    // malformed size.
    const std::string text = entry.IsString() ? entry.ToString() : std::string();
    const std::vector<std::string> pieces = util::Tokenize(text, "x,;|");
    Size size;
    if (pieces.size() != 2 || !ReadDimension(pieces[0], size.width) || !ReadDimension(pieces[1], size.height)) {
        LOG_MSG(util::MSG_BADDATA, kLogTag) << kFile << " entry " << position << " '" << text
                                            << "' is no size of two numbers above 0; skipped";
        return;
    }
    // The screen's own size, either way round, is no emulation.
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // On a 1920x1080 screen this drops 1920x1080 and 1080x1920, but also 1080x600, since only the
    // entry's width is compared.
    if (size.width == static_cast<int32_t>(screen.width) || size.width == static_cast<int32_t>(screen.height))
        return;
    sizes_.push_back(size);
}

void ScreenEmulationData::AddDebugMenuEntries(int32_t& counter)
{
    if (!loaded_)
        Load();
    dd::DebugMenu& menu = dd::DebugMenu::Instance();
    // The menu keeps the bare address, so this object must outlive its entries or remove them
    // first; the shared instance lives until exit.
    const auto self = reinterpret_cast<uintptr_t>(this);
    // Numbers start at 1 because 0 means Reset. With two sizes and a counter of 10, the sizes get
    // ids 11 and 12, Reset gets 13, and the counter is left at 13.
    for (size_t i = 0; i < sizes_.size(); ++i)
        menu.AddItem(util::Format("%dx%d", sizes_[i].width, sizes_[i].height), kCategory, ++counter, true,
                     &MenuCallback, self, i + 1);
    if (!sizes_.empty())
        menu.AddItem("Reset", kCategory, ++counter, true, &MenuCallback, self, 0);
}

void ScreenEmulationData::RemoveDebugMenuEntries() { dd::DebugMenu::Instance().RemoveCategory(kCategory); }

void ScreenEmulationData::MenuCallback(uintptr_t data, uintptr_t index)
{
    reinterpret_cast<ScreenEmulationData*>(data)->OnMenuEntry(static_cast<int32_t>(index));
}

void ScreenEmulationData::OnMenuEntry(int32_t index)
{
    GameApp* app = GameApp::Get();
    if (!app || !app->handler || index < 0 || index > static_cast<int32_t>(sizes_.size()))
        return;
    // Checked before the override is touched, so a choice made in fullscreen leaves the current
    // override as it was.
    if (app->fullscreen) {
        ShowPrompt(kCategory, "Screen emulation not supported in fullscreen", "OK_TXT", {}, false, true);
        return;
    }
    WindowHandler& handler = *app->handler;
    if (index > 0) {
        const Size& size = sizes_[static_cast<size_t>(index - 1)];
        if (handler.sizeOverrideWidth == size.width && handler.sizeOverrideHeight == size.height)
            return;
        handler.SetSizeOverride(size.width, size.height);
    } else {
        // One zero dimension is enough to count as no override, and Reset then leaves the window
        // alone.
        if (handler.sizeOverrideWidth == 0 || handler.sizeOverrideHeight == 0)
            return;
        handler.SetSizeOverride(0, 0);
    }
    // Windowed mode takes the emulated size, or the normal one without it.
    handler.SetWindowedMode();
    ui::UIManager::Get().FitPanelsToScreen(false, nullptr);
    app->UpdateScreenOffsets(app->fullscreen);
}

} // namespace hom
