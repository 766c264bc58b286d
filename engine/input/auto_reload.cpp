#include "engine/input/auto_reload.h"

#include "engine/input/keyboard.h"
#include "engine/input/modifier_keys.h"
#include "engine/render/fonts/font.h"
#include "engine/res/res_man.h"

namespace {

ReloadableFonts g_noFonts;
ReloadableFonts* g_fonts = nullptr;

void ReloadFonts(uintptr_t)
{
    for (Font* font : ReloadableFonts::Current().ListFonts())
        if (font)
            font->Reload();
}

void ReleaseTextures(uintptr_t) { res::ResMan::Get().ReleaseUnused(true); }

} // namespace

ReloadableFonts& ReloadableFonts::Current() { return g_fonts ? *g_fonts : g_noFonts; }

void ReloadableFonts::Install(ReloadableFonts* fonts) { g_fonts = fonts; }

AutoReload& AutoReload::Instance()
{
    static AutoReload listener;
    return listener;
}

AutoReload::AutoReload()
{
    AddHotkey(kFontKey, &ReloadFonts, 0);
    AddHotkey(kTextureKey, &ReleaseTextures, 0);
}

void AutoReload::AddHotkey(int32_t key, Callback callback, uintptr_t userData)
{
    const auto code = static_cast<uint32_t>(key);
    if (hotkeys_.FindByKey(code))
        return;
    hotkeys_.AddByKey(code, new ReloadData{key, callback, userData});
}

void AutoReload::OnKeyDown(const input::KeyState& key)
{
    // The modifiers are asked of the system now: their own key messages
    // may not have reached the keyboard manager yet.
    if (!input::IsAltDown() || !input::IsCtrlDown())
        return;
    const ReloadData* hotkey = hotkeys_.FindByKey(static_cast<uint32_t>(key.code));
    if (hotkey && hotkey->callback)
        hotkey->callback(hotkey->userData);
}
