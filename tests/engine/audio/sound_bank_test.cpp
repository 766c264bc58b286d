/*
 * Drives a sound bank, written as a Lua table, from parsing through variant choice, sample loading
 * and playback to cache release. A test typically writes the bank text and the sample files first
 * and then calls InitAudio, because entries are filtered, grouped into subsets and partly loaded
 * at that point. Results are read back from three places: the subsets and entries of the bank, the
 * calls recorded by the audio object, and the captured log. Tests that compare several start-up
 * settings or broken banks build a separate RecordingAudio per case, so recorded calls and loaded
 * samples do not carry over.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_host.h"
#include "engine/audio/audio_set.h"
#include "engine/math/crt_rand.h"
#include "engine/math/random.h"
#include "engine/util/log.h"
#include "tests/engine/audio/audio_files_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using audio::AudioSetEntry;
using audio::AudioSubset;

class SoundBankTest : public testkit::AudioFilesTest {
protected:
    // Plays the name through the bank and gives the file that started.
    std::string PlayFile(const std::string& name, int32_t level = -1)
    {
        // Play gives a channel above 0 on success, 0 when a load was tried and failed, and -1 when
        // no variant is left to try. The last two both become an empty string here, so a failed
        // play shows up as a file mismatch and a negative value is never cast to a channel number.
        const int32_t channel = Bank().Play(name, level);
        return channel > 0 ? Played(static_cast<uint32_t>(channel)) : "";
    }
    // Find gives null for an unknown name, so this is only for names the bank is known to hold.
    // Tests for absent names call Find themselves.
    const AudioSubset& Subset(const std::string& name) { return *Bank().Find(name); }
};

TEST_F(SoundBankTest, LoadsEntriesIntoSubsetsByNameIgnoringCase)
{
    // "Door" and "DOOR" fold into one subset and the nameless entry forms a second, which is why
    // three entries give a Count of 2.
    PutBank(R"(SoundBank = {
        { Name = "Door", Filename = "sounds/door1.wav", SoundBias = 0.5, PitchRand = 0.2,
          PitchRandMin = 0.9, PitchRandMax = 1.1, ForceCache = 0, Level = 2, Localized = true },
        { Name = "DOOR", Filename = "sounds/door2.wav" },
        { Filename = "sounds/nameless.wav" },
    })");
    // The sizes differ so that the byte total tells which files were loaded: 1000 + 600 = 1600,
    // without the 1500 of door1, whose ForceCache is 0. The log shows that total in whole
    // kilobytes, as 1kb.
    PutFile("sounds/door1.wav", 1500);
    PutFile("sounds/door2.wav", 1000);
    PutFile("sounds/nameless.wav", 600);
    testkit::LogCapture log;
    InitAudio(true);

    ASSERT_EQ(Bank().Count(), 2u);
    const AudioSubset& door = Subset("door");
    // The subset keeps the spelling of its first entry, whatever casing later entries or lookups
    // use.
    EXPECT_EQ(door.name, "Door");
    // Level = 2 on the first entry sets the mode for the whole subset; the second entry has
    // neither Level nor Cyclic and leaves it alone.
    EXPECT_EQ(door.mode, AudioSubset::kByLevel);
    EXPECT_EQ(door.lastIndex, -1);
    ASSERT_EQ(door.entries.size(), 2u);

    const AudioSetEntry& first = door.entries[0];
    EXPECT_EQ(first.file, "sounds/door1.wav");
    EXPECT_FLOAT_EQ(first.volume, 0.5f);
    EXPECT_FLOAT_EQ(first.pitchSpread, 0.2f);
    EXPECT_FLOAT_EQ(first.pitchMin, 0.9f);
    EXPECT_FLOAT_EQ(first.pitchMax, 1.1f);
    EXPECT_EQ(first.forceCache, 0);
    EXPECT_EQ(first.level, 2);
    EXPECT_TRUE(first.localized);
    EXPECT_EQ(first.sampleId, 0u); // ForceCache 0 waits for its first play

    const AudioSetEntry& second = door.entries[1];
    // These are the values of omitted fields: full volume, no level threshold, and a ForceCache of
    // -1, which leaves loading to the precache flag given at start-up.
    EXPECT_FLOAT_EQ(second.volume, 1.0f);
    EXPECT_EQ(second.forceCache, -1);
    EXPECT_EQ(second.level, -1);
    EXPECT_FALSE(second.localized);
    EXPECT_NE(second.sampleId, 0u);
    EXPECT_EQ(second.length, 1000);

    // An entry without a name joins the subset of the empty name.
    ASSERT_NE(Bank().Find(""), nullptr);
    EXPECT_EQ(Subset("").entries[0].file, "sounds/nameless.wav");

    // Three entries, 1600 bytes loaded.
    EXPECT_EQ(log.Count("Audio files 3(1kb)", util::MSG_WARNING), 1) << log.All();
    int32_t count = 0;
    int32_t bytes = 0;
    audio_.GetBankStats(count, bytes);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(bytes, 1600);

    // Any casing plays the subset.
    EXPECT_NE(audio_.PlaySound("dOoR", 1.0f), 0u);
}

TEST_F(SoundBankTest, ByLevelChoosesTheHighestThresholdReached)
{
    PutBank(R"(SoundBank = {
        { Name = "hit", Filename = "sounds/l1.wav", Level = 1 },
        { Name = "hit", Filename = "sounds/l3.wav", Level = 3 },
        { Name = "hit", Filename = "sounds/l5.wav", Level = 5 },
        { Name = "solo", Filename = "sounds/l4.wav", Level = 4 },
    })");
    for (const char* file : {"sounds/l1.wav", "sounds/l3.wav", "sounds/l5.wav", "sounds/l4.wav"})
        PutFile(file);
    InitAudio();

    // A level between two thresholds takes the lower one: 4 has reached 3 but not 5, so l3 plays.
    // Levels below the lowest threshold, including the default -1, fall back to the lowest entry
    // instead of staying silent.
    const struct {
        int32_t level;
        const char* file;
    } cases[] = {
        {-1, "sounds/l1.wav"}, {0, "sounds/l1.wav"}, {1, "sounds/l1.wav"}, {2, "sounds/l1.wav"},
        {3, "sounds/l3.wav"},  {4, "sounds/l3.wav"}, {5, "sounds/l5.wav"}, {9, "sounds/l5.wav"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayFile("hit", c.level), c.file) << "level " << c.level;

    // A single entry plays for every level, whatever its own.
    for (int32_t level : {-1, 1, 3, 4, 8})
        EXPECT_EQ(PlayFile("solo", level), "sounds/l4.wav") << "level " << level;
}

TEST_F(SoundBankTest, CyclicWalksTheEntriesInFileOrderFromTheFirst)
{
    // Cyclic on one entry is enough to make the whole subset cyclic; the other two do not repeat
    // it.
    PutBank(R"(SoundBank = {
        { Name = "step", Filename = "sounds/s0.wav", Cyclic = true },
        { Name = "step", Filename = "sounds/s1.wav" },
        { Name = "step", Filename = "sounds/s2.wav" },
    })");
    for (const char* file : {"sounds/s0.wav", "sounds/s1.wav", "sounds/s2.wav"})
        PutFile(file);
    InitAudio();

    // Five plays over three entries visit 0, 1, 2, 0, 1, so the wrap is covered and lastIndex ends
    // at 4 % 3 = 1.
    std::vector<std::string> played;
    for (int i = 0; i < 5; ++i)
        played.push_back(PlayFile("step"));
    EXPECT_EQ(played, (std::vector<std::string>{"sounds/s0.wav", "sounds/s1.wav", "sounds/s2.wav",
                                                "sounds/s0.wav", "sounds/s1.wav"}));
    EXPECT_EQ(Subset("step").lastIndex, 1);
}

TEST_F(SoundBankTest, ModeFollowsTheLastEntryWithLevelOrCyclic)
{
    // The mode is settled while the bank loads, so nothing is played and the file "f" need not
    // exist. Subsets a and b hold the same two settings in opposite order, to show that the later
    // entry wins. In c, Level = 0 and Cyclic = false count as not set, which leaves the random
    // mode.
    PutBank(R"(SoundBank = {
        { Name = "a", Filename = "f", Cyclic = true },
        { Name = "a", Filename = "f", Level = 2 },
        { Name = "b", Filename = "f", Level = 2 },
        { Name = "b", Filename = "f", Cyclic = true },
        { Name = "c", Filename = "f", Level = 0, Cyclic = false },
        { Name = "d", Filename = "f", Level = 3, Cyclic = true },
    })");
    InitAudio();

    EXPECT_EQ(Subset("a").mode, AudioSubset::kByLevel);
    EXPECT_EQ(Subset("b").mode, AudioSubset::kCyclic);
    EXPECT_EQ(Subset("c").mode, AudioSubset::kRandom);
    EXPECT_EQ(Subset("d").mode, AudioSubset::kByLevel); // a level outranks Cyclic on one entry
}

TEST_F(SoundBankTest, RandomChoiceDrawsFromTheRuntimeGenerator)
{
    PutBank(R"(SoundBank = {
        { Name = "chirp", Filename = "sounds/c0.wav" },
        { Name = "chirp", Filename = "sounds/c1.wav" },
        { Name = "chirp", Filename = "sounds/c2.wav" },
    })");
    const std::vector<std::string> files = {"sounds/c0.wav", "sounds/c1.wav", "sounds/c2.wav"};
    for (const std::string& file : files)
        PutFile(file);
    InitAudio();

    // Seeded after InitAudio and right before the plays, so nothing drawn during start-up can
    // shift the sequence.
    math::CrtSrand(1234);
    std::vector<std::string> played;
    for (int i = 0; i < 30; ++i)
        played.push_back(PlayFile("chirp"));

    // The same seed replays the sequence. The lists match only if each play takes exactly one
    // number from this generator; an extra draw inside Play would shift all later choices.
    math::CrtSrand(1234);
    std::vector<std::string> expected;
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 30; ++i) {
        // The remainder picks the entry in file order: a draw of 7 gives 7 % 3 = 1, which is
        // c1.wav.
        const int index = math::CrtRand() % 3;
        expected.push_back(files[index]);
        ++seen[index];
    }
    EXPECT_EQ(played, expected);
    for (int n : seen)
        EXPECT_GT(n, 0); // every variant comes up
}

TEST_F(SoundBankTest, VersionTagsDecideWhichEntriesAreKept)
{
    PutBank(R"(SoundBank = {
        { Name = "v", Filename = "sounds/always.wav" },
        { Name = "v", Filename = "sounds/full.wav", Version = "full" },
        { Name = "v", Filename = "sounds/demo.wav", Version = "demo|beta" },
        { Name = "only_demo", Filename = "sounds/x.wav", Version = "demo|beta" },
    })");
    // Must be set before InitAudio, since entries are dropped while the bank is read. The host
    // receives the Version text whole, with "|" still in it, and is asked again for each entry
    // that carries one, so "demo|beta" is asked twice.
    host_.holdingVersions = {"full"};
    InitAudio();

    // A dropped entry adds nothing, not even its subset.
    EXPECT_EQ(Bank().Find("only_demo"), nullptr);
    // Dropped entries leave no gap: full.wav keeps its place right after always.wav, and demo.wav
    // is gone.
    ASSERT_EQ(Subset("v").entries.size(), 2u);
    EXPECT_EQ(Subset("v").entries[1].file, "sounds/full.wav");
    // Entries without a version are not asked about.
    EXPECT_EQ(host_.askedVersions, (std::vector<std::string>{"full", "demo|beta", "demo|beta"}));
}

TEST(AudioHostDefault, WithoutTagsOnlyNegatedTagsHold)
{
    audio::AudioHost host;
    // The text is split at "|", ",", ";" and "+", and one tag that holds is enough. Even "+" does
    // not mean "all of them": "a+!b" holds through !b although a does not. A lone "!" names no tag
    // and does not hold.
    const struct {
        const char* text;
        bool holds;
    } cases[] = {
        {"demo", false}, {"!demo", true}, {"full,!demo", true}, {"a;b|c+d", false},
        {"a+!b", true},  {"!", false},    {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(host.HasAnyVersionTag(c.text), c.holds) << c.text;
}

TEST_F(SoundBankTest, CachingRuleDecidesWhatLoadsWithTheBank)
{
    PutBank(R"(SoundBank = {
        { Name = "forced", Filename = "sounds/forced.wav", ForceCache = 1 },
        { Name = "default", Filename = "sounds/default.wav" },
        { Name = "lazy", Filename = "sounds/lazy.wav", ForceCache = 0 },
    })");
    for (const char* file : {"sounds/forced.wav", "sounds/default.wav", "sounds/lazy.wav"})
        PutFile(file);

    // ForceCache 1 loads in both rounds and ForceCache 0 in neither; only the entry without the
    // field follows the flag. A fresh audio object per round keeps the first round's GetSample
    // calls out of the second.
    for (bool precache : {false, true}) {
        testkit::RecordingAudio audio;
        audio.Init("sounds/soundbank.lua", precache);
        EXPECT_TRUE(audio.Has("GetSample(sounds/forced.wav, false)"));
        EXPECT_EQ(audio.Has("GetSample(sounds/default.wav, false)"), precache) << "precache " << precache;
        EXPECT_FALSE(audio.Has("GetSample(sounds/lazy.wav, false)"));

        // The first play loads the rest.
        audio.PlaySound("lazy", 1.0f);
        EXPECT_TRUE(audio.Has("GetSample(sounds/lazy.wav, false)"));
    }
}

TEST_F(SoundBankTest, PlayUsesTheEntryVolumeNotTheCallers)
{
    PutBank(R"(SoundBank = { { Name = "boom", Filename = "sounds/boom.wav", SoundBias = 0.5 } })");
    PutFile("sounds/boom.wav");
    InitAudio();

    // The caller's 0.2 is replaced by the entry's SoundBias, not multiplied with it, which would
    // give 0.1.
    const uint32_t channel = audio_.PlaySound("boom", 0.2f);
    ASSERT_NE(channel, 0u);
    EXPECT_FLOAT_EQ(audio_.Find(channel)->volume, 0.5f);
    EXPECT_EQ(Played(channel), "sounds/boom.wav");
}

TEST_F(SoundBankTest, MissingFileWarnsOnceThenTheEntryIsBroken)
{
    PutBank(R"(SoundBank = { { Name = "boom", Filename = "sounds/missing.wav" } })");
    InitAudio();

    testkit::LogCapture log;
    // The first failure returns 0 and marks the entry broken. From then on the subset has nothing
    // left to choose and returns -1, which is how a caller can tell the two cases apart.
    EXPECT_EQ(Bank().Play("boom", -1), 0);
    EXPECT_EQ(log.Count("SFX: error playing sample boom, file sounds/missing.wav: no such file", util::MSG_WARNING),
              1)
        << log.All();
    EXPECT_TRUE(Subset("boom").entries[0].broken);

    log.Clear();
    // Cleared so that the check below sees only the second play, not the GetSample of the first.
    audio_.calls.clear();
    EXPECT_EQ(Bank().Play("boom", -1), -1);
    EXPECT_TRUE(log.Lines().empty()) << log.All();
    EXPECT_TRUE(audio_.calls.empty()); // not tried again

    // Through the audio object a broken variant falls through to a sample
    // file of the sound's name.
    PutFile("boom");
    const uint32_t channel = audio_.PlaySound("boom", 1.0f);
    EXPECT_EQ(Played(channel), "boom");
}

// A file that is there but does not decode is told apart from a missing
// one, at loading and at the first play.
TEST_F(SoundBankTest, ADamagedFileIsReportedAsDamagedNotAsMissing)
{
    // The two entries cover both moments of failure: late is forced, so it fails while the bank
    // loads, while boom fails at its first play. The two messages are worded differently.
    PutBank(R"(SoundBank = { { Name = "boom", Filename = "sounds/boom.wav" },
                             { Name = "late", Filename = "sounds/late.wav", ForceCache = 1 } })");
    PutFile("sounds/boom.wav");
    PutFile("sounds/late.wav");
    // Set before InitAudio because late is loaded there. Both files exist, so the failure cannot
    // be taken for a missing file.
    audio_.failNames = {"sounds/boom.wav", "sounds/late.wav"};
    testkit::LogCapture log;
    InitAudio();
    EXPECT_EQ(Bank().Play("boom", -1), 0);
    EXPECT_EQ(log.Count("SFX: error loading sample sounds/late.wav: the file is damaged", util::MSG_WARNING), 1)
        << log.All();
    EXPECT_EQ(log.Count("SFX: error playing sample boom, file sounds/boom.wav: the file is damaged",
                        util::MSG_WARNING),
              1)
        << log.All();
    EXPECT_FALSE(log.Contains("no such file")) << log.All();
}

TEST_F(SoundBankTest, FailedLoadWithTheBankIsRetriedOnFirstPlay)
{
    PutBank(R"(SoundBank = { { Name = "late", Filename = "sounds/late.wav", ForceCache = 1 } })");
    testkit::LogCapture log;
    InitAudio();
    EXPECT_EQ(log.Count("SFX: error loading sample sounds/late.wav", util::MSG_WARNING), 1) << log.All();
    // The count is of entries in the bank, not of samples loaded, so the failed one is still
    // included, with 0 bytes.
    EXPECT_EQ(log.Count("Audio files 1(0kb)"), 1) << log.All();
    // A failed load during start-up does not mark the entry broken, unlike a failed first play or
    // PreloadBank on a missing file.
    EXPECT_FALSE(Subset("late").entries[0].broken);

    // The audio object remembers the failed name: the entry stays unplayable
    // but is asked again rather than given up by the bank.
    audio_.calls.clear();
    EXPECT_EQ(Bank().Play("late", -1), 0);
    EXPECT_TRUE(audio_.Has("GetSample(sounds/late.wav, false)"));
}

TEST_F(SoundBankTest, BadBankDataIsLoggedOrSkipped)
{
    {
        // The table is cut off in the middle, so the text does not parse at all.
        PutBank("SoundBank = { { Name = ");
        testkit::LogCapture log;
        testkit::RecordingAudio audio;
        audio.Init("sounds/soundbank.lua", false);
        EXPECT_EQ(log.Count("Unable to load audio-set sounds/soundbank.lua!", util::MSG_ERROR), 1) << log.All();
        EXPECT_FALSE(log.Contains("Audio files"));
        // A failed load still leaves a bank object, just without subsets.
        ASSERT_NE(audio.GetSoundBank(), nullptr);
        EXPECT_EQ(dynamic_cast<audio::AudioSet*>(audio.GetSoundBank())->Count(), 0u);
    }
    {
        testkit::LogCapture log;
        testkit::RecordingAudio audio;
        audio.Init("sounds/absent.lua", false);
        EXPECT_EQ(log.Count("Unable to load audio-set sounds/absent.lua!", util::MSG_ERROR), 1) << log.All();
    }
    {
        // This is valid Lua, so no load error is expected; a value that is not a table simply
        // yields no entries.
        PutBank("SoundBank = 12");
        testkit::LogCapture log;
        testkit::RecordingAudio audio;
        audio.Init("sounds/soundbank.lua", false);
        EXPECT_EQ(log.Count("Audio files 0(0kb)", util::MSG_WARNING), 1) << log.All();
    }
    {
        // Entries that are not tables are passed over.
        PutBank(R"(SoundBank = { 5, "text", { Name = "ok", Filename = "sounds/ok.wav" }, false })");
        testkit::LogCapture log;
        testkit::RecordingAudio audio;
        audio.Init("sounds/soundbank.lua", false);
        auto& bank = *dynamic_cast<audio::AudioSet*>(audio.GetSoundBank());
        // Only one of the four items is a table. Reading goes on past the number and the string in
        // front of it instead of stopping at the first bad item.
        EXPECT_EQ(bank.Count(), 1u);
        EXPECT_NE(bank.Find("ok"), nullptr);
        EXPECT_EQ(log.Count("Audio files 1(0kb)"), 1) << log.All();
    }
}

TEST_F(SoundBankTest, EmptyBankFileNameMakesNoBank)
{
    testkit::LogCapture log;
    audio_.Init("", false);
    EXPECT_EQ(audio_.GetSoundBank(), nullptr);
    EXPECT_FALSE(log.Contains("Audio files"));
}

TEST_F(SoundBankTest, PitchComesFromTheRangeOrTheSpread)
{
    // A range counts only when its minimum is below its maximum. A spread is taken around 1, so
    // 0.25 allows pitches from 0.75 to 1.25.
    PutBank(R"(SoundBank = {
        { Name = "range", Filename = "sounds/p.wav", PitchRandMin = 0.9, PitchRandMax = 1.1 },
        { Name = "equal", Filename = "sounds/p.wav", PitchRandMin = 1.1, PitchRandMax = 1.1 },
        { Name = "reversed", Filename = "sounds/p.wav", PitchRandMin = 1.1, PitchRandMax = 0.9 },
        { Name = "spread", Filename = "sounds/p.wav", PitchRand = 0.25 },
    })");
    PutFile("sounds/p.wav");
    InitAudio();
    // Makes the run repeatable; the checks below are bounds and do not depend on particular draws.
    math::Random::Instance().Seed(99);

    for (int i = 0; i < 20; ++i) {
        const int32_t range = Bank().Play("range", -1);
        // Has to stop the test on failure, because the result of Find is dereferenced right after.
        ASSERT_GT(range, 0);
        EXPECT_GE(audio_.Find(range)->pitch, 0.9f);
        EXPECT_LE(audio_.Find(range)->pitch, 1.1f);

        const int32_t spread = Bank().Play("spread", -1);
        ASSERT_GT(spread, 0);
        EXPECT_GE(audio_.Find(spread)->pitch, 0.75f);
        EXPECT_LE(audio_.Find(spread)->pitch, 1.25f);
    }
    // 20 rounds with two plays each, and one pitch call per play.
    EXPECT_EQ(audio_.Count("SetChannelPitch"), 40);

    audio_.calls.clear();
    EXPECT_GT(Bank().Play("equal", -1), 0);
    // Reversed limits are not swapped; the channel is started without any pitch call.
    EXPECT_GT(Bank().Play("reversed", -1), 0);
    EXPECT_EQ(audio_.Count("SetChannelPitch"), 0);
}

TEST_F(SoundBankTest, LocalizedEntriesLoadFromTheLanguageFolder)
{
    PutBank(R"(SoundBank = {
        { Name = "hint", Filename = "sounds/vo/hint.wav", Localized = true },
        { Name = "plain", Filename = "sounds/plain.wav" },
    })");
    // The same file name exists in three folders, so the path that was played shows which folder
    // was chosen.
    PutFile("sounds/vo/hint.wav");
    PutFile("french/hint.wav");
    PutFile("german/hint.wav");
    PutFile("sounds/plain.wav");
    InitAudio();

    // Before the save store exists the file is taken as written.
    const AudioSetEntry& hint = Subset("hint").entries[0];
    EXPECT_EQ(Bank().GetEntryPath(hint), "sounds/vo/hint.wav");

    // The language is consulted only once the save store exists. The language folder then replaces
    // the whole "sounds/vo" part, and only the file name is kept.
    host_.hasSaveStore = true;
    host_.language = "french";
    EXPECT_EQ(Bank().GetEntryPath(hint), "french/hint.wav");
    EXPECT_EQ(Bank().GetEntryPath(Subset("plain").entries[0]), "sounds/plain.wav");
    EXPECT_EQ(PlayFile("hint"), "french/hint.wav");

    // After a language change the localized sample is loaded afresh.
    host_.language = "german";
    // Still French: the entry already holds a sample id, so its path is not worked out again until
    // that id is dropped.
    EXPECT_EQ(PlayFile("hint"), "french/hint.wav");
    // Gives the plain entry a sample id, without which the check that forgetting leaves it alone
    // would prove nothing.
    PlayFile("plain");
    audio_.ForgetLocalizedSamples();
    EXPECT_EQ(hint.sampleId, 0u);
    EXPECT_NE(Subset("plain").entries[0].sampleId, 0u);
    EXPECT_EQ(PlayFile("hint"), "german/hint.wav");
}

TEST_F(SoundBankTest, PreloadLoadsEveryVariantAndBreaksMissingOnes)
{
    PutBank(R"(SoundBank = {
        { Name = "a", Filename = "sounds/a.wav", ForceCache = 0 },
        { Name = "a", Filename = "sounds/gone.wav", ForceCache = 0 },
        { Name = "b", Filename = "sounds/b.wav" },
    })");
    PutFile("sounds/a.wav", 2048);
    PutFile("sounds/b.wav", 1024);
    InitAudio();

    testkit::LogCapture log;
    // Loads even ForceCache 0 entries. A missing file is marked broken here at once, without
    // waiting for a play.
    audio_.PreloadBank();
    EXPECT_EQ(Subset("a").entries[0].length, 2048);
    EXPECT_TRUE(Subset("a").entries[1].broken);
    EXPECT_EQ(Subset("a").entries[1].length, 0);
    EXPECT_EQ(Subset("b").entries[0].length, 1024);
    EXPECT_EQ(log.Count("SFX: error loading sample sounds/gone.wav", util::MSG_WARNING), 1) << log.All();

    // Loaded and broken entries are left alone the second time.
    audio_.calls.clear();
    audio_.PreloadBank();
    EXPECT_EQ(audio_.Count("GetSample"), 0);
}

TEST_F(SoundBankTest, ReleasableSamplesSkipForcedAndBrokenEntries)
{
    PutBank(R"(SoundBank = {
        { Name = "s", Filename = "sounds/forced.wav", ForceCache = 1 },
        { Name = "s", Filename = "sounds/lazy.wav", ForceCache = 0 },
        { Name = "s", Filename = "sounds/default.wav" },
        { Name = "s", Filename = "sounds/gone.wav" },
    })");
    for (const char* file : {"sounds/forced.wav", "sounds/lazy.wav", "sounds/default.wav"})
        PutFile(file);
    InitAudio();
    // Needed before asking for releasable samples: it gives the lazy and default entries their
    // sample ids and marks the missing one broken.
    audio_.PreloadBank();

    const auto& entries = Subset("s").entries;
    // With false, the ForceCache 1 entry is held back; with true it is included as well. The
    // broken entry has no sample to release and is in neither list. The capital S shows that this
    // lookup ignores case too.
    EXPECT_EQ(Bank().ReleasableSamples("S", false),
              (std::vector<uint32_t>{entries[1].sampleId, entries[2].sampleId}));
    EXPECT_EQ(Bank().ReleasableSamples("s", true),
              (std::vector<uint32_t>{entries[0].sampleId, entries[1].sampleId, entries[2].sampleId}));
    // An unknown name gives an empty list, so callers need not look the subset up first.
    EXPECT_TRUE(Bank().ReleasableSamples("other", true).empty());
}

} // namespace
