#pragma once
// What the dialog and interaction tests share: the action-kind fixture's
// room with items of their own records, NOTE action lists, the policy
// object and the dialog links as the program installs them, two logic
// functions that always hold and never hold, and a stack emptied again at
// the end.
#include <string>
#include <vector>

#include "engine/ui/ui_manager.h"
#include "hom/actions/hom_action_complexlogic.h"
#include "hom/actions/kinds/overlay_actions.h"
#include "hom/dialogs/hom_dialog_links.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/actions/kinds/kinds_kit.h"
#include "tests/support/memory_script_source.h"

namespace dialogkit {

using Lines = std::vector<std::string>;

constexpr const char* kItems = R"(
Items = {
  { Name = "sage_a", IsVisible = 1, IsActive = 1, Group = "sage" },
  { Name = "sage_b", IsVisible = 1, IsActive = 1, Group = "sage" },
  { Name = "sage_c", IsVisible = 0, IsActive = 1, Group = "sage" },
  { Name = "key", IsVisible = 1, IsActive = 1 },
  { Name = "lamp", IsVisible = 1, IsActive = 1 },
  { Name = "vase", IsVisible = 1, IsActive = 1 },
}
)";

// The subtitle lines of the dialog tests; the program's subtitle table is
// read once, by whichever test first needs it, so every test gives it these.
constexpr const char* kSubtitles = R"(
Subtitles = {
  { Name = "talk_lines", Text = "Good morning.", Start = 0, End = 1 },
  { Name = "talk_lines", Text = "The lamps are out.", Start = 1, End = 3 },
}
)";

class DialogFixture : public kindskit::KindsTest {
protected:
    void SetUp() override
    {
        KindsTest::SetUp();
        homkit::ReadRows<hom::ItemData>(kItems);
        hom::RegisterOverlayActionKinds();
        hom::HOMActionFactory::Get().RegisterAction("NOTE", &actionkit::Make<actionkit::NoteAction>, true);
        actionkit::notes = &notes;
        auto& logic = hom::HOMActionComplexLogicManager::Get();
        logic.AddFunction("always", [](const std::string&) { return 1; }, nullptr);
        logic.AddFunction("never", [](const std::string&) { return 0; }, nullptr);
        hom::InstallDialogLinks();
        files.Put("infos/subtitles.lua", kSubtitles);
    }
    void TearDown() override
    {
        stack.CloseAll(false);
        stack.Tick(0.0f);
        ui::UIManager::Get().ClearAll();
        hom::RemoveDialogLinks();
        auto& logic = hom::HOMActionComplexLogicManager::Get();
        logic.AddFunction("always", nullptr, nullptr);
        logic.AddFunction("never", nullptr, nullptr);
        actionkit::notes = nullptr;
        hom::HOMActionFactory::Get().RegisterAction("NOTE", nullptr, true);
        KindsTest::TearDown();
    }
    // A set whose one NOTE row notes its own name.
    void NoteSet(const std::string& name) { Row(name, "NOTE", "", name); }
    void Frames(int count, float dt = 0.05f)
    {
        for (int i = 0; i < count; ++i)
            stack.Tick(dt);
    }
    // The notes since the last call.
    Lines TakeNotes()
    {
        Lines taken;
        taken.swap(notes);
        return taken;
    }

    hom::HOMSysOpt policy;
    HOMPopupManager& stack = HOMPopupManager::Get();
    testkit::MemoryScriptSource files;
    Lines notes;
};

} // namespace dialogkit
