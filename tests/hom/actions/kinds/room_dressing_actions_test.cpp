// The room dressing kinds that are seen: one-off effects over an item or at
// the cursor and the room's full-screen effects, through the effect links
// (a warning while none is installed). The kinds that are heard are tested
// with the audio (tests/hom/audio).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/mouse.h"
#include "engine/util/log.h"
#include "hom/actions/kinds/room_dressing_action_links.h"
#include "hom/actions/kinds/room_dressing_actions.h"
#include "tests/hom/actions/kinds/kinds_kit.h"

namespace {

using Lines = std::vector<std::string>;

// Cuts rather than rounds: to_string gives six decimals and substr keeps six characters, so
// 0.463397 becomes "0.4633". Expected lines are built with the same function, so noise in the
// later decimals is dropped on both sides.
std::string Text(const math::Vec2& v)
{
    return std::to_string(v.x).substr(0, 6) + "," + std::to_string(v.y).substr(0, 6);
}

// The effect manager and the room effects, recorded; effects named "none"
// are not made.
class RecordingEffects : public hom::RoomDressingActionLinks {
public:
    // A test that declares one of these has working effects for its scope; a test that declares
    // none takes the warning path. The destructor puts null back so that the installed pointer
    // does not outlive the object.
    RecordingEffects() { Install(this); }
    ~RecordingEffects() override { Install(nullptr); }
    // A copy's destructor would uninstall the links while the first object is still in use.
    RecordingEffects(const RecordingEffects&) = delete;
    RecordingEffects& operator=(const RecordingEffects&) = delete;

    bool SpawnEffect(hom::HOMRoom* room, const std::string& name, const math::Vec2& position, const math::Vec2& size,
                     int32_t layer, hom::HOMItem* tied) override
    {
        // Noted before the result is decided, so a request for "none" is listed even though it
        // fails.
        calls.push_back(name + " in " + room->name + " at " + Text(position) + " size " + Text(size) + " layer " +
                        std::to_string(layer) + " tied " + (tied ? tied->name : "-"));
        return name != "none";
    }
    bool SpawnEffectOnItem(hom::HOMRoom* room, const std::string& name, hom::HOMItem* item, int32_t layer,
                           hom::HOMItem* tied) override
    {
        calls.push_back(name + " in " + room->name + " on " + item->name + " layer " + std::to_string(layer) +
                        " tied " + (tied ? tied->name : "-"));
        return name != "none";
    }
    bool HasRoomEffect(const std::string& name) override
    {
        // The query is noted too, which shows that the check comes before the start and asks by
        // the bare name, without the bracketed part.
        calls.push_back("has " + name);
        return running;
    }
    void StartRoomEffect(hom::HOMRoom* room, const std::string& text) override
    {
        calls.push_back("start " + text + " in " + room->name);
        running = true;
    }
    void StopRoomEffects(hom::HOMRoom* room, const std::string& text) override
    {
        calls.push_back("stop " + text + " in " + room->name);
    }

    Lines calls;
    // One flag for all effect names: a start sets it and a stop leaves it alone, so a test resets
    // it by hand.
    bool running = false;
};

class DressingActionsTest : public kindskit::KindsTest {
protected:
    void SetUp() override
    {
        KindsTest::SetUp();
        hom::RegisterRoomDressingActionKinds();
        AddItem("lamp");
        AddItem("shade", "test", 9);
        // The tests compare whole message lists, so anything logged during the setup has to go
        // first.
        log.Clear();
    }

    void Run(const std::string& set) { room.RunNamedActions(set, nullptr); }

    testkit::LogCapture log;
};

TEST_F(DressingActionsTest, CreateEffectSpawnsOverTheItemOrAtTheCursorInFrontOfIt)
{
    RecordingEffects effects;
    Row("sparkle", "CREATE_EFFECT", "lamp", "sparkle");
    Row("sparkle_tied", "CREATE_EFFECT", "lamp", "sparkle", "shade", "top");
    Row("puff", "CREATE_EFFECT_CURSOR", "lamp", "puff");
    Run("sparkle");
    Run("sparkle_tied");

    // The mouse is shared by the whole program, so its position is put back for later tests. The
    // effect's place is already in the calls by then.
    const math::Vec2 before = input::Mouse::Instance().GetCursorPos(0);
    input::Mouse::Instance().Move({0.5f, 0.5f});
    Run("puff");
    input::Mouse::Instance().Move(before);

    // The lamp: 100 x 50 pixels of 1366 x 768 at layer 4, centred on the cursor.
    const math::Vec2 size{100.0f / 1366.0f, 50.0f / 768.0f};
    // The first effect lies one layer below the lamp's 4, at 3; the row with shade and top is tied
    // to the shade and goes to -9995. The puff's position is its corner, not its centre: 0.5 -
    // 0.0732 / 2 gives 0.4633 across.
    EXPECT_EQ(effects.calls,
              (Lines{"sparkle in hall on lamp layer 3 tied -", "sparkle in hall on lamp layer -9995 tied shade",
                     "puff in hall at " + Text(math::Vec2{0.5f, 0.5f} - size * 0.5f) + " size " + Text(size) +
                         " layer 3 tied -"}));
    EXPECT_TRUE(log.Messages(util::MSG_BADDATA).empty()) << log.All();
}

TEST_F(DressingActionsTest, CreateEffectReportsWhatItLacksAndAnEffectNotMade)
{
    RecordingEffects effects;
    Row("unnamed", "CREATE_EFFECT", "lamp");
    Row("itemless", "CREATE_EFFECT", "", "sparkle");
    Row("missing", "CREATE_EFFECT_CURSOR", "lamp", "none");
    Row("roomless", "CREATE_EFFECT", "", "sparkle");
    Run("unnamed");
    Run("itemless");
    Run("missing");
    // Built directly through the factory to leave out the room while still giving an item, so that
    // the item check passes and the room check is reached. Actions made this way belong to the
    // caller, which deletes them.
    for (hom::HOMAction* action : hom::HOMActionFactory::Get().CreateActionSet("roomless", nullptr, room.items[0])) {
        action->Start();
        EXPECT_TRUE(action->IsFinished());
        delete action;
    }
    EXPECT_EQ(log.Messages(util::MSG_BADDATA),
              (Lines{"unnamed Create effect need at least Var1 set!", "itemless Create effect needs a valid item!",
                     "missing Create effect failed, none does not exist!!!",
                     "roomless Create effect needs a valid room!"}));
    // Only the row asking for "none" got as far as the links; the other three were refused
    // earlier.
    EXPECT_EQ(effects.calls.size(), 1u);
}

TEST_F(DressingActionsTest, ARoomEffectStartsOnceAndStopsByItsFullText)
{
    RecordingEffects effects;
    Row("snow", "ADD_ROOMFX", "", "snow", "heavy");
    Row("thaw", "REMOVE_ROOMFX", "", "snow", "heavy");
    Row("blur", "ADD_ROOMFX", "", "blur");
    Run("snow");
    Run("snow");
    Run("thaw");
    // The recorded stop did not clear the flag, so without this line blur would count as already
    // running and never start.
    effects.running = false;
    Run("blur");
    EXPECT_EQ(effects.calls, (Lines{"has snow", "start snow[heavy] in hall", "has snow", "stop snow[heavy] in hall",
                                    "has blur", "start blur in hall"}));
    EXPECT_EQ(log.Messages(util::MSG_COMMENT), (Lines{"Room effect snow already exists!!!"}));
}

TEST_F(DressingActionsTest, WithoutEffectsEveryRequestWarnsAndBadRowsAreReported)
{
    Row("sparkle", "CREATE_EFFECT", "lamp", "sparkle");
    Row("snow", "ADD_ROOMFX", "", "snow", "heavy");
    Row("thaw", "REMOVE_ROOMFX", "", "snow");
    Row("bare", "ADD_ROOMFX", "");
    for (const char* set : {"sparkle", "snow", "thaw", "bare"})
        Run(set);
    // With no room the action is refused before the links are asked, so this run adds a bad data
    // line but no second start warning.
    for (hom::HOMAction* action : hom::HOMActionFactory::Get().CreateActionSet("snow", nullptr, nullptr)) {
        action->Start();
        delete action;
    }
    EXPECT_EQ(log.Messages(util::MSG_WARNING),
              (Lines{"Effects are not available in this build: cannot spawn effect 'sparkle'",
                     "Room effects are not available in this build: cannot start room effect 'snow[heavy]'",
                     "Room effects are not available in this build: cannot stop room effect 'snow'"}));
    // The sparkle row shows up in both lists: the missing links warn, and the action then reports
    // an effect that was not made.
    EXPECT_EQ(log.Messages(util::MSG_BADDATA),
              (Lines{"sparkle Create effect failed, sparkle does not exist!!!",
                     "bare Room effect need at least Var1 set!", "snow Room effect needs a valid room!"}));
}

} // namespace
