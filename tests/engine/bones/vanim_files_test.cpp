// Vertex animation files and their set: the Lua script read (fixed-point
// vertices, clamped texture coordinates, an object whose index list does
// not match), the pak written and read back the same, refused paks,
// damaged counts that allocate nothing, animations that cannot be timed,
// indices past the vertices, and the set built from the pak or the scripts.
#include <gtest/gtest.h>

#include <string>

#include "engine/bones/pak_fields.h"
#include "engine/bones/vanim_set.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "tests/engine/bones/bones_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using boneskit::Bytes;

// Runs the vertex animation set inside a temporary folder that is also the working folder, so the
// relative vanim/ paths of the tests lead there. Data reaches a set in two ways: as scripts or
// paks written to that folder, or as bytes built with Animation and Object and handed to Import.
// What a load did is then read from the set and from the captured log, which is cleared first
// where an older message could be mistaken for a new one. Member order matters: cwd_ is made from
// dir_ and is destroyed before it.
class VAnimFilesTest : public ::testing::Test {
protected:
    VAnimFilesTest() : saved_(math::GetScreenMetrics())
    {
        // Bounds are stored as fractions of the screen, so a size of 1000 x 500 gives the expected
        // values round divisors. saved_ was filled in the initializer list, before this call
        // changes the metrics.
        math::SetScreenSize(1000, 500);
        EXPECT_TRUE(dir_.WriteFile("vanim/flag.va1", boneskit::Fixture("flag.va1")));
    }
    ~VAnimFilesTest() override
    {
        math::SetScreenSize(saved_.width, saved_.height);
        // The flag is global and outlives the test. Resetting it here also covers a test that a
        // failed ASSERT ended early; left on, a later test's set could write a pak it does not
        // expect.
        bones::WritePaks = false;
    }

    // An animation header, its object headers to follow.
    static Bytes Animation(int32_t fps, int32_t objects, int32_t frames, const std::string& name)
    {
        Bytes b;
        // The first three fields belong to the pak: magic, version 4 and a count of one animation.
        // The animation's own header starts at fps, so the result is a whole pak as long as
        // objects is 0.
        b.U32(0x76616E69).U32(4).U32(1).I32(fps).I32(objects).I32(frames).Text(name, 128);
        return b;
    }
    static void Object(Bytes& b, int32_t indices, int32_t vertices, int32_t keyframes)
    {
        // The three counts are written as given, with no indices or keyframes behind them. The
        // caller appends those, or leaves them out to make the counts lie.
        b.I32(indices).I32(vertices).I32(keyframes).Text("obj", 128).Text("", 128).Text("", 128);
    }
    static bool Import(bones::VAnimSet& set, const Bytes& b)
    {
        // The bytes come from b, not from the disk; the path is the one the log messages quote.
        return set.ImportPakData("vanim/mega.pak", b.data(), b.size());
    }

    math::ScreenMetrics saved_;
    testkit::TempDir dir_;
    testkit::WorkingFolder cwd_{dir_.Path()};
    testkit::LogCapture log_;
};

TEST_F(VAnimFilesTest, AScriptGivesFixedPointVerticesAndClampedTextureCoordinates)
{
    bones::VAnimSet set;
    ASSERT_TRUE(set.ReadScript("vanim/flag.va1"));
    // The file is flag.va1, so finding it as FLAG shows that lookup ignores case.
    const bones::VAnimData* flag = set.Find("FLAG");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->frameCount, 3);
    EXPECT_FLOAT_EQ(flag->frameTime, 1.0f / 30.0f);
    ASSERT_EQ(flag->objectCount(), 2);
    const bones::VAnimObject& cloth = flag->objects[0];
    EXPECT_EQ(cloth.type, "mesh");
    ASSERT_EQ(cloth.properties.size(), 3u);
    EXPECT_EQ(cloth.properties[2].name, "cloth");
    EXPECT_EQ(cloth.indices, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
    ASSERT_EQ(cloth.keyframeCount(), 3);
    const bones::VAnimVertex& corner = cloth.keyframes[0].vertices[2];
    // Positions are kept in tenths of a pixel: 1000 is 100 pixels and 502 is 50.2.
    EXPECT_EQ(corner.x, 1000);
    EXPECT_EQ(corner.y, 502) << "tenths, truncated";
    // Texture coordinates use 4096 for 1.0, so the clamped 4 is 16384 and -2048 is -0.5.
    EXPECT_EQ(corner.u, 4096);
    EXPECT_EQ(cloth.keyframes[1].vertices[1].u, 4 * 4096) << "clamped to 4";
    EXPECT_EQ(cloth.keyframes[2].vertices[1].u, -2048);
    EXPECT_EQ(cloth.keyframes[2].visible, 0);
    EXPECT_EQ(cloth.keyframes[1].sort, 2.5f);
    EXPECT_EQ(cloth.keyframes[2].texture, "flag_b.png");
    EXPECT_FLOAT_EQ(cloth.boundsMin.x, 0.0f);
    EXPECT_FLOAT_EQ(cloth.boundsMax.x, 0.11f) << "110 pixels of 1000";
    EXPECT_FLOAT_EQ(cloth.boundsMax.y, 50.2f / 500.0f);
    const bones::VAnimObject& pole = flag->objects[1];
    // indexCount can thus differ from indices.size(); a loop over the indices has to go by the
    // vector.
    EXPECT_EQ(pole.indexCount, 4) << "its counts are kept";
    EXPECT_TRUE(pole.indices.empty()) << "but not indices that do not match them";
    EXPECT_EQ(pole.keyframeCount(), 0);
}

TEST_F(VAnimFilesTest, ThePakGivesBackWhatTheScriptsGave)
{
    // Must be set before the set is built, because the constructor itself writes the pak once the
    // scripts are read.
    bones::WritePaks = true;
    bones::VAnimSet scripts(bones::VAnimSet::kPakPath);
    ASSERT_EQ(scripts.Count(), 1u);
    ASSERT_TRUE(dir_.Exists("vanim/mega.pak"));
    EXPECT_FALSE(dir_.Exists("vanim/mega.pak.tmp"));

    // Without this and the message check below, a second set that fell back to the scripts would
    // pass too, comparing scripts with scripts.
    log_.Clear();
    bones::VAnimSet pak(bones::VAnimSet::kPakPath);
    EXPECT_TRUE(log_.Contains("Loading Vertex Anim MegaPak vanim/mega.pak", util::MSG_INIT)) << log_.All();
    ASSERT_EQ(pak.Count(), 1u);
    boneskit::ExpectSameVAnim(*scripts.Find("flag"), *pak.Find("flag"));
}

TEST_F(VAnimFilesTest, ARefusedPakFallsBackToTheScriptsAndAReleasedGameWritesNone)
{
    struct Case {
        const char* what;
        std::string pak;
        const char* message;
    };
    // Each pak differs from an accepted header in one field: version 3 instead of 4, or a magic
    // lower by one.
    const Case cases[] = {
        {"version 3", Bytes().U32(0x76616E69).U32(3).U32(0).str(), "Wrong Version# in vanim/mega.pak"},
        {"another magic", Bytes().U32(0x76616E68).U32(4).U32(0).str(), "Wrong Magic# in vanim/mega.pak"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(dir_.WriteFile("vanim/mega.pak", c.pak));
        log_.Clear();
        bones::VAnimSet set(bones::VAnimSet::kPakPath);
        EXPECT_TRUE(log_.Contains(c.message, util::MSG_ERROR)) << log_.All();
        EXPECT_TRUE(set.Has("flag")) << "the scripts";
        // WritePaks is off here, so the refused pak stays byte for byte as it was.
        EXPECT_EQ(dir_.ReadFile("vanim/mega.pak"), c.pak);
    }
    // Fewer bytes than a header: an empty pak, read as such.
    ASSERT_TRUE(dir_.WriteFile("vanim/mega.pak", "inav"));
    // Unlike the refused paks above, this one does not lead to the scripts: flag.va1 is still in
    // the folder, yet the set stays empty.
    bones::VAnimSet empty(bones::VAnimSet::kPakPath);
    EXPECT_EQ(empty.Count(), 0u);
}

TEST_F(VAnimFilesTest, DamagedCountsAreRefusedBeforeAnythingIsMadeForThem)
{
    struct Case {
        const char* what;
        Bytes pak;
    };
    Bytes objects = Animation(30, 0x7FFFFFFF, 1, "objects");
    Bytes negativeObjects = Animation(30, -1, 1, "negative");
    Bytes indices = Animation(30, 1, 1, "indices");
    Object(indices, 0x7FFFFFFF, 3, 0);
    // Each count is positive, but 20000 times 0x7FFFFFFF is about 4.3e13, far past 32 bits, so a
    // size check has to multiply in a wider type.
    Bytes keyframes = Animation(30, 1, 1, "keyframes");
    Object(keyframes, 0, 20000, 0x7FFFFFFF);
    Bytes vertices = Animation(30, 1, 1, "vertices");
    Object(vertices, 0, 0x7FFFFFFF, 2);
    Bytes negativeKeys = Animation(30, 1, 1, "negkeys");
    Object(negativeKeys, 0, 1, -5);
    // The header promises one object, whose own header takes 12 + 3 * 128 = 396 bytes, but only
    // the first 4 follow.
    Bytes cut = Animation(30, 1, 1, "cut");
    cut.I32(3);
    for (const Case& c : {Case{"objects", objects}, Case{"negative objects", negativeObjects},
                          Case{"indices", indices}, Case{"keyframes", keyframes}, Case{"vertices", vertices},
                          Case{"negative keyframes", negativeKeys}, Case{"cut inside a header", cut}}) {
        SCOPED_TRACE(c.what);
        log_.Clear();
        bones::VAnimSet set;
        // True means the pak was taken, not that an animation was loaded; only the count shows
        // that the damaged one was dropped whole.
        EXPECT_TRUE(Import(set, c.pak));
        EXPECT_EQ(set.Count(), 0u);
        EXPECT_TRUE(log_.Contains("Vertex animation pak vanim/mega.pak is damaged in animation 1 of 1",
                                  util::MSG_ERROR))
            << log_.All();
    }
}

TEST_F(VAnimFilesTest, AnimationsThatCannotBeTimedOrDrawnAreRefused)
{
    // A frame rate of 0 and a frame count of 0: never divided by.
    for (const auto& [fps, frames] : {std::pair{0, 1}, std::pair{30, 0}, std::pair{-30, 1}}) {
        log_.Clear();
        bones::VAnimSet set;
        // With no objects the header is the whole animation, so nothing is cut short and only the
        // timing can be at fault. A frame lasts 1 / fps seconds, which has no usable value for 0
        // or -30.
        EXPECT_TRUE(Import(set, Animation(fps, 0, frames, "still")));
        EXPECT_FALSE(set.Has("still"));
        EXPECT_TRUE(log_.Contains("Vertex animation still has no frames or no frame rate and is not loaded",
                                  util::MSG_BADDATA))
            << log_.All();
    }

    // An index past the object's vertices takes the object's geometry.
    Bytes pak = Animation(30, 1, 1, "reach");
    // Three indices, two vertices, one keyframe. Indices in a pak count from zero, so 0 and 1 are
    // valid and 2 is the first one past the end.
    Object(pak, 3, 2, 1);
    pak.U16(0).U16(1).U16(2);
    pak.Text("tex.png", 128).U8(1).U8(0).U8(0).U8(0).I32(0);
    // Both vertices are present in full, as x, y, u and v, so the index is the only thing wrong
    // with this pak.
    pak.I16(0).I16(0).I16(0).I16(0).I16(10).I16(10).I16(0).I16(0);
    bones::VAnimSet set;
    log_.Clear();
    EXPECT_TRUE(Import(set, pak));
    // The animation itself stays in the set; only the object's indices are emptied.
    ASSERT_TRUE(set.Has("reach"));
    EXPECT_TRUE(set.Find("reach")->objects[0].indices.empty());
    EXPECT_TRUE(log_.Contains("Vertex animation reach: object obj names vertices it does not have",
                              util::MSG_BADDATA))
        << log_.All();

    // A script with an index 0 (one-based) does the same; one without
    // objects is refused.
    ASSERT_TRUE(dir_.WriteFile("vanim/zero.va1", "VA1Objects = { { Name = 'tri', IndexC = 3, VertC = 3, "
                                                 "Indices = { 0, 1, 2 }, Frames = { {} } } }"));
    ASSERT_TRUE(dir_.WriteFile("vanim/none.va1", "VA1Objects = {}"));
    // Vertices the draw buffers could hold, but in more frames than any
    // animation has: nothing is made for them.
    ASSERT_TRUE(dir_.WriteFile("vanim/huge.va1", "local f = {} for i = 1, 1000 do f[i] = 0 end "
                                                 "VA1Objects = { { Name = 'sheet', IndexC = 3, VertC = 19968, "
                                                 "Indices = { 1, 2, 3 }, Frames = f } }"));
    log_.Clear();
    EXPECT_TRUE(set.ReadScript("vanim/zero.va1"));
    EXPECT_TRUE(set.Find("zero")->objects[0].indices.empty());
    // 19968 vertices in 1000 frames would be 19,968,000. The call still returns true, since the
    // script was read, so Has() must be asked whether the animation was kept.
    EXPECT_TRUE(set.ReadScript("vanim/huge.va1"));
    EXPECT_TRUE(log_.Contains("Vertex animation huge: object sheet has more vertices or indices than can be drawn",
                              util::MSG_BADDATA))
        << log_.All();
    EXPECT_FALSE(set.Has("huge")) << "without keyframes it has no frames";
    EXPECT_FALSE(set.ReadScript("vanim/none.va1"));
    EXPECT_TRUE(log_.Contains("Vertex animation data vanim/none.va1 has no objects", util::MSG_BADDATA));
    EXPECT_FALSE(set.ReadScript("vanim/missing.va1"));
    EXPECT_TRUE(log_.Contains("Unable to load vertex animatino data vanim/missing.va1!", util::MSG_ERROR));
}

TEST_F(VAnimFilesTest, ARefusedScriptKeepsThePakFromBeingWritten)
{
    bones::WritePaks = true;
    ASSERT_TRUE(dir_.WriteFile("vanim/broken.va1", "VA1Objects = {"));
    // With a pak in place the scripts are not read, so one written now would hide the broken
    // animation even after its script was mended. The good script is still loaded for this run.
    bones::VAnimSet set(bones::VAnimSet::kPakPath);
    EXPECT_TRUE(set.Has("flag"));
    EXPECT_FALSE(dir_.Exists("vanim/mega.pak"));
    EXPECT_TRUE(log_.Contains("Pak file vanim/mega.pak not written: 1 vertex animation files were refused",
                              util::MSG_WARNING))
        << log_.All();
}

} // namespace
