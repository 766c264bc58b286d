// Runs the soundgen program on small recipes and decodes the sounds with
// the audio device's own decoders.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/num/hash_string.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/archive.h"
#include "engine/vfs/file_data.h"
#include "engine/vfs/vfs_path.h"
#include "platform/bass/byte_reader.h"
#include "platform/bass/source.h"
#include "platform/luaplus/lua_state.h"
#include "platform/luaplus/lua_value.h"
#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/tool_runner.h"

namespace {

using toolstest::RunTool;
using toolstest::ToolResult;

// Writes the recipe as sounds.txt and sends the sounds to the out subfolder, so the tool's
// messages name sounds.txt. As a failed write does not stop it, callers check the status before
// they read a sound.
ToolResult GenerateSounds(const testkit::TempDir& dir, const std::string& recipe)
{
    EXPECT_TRUE(dir.WriteFile("sounds.txt", recipe));
    return RunTool(dir, "soundgen", {dir.Join("sounds.txt"), dir.Join("out")});
}

// A decoded mono sound, its samples doubled into stereo frames for the
// test kit's measurements.
struct Sound {
    bass::SoundFormat format;
    // Counted per moment in time and not per sample, so stereo holds twice as many values. It
    // stays 0 when the file cannot be decoded.
    uint64_t frames = 0;
    std::vector<float> stereo;
};

// Reads the sound block by block and keeps only the first channel. Bytes that no decoder accepts
// give a sound of 0 frames, so callers notice a bad or missing file by its length.
Sound DecodeSound(const std::string& bytes)
{
    Sound sound;
    std::unique_ptr<bass::Source> source = bass::OpenSoundFile(bass::MakeMemoryReader(bytes.data(), bytes.size()));
    if (!source)
        return sound;
    sound.format = source->Format();
    // Read counts in frames, so room for 4096 of them needs 4096 times the number of channels.
    std::vector<float> block(4096 * sound.format.channels);
    // Ends only when a read gives 0 frames; a short block is added and reading goes on.
    while (const uint32_t n = source->Read(block.data(), 4096)) {
        // i * channels is the first sample of frame i, and insert appends it twice, once for each
        // side of the stereo frame.
        for (uint32_t i = 0; i < n; ++i)
            sound.stereo.insert(sound.stereo.end(), 2, block[i * sound.format.channels]);
        sound.frames += n;
    }
    return sound;
}

// Looks at one of the two equal channels. The range is in frames, so 11025 is a quarter of a
// second at 44.1 kHz; without a range the whole sound is counted.
size_t Crossings(const Sound& sound, size_t from = 0, size_t to = SIZE_MAX)
{
    return testkit::ZeroCrossings(sound.stereo, 0, from, to);
}

// Judges the pitch by counting sign changes, two for each cycle, so that the same check works for
// all three wave shapes and for both file formats.
TEST(Soundgen, TonesHaveTheirLengthPitchAndVolume)
{
    struct Case {
        std::string line;
        uint32_t rate;
        // Seconds times rate: 0.5 * 44100 = 22050, and for slow.ogg 0.2 * 22050 = 4410. The ogg
        // files must keep this exact length too.
        uint64_t frames;
        // For 441 Hz over half a second that is 2 * 441 * 0.5 = 441. The note A5 is 880 Hz and
        // gives 880 in the same time; Bb3 is about 233.1 Hz and gives 466 in one second.
        size_t crossings; // twice the cycles
    };
    // 441 Hz is 100 samples a cycle at 44.1 kHz.
    const std::vector<Case> cases = {
        {"sine.wav tone freq=441 seconds=0.5", 44100, 22050, 441},
        {"sine.ogg tone freq=441 seconds=0.5", 44100, 22050, 441},
        {"square.wav tone freq=441 seconds=0.5 wave=square", 44100, 22050, 441},
        {"square.ogg tone freq=441 seconds=0.5 wave=square", 44100, 22050, 441},
        {"triangle.wav tone freq=441 seconds=0.5 wave=triangle", 44100, 22050, 441},
        {"sfx/triangle.ogg tone freq=441 seconds=0.5 wave=triangle", 44100, 22050, 441},
        {"note.wav tone freq=A5 seconds=0.5", 44100, 22050, 880},
        {"flat.wav tone freq=Bb3 seconds=1", 44100, 44100, 466},
        {"slow.ogg tone freq=441 seconds=0.2 rate=22050", 22050, 4410, 176},
    };
    std::string recipe;
    // The volume is added to every line here, and the peak check below expects the same 0.5.
    for (const Case& c : cases)
        recipe += c.line + " volume=0.5\n";
    testkit::TempDir dir;
    const ToolResult run = GenerateSounds(dir, recipe);
    ASSERT_EQ(run.status, 0) << run.err;

    for (const Case& c : cases) {
        const std::string path = c.line.substr(0, c.line.find(' '));
        // A wav file is held to tight bounds. An ogg file gets wider ones, since lossy coding
        // shifts a few crossings and changes the peak.
        const bool wav = path.ends_with(".wav");
        const Sound sound = DecodeSound(dir.ReadFile("out/" + path));
        EXPECT_EQ(sound.format.channels, 1u) << path;
        EXPECT_EQ(sound.format.frequency, c.rate) << path;
        EXPECT_EQ(sound.frames, c.frames) << path;
        const size_t crossings = Crossings(sound);
        // The counts are converted to signed numbers first, because a count below the expected one
        // would wrap in unsigned arithmetic.
        EXPECT_LE(std::abs(static_cast<long>(crossings) - static_cast<long>(c.crossings)), wav ? 2 : 6)
            << path << ": " << crossings;
        // The lossy codec rings at a square wave's edges.
        EXPECT_NEAR(testkit::Peak(sound.stereo, 0), 0.5f, wav ? 0.001f : 0.2f) << path;
        if (wav) {
            // The attack starts from silence, so the sound starts without a click.
            EXPECT_EQ(sound.stereo[0], 0.0f) << path;
            // At 100 samples a cycle a full sine would reach about 0.95 of its volume by frame 20,
            // or 0.48 here, and a square wave 0.5 at once. Staying under 0.05 shows that the
            // attack holds the start back.
            EXPECT_LT(testkit::Peak(sound.stereo, 0, 0, 20), 0.05f) << path;
        }
    }
}

// All five lines share the length; they differ in seed, colour or cutoff, one thing at a time, so
// each comparison tests a single parameter.
TEST(Soundgen, NoiseFollowsItsSeedColourAndFilter)
{
    testkit::TempDir dir;
    const ToolResult run = GenerateSounds(dir, "white.wav noise seconds=0.5 seed=4\n"
                                         "again.wav noise seconds=0.5 seed=4\n"
                                         "other.wav noise seconds=0.5 seed=5\n"
                                         "pink.wav noise seconds=0.5 seed=4 colour=pink\n"
                                         "dull.wav noise seconds=0.5 seed=4 cutoff=300\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // Whole files are compared, so the same seed must give the same bytes.
    EXPECT_EQ(dir.ReadFile("out/white.wav"), dir.ReadFile("out/again.wav"));
    EXPECT_NE(dir.ReadFile("out/white.wav"), dir.ReadFile("out/other.wav"));

    const Sound white = DecodeSound(dir.ReadFile("out/white.wav"));
    const Sound pink = DecodeSound(dir.ReadFile("out/pink.wav"));
    const Sound dull = DecodeSound(dir.ReadFile("out/dull.wav"));
    // No line gives a volume, and the peak is still 0.5 for all three. Colouring and filtering
    // weaken the noise, so its level has to be set after them.
    for (const Sound* sound : {&white, &pink, &dull}) {
        EXPECT_EQ(sound->frames, 22050u);
        EXPECT_NEAR(testkit::Peak(sound->stereo, 0), 0.5f, 0.001f);
    }
    // White noise changes sign about every other sample; less so the
    // lower its high frequencies.
    EXPECT_GT(Crossings(white), 8000u);
    // Multiplies before dividing, so that the whole-number division loses less than one crossing.
    EXPECT_LT(Crossings(pink), Crossings(white) * 3 / 4);
    EXPECT_LT(Crossings(dull), Crossings(white) / 5);
}

// The pops stand out of the quiet bed: each one starts a stretch of loud
// samples, as many as asked for, in the same places for the same seed.
TEST(Soundgen, CracklePopsAsOftenAsAskedOverItsBed)
{
    testkit::TempDir dir;
    // The first two lines are equal but for the path. The third has no pops, which leaves the bed
    // on its own for the comparison at the end.
    const ToolResult run = GenerateSounds(dir, "a.wav crackle seconds=2 pops=10 bed=0.1 seed=3 volume=1\n"
                                         "b.wav crackle seconds=2 pops=10 bed=0.1 seed=3 volume=1\n"
                                         "quiet.wav crackle seconds=2 pops=0 bed=0.1 volume=1\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const Sound a = DecodeSound(dir.ReadFile("out/a.wav"));
    EXPECT_EQ(a.frames, 88200u);
    EXPECT_EQ(a.stereo, DecodeSound(dir.ReadFile("out/b.wav")).stereo);
    // Twenty pops: loud samples after at least 10 ms of bed (pops that
    // fall close together count as one).
    int pops = 0;
    // The last loud frame seen so far, from which the next gap is measured. It means nothing until
    // the first pop has been counted.
    size_t lastLoud = 0;
    for (size_t f = 0; f < a.frames; ++f)
        if (std::fabs(a.stereo[f * 2]) > 0.3f) {
            // A gap of more than 441 frames, 10 ms, starts a new pop. With loud frames at 1000,
            // 1001 and 1500 the last gap is 499, so two pops are counted. The test for 0 is needed
            // for a first pop within the first 441 frames, where the gap from frame 0 would be too
            // short.
            pops += (pops == 0 || f - lastLoud > 441) ? 1 : 0;
            // Updated on every loud frame and not just at a pop's start, so a long pop is not
            // counted again while it lasts.
            lastLoud = f;
        }
    // Ten pops a second for two seconds make 20 at most; the lower bound leaves room for pops that
    // merge into one.
    EXPECT_GE(pops, 14);
    EXPECT_LE(pops, 20);
    // Without pops the bed alone is slow: low-passed at 400 Hz it crosses
    // zero far less often than the pops' white noise.
    const Sound quiet = DecodeSound(dir.ReadFile("out/quiet.wav"));
    EXPECT_LT(Crossings(quiet), Crossings(a) / 2);
}

// Tells turn from chord by length and crossings: notes in turn add up their lengths and show one
// pitch after the other, while a chord lasts as long as a single note and has more crossings.
TEST(Soundgen, JinglesPlayTheirStepsInTurnAndChordsTogether)
{
    testkit::TempDir dir;
    const ToolResult run = GenerateSounds(dir, "steps.wav jingle notes=A4,A5 step=0.25 length=0.25 release=0.01\n"
                                         "chord.wav jingle notes=A4+A5 length=0.2 release=0.01\n"
                                         "single.wav jingle notes=A4 length=0.2 release=0.01\n");
    ASSERT_EQ(run.status, 0) << run.err;

    const Sound steps = DecodeSound(dir.ReadFile("out/steps.wav"));
    EXPECT_EQ(steps.frames, 22050u); // one step after the other: 0.25 + 0.25 s
    // The first quarter second is A4, 440 Hz, with 2 * 440 * 0.25 = 220 crossings. The second is
    // A5 at twice the pitch, with 440.
    EXPECT_NEAR(static_cast<double>(Crossings(steps, 0, 11025)), 220.0, 3.0);
    EXPECT_NEAR(static_cast<double>(Crossings(steps, 11025)), 440.0, 3.0);

    // sin x + sin 2x has four zeros a cycle of x, a lone note two.
    const Sound chord = DecodeSound(dir.ReadFile("out/chord.wav"));
    const Sound single = DecodeSound(dir.ReadFile("out/single.wav"));
    // 0.2 s at 44.1 kHz, the length of one note, so the second note of the chord added no time.
    EXPECT_EQ(chord.frames, 8820u);
    EXPECT_NEAR(static_cast<double>(Crossings(single)), 176.0, 3.0);
    EXPECT_NEAR(static_cast<double>(Crossings(chord)), 352.0, 6.0);
    // The two notes together still peak at the default 0.5, so the mix is scaled as a whole and a
    // chord is not louder than a note.
    EXPECT_NEAR(testkit::Peak(chord.stereo, 0), 0.5f, 0.001f);
}

TEST(Soundgen, MusicLoopsWithoutAClick)
{
    testkit::TempDir dir;
    const ToolResult run =
        GenerateSounds(dir, "music/loop.ogg music seconds=2 chords=C3+E3+G3,G2+B2+D3 arp=4 volume=0.5\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const Sound loop = DecodeSound(dir.ReadFile("out/music/loop.ogg"));
    EXPECT_EQ(loop.frames, 88200u);
    // Silent where the end joins the start (half a millisecond each side).
    EXPECT_LT(testkit::Peak(loop.stereo, 0, 0, 22), 0.03f);
    // The last 22 frames. The bound is a little above 0 because the lossy codec does not keep
    // silence exact.
    EXPECT_LT(testkit::Peak(loop.stereo, 0, 88200 - 22), 0.03f);
    // The middle second, from 0.5 s to 1.5 s, must be loud; otherwise an entirely silent file
    // would pass the two checks above.
    EXPECT_GT(testkit::Peak(loop.stereo, 0, 22050, 66150), 0.3f);
}

TEST(Soundgen, BadLinesAreReportedWithTheirNumberAndNothingIsWritten)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"x.ogg hum", "unknown kind 'hum'"},
        {"x.ogg", "expected <path.ogg|path.wav> <kind>"},
        {"x.ogg tone seconds=1", "freq: missing"},
        {"x.ogg tone freq=H4 seconds=1", "freq: 'H4' is not a note (A4, C#5, Eb3) or a frequency"},
        {"x.ogg tone freq=A9 seconds=1", "freq: 'A9' is not a note"},
        {"x.ogg tone freq=5 seconds=1", "freq: '5' is not a note"},
        {"x.ogg tone freq=440 seconds=0.1 attack=0.06 release=0.06", "release: attack and release are longer"},
        {"x.ogg tone freq=440 seconds=100", "seconds: '100' is outside 0.001 to 60"},
        {"x.ogg tone freq=440 seconds=1 volume=2", "volume: '2' is outside 0 to 1"},
        {"x.ogg tone freq=440 seconds=1 rate=100", "rate: '100' is outside 8000 to 96000"},
        {"x.ogg tone freq=440 seconds=1 wave=saw", "wave: 'saw' is not one of sine, square, triangle"},
        {"x.ogg tone freq=440 seconds=1 pitch=2", "pitch: unknown parameter"},
        {"x.ogg jingle notes=C5,,E5", "notes: 'C5,,E5' is not a list of notes and chords"},
        {"x.ogg jingle notes=C5+", "notes: 'C5+' is not a list of notes and chords"},
        {"x.ogg jingle notes=C5,", "notes: 'C5,' is not a list of notes and chords"},
        {"x.ogg music seconds=0.5 chords=C3,D3,E3,F3,G3", "too many chords for the length of the loop"},
        {"x.ogg noise seconds=1 cutoff=30000", "cutoff: '30000' is outside 20 to 22050"},
        {"x.ogg crackle seconds=1 pops=500", "pops: '500' is outside 0 to 100"},
        {"x.mp3 tone freq=440 seconds=1", "'x.mp3' ends in neither .ogg nor .wav"},
        {"../x.ogg tone freq=440 seconds=1", "'../x.ogg' is not a lower-case relative path inside the output folder"},
        {"/tmp/x.ogg tone freq=440 seconds=1", "'/tmp/x.ogg' is not a lower-case relative path"},
        {"good.wav tone freq=440 seconds=0.1", "good.wav is already made by line 2"},
    };
    // As every bad line comes third, after a valid one, a missing good.wav shows that nothing is
    // written until all lines have been checked.
    for (const auto& [line, message] : cases) {
        testkit::TempDir dir;
        const ToolResult run = GenerateSounds(dir, "# line 1\ngood.wav tone freq=440 seconds=0.1\n" + line + "\n");
        EXPECT_EQ(run.status, 1) << line;
        EXPECT_NE(run.err.find("sounds.txt:3: " + message), std::string::npos) << line << "\n" << run.err;
        EXPECT_FALSE(dir.Exists("out/good.wav")) << line;
    }
}

// Gives an empty string for a name the archive does not hold. Callers need no separate check: an
// empty sound decodes to 0 frames, and an empty script defines no SoundBank table.
std::string ReadEntry(vfs::Archive& archive, const std::string& name)
{
    vfs::FileData data;
    if (!archive.ReadEntry(num::HashString(name, true), data))
        return {};
    return std::string(reinterpret_cast<const char*>(data.Data()), data.Size());
}

// The build makes the sounds of data/sounds.txt into the program folder's
// archive, and the demo sound bank names them by the paths the engine
// reads through the file system; the music of data/music.txt lies loose in
// the folder, where it streams from.
TEST(Soundgen, TheDemoArchiveHoldsEverySoundOfTheBank)
{
    testkit::TempDir dir;
    const std::string archivePath = std::string(QUILLFEN_BIN_DIR) + "/wy.arc";
    const ToolResult list = RunTool(dir, "arctool", {"list", archivePath});
    ASSERT_EQ(list.status, 0) << list.err;
    // The space and the newline around the key make sure that a whole name in the list is matched.
    for (const char* key : {"sfx/click.ogg", "sfx/hover.ogg", "sfx/success.ogg", "sfx/beep.wav", "sounds/soundbank.lua"})
        EXPECT_NE(list.out.find(std::string(" ") + key + "\n"), std::string::npos) << key << "\n" << list.out;
    EXPECT_EQ(list.out.find("sounds.txt"), std::string::npos) << "the recipe itself is not content";
    EXPECT_EQ(list.out.find("music/theme.ogg"), std::string::npos) << "music streams from disk";

    vfs::Archive archive;
    ASSERT_TRUE(archive.Load(archivePath));
    std::ifstream music(std::string(QUILLFEN_BIN_DIR) + "/music/theme.ogg", std::ios::binary);
    // If the file cannot be opened this reads nothing, and the length check below fails on 0
    // frames.
    const Sound theme = DecodeSound(std::string(std::istreambuf_iterator<char>(music), std::istreambuf_iterator<char>()));
    // Four seconds at 44.1 kHz.
    EXPECT_EQ(theme.frames, 4u * 44100u);

    std::unique_ptr<luaplus::State> state = luaplus::State::Create(false);
    // The bank is a script, so it has to be run before its global table can be read.
    ASSERT_EQ(state->Run(ReadEntry(archive, "sounds/soundbank.lua"), "soundbank.lua"), luaplus::RunResult::Ok);
    const luaplus::Value bank = state->Globals().Field("SoundBank");
    ASSERT_TRUE(bank.IsTable());
    std::vector<std::string> names;
    // Lua lists count from 1, so the last index is Count() itself.
    for (int32_t i = 1; i <= bank.Count(); ++i) {
        const std::string name = bank.Entry(i).Field("Name").ToString();
        const std::string file = bank.Entry(i).Field("Filename").ToString();
        names.push_back(name);
        // The name in the bank is put into lower case and shortened before the lookup, and the
        // result must be the very key the sound was packed under. A name that leads to no entry
        // ends up as 0 frames, and the message shows which one.
        const Sound sound = DecodeSound(ReadEntry(archive, vfs::ShortenPath(util::ToLower(file))));
        EXPECT_GT(sound.frames, 0u) << name << ": " << file;
    }
    // The names that must be in the bank; it may hold more, and their order does not matter.
    for (const char* name : {"click", "hover", "success", "beep", "button_press", "button_over", "screen_transition"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

} // namespace
