// The room dressing kinds that are heard: TRIGGER_SOUND on the engine's
// audio layer and the hidden-object audio manager, and the switch of a
// room's ambient sound set (and of its environment, its weather) kept in
// the room save data and restarted while the room is the one being played.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_data.h"
#include "engine/util/log.h"
#include "engine/vfx/env/unified_environment.h"
#include "hom/actions/core/hom_action.h"
#include "hom/actions/kinds/room_dressing_action_links.h"
#include "hom/actions/kinds/room_dressing_actions.h"
#include "hom/audio/hom_ambient_sfx.h"
#include "hom/audio/hom_audio.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/services/hom_room_services_impl.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/room_save_data.h"
#include "hom/tables/effects/unified_environment_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/presentation/sound_data.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/audio/audio_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using Lines = std::vector<std::string>;

// Fixture for one action at a time: Run starts it from text or from a row's name, and the tests
// then look at the audio layer, the audio manager and the log. The members below are built after
// the base class, so manager_ already exists when sounds binds to it, and they are destroyed
// before it.
class DressingSoundTest : public audiokit::AudioKitTest {
protected:
    DressingSoundTest()
    {
        InitBank();
        hom::RegisterRoomDressingActionKinds();
        // Cleared last, because tests here compare whole message lists and anything logged during
        // set-up would count.
        log.Clear();
    }

    // Runs the set (or action text) as its room would, started at once.
    static void Run(const std::string& set, hom::HOMRoom* room = nullptr)
    {
        // The actions come back as raw pointers owned by the caller, hence the delete. Nothing
        // ticks them between Start and the check, so only kinds that finish inside Start can be
        // run this way.
        for (hom::HOMAction* action : hom::HOMActionFactory::Get().CreateActionSet(set, room, nullptr)) {
            action->Start();
            EXPECT_TRUE(action->IsFinished()) << set;
            delete action;
        }
    }

    // Gives an empty string while the layer has no database, so a test then fails on its
    // comparison instead of dereferencing null.
    std::string CurrentTrack() const
    {
        return layer_.GetDatabase() ? layer_.GetDatabase()->GetMusicName(layer_.GetCurrentMusic()) : std::string();
    }

    actionkit::Kit kit;
    audiokit::KindSounds sounds{manager_};
    testkit::LogCapture log;
};

TEST_F(DressingSoundTest, TriggerSoundPlaysBySoundTypeOnTheAudioLayer)
{
    struct Case {
        const char* text;
        const char* heard;
    };
    // The word after the bar picks the sound type. With none, with "instant" and even with the
    // unknown "whatever" the name is still heard once as a plain sound; EVENT is heard the same
    // way.
    const Case cases[] = {
        {"TRIGGER_SOUND[click]", "click"},
        {"TRIGGER_SOUND[combine|instant]", "combine"},
        {"TRIGGER_SOUND[fail|whatever]", "fail"},
        {"TRIGGER_SOUND[GENERIC_ITEM_PICKUP|EVENT]", "GENERIC_ITEM_PICKUP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        audio_.calls.clear();
        Run(c.text);
        EXPECT_EQ(Heard(c.heard), 1);
        layer_.Tick(1.0f);
    }
    // The loop type logs a MSG_COMMENT warning, as the next test shows, so an empty list proves
    // that none of these cases was taken for a loop.
    EXPECT_TRUE(log.Messages(util::MSG_COMMENT).empty());
}

TEST_F(DressingSoundTest, TriggerSoundStartsALoopWithAWarningAndSwitchesTheMusic)
{
    Run("TRIGGER_SOUND[hum|loop]");
    EXPECT_EQ(LoopStarts("hum"), 1);
    EXPECT_EQ(log.Messages(util::MSG_COMMENT),
              (Lines{"You are using TRIGGER_SOUND to start a loop -- are you sure you know what you are doing?"}));
    layer_.ReleaseLoop("hum", true);

    Run("TRIGGER_SOUND[storm|music]");
    EXPECT_EQ(CurrentTrack(), "storm");
    // The type word has a capital here, while loop, music and set are in small letters, and it
    // must still start the sting.
    Run("TRIGGER_SOUND[stab|Sting]");
    EXPECT_TRUE(layer_.IsStingPlaying());

    Run("TRIGGER_SOUND[loud|set]");
    ASSERT_NE(manager_.GetBank()->GetCurrentSet(), nullptr);
    EXPECT_EQ(manager_.GetBank()->GetCurrentSet()->Name, "loud");
}

TEST_F(DressingSoundTest, TriggerSoundWithoutASoundSaysSo)
{
    // A row is used so that Var1, the fifth field, can be left empty. The first field is the name
    // Run asks for and the second is the kind.
    kit.rows.Add({"hush", "TRIGGER_SOUND", "", -1.0f, "", "", ""});
    Run("hush");
    EXPECT_EQ(log.Messages(util::MSG_BADDATA), (Lines{"hush Sound need at least Var1 set!"}));
    layer_.Tick(0.01f); // a sound asked for starts on the layer's next tick
    EXPECT_EQ(audio_.Count("PlaySound"), 0);
}

// Rooms held open by the room cache, as the game state holds them, with a
// player's profile whose room save data keeps their ambient and
// environment names.
class DressingRoomTest : public DressingSoundTest {
protected:
    // The order matters: the room services and the selected profile must be in place before Enter,
    // since entering the yard starts its ambient through them. The yard has no environment, and
    // the log is cleared again after all this.
    DressingRoomTest()
    {
        hom::RoomServices::Install(&services);
        store.Load();
        EXPECT_TRUE(store.AddProfile("Ann", "english", ""));
        store.SelectProfile(0);
        yard = Enter("Yard", "yard", "");
        log.Clear();
    }
    // The rooms are shut down first, while the services are still installed and the records their
    // info points to are alive; members are destroyed only after this body. The singletons outlive
    // the fixture, so whatever is not reset here would reach the next test.
    ~DressingRoomTest() override
    {
        hom::HOMRoomCache::Get().Shutdown();
        vfx::VFXUnifiedEnvironment::Get().ClearAll();
        services.ClearAmbients();
        hom::HOMAudioManager::Get().Reset(true);
        hom::HOMRoomSaveData::Get().Reset();
        hom::RoomServices::Install(nullptr);
    }

    // A room entered as the game enters it, on top of the open rooms.
    hom::HOMRoom* Enter(const std::string& name, const std::string& ambient, const std::string& environment)
    {
        auto record = std::make_unique<hom::RoomInfo>();
        record->name = name;
        record->ambient = ambient;
        record->environment = environment;
        // The room is acquired without a record, so info and name are filled in by hand, and this
        // must happen before OnEntered reads them.
        hom::HOMRoom* room = hom::HOMRoomCache::Get().AcquireRoom(nullptr, false);
        room->info = record.get();
        room->name = name;
        // Moving the unique_ptr leaves the record at its address, so room->info stays valid, also
        // when the vector grows.
        records.push_back(std::move(record));
        room->OnEntered();
        return room;
    }

    // The ambient set the room's ambient object plays.
    std::string Playing(hom::HOMRoom* room) const
    {
        // An ambient object that is absent, has no record or is stopped gives the empty string, so
        // a stopped set does not pass for a playing one.
        const hom::HOMAmbientSFX* ambient = services.FindAmbient(room);
        return ambient && ambient->GetRecord() && !ambient->stopped ? ambient->GetRecord()->name : "";
    }

    static bool Wind() { return hom::HOMAudioManager::Get().FindAmbientFade("wind", false); }

    hom::HOMRoomServices& services = hom::HOMRoomServices::Get();
    testkit::TempDir folder;
    // Must be declared after folder, whose path it takes; it is also destroyed before the folder
    // is.
    HOMGameRMS store{folder.Path(), "save.dat"};
    std::vector<std::unique_ptr<hom::RoomInfo>> records;
    hom::HOMRoom* yard = nullptr;
};

TEST_F(DressingRoomTest, SetAmbientRestartsThePlayedRoomsSoundsAndClearAmbientGivesItsOwnBack)
{
    ASSERT_EQ(Playing(yard), "yard");
    ASSERT_TRUE(Wind());

    Run("SET_AMBIENT[cellar]", yard);
    EXPECT_EQ(Playing(yard), "cellar");
    EXPECT_EQ(hom::HOMRoomSaveData::Get().GetAmbient(yard->info, ""), "cellar");
    // One tick slightly longer than the fade-out, so that the old loop is gone and not merely
    // getting quieter.
    hom::HOMAudioManager::Get().Tick(hom::HOMAmbientSFX::kLoopFadeOut + 0.1f);
    EXPECT_FALSE(Wind()) << "the yard's loop faded out";

    // Var1 names the room; empty: the action's own.
    Run("CLEAR_AMBIENT", yard);
    EXPECT_EQ(Playing(yard), "yard");
    // The second argument differs from the expected value, so the empty result comes from the save
    // data and is not this argument handed back.
    EXPECT_EQ(hom::HOMRoomSaveData::Get().GetAmbient(yard->info, "-"), "");
    EXPECT_TRUE(Wind());
    EXPECT_TRUE(log.Messages(util::MSG_BADDATA).empty()) << log.All();
}

TEST_F(DressingRoomTest, ARoomThatIsNotPlayedOnlyKeepsTheName)
{
    hom::HOMRoom* lane = Enter("Lane", "lane", "");
    // The lane was entered last and is the room being played; the yard stays open below it.
    // SET_AMBIENT takes the room from Var2, and "YARD" finds "Yard", so case does not count.
    // CLEAR_AMBIENT below takes it from Var1.
    Run("SET_AMBIENT[woods|YARD]", lane);
    EXPECT_EQ(hom::HOMRoomSaveData::Get().GetAmbient(yard->info, ""), "woods");
    EXPECT_EQ(Playing(lane), "lane");
    EXPECT_EQ(services.FindAmbient(yard)->GetRecord()->name, "yard") << "not restarted while the lane is played";

    Run("CLEAR_AMBIENT[yard]", lane);
    EXPECT_EQ(hom::HOMRoomSaveData::Get().GetAmbient(yard->info, "-"), "");
}

TEST_F(DressingRoomTest, AmbientAndEnvironmentNeedANameAndAnOpenRoom)
{
    kit.rows.Add({"calm", "SET_AMBIENT", "", -1.0f, "", "", ""});
    kit.rows.Add({"calm_attic", "SET_AMBIENT", "", -1.0f, "woods", "Attic", ""});
    kit.rows.Add({"still", "SET_ENVIRONMENT", "", -1.0f, "", "", ""});
    kit.rows.Add({"still_attic", "CLEAR_ENVIRONMENT", "", -1.0f, "Attic", "", ""});
    kit.rows.Add({"roomless", "CLEAR_AMBIENT", "", -1.0f, "", "", ""});
    for (const char* set : {"calm", "calm_attic", "still", "still_attic"})
        Run(set, yard);
    // Run without a room: with Var1 empty there is no own room to fall back on. No name is looked
    // up either, so only the "valid room" message follows.
    Run("roomless");
    // The texts are compared exactly and in order. The action's name is joined to the message
    // without a space, a room that is not open logs two lines, and the CLEAR kinds share the
    // wording of the SET kinds.
    EXPECT_EQ(log.Messages(util::MSG_BADDATA),
              (Lines{"calmSet Ambient needs at least Var1 set!!", "Could not find active room 'Attic' !!",
                     "calm_atticSet Ambient needs a valid room!!", "stillSet Environment needs at least Var1 set!!",
                     "Could not find active room 'Attic' !!", "still_atticSet Environment needs a valid room!!",
                     "roomlessSet Ambient needs a valid room!!"}));
    EXPECT_EQ(Playing(yard), "yard");
    EXPECT_EQ(hom::HOMRoomSaveData::Get().GetAmbient(yard->info, "-"), "");
}

TEST_F(DressingRoomTest, SetEnvironmentIsKeptAndSwitchesThePlayedRoomsWeather)
{
    const vfx::VFXUniEnvData& table = homkit::ReadRows<vfx::VFXUniEnvData>(R"(UnifiedEnvironment = {
        { Name = "breeze", ForceX = 0.1, SustainTimeMax = 2 }, { Name = "storm", ForceX = 0.5, SustainTimeMax = 2 },
        { Name = "rain", ForceY = 0.2, SustainTimeMax = 2 } })");
    vfx::VFXUnifiedEnvironment& weather = vfx::VFXUnifiedEnvironment::Get();
    const auto blowing = [&weather] { return weather.Current() ? weather.Current()->Set : nullptr; };
    hom::HOMRoom* lane = Enter("Lane", "lane", "breeze");
    Run("SET_ENVIRONMENT[rain|yard]", lane);
    EXPECT_EQ(hom::HOMRoomSaveData::Get().GetEnvironment(yard->info, ""), "rain");
    // Entering the lane has started no weather although its record names "breeze", so null here
    // also shows that the yard's switch started none.
    EXPECT_EQ(blowing(), nullptr) << "the yard is not played";

    Run("SET_ENVIRONMENT[storm]", lane);
    EXPECT_EQ(blowing(), table.Find("storm"));
    // The running weather bears the room's name, while its Set points to the table row. The
    // look-ups by "Lane" further down rely on this.
    EXPECT_EQ(weather.Current()->Name, "Lane");
    Run("CLEAR_ENVIRONMENT", lane);
    EXPECT_EQ(hom::HOMRoomSaveData::Get().GetEnvironment(lane->info, "-"), "");
    EXPECT_EQ(blowing(), table.Find("breeze")) << "cleared, the room's own comes back";
    EXPECT_EQ(log.Messages(util::MSG_BADDATA), Lines{});

    // "breeze" is blowing at this point, so an unknown name must end the weather and not just
    // leave it as it was.
    Run("SET_ENVIRONMENT[hail]", lane);
    EXPECT_EQ(weather.Current(), nullptr) << "a name the table lacks: no weather";
    EXPECT_EQ(log.Messages(util::MSG_BADDATA),
              Lines{"Room 'Lane' names environment 'hail', which infos/unified_environment.lua does not hold"});

    Run("CLEAR_ENVIRONMENT", lane);
    ASSERT_NE(weather.Find("Lane"), nullptr);
    // The fixture's destructor calls Shutdown once more, so it has to stand a second call on an
    // emptied cache.
    hom::HOMRoomCache::Get().Shutdown();
    EXPECT_EQ(weather.Find("Lane"), nullptr) << "a room cleared takes its weather with it";
}

} // namespace
