// A cutscene item of a test room playing a real actor cutscene from
// tests/data/actor_cutscene: its "roomitem" actor moves and animates the
// room item of the actor's name, and its cue runs the room's action list.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/cutscene/actors/cutscene.h"
#include "engine/cutscene/vfx_entry_source.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/video/hom_item_cutscene.h"
#include "hom/rooms/hom_room.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

// Reads the fixture byte for byte into one string. A file that cannot be opened gives an empty
// string and no failure here, so a wrong name shows only once the script is used.
std::string Fixture(const std::string& name)
{
    std::ifstream in(std::string(QUILLFEN_TEST_DATA) + "/actor_cutscene/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class Picture : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
};

class CutsceneRoomTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // TearDown sets 800 by 600 again, so the size does not leak into the tests that run next.
        math::SetScreenSize(1366, 768);
        ui::EffectEntrySource::Install(&cutscene::VFXEntrySource::Get());
        // Called for its side effect: building the factory also registers the "roomitem" element
        // kind that the cutscene script asks for.
        hom::HOMItemFactory::Get();
        room_.name = "study";
        hom::HOMActionFactory::Get().RegisterAction("NOTE", &actionkit::Make<actionkit::NoteAction>, true);
        actionkit::notes = &notes_;
        kit_.rows.Add({"wave", "NOTE", "", 0.0f, "wave", "", ""});
    }
    void TearDown() override
    {
        // Goes over a copy, so the loop stays valid even if deleting an item changes room_.items.
        for (hom::HOMItem* item : std::vector<hom::HOMItem*>(room_.items))
            delete item;
        room_.items.clear();
        // The action and the pointer to notes_ are global, while notes_ dies with the fixture, so
        // both are taken back here.
        hom::HOMActionFactory::Get().RegisterAction("NOTE", nullptr, true);
        actionkit::notes = nullptr;
        ui::EffectEntrySource::Install(nullptr);
        math::SetScreenSize(800, 600);
    }
    void Tick(float dt)
    {
        for (hom::HOMItem* item : room_.items)
            item->Tick(dt);
        // Runs after the items, so an action list that a cue starts during an item's tick is run
        // within the same call. The zero adds no time of its own.
        room_.TickActions(0.0f);
    }

    testkit::MemoryScriptSource files_;
    testkit::LogCapture log_;
    actionkit::Kit kit_;
    std::vector<std::string> notes_;
    hom::HOMRoom room_;
};

TEST_F(CutsceneRoomTest, TheRoomItemActorMovesTheItemAndTheCueRunsTheRoomsAction)
{
    // The script has to be in place before Init, which loads the cutscene: its actors are checked
    // below before the first tick.
    files_.Put("cutscenes/room_walk.lua", Fixture("room_walk.lua"));
    auto* show = new hom::HOMItemCutscene(&room_);
    show->Init("show", "", 0, 0, 10, 10, 0, "room_walk");
    room_.AddItem(show);
    // Read after the cutscene item: it is found when the cutscene first plays.
    auto* lever = new Picture(&room_);
    lever->Init("lever", "", 0, 0, 10, 10, 0, "");
    room_.AddItem(lever);
    auto* played = dynamic_cast<cutscene::Cutscene*>(show->cutscene.get());
    ASSERT_NE(played, nullptr);
    ASSERT_EQ(played->actors.size(), 1u) << log_.All();

    Tick(0.25f);
    const std::vector<hom::HOMCutsceneItem*> elements = hom::HOMCutsceneItem::OfCutscene(played);
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0]->item, lever);
    EXPECT_EQ(lever->image, "lever_down");
    EXPECT_NEAR(lever->GetPos(true).x, 0.25f, 1e-4f) << "half way after half the time";
    EXPECT_NEAR(lever->GetPos(true).y, 0.25f, 1e-4f);
    EXPECT_TRUE(notes_.empty());

    // Stops at the first note, or after ten ticks, which is 1.25 seconds of play in all, so a cue
    // that never comes fails the check below instead of hanging the test.
    for (int i = 0; i < 10 && notes_.empty(); ++i)
        Tick(0.1f);
    EXPECT_EQ(notes_, std::vector<std::string>{"wave@study"});
    EXPECT_GT(lever->GetPos(true).x, 0.4f);
    // Plays on past the cue to the end of the cutscene; the note count must stay at one, which
    // shows that the cue does not fire again.
    for (int i = 0; i < 3; ++i)
        Tick(0.1f);
    EXPECT_TRUE(played->finished);
    EXPECT_EQ(notes_.size(), 1u);
    for (const int32_t level : {util::MSG_ERROR, util::MSG_BADDATA})
        EXPECT_FALSE(log_.Contains("cutscene", level)) << log_.All();
}

} // namespace
