// Room effects as a room runs them: made by key from their text, started,
// ticked last first and drawn in their list; what a blur, an alpha grid,
// a shake and snow take from their parameters; an effect that hides those
// started before it.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "hom/items/hom_anim_sync_set.h"
#include "hom/room_fx/hom_room_fade_to_story.h"
#include "hom/room_fx/hom_room_fx_kinds.h"
#include "hom/room_fx/hom_room_page_flip.h"
#include "hom/rooms/hom_room.h"
#include "tests/hom/items/item_kit.h"
#include "tests/support/log_capture.h"

namespace {

using hom::HOMRoomFX;
using hom::HOMRoomFXList;

// Writes what happens to it into the test's journal.
class Recorder : public HOMRoomFX {
public:
    explicit Recorder(hom::HOMRoom* room) : HOMRoomFX(room) {}
    // The parameters serve as the effect's name in the journal, so one list of strings shows both
    // the order of calls and which effect got them.
    void Tick(float) override { Journal().push_back("tick:" + params); }
    void Render(const math::Vec2&, float) override { Journal().push_back("draw:" + params); }
    // The parameter text "cover" turns a recorder into an effect that hides everything under it
    // and pauses the room; with other text it lets both through.
    bool ShowsEffectsBelow() const override { return params != "cover"; }
    bool ShowsRoomItems() const override { return params != "cover"; }
    bool PausesRoom() const override { return params == "cover"; }
    void OnRemove() override { Journal().push_back("removed:" + params); }
    // Shared by all recorders and longer-lived than they are, so an entry made on removal can
    // still be read once the effect is gone. It also outlives each test, which is why SetUp clears
    // it.
    static std::vector<std::string>& Journal()
    {
        static std::vector<std::string> journal;
        return journal;
    }
};

class RoomFXTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hom::HOMRoomFXFactory::Get().Register("recorder", [](hom::HOMRoom* r) -> HOMRoomFX* { return new Recorder(r); });
        Recorder::Journal().clear();
        itemkit::LoadItemTable();
    }
    // The list is a shared object that files effects by room, so they must be cleared before the
    // fixture's room is destroyed.
    void TearDown() override { list.Clear(&room); }

    // Null means either that the effect refused to start or that it is of another kind. The list
    // keeps the effect, so the pointer is good only until a Clear, or a tick that removes it.
    template <typename Kind> Kind* Start(const std::string& text)
    {
        return dynamic_cast<Kind*>(list.Start(&room, text));
    }

    hom::HOMRoom room;
    HOMRoomFXList& list = HOMRoomFXList::Get();
    testkit::LogCapture log;
};

TEST_F(RoomFXTest, ARoomThatGoesTakesItsEffectsAndSyncGroupsAlong)
{
    auto gone = std::make_unique<hom::HOMRoom>();
    // Kept only as a key for the look-ups after the reset; it must not be dereferenced from then
    // on.
    const hom::HOMRoom* address = gone.get();
    ASSERT_NE(list.Start(gone.get(), "recorder[left]"), nullptr);
    auto* item = new itemkit::TestItem(gone.get());
    item->Init("wave", "", 0, 0, 10, 10, 4, "sync[waves]");
    gone->AddItem(item);
    ASSERT_NE(hom::HOMAnimSyncRooms::Get().Of(address), nullptr);
    gone.reset();
    EXPECT_EQ(list.Of(address), nullptr);
    EXPECT_EQ(hom::HOMAnimSyncRooms::Get().Of(address), nullptr);
    // The effect is told of its removal exactly once, though nothing here calls Stop or Clear.
    EXPECT_EQ(Recorder::Journal(), std::vector<std::string>{"removed:left"});
}

TEST_F(RoomFXTest, TheTextNamesTheKindAndItsParameters)
{
    const hom::HOMRoomFXFactory& factory = hom::HOMRoomFXFactory::Get();
    EXPECT_EQ(factory.Create("", &room), nullptr);
    EXPECT_EQ(factory.Create("rain[x]", &room), nullptr);
    // Only the outer pair of brackets is taken off, and the kind is found under a mixed-case name.
    std::unique_ptr<HOMRoomFX> made = factory.Create("LightScene[glow.png[lantern]]", &room);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<hom::HOMRoomLightScene*>(made.get()), nullptr);
    EXPECT_EQ(made->params, "glow.png[lantern]") << "an item in brackets stays inside the parameters";

    EXPECT_EQ(list.Start(&room, "rain"), nullptr);
    EXPECT_TRUE(log.Contains("Unable to start room effect rain", util::MSG_ERROR));
    EXPECT_EQ(list.Start(&room, "blur[1]"), nullptr) << "a room without items has nothing to blur";
    EXPECT_TRUE(log.Contains("Unable to start room effect blur[1]", util::MSG_ERROR));
    // Refused starts leave no entry for the room at all, not an empty one.
    EXPECT_EQ(list.Of(&room), nullptr);
}

TEST_F(RoomFXTest, AnEffectThatHidesThoseBelowFreezesThemUntilItGoes)
{
    list.Start(&room, "recorder[a]");
    list.Start(&room, "recorder[b]");
    // False means that no effect pauses the room.
    EXPECT_FALSE(list.Tick(&room, 0.1f));
    list.Render(&room, {0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(Recorder::Journal(), (std::vector<std::string>{"tick:b", "tick:a", "draw:a", "draw:b"}))
        << "ticked last first, drawn in order";
    EXPECT_TRUE(list.ShowsItems(&room));
    // The kind is looked up without regard to case.
    EXPECT_TRUE(list.Has("RECORDER"));

    Recorder::Journal().clear();
    // Started last, so it is the first to be ticked, and the pass ends with it: a and b get
    // neither a tick nor a draw while it is there.
    list.Start(&room, "recorder[cover]");
    EXPECT_TRUE(list.Tick(&room, 0.1f)) << "it pauses the room";
    list.Render(&room, {0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(Recorder::Journal(), (std::vector<std::string>{"tick:cover", "draw:cover"}));
    EXPECT_FALSE(list.ShowsItems(&room));

    Recorder::Journal().clear();
    // The full text picks out this one effect and leaves the other recorders alone. The journal is
    // read only after the next tick, so what is fixed here is the order: the cover goes before b
    // and a run again.
    list.Stop(&room, "recorder[cover]");
    EXPECT_FALSE(list.Tick(&room, 0.1f));
    EXPECT_EQ(Recorder::Journal(), (std::vector<std::string>{"removed:cover", "tick:b", "tick:a"}));
    // The kind alone, without brackets, stops every recorder left.
    list.Stop(&room, "recorder");
    list.Tick(&room, 0.1f);
    EXPECT_FALSE(list.Has("recorder"));
}

TEST_F(RoomFXTest, ParametersOfTheBlurAlphaGridShakeAndSnow)
{
    // Gives the blur something to capture; in a room without items it refuses to start.
    itemkit::AddTestItem(room, "plain", 100, 100, 200, 100, 4);
    struct Blur {
        const char* text;
        int32_t count;
        float factor;
    };
    // The plain form equals level 2. Level 1 lowers the count to 3, and level 3 keeps the count of
    // 5 but halves the factor to 0.125.
    for (const Blur& b : {Blur{"blur", 5, 0.25f}, Blur{"blur[1]", 3, 0.25f}, Blur{"blur[2]", 5, 0.25f},
                          Blur{"blur[3]", 5, 0.125f}}) {
        auto* blur = Start<hom::HOMRoomBlur>(b.text);
        ASSERT_NE(blur, nullptr) << b.text;
        EXPECT_EQ(blur->count, b.count) << b.text;
        EXPECT_FLOAT_EQ(blur->factor, b.factor) << b.text;
        EXPECT_FLOAT_EQ(blur->target, 1.0f) << b.text << ": opaque, the items are not drawn under it";
        EXPECT_TRUE(blur->PausesRoom());
        list.Clear(&room);
    }

    // A radius of 0 is replaced by a tiny positive one, and a width of 0 still yields a grid of 50
    // columns.
    auto* grid = Start<hom::HOMRoomAlphaGrid>("alphagrid[rad[0],width[0]]");
    ASSERT_NE(grid, nullptr);
    EXPECT_FLOAT_EQ(grid->radius, 0.00001f);
    EXPECT_EQ(grid->grid->Columns(), 50u);

    struct Shake {
        const char* text;
        float seconds, pixels, speed;
    };
    // The amplitude is given in pixels and stored as a fraction of the screen's width: on a screen
    // 1000 wide, amp[4] would become 0.004.
    const float width = static_cast<float>(math::GetScreenMetrics().width);
    for (const Shake& s : {Shake{"", 3.0f, 10.0f, 1.0f}, Shake{"time[2],amp[4],speed[0]", 2.0f, 4.0f, 1.0f},
                           Shake{"speed[-3]", 3.0f, 10.0f, 1.0f}, Shake{"speed[2]", 3.0f, 10.0f, 2.0f}}) {
        // Built directly and not through the list, which would return null for a shake that
        // refuses to start and leave nothing to inspect.
        hom::HOMRoomShake shake(&room);
        shake.params = s.text;
        shake.OnStart();
        EXPECT_FLOAT_EQ(shake.total.duration, s.seconds) << s.text;
        EXPECT_FLOAT_EQ(shake.amplitude, s.pixels / width) << s.text;
        EXPECT_FLOAT_EQ(shake.speed, s.speed) << s.text << ": a speed of 0 or less is the default";
        // Without a renderer there is no picture to shake: it refuses.
        EXPECT_TRUE(shake.finished) << s.text;
        // Its state is set by hand to test the offset alone: half of a one-second move towards
        // 0.02 adds 0.01, so 0.1 becomes 0.11.
        shake.paused = false;
        shake.moveTarget = {0.02f, 0.0f};
        shake.move.Start(1.0f);
        shake.move.Tick(0.5f);
        EXPECT_FLOAT_EQ(shake.Shaken({0.1f, 0.1f}).x, 0.11f) << "half-way to its target";
    }

    // A row the snow table lacks: it runs on and shows nothing.
    auto* snow = Start<hom::HOMRoomSnowFX>("snow[no_such_row]");
    ASSERT_NE(snow, nullptr);
    for (int i = 0; i < 10; ++i)
        list.Tick(&room, 0.1f);
    EXPECT_TRUE(list.Has("snow"));
    EXPECT_EQ(snow->snow, nullptr);
}

TEST_F(RoomFXTest, AFadeToStoryHoldsTheEffectsBeforeItAndFadesOutWithoutItsStory)
{
    // The first text has no parameters; the second has an action but no scene, and the scene is
    // required.
    for (const char* text : {"fadestory", "fadestory[action[go]]"}) {
        EXPECT_EQ(list.Start(&room, text), nullptr) << text;
        EXPECT_TRUE(log.Contains(std::string("Unable to start room effect ") + text, util::MSG_ERROR));
    }
    EXPECT_TRUE(log.Contains("Room effect 'fadestory' requires a valid parameters!!", util::MSG_WARNING));
    EXPECT_TRUE(log.Contains("Room effect 'fadestory' requires a valid cutscene name!!", util::MSG_WARNING));

    list.Start(&room, "recorder[below]");
    auto* fade = Start<hom::HOMRoomFadeToStory>("fadestory[scene[intro],action[go]]");
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->scene, "intro");
    EXPECT_EQ(fade->action, "go");
    Recorder::Journal().clear();
    // Half a second brings the alpha to 0.5, so the fade in takes one second.
    EXPECT_TRUE(list.Tick(&room, 0.5f)) << "the room is held";
    list.Render(&room, {0.0f, 0.0f}, 1.0f);
    EXPECT_TRUE(Recorder::Journal().empty()) << "the effect before it is neither ticked nor drawn";
    EXPECT_FLOAT_EQ(fade->alpha, 0.5f);
    // Full darkness is where the story would take over; as it cannot, the direction turns within
    // this same tick.
    list.Tick(&room, 0.5f);
    EXPECT_FLOAT_EQ(fade->alpha, 1.0f);
    EXPECT_FALSE(fade->fadingIn) << "no story overlay can be set up: it fades straight out";
    EXPECT_FALSE(list.ShowsItems(&room));
    // 1.0 - 3 * 0.2 = 0.4, still above 0, so the effect below stays frozen.
    list.Tick(&room, 0.2f);
    EXPECT_NEAR(fade->alpha, 0.4f, 1e-5f) << "three times as fast";
    EXPECT_TRUE(Recorder::Journal().empty());
    // 0.4 - 0.6 falls below 0, which removes the fade before the pass reaches the recorder.
    list.Tick(&room, 0.2f);
    EXPECT_EQ(Recorder::Journal(), (std::vector<std::string>{"tick:below"}))
        << "faded out and gone in the same pass, the one below runs again";
    EXPECT_FALSE(list.Has("fadestory"));
}

TEST_F(RoomFXTest, APageFlipTurnsItsItemsPageForASecond)
{
    hom::HOMItem* plain = itemkit::AddTestItem(room, "plain", 100, 100, 200, 100, 4);
    // Three refusals: no parameters, an item without a new picture, and an item the room does not
    // have.
    for (const char* text : {"pageflip", "pageflip[plain]", "pageflip[ghost|new.png]"})
        EXPECT_EQ(list.Start(&room, text), nullptr) << text;
    hom::HOMRoomFX* flip = list.Start(&room, "pageflip[plain:new.png]");
    ASSERT_NE(flip, nullptr);
    EXPECT_EQ(plain->image, "new.png") << "the item shows its new picture under the turning page";
    // An unchecked cast: it holds only because the effect was started as a page flip.
    const auto* turn = static_cast<const hom::HOMItemPageTurn*>(flip->GetEffectObject());
    ASSERT_NE(turn, nullptr);
    EXPECT_FLOAT_EQ(turn->book->position.x, plain->pos.x) << "the page lies over the item";
    EXPECT_FLOAT_EQ(turn->book->size.y, plain->size.y);
    EXPECT_FALSE(turn->book->direction) << "turned backwards, from the back page to the front";
    // 0.6 s is short of the one-second turn; the second tick makes 1.2 s and ends it.
    list.Tick(&room, 0.6f);
    EXPECT_TRUE(list.Has("pageflip"));
    list.Tick(&room, 0.6f);
    EXPECT_FALSE(list.Has("pageflip")) << "done when its page has turned";
}

} // namespace
