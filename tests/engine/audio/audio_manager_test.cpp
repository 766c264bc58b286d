#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_data.h"
#include "engine/audio/audio_manager.h"
#include "engine/util/log.h"
#include "tests/engine/audio/audio_files_fixture.h"
#include "tests/support/log_capture.h"

namespace {

// A database whose answers come from public containers. Indices are positions in the name lists,
// and the sets hold the indices that have a property, so `unique = {1}` makes "bell" unique and
// `interrupting = {2}` makes "gong" interrupting.
class TestDatabase : public audio::AudioData {
public:
    // Reports the deletion through the pointer if one is set, which is how tests tell an owned
    // database from a borrowed one. Copies carry the same pointer.
    ~TestDatabase() override
    {
        if (deleted)
            *deleted = true;
    }

    int32_t GetStartMusic() const override { return startMusic; }
    // The trailing slash matters: a track without a file found is played as folder, name and
    // ".ogg" joined, such as "music/d.ogg".
    std::string GetMusicFolder() const override { return "music/"; }
    bool IsMusicLooped(int32_t index) const override { return looped.count(index) > 0; }
    bool PrecacheMusic() const override { return precacheMusic; }
    bool IsSoundUnique(int32_t index) const override { return unique.count(index) > 0; }
    bool IsSoundInterrupting(int32_t index) const override { return interrupting.count(index) > 0; }
    int32_t GetMusicCount() const override { return static_cast<int32_t>(music.size()); }
    int32_t GetStingCount() const override { return static_cast<int32_t>(stings.size()); }
    int32_t GetSoundCount() const override { return static_cast<int32_t>(sounds.size()); }
    int32_t GetLoopCount() const override { return static_cast<int32_t>(loops.size()); }
    std::string GetMusicName(int32_t index) const override { return At(music, index); }
    std::string GetStingName(int32_t index) const override { return At(stings, index); }
    std::string GetSoundName(int32_t index) const override { return At(sounds, index); }
    std::string GetLoopName(int32_t index) const override { return At(loops, index); }
    // Wraps at the end of the list: with four tracks, 3 becomes (3 + 1) % 4 = 0. The list must not
    // be empty, or this divides by zero.
    void NextMusic(int32_t& index) override { index = (index + 1) % GetMusicCount(); }
    // Counts the call and leaves the index alone, so what plays after a sting is the manager's own
    // doing.
    void AfterSting(int32_t& /*index*/) override { ++afterStings; }
    bool IsPausingSting(int32_t index) const override { return pausing.count(index) > 0; }

    std::vector<std::string> music = {"a", "b", "c", "d"};
    std::vector<std::string> stings = {"stinger", "stinger_pause"};
    std::vector<std::string> sounds = {"click", "bell", "gong"};
    std::vector<std::string> loops = {"wind"};
    std::set<int32_t> looped = {0};
    std::set<int32_t> unique = {1};
    std::set<int32_t> interrupting = {2};
    std::set<int32_t> pausing = {1};
    int32_t startMusic = 0;
    bool precacheMusic = false;
    int afterStings = 0;
    bool* deleted = nullptr;

private:
    // An index outside the list, including -1, yields an empty name instead of reading past the
    // vector.
    static std::string At(const std::vector<std::string>& names, int32_t index)
    {
        return index >= 0 && index < static_cast<int32_t>(names.size()) ? names[index] : "";
    }
};

class AudioManagerTest : public testkit::AudioFilesTest {
protected:
    AudioManagerTest()
    {
        PutBank(R"(SoundBank = {
            { Name = "click", Filename = "sounds/click.wav" },
            { Name = "bell", Filename = "sounds/bell.wav" },
            { Name = "gong", Filename = "sounds/gong.wav" },
            { Name = "wind", Filename = "sounds/wind.wav" },
        })");
        // The set is uneven on purpose of the lookups: "a" is in both music folders, "c" only in
        // ce_music, "d" in neither, and "line1" is in both vo and distro. Each file gets PutFile's
        // default 100 bytes, the length that appears in the log.
        for (const char* file : {"sounds/click.wav", "sounds/bell.wav", "sounds/gong.wav", "sounds/wind.wav",
                                 "music/a.ogg", "music/b.ogg", "ce_music/a.ogg", "ce_music/c.ogg",
                                 "vo/line1.ogg", "vo/line2.ogg", "distro/line1.ogg"})
            PutFile(file);
    }

    // Copies `database_` at this moment, so settings must be made before the call. The `true`
    // hands ownership of the copy to the manager, and `db_` is valid only until the manager
    // deletes it.
    bool Init(bool startMusic)
    {
        db_ = new TestDatabase(database_);
        return manager_.Init(db_, true, startMusic);
    }
    // The channel of the last playback of the sound event.
    uint32_t LastPlayed() const { return audio_.LastChannel(); }
    // The comma after the name ends the match there, so a longer event name starting with the same
    // letters is not counted.
    int Plays(const std::string& name) const { return audio_.Count("PlaySoundAtLevel(" + name + ","); }

    // Settings for the database Init makes.
    TestDatabase database_;
    TestDatabase* db_ = nullptr;
    // Built on the base class's audio object, which exists before this member and is destroyed
    // after it.
    audio::AudioManager manager_{audio_};
};

// ---- Sound events ----

TEST_F(AudioManagerTest, RequestsOfOneFrameMergeIntoOnePlayback)
{
    ASSERT_TRUE(Init(false));
    manager_.PlaySoundAtVolume("click", 0.2f, false);
    manager_.PlaySoundAtVolume("CLICK", 0.8f, false);
    manager_.PlaySoundAtVolume("click", 0.5f, false);
    manager_.PlaySoundAtVolume("click", 0.0f, false); // no request at all
    EXPECT_EQ(Plays("click"), 0);
    EXPECT_TRUE(manager_.IsSoundPlaying("click")); // pending counts as playing

    manager_.Tick(0.016f);
    EXPECT_EQ(Plays("click"), 1);
    // The loudest request wins, 0.8 out of 0.2, 0.8 and 0.5, and the last number is the three
    // requests merged. The different spelling counts as the same event, and the silent request
    // adds nothing.
    EXPECT_TRUE(audio_.Has("PlaySoundAtLevel(click, 0.8, 3)"));

    // A second frame without requests shows that the merged request was used up by the first.
    manager_.Tick(0.016f);
    EXPECT_EQ(Plays("click"), 1);
}

TEST_F(AudioManagerTest, CoolDownRefusesAPlayingEventForHalfASecond)
{
    ASSERT_TRUE(Init(false));
    manager_.PlaySound("click", false);
    manager_.Tick(0.1f);
    ASSERT_EQ(Plays("click"), 1);
    const uint32_t first = LastPlayed();

    manager_.PlaySound("click", false);
    manager_.Tick(0.1f);
    EXPECT_EQ(Plays("click"), 1);

    // The refused request has already seen 0.1 s pass, so this step and the next Tick bring the
    // total to 0.1 + 0.4 + 0.1 s, beyond the half second.
    manager_.Tick(0.4f); // 0.6 s since it played
    manager_.PlaySound("click", false);
    manager_.Tick(0.1f);
    EXPECT_EQ(Plays("click"), 2);

    // Once its playbacks have ended the cool-down no longer matters.
    audio_.End(first);
    audio_.End(LastPlayed());
    // A step of zero lets the manager notice the ended channels without any time passing, so the
    // next playback cannot be explained by the cool-down running out.
    manager_.Tick(0.0f);
    manager_.PlaySound("click", false);
    manager_.Tick(0.0f);
    EXPECT_EQ(Plays("click"), 3);
}

TEST_F(AudioManagerTest, UniqueEventWaitsForItsPlaybackToEnd)
{
    ASSERT_TRUE(Init(false));
    manager_.PlaySound("bell", false);
    manager_.Tick(0.1f);
    const uint32_t first = LastPlayed();

    // Taking the cool-down out of the picture leaves the unique rule as the only reason for the
    // refusal below.
    manager_.Tick(1.0f); // well past the cool-down
    manager_.PlaySound("bell", false);
    manager_.Tick(0.1f);
    EXPECT_EQ(Plays("bell"), 1);

    // An immediate request ignores both rules and plays at once.
    manager_.PlaySound("bell", true);
    EXPECT_EQ(Plays("bell"), 2);
    EXPECT_TRUE(audio_.IsChannelActive(first));

    // The immediate request left two playbacks running side by side, and both are ended before the
    // event is asked for again.
    audio_.End(first);
    audio_.End(LastPlayed());
    manager_.Tick(0.1f);
    manager_.PlaySound("bell", false);
    manager_.Tick(0.1f);
    EXPECT_EQ(Plays("bell"), 3);
}

TEST_F(AudioManagerTest, InterruptingEventStopsItsPreviousPlayback)
{
    ASSERT_TRUE(Init(false));
    manager_.PlaySound("gong", true);
    const uint32_t first = LastPlayed();
    // Only the second request's calls remain, so the checks by position can prove that the old
    // channel is stopped before the new one starts.
    audio_.calls.clear();

    manager_.PlaySound("gong", true);
    // Stops the test here if calls are missing, since the next lines index into the vector.
    ASSERT_GE(audio_.calls.size(), 2u) << ::testing::PrintToString(audio_.calls);
    EXPECT_EQ(audio_.calls[0], "StopChannel(" + std::to_string(first) + ")");
    EXPECT_EQ(audio_.calls[1], "PlaySoundAtLevel(gong, 1, 1)");
    EXPECT_FALSE(audio_.IsChannelActive(first));
}

TEST_F(AudioManagerTest, EventPlaybacksCanBeQueriedScaledAndStopped)
{
    ASSERT_TRUE(Init(false));
    manager_.PlaySoundAtVolume("click", 0.5f, true);
    const uint32_t channel = LastPlayed();
    audio_.Find(channel)->position = 0.25f;
    EXPECT_FLOAT_EQ(manager_.GetSoundPosition("click"), 0.25f);
    EXPECT_TRUE(manager_.HasSound("Click"));
    EXPECT_FALSE(manager_.HasSound("nothing"));

    // The volume scales the playback's own level and does not replace it: 0.5 requested times 0.5
    // gives the 0.25 sent to the channel.
    manager_.SetSoundVolume("click", 0.5f);
    EXPECT_TRUE(audio_.Has("SetChannelVolume(" + std::to_string(channel) + ", 0.25)"));

    manager_.StopSound("click");
    EXPECT_FALSE(audio_.IsChannelActive(channel));
    EXPECT_FALSE(manager_.IsSoundPlaying("click"));
    EXPECT_FLOAT_EQ(manager_.GetSoundPosition("click"), 0.0f);

    // An ended playback counts as playing until a Tick notices.
    manager_.PlaySound("bell", true);
    // Ends the channel behind the manager's back. Its own record changes only at the Tick below,
    // even one of zero length.
    audio_.End(LastPlayed());
    EXPECT_TRUE(manager_.IsSoundPlaying("bell"));
    manager_.Tick(0.0f);
    EXPECT_FALSE(manager_.IsSoundPlaying("bell"));
}

// ---- Loops ----

TEST_F(AudioManagerTest, LoopPlaysWhileAnyoneHoldsIt)
{
    ASSERT_TRUE(Init(false));
    manager_.AcquireLoop("wind");
    manager_.AcquireLoop("wind");
    // The second holder only raises the count; the loop is started once.
    EXPECT_EQ(audio_.Count("PlaySound(wind, 1)"), 1);
    const uint32_t channel = LastPlayed();

    manager_.ReleaseLoop("wind", false);
    EXPECT_TRUE(audio_.IsChannelActive(channel));
    manager_.ReleaseLoop("wind", false);
    EXPECT_FALSE(audio_.IsChannelActive(channel));
    // If the count could go to -1, the two acquires that follow would add up to one holder instead
    // of two.
    manager_.ReleaseLoop("wind", false); // never below no holders

    manager_.AcquireLoop("wind");
    manager_.AcquireLoop("wind");
    // With `true` one call drops both holders. The Tick afterwards shows that the loop is not
    // taken for an ended one and restarted, so the total stays at two starts.
    manager_.ReleaseLoop("wind", true);
    EXPECT_FALSE(audio_.IsChannelActive(LastPlayed()));
    manager_.Tick(0.1f);
    EXPECT_EQ(audio_.Count("PlaySound(wind"), 2);
}

TEST_F(AudioManagerTest, EndedLoopRestartsOnlyWhileSoundsAreOn)
{
    ASSERT_TRUE(Init(false));
    manager_.AcquireLoop("wind");
    audio_.End(LastPlayed());
    // The loop still has its holder, so an ended channel is replaced by a new one.
    manager_.Tick(0.1f);
    EXPECT_EQ(audio_.Count("PlaySound(wind"), 2);
    const uint32_t restarted = LastPlayed();
    EXPECT_TRUE(audio_.IsChannelActive(restarted));

    // A sound volume of 4 counts as off here, so the loop stays silent through both Ticks although
    // it is still held.
    audio_.SetSfxVolume(4);
    audio_.End(restarted);
    manager_.Tick(0.1f);
    manager_.Tick(0.1f);
    EXPECT_EQ(audio_.Count("PlaySound(wind"), 2);
}

TEST_F(AudioManagerTest, LoopVolumesScaleMuteAndRestore)
{
    ASSERT_TRUE(Init(false));
    manager_.AcquireLoop("wind");
    const std::string channel = std::to_string(LastPlayed());
    manager_.SetLoopVolume("wind", 0.5f);
    manager_.MuteLoops(true);
    manager_.MuteLoops(false);
    manager_.RestoreLoopVolumes();
    const std::vector<std::string> expected = {"SetChannelVolume(" + channel + ", 0.5)",
                                               "SetChannelVolume(" + channel + ", 0)",
                                               "SetChannelVolume(" + channel + ", 1)",
                                               "SetChannelVolume(" + channel + ", 1)"};
    // Compares just the last four calls. Unmuting sends 1 and not the 0.5 set before the mute, so
    // a scaled loop comes back at full level.
    EXPECT_EQ(std::vector<std::string>(audio_.calls.end() - 4, audio_.calls.end()), expected);
}

// ---- Music ----

TEST_F(AudioManagerTest, MusicMapPrefersTheMusicFolder)
{
    ASSERT_TRUE(Init(true));
    const auto& map = manager_.GetMusicMap();
    ASSERT_NE(map.Find("a"), nullptr);
    EXPECT_EQ(map.Find("a")->path, "music/a.ogg");
    EXPECT_EQ(map.Find("C")->path, "ce_music/c.ogg");
    // Three entries from four files: "a" appears once although both folders have it, and "d" has
    // no file to enter.
    EXPECT_EQ(map.Count(), 3u);

    // The final `true` is the loop flag, as track 0 is in the database's looped set. The other
    // tracks are started with `false`.
    EXPECT_TRUE(audio_.Has("CrossFadeMusic(music/a.ogg, 2, 2, 1, true)"));
    EXPECT_EQ(manager_.GetCurrentMusic(), 0);
    EXPECT_EQ(manager_.GetTrackCount(), 1);
    EXPECT_TRUE(manager_.IsMusicPlaying());

    // A track without a file found plays by its name in the music folder.
    manager_.SetMusicMap("d", true);
    EXPECT_TRUE(audio_.Has("CrossFadeMusic(music/d.ogg, 2, 2, 1, false)"));
    manager_.SetMusicMap("c", true);
    EXPECT_TRUE(audio_.Has("CrossFadeMusic(ce_music/c.ogg, 2, 2, 1, false)"));
}

TEST_F(AudioManagerTest, EndedTrackIsFollowedByTheDatabasesNextAfterTheDelay)
{
    ASSERT_TRUE(Init(true));
    audio_.End(manager_.GetMusicChannel());
    manager_.Tick(0.5f);
    EXPECT_EQ(audio_.Count("CrossFadeMusic"), 1);

    // Together with the 0.5 s before it this makes 1.1 s since the end, which passes the delay
    // that 0.5 s alone did not.
    manager_.Tick(0.6f);
    EXPECT_EQ(audio_.Count("CrossFadeMusic"), 2);
    EXPECT_TRUE(audio_.Has("CrossFadeMusic(music/b.ogg, 2, 2, 1, false)"));
    EXPECT_EQ(manager_.GetCurrentMusic(), 1);
    EXPECT_EQ(manager_.GetTrackCount(), 2);

    // With the music volume below 5 an ended track is not followed.
    audio_.SetMusicVolume(4);
    audio_.End(manager_.GetMusicChannel());
    manager_.Tick(1.1f);
    EXPECT_EQ(audio_.Count("CrossFadeMusic"), 2);
    // Giving up on the next track also sets the count of tracks played back to zero.
    EXPECT_EQ(manager_.GetTrackCount(), 0);
}

TEST_F(AudioManagerTest, PausingStingResumesTheTrackWhereItStopped)
{
    ASSERT_TRUE(Init(true));
    audio_.Find(manager_.GetMusicChannel())->position = 0.5f;
    // Uses the recording object's own bytes per second, so the expected text further down matches
    // the byte position the manager read when the sting cut in.
    const int32_t saved = static_cast<int32_t>(0.5f * testkit::RecordingAudio::kBytesPerSecond);

    manager_.PlayMusic("Stinger_Pause");
    // The path has the database's spelling and not the caller's mixed case. No such file exists,
    // so the name is simply joined to the music folder.
    EXPECT_TRUE(audio_.Has("CrossFadeMusic(music/stinger_pause.ogg, 2, -1, 1, false)"));
    EXPECT_TRUE(manager_.IsStingPlaying());
    EXPECT_EQ(manager_.GetTrackCount(), 0);

    audio_.End(manager_.GetMusicChannel());
    // This Tick only closes the sting: the database is told and the sting state is cleared. The
    // interrupted track starts in the next one, so a single Tick is not enough to see it resume.
    manager_.Tick(1.1f);
    EXPECT_EQ(db_->afterStings, 1);
    EXPECT_FALSE(manager_.IsStingPlaying());
    EXPECT_EQ(audio_.Count("CrossFadeMusic(music/a.ogg"), 1); // nothing starts in that tick

    manager_.Tick(0.1f);
    EXPECT_EQ(audio_.Count("CrossFadeMusic(music/a.ogg"), 2);
    EXPECT_TRUE(audio_.Has("SetMusicPositionBytes(" + std::to_string(saved) + ")"));
    EXPECT_EQ(manager_.GetCurrentMusic(), 0);
}

TEST_F(AudioManagerTest, PlainStingIsFollowedByTheNextTrack)
{
    ASSERT_TRUE(Init(true));
    audio_.Find(manager_.GetMusicChannel())->position = 0.5f;
    manager_.PlayMusic("stinger");
    audio_.End(manager_.GetMusicChannel());
    manager_.Tick(1.1f);
    manager_.Tick(0.1f);
    // A sting outside the pausing set saves no position, so the database moves on from track 0 to
    // track 1 and nothing is sought.
    EXPECT_TRUE(audio_.Has("CrossFadeMusic(music/b.ogg, 2, 2, 1, false)"));
    EXPECT_EQ(audio_.Count("SetMusicPositionBytes"), 0);
    EXPECT_EQ(manager_.GetCurrentMusic(), 1);

    manager_.PlayMusic("no such sting");
    EXPECT_EQ(audio_.Count("CrossFadeMusic(music/no such"), 0);
}

TEST_F(AudioManagerTest, SelectingStartingAndStoppingMusic)
{
    ASSERT_TRUE(Init(true));
    audio_.calls.clear();

    manager_.SetMusicMap("A", true); // the current track already
    EXPECT_TRUE(audio_.calls.empty());

    // With `false` the selection moves to "b" without touching the audio object, and the count
    // starts again from zero.
    manager_.SetMusicMap("b", false); // only the selection changes
    EXPECT_TRUE(audio_.calls.empty());
    EXPECT_EQ(manager_.GetCurrentMusic(), 1);
    EXPECT_EQ(manager_.GetTrackCount(), 0);

    manager_.StopMusic(false);
    EXPECT_TRUE(audio_.Has("CrossFadeMusic(, 2, -1, 1, false)"));
    // A fading stop forgets the track and the channel at once but leaves music marked as active,
    // which is why StartMusic does nothing below.
    EXPECT_EQ(manager_.GetCurrentMusic(), -1);
    EXPECT_EQ(manager_.GetMusicChannel(), 0u);
    EXPECT_TRUE(manager_.IsMusicActive());

    // Music is still active, so StartMusic does nothing; SetMusicMap plays.
    audio_.calls.clear();
    manager_.StartMusic(true);
    EXPECT_TRUE(audio_.calls.empty());
    manager_.SetMusicMap("b", true);
    EXPECT_TRUE(audio_.Has("CrossFadeMusic(music/b.ogg, 2, 2, 1, false)"));

    // Unlike the fading stop, this clears the active mark and keeps "b" selected, so StartMusic
    // can pick it up again.
    manager_.StopMusicNow();
    EXPECT_TRUE(audio_.Has("StopMusicChannels()"));
    EXPECT_FALSE(manager_.IsMusicActive());
    EXPECT_FALSE(manager_.IsMusicPlaying());

    // Not active: StartMusic continues the current track.
    manager_.StartMusic(false);
    EXPECT_EQ(audio_.Count("CrossFadeMusic(music/b.ogg"), 2);
    manager_.StopMusic(true);
    EXPECT_TRUE(audio_.Has("StopChannel(" + std::to_string(audio_.LastChannel()) + ")"));
}

TEST_F(AudioManagerTest, PrecachedMusicPlaysFromSamples)
{
    // Has to come before Init, which copies the settings and loads the samples.
    database_.precacheMusic = true;
    ASSERT_TRUE(Init(true));
    EXPECT_TRUE(audio_.Has("GetSample(music/a.ogg, true)"));
    EXPECT_TRUE(audio_.Has("GetSample(ce_music/c.ogg, false)"));
    EXPECT_TRUE(audio_.Has("GetSample(music/stinger.ogg, false)"));
    // The sample is found by an id made from its path, so the path used for loading and the one
    // used for playing must agree.
    EXPECT_TRUE(audio_.Has("PlayMusicSample(" + std::to_string(audio::Audio::SampleId("music/a.ogg")) + ", 1, true)"));
    EXPECT_EQ(audio_.Count("CrossFadeMusic"), 0);

    // A track whose sample did not load streams from its path.
    manager_.SetMusicMap("d", true);
    EXPECT_TRUE(audio_.Has("CrossFadeMusic(music/d.ogg, 2, 2, 1, false)"));
}

TEST_F(AudioManagerTest, ManagerFadesRaiseAndLowerTheMusic)
{
    // Set before Init, so the first track already starts silent and is raised by Tick.
    manager_.SetMusicFade(1.0f, true, true);
    ASSERT_TRUE(Init(true));
    const std::string channel = std::to_string(manager_.GetMusicChannel());
    EXPECT_TRUE(audio_.Has("SetChannelVolume(" + channel + ", 0)"));

    manager_.Tick(0.5f);
    EXPECT_TRUE(audio_.Has("SetChannelVolume(" + channel + ", 0.5)"));
    // 0.5 + 0.6 s runs past the one-second fade, and the level is held at 1.
    manager_.Tick(0.6f);
    EXPECT_TRUE(audio_.Has("SetChannelVolume(" + channel + ", 1)"));

    audio_.calls.clear();
    manager_.StopMusic(false);
    EXPECT_TRUE(audio_.calls.empty()); // Tick fades it out
    manager_.Tick(0.25f);
    EXPECT_TRUE(audio_.Has("SetChannelVolume(" + channel + ", 0.75)"));
    // 0.25 + 0.8 s is more than the fade lasts, so the channel is stopped and forgotten. Until
    // then it has to stay known, or Tick could not lower it.
    manager_.Tick(0.8f);
    EXPECT_TRUE(audio_.Has("StopChannel(" + channel + ")"));
    EXPECT_EQ(manager_.GetMusicChannel(), 0u);
}

// ---- Voice ----

TEST_F(AudioManagerTest, VoiceFilesLaterFoldersOverrideEarlierOnes)
{
    // Capturing starts before Init because the voice files are listed and logged there.
    testkit::LogCapture log;
    ASSERT_TRUE(Init(false));
    EXPECT_TRUE(log.Contains("Enumerating streamed VO files...", util::MSG_COMMENT));
    EXPECT_TRUE(log.Contains("    + added line1 (vo/line1.ogg, 100) successfully!!", util::MSG_COMMENT)) << log.All();
    EXPECT_TRUE(log.Contains("    + replaced line1 (distro/line1.ogg, 100) successfully!!")) << log.All();
    // Three files give two voice lines, as the replacement of "line1" is not counted as an
    // addition.
    EXPECT_TRUE(log.Contains("Added 2 files!!")) << log.All();
    EXPECT_TRUE(manager_.HasVoice("LINE1"));
    EXPECT_FALSE(manager_.HasVoice("click"));

    EXPECT_TRUE(manager_.PlayVoice("line1", 0.9f));
    EXPECT_TRUE(audio_.Has("PlayVoice(distro/line1.ogg, 0.9)"));
    const uint32_t first = manager_.GetVoiceChannel();
    EXPECT_TRUE(manager_.IsVoicePlaying());

    // The same line again is already playing; another line replaces it.
    EXPECT_TRUE(manager_.PlayVoice("Line1", 1.0f));
    EXPECT_EQ(audio_.Count("PlayVoice"), 1);
    EXPECT_TRUE(manager_.PlayVoice("line2", 1.0f));
    EXPECT_TRUE(audio_.Has("StopChannel(" + std::to_string(first) + ")"));
    EXPECT_TRUE(audio_.Has("PlayVoice(vo/line2.ogg, 1)"));

    manager_.StopVoice();
    EXPECT_FALSE(manager_.IsVoicePlaying());
    EXPECT_EQ(manager_.GetVoiceChannel(), 0u);
}

TEST_F(AudioManagerTest, VoiceWithoutAFileIsTheSoundEventOfThatName)
{
    ASSERT_TRUE(Init(false));
    EXPECT_TRUE(manager_.PlayVoice("click", 0.7f));
    EXPECT_TRUE(audio_.Has("PlaySoundAtLevel(click, 0.7, 1)"));
    // The voice channel is the event's own channel, played at once without a Tick. That shared
    // channel is why a repeated request is not played again and why stopping the event ends the
    // line.
    EXPECT_EQ(manager_.GetVoiceChannel(), LastPlayed());

    EXPECT_TRUE(manager_.PlayVoice("click", 0.7f));
    EXPECT_EQ(Plays("click"), 1);

    // Stopping the event stops the voice line with it.
    manager_.StopSound("click");
    EXPECT_EQ(manager_.GetVoiceChannel(), 0u);

    EXPECT_FALSE(manager_.PlayVoice("unknown", 1.0f));
    // Makes the audio object refuse this path, so a known line whose playback fails is covered as
    // well as a name nobody knows.
    audio_.failNames.insert("distro/line1.ogg");
    EXPECT_FALSE(manager_.PlayVoice("line1", 1.0f));
    EXPECT_EQ(manager_.GetVoiceChannel(), 0u);
}

// ---- Life cycle ----

TEST_F(AudioManagerTest, FailedAudioStartClearsTheManager)
{
    bool deleted = false;
    database_.deleted = &deleted;
    audio_.initFails = true;
    testkit::LogCapture log;
    EXPECT_FALSE(Init(true));
    EXPECT_EQ(log.Count("Audio failed to initialize; skipping audio manager precache sequence", util::MSG_WARNING), 1)
        << log.All();
    // The manager deletes the database it was given even when Init fails, so `db_` must not be
    // used from here on.
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(manager_.HasDatabase());

    audio_.calls.clear();
    // Without a database every one of these calls has to return quietly; the empty call list shows
    // that none reached the audio object.
    manager_.PlaySound("click", true);
    manager_.AcquireLoop("wind");
    manager_.StartMusic(true);
    manager_.Tick(0.1f);
    EXPECT_FALSE(manager_.PlayVoice("line1", 1.0f));
    EXPECT_TRUE(audio_.calls.empty());
}

TEST_F(AudioManagerTest, InitTakesTheSavedVolumesAndLogsItsSteps)
{
    host_.hasSaveStore = true;
    // Saved volumes become whole numbers from 0 to 100 on the way in: 55.9 is cut to 55 and not
    // rounded, and 130 is held at 100.
    host_.sfxVolume = 55.9f;
    host_.musicVolume = 40.0f;
    host_.voiceVolume = 130.0f;
    testkit::LogCapture log;
    ASSERT_TRUE(Init(false));
    EXPECT_TRUE(audio_.Has("Init(sounds/soundbank.lua, false)"));
    EXPECT_TRUE(audio_.Has("SetMusicVolume(40)"));
    EXPECT_TRUE(audio_.Has("SetSfxVolume(55)"));
    EXPECT_TRUE(audio_.Has("SetVoiceVolume(100)"));
    EXPECT_TRUE(log.Contains("Audio Manager Init", util::MSG_INIT));
    EXPECT_TRUE(log.Contains("Audio Manager Cache Complete", util::MSG_INIT));
    EXPECT_EQ(audio_.Count("CrossFadeMusic"), 0); // no start music asked
}

TEST_F(AudioManagerTest, TickWaitsWhileTheWindowIsInactiveOrAudioPaused)
{
    ASSERT_TRUE(Init(false));
    manager_.PlaySound("click", false);
    host_.windowActive = false;
    manager_.Tick(0.1f);
    // The window is made active again before the pause, so each of the two conditions is shown to
    // hold Tick back by itself.
    host_.windowActive = true;
    audio_.Pause();
    manager_.Tick(0.1f);
    EXPECT_EQ(Plays("click"), 0);

    audio_.Resume();
    // The request made at the start was kept through both idle Ticks and plays now.
    manager_.Tick(0.1f);
    EXPECT_EQ(Plays("click"), 1);
}

TEST_F(AudioManagerTest, ClearDeletesAnOwnedDatabaseAndKeepsTheMusicMap)
{
    bool deleted = false;
    database_.deleted = &deleted;
    ASSERT_TRUE(Init(false));
    manager_.Clear();
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(manager_.HasDatabase());
    EXPECT_FALSE(manager_.HasVoice("line1"));
    // The map of music files survives Clear, while the voice lines and the database are gone.
    EXPECT_EQ(manager_.GetMusicMap().Count(), 3u);

    TestDatabase kept;
    bool keptDeleted = false;
    kept.deleted = &keptDeleted;
    // The `false` says that the caller keeps ownership, which a database on the stack requires.
    ASSERT_TRUE(manager_.Init(&kept, false, false));
    manager_.Clear();
    EXPECT_FALSE(keptDeleted);
    // `kept` was declared before `keptDeleted` and so is destroyed after it. Clearing the pointer
    // keeps its destructor from writing to a variable that no longer exists.
    kept.deleted = nullptr;
}

} // namespace
