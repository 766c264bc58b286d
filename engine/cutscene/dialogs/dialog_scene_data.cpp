/*
 * Reads the dialog settings and scenes from Lua scripts into one table and maps character places
 * to screen positions. LoadData reads the settings first, since ReadEntry uses SlotC and OptionC
 * to know how many numbered keys to look for in a scene. FindScene hands out plain pointers, which
 * a rebuild could leave dangling; g_holds, raised and lowered by DialogSceneHold objects, makes
 * Reload refuse while such an object exists.
 */
#include "engine/cutscene/dialogs/dialog_scene_data.h"

#include <algorithm>
#include <string>

#include "engine/app/game_application.h"
#include "engine/app/window_handler.h"
#include "engine/math/screen_metrics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/util/log.h"
#include "engine/util/tokenizer.h"
#include "engine/util/value_parsers.h"
#include "platform/luaplus/lua_state.h"

namespace cutscene {

namespace {

int32_t g_holds = 0;

std::string Text(const luaplus::Value& table, const std::string& key)
{
    return script::ReadString(table, key, "");
}

std::string Numbered(const char* key, int32_t number) { return key + std::to_string(number); }

// A count of places or options held to what a dialog has room for.
int32_t ReadCount(const luaplus::Value& table, const char* key, int32_t fallback, int32_t most)
{
    const int32_t value = script::ReadInt(table, key, fallback);
    // The counts bound loops over arrays of fixed size: an OptionC of 5 becomes 3 and a -1 becomes
    // 0, both logged.
    const int32_t bounded = std::clamp(value, 0, most);
    if (bounded != value)
        LOG_MSG(util::MSG_BADDATA, "dialog_data")
            << DialogSceneData::kDataFile << ": " << key << " = " << value << " is read as " << bounded;
    return bounded;
}

// The place a "Voiceover" names: the number in its bracket part counts
// places from 1, and is held to the places there are.
int32_t VoicePlace(const std::string& part)
{
    if (part.empty())
        return -1;
    // Widened before the subtraction so that the smallest int32 cannot overflow. "2" gives place
    // 1, "0" gives -1 for nobody, and "9" is held to 2.
    const int64_t place = static_cast<int64_t>(util::ReadDecimalInt(part)) - 1;
    return static_cast<int32_t>(std::clamp<int64_t>(place, -1, kDialogPlaces - 1));
}

} // namespace

DialogSceneData& DialogSceneData::Get()
{
    static DialogSceneData table;
    return table;
}

// Build has to run in this constructor: during the base's, virtual calls would not reach the
// LoadData and ReadEntry defined here.
DialogSceneData::DialogSceneData() { Build(); }

DialogSceneData::~DialogSceneData() = default;

bool DialogSceneData::Reload()
{
    if (g_holds > 0) {
        LOG_MSG(util::MSG_WARNING, "dialog_data")
            << kSceneFile << " is not read again: " << g_holds << " dialogs still show its scenes";
        return false;
    }
    Build();
    return true;
}

math::Vec2 DialogSceneData::GetSlotAnchor(int32_t index) const
{
    if (index < 0 || index >= data_.SlotC)
        return {0.0f, 0.0f};
    const math::Vec2 slot = data_.Slot[index];
    const WindowHandler* window = GameApp::Get() ? WindowHandler::Get() : nullptr;
    if (!window)
        return slot;
    float left = 0.0f, top = 0.0f, right = 1.0f, bottom = 1.0f;
    window->GetVisibleArea(left, top, right, bottom);
    // With a visible area from 0.1 to 0.9 across, a slot at x 0.25 lands at 0.1 + 0.8 * 0.25 =
    // 0.3.
    return {left + (right - left) * slot.x, top + (bottom - top) * slot.y};
}

void DialogSceneData::LoadData()
{
    ReadSettings();
    LoadTable(kSceneFile, kSceneTable, true);
}

void DialogSceneData::ReadSettings()
{
    // Starting from fresh defaults keeps values of an earlier read from surviving a Reload. If the
    // file cannot be loaded, these defaults stay, with one place and one option.
    data_ = DialogData();
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, kDataFile)) {
        LOG_MSG(util::MSG_ERROR, "dialog_data") << "Unable to load dialog data " << kDataFile << "!";
        return;
    }
    const luaplus::Value table = script::GetGlobal(state.get(), kDataTable);
    DialogData& d = data_;
    d.Panel = Text(table, "Panel");
    d.TextBubble = Text(table, "TextBubble");
    d.OptionBubble = Text(table, "OptionBubble");
    d.UIAnimation = Text(table, "UIAnimation");
    d.CharacterWidget = Text(table, "CharacterWidget");
    d.TextTitle = Text(table, "TextTitle");
    d.SlotC = ReadCount(table, "SlotC", 1, kDialogPlaces);
    // Script keys count from 1 and the array from 0, so "Slot1" fills Slot[0].
    for (int32_t i = 0; i < d.SlotC; ++i)
        d.Slot[i] = script::ReadVec2(table, Numbered("Slot", i + 1), {0.0f, 0.0f});
    d.OptionType = script::ReadString(table, "OptionType", "widget");
    d.OptionWidget = Text(table, "OptionWidget");
    d.OptionC = ReadCount(table, "OptionC", 1, kDialogOptions);
    d.HideOptions = script::ReadBool(table, "HideOptions", false);
    d.DisableUIHide = script::ReadBool(table, "DisableUIHide", false);
    d.ClickAnywhere = script::ReadBool(table, "ClickAnywhere", false);
    d.ResizeBubble = script::ReadBool(table, "ResizeBubble", false);
    d.DelayedVO = script::ReadBool(table, "DelayedVO", false);
    d.AutoAdvance = script::ReadBool(table, "AutoAdvance", false);
}

void DialogSceneData::ReadEntry(const luaplus::Value& entry)
{
    const std::string name = Text(entry, "Name");
    if (name.empty())
        return;
    auto* scene = new DialogScene();
    DialogScene& s = *scene;
    s.name = name;
    s.bubbleText = Text(entry, "TextBubble");
    s.titleText = Text(entry, "TextTitle");
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Offsets are written in pixels: 64 on a screen 1280 wide becomes 0.05.
    s.bubbleOffset = {static_cast<float>(script::ReadInt(entry, "OffsetX", 0)) * screen.invWidth,
                      static_cast<float>(script::ReadInt(entry, "OffsetY", 0)) * screen.invHeight};
    s.parameters.Parse(Text(entry, "Parameters"), true);

    std::string voicePart;
    util::SplitBrackets(Text(entry, "Voiceover"), s.voiceLine, voicePart, '[', ']');
    s.voicePlace = VoicePlace(voicePart);

    int32_t filled = -1; // the only filled place; -2 for several
    for (int32_t i = 0; i < data_.SlotC; ++i) {
        s.slotNames[i] = Text(entry, Numbered("Slot", i + 1));
        // An empty place is skipped but later ones are still read, so with SlotC at 3 a scene may
        // fill just the third.
        if (s.slotNames[i].empty())
            continue;
        s.animations[i] = Text(entry, Numbered("Animation", i + 1));
        s.types[i] = script::ReadString(entry, Numbered("Type", i + 1), "character");
        s.priorities[i] = script::ReadInt(entry, Numbered("Priority", i + 1), 0);
        // With the first and third places filled, this goes from -1 to 0 and then to -2, where it
        // stays for further places, so the check below picks no speaker.
        filled = filled == -1 ? i : -2;
    }
    // A line with nobody named speaks through the only character on stage.
    if (filled >= 0 && !s.voiceLine.empty() && s.voicePlace < 0)
        s.voicePlace = filled;

    for (int32_t i = 0; i < data_.OptionC; ++i) {
        s.optionTexts[i] = Text(entry, Numbered("OptionText", i + 1));
        // Options must be numbered without gaps: with OptionText1 and OptionText3 but no
        // OptionText2, optionCount ends at 1.
        if (s.optionTexts[i].empty())
            break;
        s.optionActions[i] = Text(entry, Numbered("OptionAction", i + 1));
        s.optionConditions[i] = Text(entry, Numbered("OptionCondition", i + 1));
        ++s.optionCount;
    }

    for (const std::string& piece : util::Tokenize(Text(entry, "WidgetVisibilities"), ",;|&+", true, "[]")) {
        std::string widget, part;
        util::SplitBrackets(piece, widget, part, '[', ']');
        // The first mention of a widget counts: "Hint,Hint[0]" keeps Hint visible.
        if (widget.empty() || s.widgetVisibilities.Has(widget))
            continue;
        // A bare "Hint" or a "Hint[1]" shows the widget, and "Hint[0]" hides it.
        const bool visible = part.empty() || util::ReadDecimalInt(part) > 0;
        s.widgetVisibilities.Add(widget, new DialogSceneWidgetInfo{widget, visible});
    }

    AddRecord(name, scene);
}

// The class cannot be copied, so each object adds one here and takes one away in its destructor,
// and the count is back at 0 when the last is gone.
DialogSceneHold::DialogSceneHold() { ++g_holds; }

DialogSceneHold::~DialogSceneHold() { --g_holds; }

int32_t DialogSceneHold::Count() { return g_holds; }

} // namespace cutscene
