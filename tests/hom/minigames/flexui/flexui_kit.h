#pragma once
// What the flex interface tests share: the classic interface kit (panel,
// widget host, sprites, test kind), the minigame rows whose parameters the
// modules read, rows of the flex table, a flex interface whose host panel
// is the test's panel, and a skip button of ten seconds.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/cutscene/vfx_entry_source.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/ui/effect_entries.h"
#include "hom/minigames/flexui/flexui_module_factory.h"
#include "hom/minigames/flexui/flexui_skip_module.h"
#include "hom/minigames/flexui/hom_minigame_gen_flexui.h"
#include "hom/tables/minigames/flex_ui_data.h"
#include "tests/hom/minigames/ui/classic_ui_kit.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_audio.h"

namespace flexkit {

constexpr const char* kMinigameRows = R"(
Minigames = {
  { Name = "plain", Type = "ui_test_kind" },
  { Name = "uselist", Type = "ui_test_kind", Parameters = "UseList[1]" },
  { Name = "max3", Type = "ui_test_kind", Parameters = "MaxItemListC[3],UseList[1]" },
  { Name = "showfound", Type = "ui_test_kind", Parameters = "ShowFound[1]" },
  { Name = "columns5", Type = "ui_test_kind", Parameters = "ColumnC[5]" },
  { Name = "resetitem", Type = "ui_test_kind", ResetItem = "lever" },
  { Name = "fast", Type = "ui_test_kind", FastSkip = true },
  { Name = "first", Type = "ui_test_kind", NextGame = "second" },
  { Name = "second", Type = "ui_test_kind" },
  { Name = "pairs", Type = "ui_test_kind", ItemList = "pairs" },
  { Name = "listkind", Type = "flex_list_kind", Parameters = "UseList[1]" },
  { Name = "twoitems", Type = "ui_test_kind", Parameters = "InvItems['plain;tolerant']" },
  { Name = "fragments", Type = "ui_test_kind", CustomData = "frags" },
}
)";

// The flex rows of the tests' fixture.
inline std::string FlexRows()
{
    std::ifstream in(std::string(QUILLFEN_TEST_DATA) + "/flexui/flex_ui.lua", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The test's panel is its host panel.
class TestFlexUI : public hom::HOMMinigameGenFlexUI {
public:
    TestFlexUI(hom::HOMRoom* room, ui::UIWidget* host) : HOMMinigameGenFlexUI(room), host_(host) {}
    ui::UIWidget* AcquireHostPanel() override { return host_; }
    void ShowHostPanel() override { ++shown; }
    void ReleaseHostPanel() override { ++released; }

    int shown = 0;
    int released = 0;

private:
    ui::UIWidget* host_;
};

// Ten seconds of charge, kept in the string-data set "skipcharge", and
// the charged sound the test names.
class TestSkip : public hom::HOMFlexUISkipModule {
public:
    using HOMFlexUISkipModule::HOMFlexUISkipModule;
    std::string GetSaveKey() override { return "skipcharge"; }
    std::string GetEffectFile() override { return ""; }
    float GetChargeTime() override { return 10.0f; }
    std::string GetChargedSound() override { return sound; }
    bool CanSkip() override { return skippable; }
    void StartEffect() override
    {
        ++effects;
        HOMFlexUISkipModule::StartEffect();
    }
    bool skippable = true;
    std::string sound;
    int effects = 0;
};

// Video widgets of a test play clips of the program's entry caches, read
// from text in memory: a still sprite over the clip's frames. The widgets
// handed over leave the panel (giving their entries back) before the caches
// are emptied and the source goes.
class Clips {
public:
    explicit Clips(ui::UIWidget& panel) : panel_(panel)
    {
        gameflow::GameFlowManager::Get().SetBackends(&audio_, nullptr);
        ui::EffectEntrySource::Install(&cutscene::VFXEntrySource::Get());
    }
    ~Clips()
    {
        for (ui::UIWidget* widget : owned_)
            panel_.RemoveChild(widget, true);
        cutscene::VFXEntryCacheSet::Get().Clear(false);
        ui::EffectEntrySource::Install(nullptr);
        gameflow::GameFlowManager::Get().SetBackends(nullptr, nullptr);
    }
    Clips(const Clips&) = delete;
    Clips& operator=(const Clips&) = delete;

    // "cutscenes/<name>.lua" of that many frames, its sprite the image named.
    void Put(const std::string& name, int frames, const std::string& image)
    {
        files_.Put("cutscenes/" + name + ".lua",
                   "VideoObjects = { { Type = 'sprite', Name = 'spark', Vis = 'sprite', VisImage = '" + image +
                       "', Timeline = { { Frame = 0, Image = '" + image + "' }, { Frame = " +
                       std::to_string(frames - 1) + ", Image = '" + image + "' } } } }");
    }
    void Own(ui::UIWidget* widget) { owned_.push_back(widget); }

private:
    ui::UIWidget& panel_;
    testkit::MemoryScriptSource files_;
    testkit::RecordingAudio audio_;
    std::vector<ui::UIWidget*> owned_;
};

class FlexTest : public uikit::ClassicUITest {
protected:
    FlexTest()
    {
        homkit::ReadRows<hom::MinigameData>(kMinigameRows);
        homkit::ReadRows<hom::GenFlexUIData>(FlexRows());
    }

    // The row's minigame and a flex interface on the panel with the
    // modules, set up as the holder does it.
    TestFlexUI* OpenFlex(const std::string& row, const std::vector<std::string>& modules, bool setup = true)
    {
        if (minigame)
            minigame->ui = nullptr;
        ui.reset();
        minigame.reset(static_cast<uikit::UIKind*>(Create(row).release()));
        auto* flex = new TestFlexUI(&room, &panel);
        ui.reset(flex);
        flex->minigame = minigame.get();
        flex->panel = &panel;
        for (const std::string& text : modules)
            flex->AddModuleByKey(text);
        minigame->ui = flex;
        if (setup)
            hom::HOMMinigameUIStack::Get().SetCurrent(flex, true);
        return flex;
    }
    TestFlexUI* Flex() const { return static_cast<TestFlexUI*>(ui.get()); }

    template <typename Module> Module* ModuleAt(size_t index) const
    {
        return dynamic_cast<Module*>(Flex()->Modules().at(index));
    }
};

} // namespace flexkit
