/*
 * Switches the game to another language and rebuilds its fonts from a Lua script. SwitchLanguage
 * loads the texts first, because a failure there changes the name that is then stored, set on the
 * interface and passed to LoadFontData. LoadFontData runs the script in a state of its own, picks
 * one set from FONTS and wraps each entry in a FontEntry, which filters out keys of the wrong
 * type; LoadFont hands the values to the font setters. LeaveFullScreenForDialog stands apart from
 * this and pairs with RestoreFullScreen.
 */
#include "engine/app/language_switch.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <vector>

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
// The font that text naming none is drawn with.
constexpr const char* kDefaultFontName = "Default";

// A colour of up to four numbers; a missing component counts as 1.
math::Vec4 Components(const luaplus::Value& colour)
{
    // Lua lists count from 1, so Entry(1) is red: {0.2, 0.5} becomes (0.2, 0.5, 1, 1).
    return {script::ToFloat(colour.Entry(1), 1.0f), script::ToFloat(colour.Entry(2), 1.0f),
            script::ToFloat(colour.Entry(3), 1.0f), script::ToFloat(colour.Entry(4), 1.0f)};
}

// Sizes and weights beyond these are typos, not fonts.
constexpr int32_t kMaxFontPixels = 1024;
constexpr int32_t kMaxFontWeight = 1000;

// The keys of a font entry and the type each wants (a flag takes a number
// too). A key of another type keeps its default and says so, naming the
// script and the entry: a typo must not change the fonts in silence.
struct FontKey {
    const char* key;
    luaplus::Type type;
};
// Only keys listed here are type-checked; one that is read but not listed counts as usable
// whatever it holds. TypeName calls everything but string, number and boolean a table, so a key of
// a further type needs a case there.
constexpr FontKey kFontKeys[] = {
    {"Name", luaplus::Type::String},        {"Bitmap", luaplus::Type::String},
    {"Face", luaplus::Type::String},        {"File", luaplus::Type::String},
    {"Width", luaplus::Type::Number},       {"Height", luaplus::Type::Number},
    {"Weight", luaplus::Type::Number},      {"LinePreOffset", luaplus::Type::Number},
    {"HasDropShadow", luaplus::Type::Boolean}, {"Border", luaplus::Type::Boolean},
    {"IsLocFont", luaplus::Type::Boolean},  {"Color", luaplus::Type::Table},
    {"Highlight", luaplus::Type::Table},    {"Highlights", luaplus::Type::Table},
};

// One entry of a language's font set as the script gives it, its keys of
// the wrong type taken out.
class FontEntry {
public:
    FontEntry(const std::string& script, const std::string& set, int32_t index, const luaplus::Value& table)
        : where_(script + " " + set + "[" + std::to_string(index) + "]"), table_(table)
    {
        for (const FontKey& key : kFontKeys) {
            const luaplus::Value value = script::GetField(table, key.key);
            const luaplus::Type type = value.GetType();
            const bool flag = key.type == luaplus::Type::Boolean && type == luaplus::Type::Number;
            // A missing key reads as nil and takes its default without a warning.
            if (value.IsNil() || type == key.type || flag)
                continue;
            wrong_.push_back(key.key);
            SWITCH_LOG(util::MSG_WARNING) << "Font data " << where_ << ": " << key.key << " is not a "
                                          << TypeName(key.type) << "; its default is used";
        }
    }

    // The readers ask Usable first, so a key noted as wrong reads as if it were missing: Name = 5
    // gives an empty string.
    std::string String(const char* key) const { return Usable(key) ? script::ReadString(table_, key, "") : ""; }
    bool Flag(const char* key) const { return Usable(key) && script::ReadBool(table_, key, false); }
    luaplus::Value Member(const char* key) const { return Usable(key) ? script::GetField(table_, key) : luaplus::Value(); }
    math::Vec4 Colour(const char* key, const math::Vec4& fallback) const
    {
        return Usable(key) ? script::ReadVec4(table_, key, fallback) : fallback;
    }
    // A number key within low..high; beyond them (or not a finite number)
    // the default, with a warning.
    int32_t Number(const char* key, int32_t fallback, int32_t low, int32_t high) const
    {
        const luaplus::Value value = script::GetField(table_, key);
        // The constructor has already reported a wrong type, so the fallback is returned without a
        // second warning.
        if (!Usable(key) || !value.IsNumber())
            return fallback;
        const double number = value.ToDouble(fallback);
        // The range is tested on the double, because casting one that does not fit int32_t is
        // undefined. NaN fails both comparisons and so takes the fallback. Fractions are cut off:
        // a Height of 20.7 gives 20, but 1024.5 is refused.
        if (number >= low && number <= high)
            return static_cast<int32_t>(number);
        std::ostringstream written; // as the script may write it: -1e+09, not -1000000000.000000
        written << number;
        SWITCH_LOG(util::MSG_WARNING) << "Font data " << where_ << ": " << key << " " << written.str()
                                      << " is outside " << low << ".." << high << "; " << fallback << " is used";
        return fallback;
    }
    const std::string& Where() const { return where_; }

private:
    static const char* TypeName(luaplus::Type type)
    {
        switch (type) {
        case luaplus::Type::String: return "string";
        case luaplus::Type::Number: return "number";
        case luaplus::Type::Boolean: return "boolean";
        default: return "table";
        }
    }
    // wrong_ holds strings, so find compares the text and not the pointers.
    bool Usable(const char* key) const { return std::find(wrong_.begin(), wrong_.end(), key) == wrong_.end(); }

    std::string where_;
    // Refers to the caller's value, which must outlive the entry. LoadFontData keeps it in a
    // local; a temporary such as set.Entry(i) would leave this dangling.
    const luaplus::Value& table_;
    std::vector<std::string> wrong_;
};

// One entry of a language's font set.
void LoadFont(const FontEntry& entry)
{
    const std::string name = entry.String("Name");
    const std::string bitmap = entry.String("Bitmap");
    FontManager& fonts = FontManager::Get();
    // A bitmap entry has its size, Color and Border keys ignored. The highlight part below runs
    // for both kinds and finds the font by Name.
    if (!bitmap.empty()) {
        fonts.GetBitmapFont(bitmap);
    } else {
        const std::string face = entry.String("Face");
        const std::string file = entry.String("File");
        // File wins over Face when both are given. Width may be 0 but Height must be at least 1,
        // so Height = 0 ends up as 20 with a warning.
        CreateTrueTypeFont(name, file.empty() ? face : file, entry.Number("Width", 0, 0, kMaxFontPixels),
                           entry.Number("Height", 20, 1, kMaxFontPixels),
                           entry.Number("Weight", 500, 0, kMaxFontWeight), entry.Flag("HasDropShadow"));
        SetFontBorder(name, entry.Flag("Border"));
        const math::Vec4 colour = entry.Colour("Color", kWhite);
        SetFontColor(name, colour.x, colour.y, colour.z, colour.w);
        if (const int32_t offset = entry.Number("LinePreOffset", 0, -kMaxFontPixels, kMaxFontPixels))
            SetFontLinePreOffset(name, offset);
    }
    const math::Vec4 highlight = entry.Colour("Highlight", kYellow);
    SetFontHighlight(name, highlight.x, highlight.y, highlight.z, highlight.w);
    const luaplus::Value highlights = entry.Member("Highlights");
    // The first element that is not a table ends the list: of {c1, c2, 5, c4} only c1 and c2 are
    // added.
    for (int32_t i = 1; highlights.Entry(i).IsTable(); ++i) {
        const math::Vec4 colour = Components(highlights.Entry(i));
        AddFontHighlight(name, colour.x, colour.y, colour.z, colour.w);
    }
}

} // namespace

void SwitchLanguage(const std::string& requested)
{
    // The name becomes part of a file path and a key into FONTS, so "German" and "german" have to
    // be one spelling.
    std::string language = util::ToLower(requested);
    if (!LoadLanguage(language)) {
        SWITCH_LOG(util::MSG_WARNING) << "Could not load language " << language << " !!! File corrupt?";
        language = LoadDefaultLanguage();
        SWITCH_LOG(util::MSG_COMMENT) << "Defaulting to default language " << language;
    }
    GameApp* app = GameApp::Get();
    // Stored after the fallback, so that a language whose texts failed to load is not the one
    // kept.
    if (app && app->rms)
        app->rms->SetLanguage(language);
    // LoadFontData does this too, but only once it has found a font set; here it also holds when
    // the font script fails.
    SetInterfaceLanguage(language);
    ui::UIManager::Get().eastAsianLanguage = lang::LangManager::Instance().IsEastAsia(language);
    LoadFontData(app ? app->GetFontScript() : lang::LangManager::kDefaultFontScript, language);
}

void LoadFontData(const std::string& path, const std::string& requested)
{
    // Declared before the values read from it, so it is destroyed after them.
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
    // MapTo is followed for one step only: a MapTo in the set it leads to is not read, so two sets
    // naming each other cannot loop.
    const std::string mapTo = script::ReadString(set, "MapTo", "");
    if (!mapTo.empty()) {
        setName = mapTo;
        set = script::GetField(fontTable, setName);
    }
    // The last check before fonts are touched; a new one that can fail belongs above this point,
    // or a failure would leave the fonts half rebuilt.
    if (!set.IsTable()) {
        SWITCH_LOG(util::MSG_ERROR) << "Unable to load font data " << path << ". No active language " << setName
                                    << "!";
        return;
    }

    // The caller's language stays the interface language, not the one
    // whose fonts it borrows.
    SetInterfaceLanguage(language);
    FontManager& fonts = FontManager::Get();
    // Cleared before the loop removes fonts, so that the manager does not keep a removed one as
    // its default.
    fonts.SetDefaultFont(nullptr);
    const bool severalLanguages = lang::LangManager::Instance().Languages().size() > 1;
    bool madeDefault = false;
    for (int32_t i = 1; set.Entry(i).IsTable(); ++i) {
        const luaplus::Value table = set.Entry(i);
        const FontEntry entry(path, setName, i, table);
        const std::string name = entry.String("Name");
        // A font without a name could never be asked for.
        if (name.empty() && entry.String("Bitmap").empty()) {
            SWITCH_LOG(util::MSG_WARNING) << "Font data " << entry.Where() << " has no Name; the entry is skipped";
            continue;
        }
        // With the old font gone, CreateTrueTypeFont adds a new one, and its offset and highlight
        // list do not carry over. Of two entries with the same name, the later one stays.
        fonts.RemoveFont(name);
        // Tested after RemoveFont, so with a single language an earlier font of this name goes
        // away and is not replaced.
        if (entry.Flag("IsLocFont") && !severalLanguages)
            continue;
        LoadFont(entry);
        madeDefault = madeDefault || util::ToLower(name) == util::ToLower(kDefaultFontName);
    }
    if (!madeDefault)
        SWITCH_LOG(util::MSG_WARNING) << "Font data " << path << ": the set " << setName << " makes no font "
                                      << kDefaultFontName << "; text without a font of its own uses "
                                      << (fonts.Find(kDefaultFontName) ? "the one made before" : "any font there is");
    // Looked up afresh and not taken from madeDefault, since a font made before this set will do
    // as well. If there is none, the default stays null and the fonts are not reapplied.
    if (Font* standard = fonts.Find(kDefaultFontName)) {
        fonts.SetDefaultFont(standard);
        ui::UIManager::Get().ReapplyFonts();
    }
}

bool LeaveFullScreenForDialog()
{
    GameApp* app = GameApp::Get();
    // False also covers having no window to change, so a caller should restore full screen only
    // after true.
    if (!app || !app->handler)
        return false;
    WindowHandler& handler = *app->handler;
    uint32_t desktopWidth = 0, desktopHeight = 0, bits = 0;
    handler.GetDesktopMode(desktopWidth, desktopHeight, bits);
    // Widened to 64 bits so that the sums cannot overflow. A 1024x768 window with clientLeft 8 and
    // clientTop 30 needs a desktop of at least 1032x798; an exact fit is enough.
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
