// Arbitrary bytes as the short texts designers write in data rows, read by
// the grammar that reads them: nothing may crash, hang or overrun, and what
// is read keeps its grammar's promises.
//
// Tutorial condition lists (type[data] tokens split at "+,;|" outside
// brackets) give only pairs with a type and data, a type that stops before
// the first "[", and each pair goes through the condition table as a step
// would ask it (the engine's conditions against an empty interface). Name
// lists give trimmed, non-empty names without a separator, each on its own
// white list.
//
// Guide body texts give lines whose text is never empty, holds no
// separator and starts with no blank, and whose target and argument hold
// neither a separator nor ":" and are trimmed.
//
// Guide entries' location texts give chapter and room names that are
// trimmed, non-empty and hold no separator (no room list after "%"), and
// checkpoint spans that are either a range of two names without ":" or a
// list of names.
//
// Tutorial message anchors (kind[data]) give, when read, a panel and a
// widget that are non-empty and hold no "|" or ":", or a non-empty item
// name taken from the text.
//
// Dialog option texts: the input's lines are the conditions and actions of
// a scene's three options (a single line is every option's action). A
// dialog on a panel with three option widgets plays the scene, choosing
// options for a bounded number of frames: the options offered map to
// rising option indices below three, the action hook hears only non-empty
// names without ",", and once every character is sent off the dialog is
// idle with nobody on stage within a few frames.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/cutscene/dialogs/dialog.h"
#include "engine/cutscene/dialogs/dialog_scene_data.h"
#include "engine/guide/guide_data.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/ui/ui_manager.h"
#include "engine/tutorial/tutorial_conditions.h"
#include "engine/tutorial/tutorial_data.h"
#include "engine/util/log.h"
#include "hom/guide/guide_location.h"
#include "hom/tutorial/tutorial_message_pos.h"
#include "tests/support/fixed_font.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_graphics.h"

namespace {

// The dialog files and the panel, in memory for the whole run.
struct DialogStage {
    DialogStage()
    {
        FontManager::Get().Add("fixed", new testkit::FixedFont("fixed", 10, 20));
        ui::UIManager::Get().defaultFont = "fixed";
        files.Put("ui/dialog.ui", R"(Panel = { Name = "dialog", Pos = { 0, 0 }, Size = { 1, 1 }, Children = {
            { Name = "bubble", Pos = { 0.1, 0.6 }, Size = { 0.8, 0.1 } },
            { Name = "option1", Pos = { 0.1, 0.7 }, Size = { 0.8, 0.05 } },
            { Name = "option2", Pos = { 0.1, 0.76 }, Size = { 0.8, 0.05 } },
            { Name = "option3", Pos = { 0.1, 0.82 }, Size = { 0.8, 0.05 } } } })");
        files.Put("dialog/dialog_data.lua", R"(DialogData = { Panel = "dialog", TextBubble = "bubble",
            OptionWidget = "option", OptionC = 3, SlotC = 2, Slot1 = { 0.3, 0.9 }, Slot2 = { 0.7, 0.9 },
            HideOptions = true })");
        files.Put("dialog/dialog_anim.lua", R"(DialogAnim = { { Name = "anna", Enter = "fadein", Leave = "exit" },
            { Name = "ben", Scene = "s2", Leave = "vanish" } })");
    }

    testkit::RecordingGraphics graphics{1000, 500};
    testkit::MemoryScriptSource files;
};

// The text as a Lua string literal, every byte escaped.
std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    char code[8];
    for (const unsigned char c : text) {
        std::snprintf(code, sizeof code, "\\%u", static_cast<unsigned>(c));
        out += code;
    }
    return out + "\"";
}

void CheckDialogTexts(const std::string& text)
{
    static DialogStage* stage = new DialogStage();
    std::vector<std::string> lines;
    size_t from = 0;
    while (lines.size() < 6) {
        const size_t end = text.find('\n', from);
        lines.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos)
            break;
        from = end + 1;
    }
    std::string options;
    for (int i = 0; i < 3; ++i) {
        const std::string condition = lines.size() == 1 ? "" : (2 * i < static_cast<int>(lines.size()) ? lines[2 * i] : "");
        const std::string action = lines.size() == 1 ? lines[0] : (2 * i + 1 < static_cast<int>(lines.size()) ? lines[2 * i + 1] : "");
        const std::string n = std::to_string(i + 1);
        options += ", OptionText" + n + " = \"o" + n + "\", OptionCondition" + n + " = " + Quoted(condition) +
                   ", OptionAction" + n + " = " + Quoted(action);
    }
    stage->files.Put("dialog/dialog_scene.lua", "DialogScene = { { Name = \"start\", Slot1 = \"anna\", Slot2 = \"ben\"" +
                                                    options + " }, { Name = \"s1\", Slot2 = \"anna\"" + options +
                                                    " }, { Name = \"s2\", Slot1 = \"ben\"" + options + " } }");
    if (!cutscene::DialogSceneData::Get().Reload())
        __builtin_trap();

    std::vector<std::string> heard;
    auto dialog = std::make_unique<cutscene::Dialog>();
    dialog->actionHook = [](const std::string& action, void* user) {
        static_cast<std::vector<std::string>*>(user)->push_back(action);
        return true;
    };
    dialog->actionUser = &heard;
    dialog->conditionHook = [](const std::string& condition, void*) { return condition.size() % 2 == 0; };
    dialog->Start("start", false);
    for (int frame = 0; frame < 40 && !dialog->IsIdle(); ++frame) {
        dialog->Update(0.1f);
        const std::vector<int32_t>& map = dialog->GetOptionMap();
        if (map.size() > 3 || !std::is_sorted(map.begin(), map.end()) ||
            std::adjacent_find(map.begin(), map.end()) != map.end())
            __builtin_trap();
        for (const int32_t index : map)
            if (index < 0 || index >= 3)
                __builtin_trap();
        if (frame % 7 == 6)
            dialog->SelectOption(frame % 4);
        else if (frame % 7 == 3 && dialog->GetOptionWidget(frame % 3))
            dialog->GetOptionWidget(frame % 3)->FireEvent(ui::kEventLmbRelease);
    }
    for (const std::string& action : heard)
        if (action.empty() || action.find(',') != std::string::npos)
            __builtin_trap();
    dialog->ExitAll();
    for (int frame = 0; frame < 10 && !(dialog->IsIdle() && dialog->HasNoCharacters()); ++frame)
        dialog->Update(0.1f);
    if (!dialog->IsIdle() || !dialog->HasNoCharacters())
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Nothing reads the log here; queued entries would only pile up.
    util::Log::Instance().queueWhileClosed = false;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    const tutorial::TutorialConditionTester& tester = tutorial::TutorialConditionTester::Get();
    for (const tutorial::TutorialCondition& condition : tutorial::ParseConditionList(text)) {
        if (condition.type.empty() || condition.data.empty() || condition.type.find('[') != std::string::npos ||
            condition.type.size() + condition.data.size() + 2 > text.size())
            __builtin_trap();
        tester.Test(condition.type, condition.data, nullptr, true);
    }

    tutorial::TutorialInfo record;
    record.whiteList = tutorial::ParseNameList(text);
    for (const std::string& name : record.whiteList) {
        if (name.empty() || name.find_first_of(",;/|") != std::string::npos || name.front() == ' ' ||
            name.back() == ' ' || name.front() == '\t' || name.back() == '\t' || !record.IsWhiteListed(name))
            __builtin_trap();
    }

    for (const guide::GuideBodyText& line : guide::ParseBodyText(text)) {
        if (line.text.empty() || line.text.find_first_of(",;|") != std::string::npos || line.text.front() == ' ' ||
            line.text.front() == '\t')
            __builtin_trap();
        for (const std::string* part : {&line.target, &line.argument})
            if (!part->empty() && (part->find_first_of(",;|:") != std::string::npos || part->front() == ' ' ||
                                   part->back() == ' ' || part->front() == '\t' || part->back() == '\t'))
                __builtin_trap();
    }
    const auto badName = [](const std::string& name, const char* separators) {
        return name.empty() || name.find_first_of(separators) != std::string::npos || name.front() == ' ' ||
               name.back() == ' ' || name.front() == '\t' || name.back() == '\t';
    };
    const hom::GuideLocation location = hom::GuideLocation::Parse(text);
    if (location.empty != text.empty())
        __builtin_trap();
    for (const std::string& name : location.chapters)
        if (badName(name, ",;|"))
            __builtin_trap();
    for (const std::string& name : location.rooms)
        if (badName(name, ",;|") || !location.MatchesRoom(name))
            __builtin_trap();
    if (!text.empty() && text.front() == '%' && !location.rooms.empty())
        __builtin_trap();

    const hom::GuideCheckpointSpan span = hom::GuideCheckpointSpan::Parse(text);
    if (span.isRange && (badName(span.from, ":") || badName(span.to, ":") || !span.names.empty()))
        __builtin_trap();
    for (const std::string& name : span.names)
        if (badName(name, ",;|"))
            __builtin_trap();

    hom::TutorialMessagePos anchor;
    if (hom::ParseTutorialMessagePos(text, anchor).empty()) {
        if (anchor.kind == hom::TutorialMessagePos::kWidget &&
            (anchor.panel.empty() || anchor.widget.empty() || anchor.panel.find_first_of("|:") != std::string::npos ||
             anchor.widget.find_first_of("|:") != std::string::npos))
            __builtin_trap();
        if (anchor.kind == hom::TutorialMessagePos::kItem &&
            (anchor.item.empty() || text.find(anchor.item) == std::string::npos))
            __builtin_trap();
    }

    CheckDialogTexts(text);
    return 0;
}
