#include "engine/app/language_switch.h"

#include <memory>

#include "engine/app/game_application.h"
#include "engine/app/language_functions.h"
#include "engine/app/window_handler.h"
#include "engine/gameflow/popups/popup_link.h"
#include "engine/lang/lang_manager.h"
#include "engine/math/vector.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/rms/game_rms.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "platform/luaplus/lua_state.h"

namespace app {

namespace {

#define SWITCH_LOG(level) LOG_MSG((level), "language_switch")

const math::Vec4 kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const math::Vec4 kYellow(1.0f, 1.0f, 0.0f, 1.0f);

// A colour of up to four numbers; a missing component counts as 1.
math::Vec4 Components(const luaplus::Value& colour)
{
    return {script::ToFloat(colour.Entry(1), 1.0f), script::ToFloat(colour.Entry(2), 1.0f),
            script::ToFloat(colour.Entry(3), 1.0f), script::ToFloat(colour.Entry(4), 1.0f)};
}

// One entry of a language's font set.
void LoadFont(const luaplus::Value& entry)
{
    const std::string name = script::ReadString(entry, "Name", "");
    const std::string bitmap = script::ReadString(entry, "Bitmap", "");
    FontManager& fonts = FontManager::Get();
    if (!bitmap.empty()) {
        fonts.GetBitmapFont(bitmap);
    } else {
        const std::string face = script::ReadString(entry, "Face", "");
        CreateTrueTypeFont(name, script::ReadString(entry, "File", face), script::ReadInt(entry, "Width", 0),
                           script::ReadInt(entry, "Height", 20), script::ReadInt(entry, "Weight", 500),
                           script::ReadBool(entry, "HasDropShadow", false));
        SetFontBorder(name, script::ReadBool(entry, "Border", false));
        const math::Vec4 colour = script::ReadVec4(entry, "Color", kWhite);
        SetFontColor(name, colour.x, colour.y, colour.z, colour.w);
        if (const int32_t offset = script::ReadInt(entry, "LinePreOffset", 0))
            SetFontLinePreOffset(name, offset);
    }
    const math::Vec4 highlight = script::ReadVec4(entry, "Highlight", kYellow);
    SetFontHighlight(name, highlight.x, highlight.y, highlight.z, highlight.w);
    const luaplus::Value highlights = script::GetField(entry, "Highlights");
    for (int32_t i = 1; highlights.Entry(i).IsTable(); ++i) {
        const math::Vec4 colour = Components(highlights.Entry(i));
        AddFontHighlight(name, colour.x, colour.y, colour.z, colour.w);
    }
}

} // namespace

void SwitchLanguage(const std::string& requested)
{
    std::string language = util::ToLower(requested);
    if (!LoadLanguage(language)) {
        SWITCH_LOG(util::MSG_WARNING) << "Could not load language " << language << " !!! File corrupt?";
        language = LoadDefaultLanguage();
        SWITCH_LOG(util::MSG_COMMENT) << "Defaulting to default language " << language;
    }
    GameApp* app = GameApp::Get();
    if (app && app->rms)
        app->rms->SetLanguage(language);
    SetInterfaceLanguage(language);
    ui::UIManager::Get().eastAsianLanguage = lang::LangManager::Instance().IsEastAsia(language);
    LoadFontData(app ? app->GetFontScript() : lang::LangManager::kDefaultFontScript, language);
}

void LoadFontData(const std::string& path, const std::string& requested)
{
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, path)) {
        SWITCH_LOG(util::MSG_ERROR) << "Unable to load font data " << path << "!";
        return;
    }
    const std::string language = requested.empty() ? std::string("default") : requested;
    const luaplus::Value fontTable = script::GetGlobal(state.get(), "FONTS");
    if (!fontTable.IsTable()) {
        SWITCH_LOG(util::MSG_ERROR) << "Unable to load font data " << path << ". No active FONTS object!";
        return;
    }
    std::string setName = language;
    luaplus::Value set = script::GetField(fontTable, setName);
    if (!set.IsTable()) {
        setName = lang::LangManager::Instance().GetBaseLanguage(language);
        set = script::GetField(fontTable, setName);
    }
    const std::string mapTo = script::ReadString(set, "MapTo", "");
    if (!mapTo.empty()) {
        setName = mapTo;
        set = script::GetField(fontTable, setName);
    }
    if (!set.IsTable()) {
        SWITCH_LOG(util::MSG_ERROR) << "Unable to load font data " << path << ". No active language " << setName
                                    << "!";
        return;
    }

    // The caller's language stays the interface language, not the one
    // whose fonts it borrows.
    SetInterfaceLanguage(language);
    FontManager& fonts = FontManager::Get();
    fonts.SetDefaultFont(nullptr);
    const bool severalLanguages = lang::LangManager::Instance().Languages().size() > 1;
    for (int32_t i = 1; set.Entry(i).IsTable(); ++i) {
        const luaplus::Value entry = set.Entry(i);
        fonts.RemoveFont(script::ReadString(entry, "Name", ""));
        if (script::ReadBool(entry, "IsLocFont", false) && !severalLanguages)
            continue;
        LoadFont(entry);
    }
    if (Font* standard = fonts.Find("Default")) {
        fonts.SetDefaultFont(standard);
        ui::UIManager::Get().ReapplyFonts();
    }
}

bool LeaveFullScreenForDialog()
{
    GameApp* app = GameApp::Get();
    if (!app || !app->handler)
        return false;
    WindowHandler& handler = *app->handler;
    uint32_t desktopWidth = 0, desktopHeight = 0, bits = 0;
    handler.GetDesktopMode(desktopWidth, desktopHeight, bits);
    const int64_t right = int64_t(handler.windowWidth) + handler.clientLeft;
    const int64_t bottom = int64_t(handler.windowHeight) + handler.clientTop;
    if (int64_t(desktopWidth) >= right && int64_t(desktopHeight) >= bottom) {
        handler.SetWindowedMode();
        if (app->rms)
            app->rms->SetFullscreenFlag(false);
        return true;
    }
    gameflow::PopupLink::Current().ShowPrompt("RESOLUTION_TOO_SMALL", "RESOLUTION_TOO_SMALL_TXT", "OK_TXT");
    return false;
}

} // namespace app
