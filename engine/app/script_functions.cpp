/*
 * Gives Lua scripts access to the application's language, font, full-screen and level-dialog
 * functions. Each wrapper reads its arguments by position through the small readers at the top,
 * calls the application function and puts a result, where there is one, back into the same
 * CallArgs. BindScriptFunctions is the one entry point: it registers the wrappers in the state it
 * is given. Nothing is kept here between calls.
 */
#include "engine/app/script_functions.h"

#include <string>

#include "engine/app/language_functions.h"
#include "engine/app/language_switch.h"
#include "engine/app/level_dialogs.h"
#include "platform/luaplus/lua_state.h"

namespace app {

namespace {

using luaplus::CallArgs;

// Positions count from 1, as the wrappers below use them. The result of ToText is not looked at,
// so the wrapped function gets an empty string whenever ToText leaves the text untouched.
std::string Text(const CallArgs& args, int32_t index)
{
    std::string text;
    args.ToText(index, text);
    return text;
}

// The three readers below hand 0 or false to the conversion as the fallback value, so a wrapper
// has no error path of its own for a bad argument.
float Float(const CallArgs& args, int32_t index) { return args.Get(index).ToFloat(0.0f); }
int32_t Int(const CallArgs& args, int32_t index) { return args.Get(index).ToInt(0); }
bool Bool(const CallArgs& args, int32_t index) { return args.Get(index).ToBool(false); }

// A function of a font name and a colour.
template <typename Setter> void WithColour(CallArgs& args, Setter set)
{
    set(Text(args, 1), Float(args, 2), Float(args, 3), Float(args, 4), Float(args, 5));
}

void ScriptLoadLanguage(CallArgs& args) { args.ReturnBool(LoadLanguage(Text(args, 1))); }
void ScriptLoadDefaultLanguage(CallArgs& args) { args.ReturnString(LoadDefaultLanguage()); }
void ScriptSetInterfaceLanguage(CallArgs& args) { SetInterfaceLanguage(Text(args, 1)); }
void ScriptSwitchLanguage(CallArgs& args) { SwitchLanguage(Text(args, 1)); }
void ScriptLoadFontData(CallArgs& args) { LoadFontData(Text(args, 1), Text(args, 2)); }
void ScriptSetFontBorder(CallArgs& args) { SetFontBorder(Text(args, 1), Bool(args, 2)); }
// Argument 1 is the font and 2 to 5 are the colour parts in order: a script's ("title", 1, 0.5, 0,
// 1) becomes SetFontColor("title", 1.0f, 0.5f, 0.0f, 1.0f).
void ScriptSetFontColor(CallArgs& args) { WithColour(args, &SetFontColor); }
void ScriptSetFontLinePreOffset(CallArgs& args) { SetFontLinePreOffset(Text(args, 1), Int(args, 2)); }
void ScriptSetFontHighlight(CallArgs& args) { WithColour(args, &SetFontHighlight); }

void ScriptAddFontHighlight(CallArgs& args)
{
    // WithColour discards what its setter returns, so the lambda stores the length here by
    // reference. This works because WithColour runs the setter before it returns.
    int32_t length = 0;
    WithColour(args, [&](const std::string& font, float r, float g, float b, float a) {
        length = AddFontHighlight(font, r, g, b, a);
    });
    args.ReturnNumber(length);
}

void ScriptCreateTrueTypeFont(CallArgs& args)
{
    CreateTrueTypeFont(Text(args, 1), Text(args, 2), Int(args, 3), Int(args, 4), Int(args, 5), Bool(args, 6));
}

void ScriptIsWindowFullScreen(CallArgs& args) { args.ReturnBool(IsWindowFullScreen()); }
void ScriptRestoreFullScreen(CallArgs& args) { args.ReturnBool(RestoreFullScreen()); }

void ScriptShowLoadLevelDialog(CallArgs& args)
{
    args.ReturnString(util::ShowLoadLevelDialog(Text(args, 1), Text(args, 2), Text(args, 3)));
}

void ScriptShowSaveLevelDialog(CallArgs& args)
{
    args.ReturnString(util::ShowSaveLevelDialog(Text(args, 1), Text(args, 2), Text(args, 3)));
}

} // namespace

// The strings are the names scripts call, so changing one breaks the scripts that use it. Each
// state that needs the functions must be passed through here once.
void BindScriptFunctions(luaplus::State& state)
{
    state.Register("LoadLanguage", &ScriptLoadLanguage);
    state.Register("LoadDefaultLanguage", &ScriptLoadDefaultLanguage);
    state.Register("SetInterfaceLanguage", &ScriptSetInterfaceLanguage);
    state.Register("SwitchLanguage", &ScriptSwitchLanguage);
    state.Register("LoadFontData", &ScriptLoadFontData);
    state.Register("SetFontBorder", &ScriptSetFontBorder);
    state.Register("SetFontColor", &ScriptSetFontColor);
    state.Register("SetFontLinePreOffset", &ScriptSetFontLinePreOffset);
    state.Register("SetFontHighlight", &ScriptSetFontHighlight);
    state.Register("AddFontHighlight", &ScriptAddFontHighlight);
    state.Register("CreateTrueTypeFont", &ScriptCreateTrueTypeFont);
    state.Register("IsWindowFullScreen", &ScriptIsWindowFullScreen);
    state.Register("RestoreFullScreen", &ScriptRestoreFullScreen);
    state.Register("ShowLoadLevelDialog", &ScriptShowLoadLevelDialog);
    state.Register("ShowSaveLevelDialog", &ScriptShowSaveLevelDialog);
}

} // namespace app
