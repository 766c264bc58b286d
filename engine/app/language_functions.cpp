/*
 * Carries out the separate steps of a language change and of font setup by calling the singletons
 * that own the state. Loading texts goes through StrMan and is followed by Relocalise, while
 * SetInterfaceLanguage spreads a language name to the font registry, the UI manager and the audio.
 * The font functions look the font up by name on each call, so a font has to exist before its
 * border, colour or highlight is set. The full-screen functions work through the application's
 * window handler.
 */
#include "engine/app/language_functions.h"

#include "engine/app/game_application.h"
#include "engine/app/window_handler.h"
#include "engine/audio/bass_audio.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/lang/lang_manager.h"
#include "engine/lang/str_man.h"
#include "engine/math/colour.h"
#include "engine/render/fonts/font.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/ui_manager.h"

namespace app {

namespace {

void Relocalise()
{
    ui::UIManager::Get().RelocaliseAll();
    gameflow::GameFlowManager::Get().OnLanguageChanged();
}

// Without an application the path is put together here: "german" gives "localization/german.bin",
// relative to the working folder.
std::string LanguagePath(const std::string& language)
{
    const GameApp* app = GameApp::Get();
    return app ? app->GetLocalizationPath(language) : "localization/" + language + ".bin";
}

// Clamps at zero because a plain cast wraps: -1 would become 4294967295.
uint32_t Unsigned(int32_t value) { return value < 0 ? 0u : uint32_t(value); }

} // namespace

bool LoadLanguage(const std::string& language)
{
    // One slash, backslash or dot is enough to take the argument as a path: "mods/german.bin" is
    // used as it stands, "german" goes through LanguagePath.
    const std::string path =
        language.find_first_of("/\\.") != std::string::npos ? language : LanguagePath(language);
    const bool loaded = lang::StrMan::Instance().SetLanguage(path, false, false);
    // After a failure the interface and the states are left alone; the caller gets false and can
    // fall back, as SwitchLanguage does.
    if (loaded)
        Relocalise();
    return loaded;
}

std::string LoadDefaultLanguage()
{
    const GameApp* app = GameApp::Get();
    const std::string language = app ? app->GetDefaultLanguage() : "english";
    lang::StrMan::Instance().SetLanguage(LanguagePath(language), false, false);
    Relocalise();
    return language;
}

void SetInterfaceLanguage(const std::string& language)
{
    lang::LangManager& languages = lang::LangManager::Instance();
    // Has to run before fonts are created for the language, since CreateTrueTypeFont reads line
    // spacing and character set from this registry.
    languages.SetFontLanguage(languages.GetBaseLanguage(language));
    ui::UIManager& interface = ui::UIManager::Get();
    // ApplyLanguage takes no argument, so the new name has to be in place before the call.
    interface.language = language;
    interface.ApplyLanguage();
    audio::BassAudio& audio = audio::BassAudio::Get();
    if (audio.IsEnabled())
        audio.ForgetLocalizedSamples();
}

void SetFontBorder(const std::string& font, bool border)
{
    if (Font* found = FontManager::Get().Find(font))
        found->outline = border;
}

void SetFontColor(const std::string& font, float red, float green, float blue, float alpha)
{
    if (Font* found = FontManager::Get().Find(font)) {
        found->colourMultiplier[0] = red;
        found->colourMultiplier[1] = green;
        found->colourMultiplier[2] = blue;
        found->colourMultiplier[3] = alpha;
    }
}

void SetFontLinePreOffset(const std::string& font, int32_t offset)
{
    if (Font* found = FontManager::Get().Find(font))
        found->yOffset = offset;
}

void SetFontHighlight(const std::string& font, float red, float green, float blue, float alpha)
{
    if (Font* found = FontManager::Get().Find(font))
        found->highlightColour = math::MakeARGB(red, green, blue, alpha);
}

int32_t AddFontHighlight(const std::string& font, float red, float green, float blue, float alpha)
{
    Font* found = FontManager::Get().Find(font);
    return found ? found->AddPaletteColour(math::MakeARGB(red, green, blue, alpha)) : 0;
}

void CreateTrueTypeFont(const std::string& font, const std::string& file, int32_t width, int32_t height,
                        int32_t weight, bool dropShadow)
{
    FontManager& fonts = FontManager::Get();
    const lang::LangManager& languages = lang::LangManager::Instance();
    const int32_t lineSpacing = languages.GetLineSpace();
    const int32_t charSet = languages.GetCharSet();
    const uint8_t shadow = dropShadow ? 1 : 0;
    // A negative size from a script must not become a vast one.
    const uint32_t w = Unsigned(width), h = Unsigned(height), heavy = Unsigned(weight);
    Font* found = fonts.Find(font);
    // A known font is set up again in place, so it stays the same object; only an unknown name
    // adds one. Mind the argument order: Setup takes the shadow last, AddFont takes it before the
    // weight.
    if (found)
        found->Setup(file, w, h, heavy, charSet, shadow);
    else
        found = fonts.AddFont(font, file, w, h, shadow, heavy, charSet);
    if (found)
        found->lineSpacing = lineSpacing;
}

bool IsWindowFullScreen()
{
    const GameApp* app = GameApp::Get();
    return app && app->handler && app->handler->fullscreen;
}

bool RestoreFullScreen()
{
    GameApp* app = GameApp::Get();
    if (!app || !app->handler)
        return false;
    uint32_t width = 0, height = 0, bits = 0;
    app->handler->GetDesktopMode(width, height, bits);
    app->handler->SetFullscreenMode();
    // LeaveFullScreenForDialog stores false when it goes windowed, so the flag is put back here.
    if (app->rms)
        app->rms->SetFullscreenFlag(true);
    return true;
}

} // namespace app
