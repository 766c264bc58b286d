#pragma once
// What the story tests share: the real overlay stack with the engine's
// popups, a story panel of the six widgets the manager binds, storyboard
// pages ("infos/cutscene.lua"), video storyboard pages and a summary table
// in memory, the summary popup's layout, a test room whose NOTE action
// lists note their names, a save store with a profile for the unlock
// keyword, the policy object (developer mode on demand), the story links
// as the program installs them, and the story manager made afresh for each
// test and destroyed after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cutscene/stories/storyboard_data.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/services/hom_room_story_links.h"
#include "hom/services/hom_story_action_links.h"
#include "hom/stories/hom_story.h"
#include "hom/stories/hom_story_obj.h"
#include "hom/stories/hom_story_overlay.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/story/story_data.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/overlays/overlay_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace storytest {

using Lines = std::vector<std::string>;

// The main frame shows while a page shows its interface; "story_text2"
// while it does not.
constexpr const char* kPanel = R"(Panel = { Name = "story", Pos = { 0, 0 }, Size = { 1, 1 }, Children = {
    { Name = "story_main_frame", Pos = { 0, 0 }, Size = { 1, 0.6 } },
    { Name = "story_text_container", Pos = { 0.1, 0.65 }, Size = { 0.8, 0.2 }, Children = {
        { Name = "story_text", Pos = { 0.1, 0.65 }, Size = { 0.8, 0.1 } } } },
    { Name = "story_text2", Pos = { 0.1, 0.86 }, Size = { 0.8, 0.05 } },
    { Name = "btn_left", Pos = { 0.0, 0.92 }, Size = { 0.1, 0.08 } },
    { Name = "btn_skip", Pos = { 0.45, 0.92 }, Size = { 0.1, 0.08 } },
    { Name = "btn_right", Pos = { 0.9, 0.92 }, Size = { 0.1, 0.08 } } } })";

// "tale" has two pages; the "quiet" pages show no interface and turn only
// when asked (their pan would take 100 s).
constexpr const char* kPages = R"(Storyboard = {
    { Name = "tale", Text = "TALE_1", Next = "tale2" },
    { Name = "tale2", Text = "TALE_2", Prev = "tale", Next = "END" },
    { Name = "quiet1", Text = "Q1", ShowUI = false, AutoAdvance = 2, PanDuration = 100, ScaleDuration = 100,
      Next = "quiet2" },
    { Name = "quiet2", Text = "Q2", ShowUI = false, AutoAdvance = 2, PanDuration = 100, ScaleDuration = 100,
      Next = "quiet3" },
    { Name = "quiet3", Text = "Q3", ShowUI = false, AutoAdvance = 2, PanDuration = 100, ScaleDuration = 100,
      Next = "END" } })";

constexpr const char* kVideoPages = R"(VideoStoryboard = {
    { Name = "tale", Text = "video tale", FadeIn = 0, FadeOut = 0 } })";

constexpr const char* kSummaries = R"(StorySummary = {
    { Name = "tale", Image = "tale.png", Title = "TALE_TITLE", Text = "one" },
    { Name = "tale", Text = "two" },
    { Name = "tale", Text = "three" } })";

constexpr const char* kSummaryLayout = R"(Panel = { Name = "story_summary", Pos = { 0.2, 0.2 }, Size = { 0.6, 0.6 },
  Children = {
    { Name = "title", Pos = { 0.25, 0.22 }, Size = { 0.5, 0.06 } },
    { Name = "image", Pos = { 0.25, 0.3 }, Size = { 0.2, 0.2 } },
    { Name = "text", Type = "list", Pos = { 0.5, 0.3 }, Size = { 0.25, 0.3 } },
    { Name = "close_btn", Pos = { 0.7, 0.7 }, Size = { 0.1, 0.1 } } } })";

// The policy object with its developer mode as the test sets it.
class Policy : public hom::HOMSysOpt {
public:
    bool IsDeveloperMode() override { return developer; }
    bool developer = false;
};

class StoryTest : public overlaykit::StackTest {
protected:
    StoryTest()
    {
        files.Put("ui/story.ui", kPanel);
        files.Put("ui/story_summary.ui", kSummaryLayout);
        files.Put(hom::HOMStoryboardObj::kPageFile, kPages);
        files.Put(cutscene::StoryboardData::kFile, kVideoPages);
        EXPECT_TRUE(cutscene::StoryboardData::Get().Reload());
        homkit::ReadRows<hom::StorySummaryData>(kSummaries);
        hom::HOMActionFactory::Get().RegisterAction("NOTE", &actionkit::Make<actionkit::NoteAction>, true);
        actionkit::notes = &notes;
        room.name = "hall";
        store.Load();
        EXPECT_TRUE(store.AddProfile("Ann", "english", ""));
        store.SelectProfile(0);
        hom::StoryActionLinks::Install(&hom::HOMStoryActionLinks::Get());
        hom::RoomStoryLinks::Install(&hom::HOMRoomStoryLinks::Get());
        hom::HOMStory::Destroy();
        hom::HOMPopupContainer::Get().Clear();
        log.Clear();
    }
    ~StoryTest() override
    {
        stack.CloseAll(false);
        stack.Tick(0.0f);
        hom::HOMStory::Destroy();
        hom::HOMPopupContainer::Get().Clear();
        hom::RoomStoryLinks::Install(nullptr);
        hom::StoryActionLinks::Install(nullptr);
        actionkit::notes = nullptr;
        hom::HOMActionFactory::Get().RegisterAction("NOTE", nullptr, true);
        testkit::MemoryScriptSource none;
        cutscene::StoryboardData::Get().Reload();
    }

    // A set whose one NOTE row notes its own name.
    void NoteSet(const std::string& name) { kit.rows.Add({name, "NOTE", "", -1.0f, name, "", ""}); }
    // One engine frame, then the stack's, drawn (the story refreshes its
    // widgets as it is drawn).
    void Frame(float dt = 0.05f)
    {
        gameflow::UIPopupManager::Get().Tick();
        stack.Tick(dt);
        stack.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    }
    void Frames(int count, float dt = 0.05f)
    {
        for (int i = 0; i < count; ++i)
            Frame(dt);
    }
    // The notes since the last call.
    Lines TakeNotes()
    {
        Lines taken;
        taken.swap(notes);
        return taken;
    }
    // An overlay for the test room, pushed as START_STORY pushes it.
    hom::HOMStoryOverlay* Push(const std::string& story, const std::string& after, const std::string& backdrop = "")
    {
        hom::StoryActionLinks::Current().OpenStory(&room, story, after, "", backdrop, false);
        Frame(0.0f);
        Frame(); // opened
        Frame(); // the story's first step
        return static_cast<hom::HOMStoryOverlay*>(stack.FindOverlay("", hom::HOMOverlay::kStory, nullptr));
    }
    static ui::UIWidget* Widget(const char* name) { return ui::UIManager::Get().FindWidget(name); }
    static hom::HOMStory& Story() { return hom::HOMStory::Get(); }
    static hom::HOMUIPopup* Summary() { return hom::HOMPopupContainer::Get().Find("story_summary"); }
    static bool SummaryOpen()
    {
        const hom::HOMUIPopup* popup = Summary();
        return popup && popup->open;
    }

    Policy policy;
    testkit::TempDir dir;
    HOMGameRMS store{dir.Path(), "save.dat"};
    actionkit::Kit kit;
    Lines notes;
    testkit::LogCapture log;
    // Last, so that its actions go while the kit lives.
    hom::HOMRoom room;
};

} // namespace storytest
