// Sound events of items and rooms as the sound table describes them, the
// generic fallback, loops shared by owners and the ambient loops' fades,
// the music stopped, resumed and moved, all heard on the engine's audio layer.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/audio/hom_audio.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/room_data.h"
#include "tests/hom/audio/audio_kit.h"
#include "tests/support/log_capture.h"

namespace {

using M = hom::HOMAudioManager;

// Builds an item row in memory, so a test decides the name, the groups and the generic switch
// itself. Tests pass its address to the manager, so a named record has to outlive the calls that
// use it.
hom::ItemInfo Record(const std::string& name, std::vector<std::string> groups = {}, bool noGeneric = false)
{
    hom::ItemInfo record;
    record.name = name;
    record.groups = std::move(groups);
    record.disableGenericSound = noGeneric;
    return record;
}

// The smallest minigame that can be built for a sound event: the inherited constructor takes the
// room, and the overrides do nothing. Its round is never complete, so no sound can come from a
// finished game.
class SoundingMinigame : public hom::HOMMinigameBase {
public:
    using HOMMinigameBase::HOMMinigameBase;
    bool IsRoundComplete() override { return false; }
    void UpdateProgress() override {}
    void OnComplete() override {}
};

// LoopPlays sets the starts of one loop against the stops of all channels. With one start and no
// stop, 1 > 0 says the loop plays; after one stop, 1 > 1 says it does not. A stop of another loop
// counts as well, so tests with two loops must ask with care.
class AudioManagerTest : public audiokit::AudioKitTest {
protected:
    // The bank is loaded before each test body, so the tests can name sounds, loops and tracks
    // straight away.
    AudioManagerTest() { InitBank(); }
    // The loop's channel, 0 while it does not play.
    bool LoopPlays(const std::string& loop) { return LoopStarts(loop) > audio_.Count("StopChannel("); }
};

// The search runs from the item's own row to its groups and then to the generic row, and the first
// row found decides, even when it has no sound for the event.
TEST_F(AudioManagerTest, AnItemSoundsFromItsRowItsGroupOrTheGenericRow)
{
    struct Case {
        hom::ItemInfo record;
        int32_t event;
        bool noGeneric;
        int32_t result;
        const char* heard; // null: nothing
    };
    // kNoSound means that a row was found but is silent for the event; kNoRow means that the
    // search ended without one. The "key" with groups "tools" and "finds" has no row of its own,
    // so its "fail" comes from a group.
    const Case cases[] = {
        {Record("lamp", {"finds"}), M::kOnPickup, false, M::kPlayed, "chime"},
        // A row without a sound for the event stops there.
        {Record("lamp", {"finds"}), M::kOnCorrect, false, M::kNoSound, nullptr},
        {Record("key", {"tools", "finds"}), M::kOnWrong, false, M::kPlayed, "fail"},
        {Record("key"), M::kOnPickup, false, M::kPlayed, "GENERIC_ITEM_PICKUP"},
        {Record("key"), M::kOnPickup, true, M::kNoRow, nullptr},
        {Record("key", {}, true), M::kOnPickup, false, M::kNoRow, nullptr},
        // No generic sound for this event; no such event at all.
        {Record("key"), M::kOnShow, false, M::kNoRow, nullptr},
        {Record("lamp"), 19, false, M::kNoRow, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.name + " event " + std::to_string(c.event));
        // Drops the calls of the cases before, so that the counts below belong to this case alone.
        audio_.calls.clear();
        EXPECT_EQ(manager_.PlayItemInfoEvent(&c.record, c.event, c.noGeneric), c.result);
        // The layer gets a short tick before the calls are counted, so a sound that waits for the
        // tick is included.
        layer_.Tick(0.01f);
        // The total shows that nothing else sounded, and the count by name shows that it was the
        // right sound. The comma after the name keeps a longer name with the same beginning from
        // matching.
        EXPECT_EQ(audio_.Count("PlaySoundAtLevel("), c.heard ? 1 : 0);
        if (c.heard) {
            EXPECT_EQ(audio_.Count(std::string("PlaySoundAtLevel(") + c.heard + ","), 1);
        }
        // Past the layer's cool-down for the next case.
        layer_.Tick(1.0f);
    }
    EXPECT_EQ(manager_.PlayItemInfoEvent(nullptr, M::kOnPickup), M::kNothing);
}

// A second manager on the same layer, started with the generic sounds off. A missing row then
// gives kNothing, whereas the switch on a single call or a single row gives kNoRow.
TEST_F(AudioManagerTest, GenericSoundsSwitchedOffLeaveUnknownItemsSilent)
{
    M manager(layer_);
    ASSERT_TRUE(manager.Init("infos/soundmap.lua", false, false));
    const hom::ItemInfo key = Record("key");
    EXPECT_EQ(manager.PlayItemInfoEvent(&key, M::kOnPickup), M::kNothing);
    EXPECT_EQ(Heard("GENERIC_ITEM_PICKUP"), 0);
}

// The manager remembers the item hovered last. A repeat for that item gives kNothing until another
// item is hovered or Reset clears the memory. The layer is not ticked in between, so the results
// are the manager's answers and not what was heard.
TEST_F(AudioManagerTest, AHoverSoundPlaysOncePerEntry)
{
    const hom::ItemInfo lamp = Record("lamp");
    const hom::ItemInfo key = Record("key");
    EXPECT_EQ(manager_.PlayItemInfoEvent(&lamp, M::kOnHover), M::kPlayed);
    EXPECT_EQ(manager_.PlayItemInfoEvent(&lamp, M::kOnHover), M::kNothing);
    // Only the change of the hovered item matters here, so the result is not looked at.
    manager_.PlayItemInfoEvent(&key, M::kOnHover);
    EXPECT_EQ(manager_.PlayItemInfoEvent(&lamp, M::kOnHover), M::kPlayed);
    manager_.Reset(false);
    EXPECT_EQ(manager_.PlayItemInfoEvent(&lamp, M::kOnHover), M::kPlayed) << "reset forgets the hover";
}

// A loop has a set of owners and one channel: the first owner starts it, later ones only join, and
// the last to leave stops it.
TEST_F(AudioManagerTest, ALoopPlaysWhileAnyOwnerKeepsIt)
{
    const hom::ItemInfo lamp = Record("lamp");
    const hom::ItemInfo candle = Record("candle");
    EXPECT_EQ(manager_.PlayItemInfoEvent(&lamp, M::kActiveLoop), M::kPlayed);
    EXPECT_EQ(manager_.PlayItemInfoEvent(&candle, M::kActiveLoop), M::kPlayed);
    // The lamp asks a second time and is still one owner, so the count stays at 2 and a single
    // release is enough to let it go.
    manager_.PlayItemInfoEvent(&lamp, M::kActiveLoop);
    EXPECT_EQ(manager_.GetLoopOwnerCount("hum"), 2);
    EXPECT_EQ(LoopStarts("hum"), 1);

    // The lamp's drop releases its hold; the candle still keeps the loop.
    manager_.PlayItemInfoEvent(&lamp, M::kOnDrop);
    EXPECT_EQ(manager_.GetLoopOwnerCount("hum"), 1);
    EXPECT_TRUE(LoopPlays("hum"));
    // Hidden without a hide sound: the candle leaves every loop.
    EXPECT_EQ(manager_.PlayItemInfoEvent(&candle, M::kOnHide), M::kNoSound);
    EXPECT_EQ(manager_.GetLoopOwnerCount("hum"), 0);
    EXPECT_FALSE(LoopPlays("hum"));

    // A null owner is a programmer error that changes nothing.
    testkit::LogCapture log;
    manager_.StartLoop("hum", nullptr);
    EXPECT_TRUE(log.Contains("--- PROGRAMMER ASSERT!!!", util::MSG_FATAL));
    EXPECT_EQ(LoopStarts("hum"), 1);
}

// The room holds "wind" itself, while "hum" is held by the lamp, which is the row of an item in
// the room, and by the candle, which is in no room. Releasing the room's loops must reach the
// first two and leave the candle's hold.
TEST_F(AudioManagerTest, ARoomLetsGoOfItsLoopsAndThoseOfItsItems)
{
    hom::RoomInfo info;
    info.name = "cellar";
    hom::HOMRoom room;
    room.info = &info;
    const hom::ItemInfo lamp = Record("lamp");
    // The item is handed to the room below and is not deleted by the test.
    auto* item = new hom::HOMItemSprite(&room);
    item->info = &lamp;
    room.AddItem(item);

    manager_.StartLoop("wind", &room);
    manager_.PlayItemInfoEvent(&lamp, M::kActiveLoop);
    const hom::ItemInfo candle = Record("candle");
    manager_.PlayItemInfoEvent(&candle, M::kActiveLoop);
    manager_.ReleaseRoomLoops(&room);
    EXPECT_FALSE(LoopPlays("wind"));
    // The owners are counted here because the stop of "wind" would also count against "hum" in
    // LoopPlays: one start against one stop reads as not playing.
    EXPECT_EQ(manager_.GetLoopOwnerCount("hum"), 1) << "the candle is not in the room";

    manager_.Reset(false);
    EXPECT_EQ(manager_.GetLoopOwnerCount("hum"), 0);
    EXPECT_FALSE(LoopPlays("hum"));
}

TEST_F(AudioManagerTest, ARoomWithoutARowEntersWithTheGenericSoundUnlessSwitchedOff)
{
    hom::RoomInfo info;
    info.name = "cellar";
    hom::HOMRoom room;
    room.info = &info;
    EXPECT_EQ(manager_.PlayRoomEvent(&room, M::kOnEnter), M::kPlayed);
    EXPECT_EQ(Heard("GENERIC_ROOM_ENTER"), 1);
    // Gets past the cool-down, so that the unchanged count below is due to the switch and not to a
    // sound repeated too soon.
    layer_.Tick(1.0f);
    // The room points at this info, so a change here takes effect at the next event without
    // touching the room.
    info.disableGenericSound = true;
    EXPECT_EQ(manager_.PlayRoomEvent(&room, M::kOnEnter), M::kNoRow);
    EXPECT_EQ(Heard("GENERIC_ROOM_ENTER"), 1);

    // The hall's row gives music.
    info.name = "hall";
    EXPECT_EQ(manager_.PlayRoomEvent(&room, M::kOnEnter), M::kPlayed);
    EXPECT_EQ(layer_.GetCurrentMusic(), manager_.GetBank()->FindMusic("calm"));
    // This room is given no info, so there is no name to look up, and the answer is kNothing
    // instead of kNoRow.
    hom::HOMRoom bare;
    EXPECT_EQ(manager_.PlayRoomEvent(&bare, M::kOnEnter), M::kNothing);
}

// One room is renamed from step to step, and each call looks up the row of the current name.
// "stairs" has an enter sound that is not music, so the search goes on to its activate music.
// "landing" has a row without music and gives kNoSound; "cellar" has no row and gives kNoRow.
TEST_F(AudioManagerTest, ARoomsMusicIsItsEnterMusicElseItsActivateMusic)
{
    hom::RoomInfo info;
    hom::HOMRoom room;
    room.info = &info;
    info.name = "hall";
    EXPECT_EQ(manager_.PlayRoomMusic(&room), M::kPlayed);
    EXPECT_EQ(layer_.GetCurrentMusic(), manager_.GetBank()->FindMusic("calm"));
    info.name = "stairs";
    EXPECT_EQ(manager_.PlayRoomMusic(&room), M::kPlayed) << "its enter sound is no music";
    EXPECT_EQ(layer_.GetCurrentMusic(), manager_.GetBank()->FindMusic("storm"));
    info.name = "landing";
    EXPECT_EQ(manager_.PlayRoomMusic(&room), M::kNoSound);
    info.name = "cellar";
    EXPECT_EQ(manager_.PlayRoomMusic(&room), M::kNoRow);
    EXPECT_EQ(Heard("step"), 0) << "only music plays";
    // The two failed lookups before this leave the running music alone, so the track of "stairs"
    // is still current.
    EXPECT_EQ(layer_.GetCurrentMusic(), manager_.GetBank()->FindMusic("storm"));
    hom::HOMRoom bare;
    EXPECT_EQ(manager_.PlayRoomMusic(&bare), M::kNothing);
}

TEST_F(AudioManagerTest, AMinigameSoundsFromItsRowItsKindOrTheGenericRow)
{
    struct Case {
        const char* name;
        const char* type;
        bool noGeneric;
        int32_t event;
        int32_t result;
        const char* heard; // null: nothing
    };
    // The first two cases share the kind "combi": "lock" has a row of its own and clicks, "other"
    // falls back to the kind's row and chimes. "jigsaw" has neither and ends at the generic sound.
    const Case cases[] = {
        {"lock", "combi", false, M::kOnActivate, M::kPlayed, "click"},
        {"other", "combi", false, M::kOnActivate, M::kPlayed, "chime"},
        {"other", "combi", false, M::kOnCorrect, M::kPlayed, "pickup"},
        {"other", "jigsaw", false, M::kOnActivate, M::kPlayed, "bird"},
        {"other", "jigsaw", true, M::kOnActivate, M::kNoRow, nullptr},
        // No generic sound of that name is in the table.
        {"other", "jigsaw", false, M::kOnDeactivate, M::kNoRow, nullptr},
    };
    hom::HOMRoom room;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.type + " event " + std::to_string(c.event));
        hom::MinigameInfo row;
        row.Name = c.name;
        row.Type = c.type;
        row.DisableGenericSound = c.noGeneric;
        SoundingMinigame minigame(&room);
        minigame.data = &row;
        audio_.calls.clear();
        EXPECT_EQ(manager_.PlayMinigameEvent(minigame.data, &minigame, c.event), c.result);
        layer_.Tick(0.01f);
        EXPECT_EQ(audio_.Count("PlaySoundAtLevel("), c.heard ? 1 : 0);
        if (c.heard) {
            EXPECT_EQ(audio_.Count(std::string("PlaySoundAtLevel(") + c.heard + ","), 1);
        }
        // One second gets past the cool-down, so a case is not silenced by the one before it.
        layer_.Tick(1.0f);
    }
    EXPECT_EQ(manager_.PlayMinigameEvent(nullptr, nullptr, M::kOnActivate), M::kNothing);
}

// "_STOP" is a command in place of a track name, and the index -1 stands for no music.
TEST_F(AudioManagerTest, MusicByNameAndStop)
{
    manager_.PlayMusic("storm", "");
    EXPECT_EQ(layer_.GetCurrentMusic(), manager_.GetBank()->FindMusic("storm"));
    manager_.PlayMusic("_STOP", "");
    EXPECT_EQ(layer_.GetCurrentMusic(), -1);

    // Once the layer has let go of the bank, nothing.
    manager_.Shutdown();
    EXPECT_EQ(manager_.GetBank(), nullptr);
    EXPECT_EQ(layer_.GetDatabase(), nullptr);
    // The music was already stopped, so a track started without a bank would show as an index
    // other than -1.
    manager_.PlayMusic("storm", "");
    EXPECT_EQ(layer_.GetCurrentMusic(), -1);
}

TEST_F(AudioManagerTest, StoppedMusicResumesItsTrackOrANewOneAndMovesOnlyWithinIt)
{
    // Gives the file of the playing track, or an empty string. A stopped channel can still have
    // its record, so the active flag is checked as well.
    const auto playing = [this] {
        const testkit::RecordingAudio::ChannelRecord* record = audio_.Find(audio_.GetMusicChannel());
        return record && record->active ? record->name : std::string();
    };
    manager_.PlayMusic("storm", "");
    ASSERT_EQ(playing(), "music/storm.ogg");
    manager_.ResumeMusic(true);
    EXPECT_EQ(playing(), "music/storm.ogg") << "music that plays is left alone";

    // The length is set by hand on the recorded channel, which gives the seeks below a known end.
    audio_.Find(audio_.GetMusicChannel())->length = 60.0f;
    EXPECT_FLOAT_EQ(manager_.GetMusicLength(), 60.0f);
    struct Seek {
        float to;
        float at;
    };
    // Targets are held between 0 and the length: 90 becomes 60 and -3 becomes 0. NaN compares
    // false with every number, so it would slip through a plain range check; it has to end at 0.
    for (const Seek& seek : {Seek{12.5f, 12.5f}, Seek{90.0f, 60.0f}, Seek{-3.0f, 0.0f}, Seek{std::nanf(""), 0.0f}}) {
        manager_.SetMusicPosition(seek.to);
        EXPECT_FLOAT_EQ(manager_.GetMusicPosition(), seek.at) << seek.to;
    }

    manager_.StopMusic();
    EXPECT_EQ(playing(), "");
    EXPECT_EQ(manager_.GetMusicLength(), 0.0f);
    EXPECT_EQ(manager_.GetMusicPosition(), 0.0f);
    // Forgets the seeks made above, so the count below sees only the one tried without music.
    audio_.calls.clear();
    manager_.SetMusicPosition(5.0f);
    EXPECT_EQ(audio_.Count("SetMusicPosition("), 0) << "no music to move";
    manager_.ResumeMusic(false);
    EXPECT_EQ(playing(), "music/storm.ogg") << "the last track again";

    manager_.StopMusic();
    manager_.ResumeMusic(true);
    EXPECT_EQ(playing(), "music/calm.ogg") << "a new one: the theme, here the map's first track";
}

// A fade takes one second from the volume it starts at. From 70, a quarter of a second down gives
// 52.5, read as 52. Turning back starts a new second towards 70, so half a second later the volume
// is halfway between, at 61.
TEST_F(AudioManagerTest, TheMusicVolumeFadesToSilenceAndBackUnlessThePlayerMovesIt)
{
    const auto volume = [this] { return static_cast<int>(audio_.GetMusicVolume()); };
    audio_.SetMusicVolume(70);
    manager_.FadeMusicVolume(true);
    EXPECT_TRUE(manager_.IsMusicSilent()) << "fading to silence counts";
    manager_.Tick(0.25f);
    EXPECT_EQ(volume(), 52);
    // Halfway down, it turns back up from where it is.
    manager_.FadeMusicVolume(false);
    EXPECT_FALSE(manager_.IsMusicSilent());
    // Asking again for the fade already under way must not start it anew.
    manager_.FadeMusicVolume(false);
    manager_.Tick(0.5f);
    EXPECT_EQ(volume(), 61);
    manager_.Tick(0.6f);
    EXPECT_EQ(volume(), 70);

    // The player's slider ends a fade where it is.
    manager_.FadeMusicVolume(true);
    manager_.Tick(0.5f);
    audio_.SetMusicVolume(55);
    // The volume is no longer the one the fade set last, so the fade gives up. The two ticks
    // together would have been long enough to finish it.
    manager_.Tick(0.5f);
    manager_.Tick(0.5f);
    EXPECT_EQ(volume(), 55);
    EXPECT_FALSE(manager_.IsMusicSilent());

    // From silence, the volume remembered before the fade comes back; with
    // nothing remembered there is nothing to fade back to.
    audio_.SetMusicVolume(0);
    // A fade that starts at 0 does not overwrite the remembered volume. No fade began at 55
    // either, so 70 from the earlier fade is what returns.
    manager_.FadeMusicVolume(true);
    manager_.Tick(1.1f);
    manager_.FadeMusicVolume(false);
    manager_.Tick(1.1f);
    EXPECT_EQ(volume(), 70);
    // A new manager on the same layer has no fade behind it and so nothing remembered; the volume
    // stays at 30.
    hom::HOMAudioManager fresh(layer_);
    audio_.SetMusicVolume(30);
    fresh.FadeMusicVolume(false);
    fresh.Tick(1.1f);
    EXPECT_EQ(volume(), 30);
}

// An ambient fade moves at the rate of full volume over the given time, whatever the level it
// starts from. With 2 seconds that is 0.5 a second: 0.5 falls to 0.25 in half a second, and climbs
// back to 0.5 in the next.
TEST_F(AudioManagerTest, AmbientLoopsFadeInAndOutAndTurnBack)
{
    manager_.FadeInAmbient("wind", 2.0f);
    // The loop starts at 0.01, just above silence, and the ticks raise it from there.
    EXPECT_TRUE(audio_.Has("SetChannelVolume(" + std::to_string(audio_.LastChannel()) + ", 0.01)"));
    const uint32_t channel = audio_.LastChannel();
    ASSERT_NE(audio_.Find(channel), nullptr);
    manager_.Tick(1.0f);
    EXPECT_FLOAT_EQ(audio_.Find(channel)->volume, 0.5f);

    // Fading out from halfway runs back from there; fading in again turns it
    // round once more, without a second channel.
    manager_.FadeOutAmbient("wind", 2.0f);
    manager_.Tick(0.5f);
    EXPECT_FLOAT_EQ(audio_.Find(channel)->volume, 0.25f);
    manager_.FadeInAmbient("wind", 2.0f);
    manager_.Tick(0.5f);
    EXPECT_FLOAT_EQ(audio_.Find(channel)->volume, 0.5f);
    EXPECT_EQ(LoopStarts("wind"), 1);
    // At this rate 1.5 seconds would add 0.75 to 0.5, so the volume is capped at 1.
    manager_.Tick(1.5f);
    EXPECT_FLOAT_EQ(audio_.Find(channel)->volume, 1.0f);

    // An item may not hold the ambient loop.
    testkit::LogCapture log;
    // The fixture serves as a non-null owner, so the refusal comes from the ambient use of the
    // loop and not from the owner.
    manager_.StartLoop("wind", this);
    EXPECT_TRUE(log.Contains("Sound wind is being used as ambient loop; ignoring this EVENT_ACTIVELOOP event!!!",
                             util::MSG_WARNING));
    EXPECT_EQ(manager_.GetLoopOwnerCount("wind"), 0);

    // From full volume it fades out over the time given and stops.
    manager_.FadeOutAmbient("", 1.0f);
    manager_.Tick(0.5f);
    EXPECT_FLOAT_EQ(audio_.Find(channel)->volume, 0.5f);
    // With 1.1 seconds gone the one-second fade is over: the channel is stopped and the fade's
    // entry is dropped.
    manager_.Tick(0.6f);
    EXPECT_FALSE(audio_.Find(channel)->active);
    EXPECT_EQ(manager_.GetAmbientFadeCount(), 0u);

    // Below 0.00001 seconds it stops at once.
    manager_.FadeInAmbient("wind", 2.0f);
    manager_.FadeOutAmbient("WIND", 0.0f);
    // The first channel was stopped above and the loop was started again, so the newest channel is
    // asked for, not the one kept earlier.
    EXPECT_FALSE(audio_.Find(audio_.LastChannel())->active);
    EXPECT_EQ(manager_.GetAmbientFadeCount(), 0u);
}

// A volume of 1.000004 is passed on as exactly 1, a half goes through as given, and at 0 the audio
// object is not called at all.
TEST_F(AudioManagerTest, OneShotSoundsAtAVolume)
{
    manager_.PlaySoundAtVolume("click", 1.000004f);
    EXPECT_EQ(Heard("click, 1"), 1) << "within the tolerance: full volume";
    layer_.Tick(1.0f);
    manager_.PlaySoundAtVolume("step", 0.5f);
    EXPECT_EQ(Heard("step, 0.5"), 1);
    manager_.PlaySoundAtVolume("bird", 0.0f);
    EXPECT_EQ(Heard("bird"), 0);
}

} // namespace
