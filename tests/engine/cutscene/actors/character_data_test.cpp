// The character set read from character files: the fixture characters
// (anna with layers, sets and a lip-sync mouth; ben a biped; a sprites.lua
// that is no character), which of two files of one name is read, the
// scale of a file's pixels, random picks, and files that cannot be used.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/cutscene/actors/character_data.h"
#include "engine/cutscene/file_key_budget.h"
#include "engine/math/crt_rand.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "tests/engine/cutscene/character_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

using cutscene::CharAnim;
using cutscene::CharData;
using cutscene::CharLayer;

// 1366 x 768 pixels: a file's pixels without `System` are the screen's.
class CharacterDataTest : public ::testing::Test {
protected:
    testkit::RecordingGraphics gfx_{1366, 768};
    testkit::LogCapture log_;
    chartest::CharacterFiles files_;
};

std::vector<std::string> Names(const std::vector<std::unique_ptr<CharLayer>>& layers)
{
    std::vector<std::string> names;
    for (const auto& layer : layers)
        names.push_back(layer->ElementID);
    return names;
}

TEST_F(CharacterDataTest, TheFixtureFilesGiveOneRecordPerCharacterReadFromTheLuaFile)
{
    // The compiled anna stands first in the archive and places her elsewhere.
    std::string compiled = chartest::Fixture("anna.lua");
    compiled.replace(compiled.find("Pos = { 100, 50 }"), 17, "Pos = { 683, 384 }");
    compiled = testkit::CompileLua(compiled);
    ASSERT_FALSE(compiled.empty());
    files_.Put("anna.luac", compiled);
    files_.PutFixture("sprites.lua");
    files_.PutFixture("anna.lua");
    files_.PutFixture("ben.lua");
    cutscene::CharacterSet& set = files_.Load();

    ASSERT_EQ(set.Count(), 2u) << "sprites.lua is no character";
    EXPECT_EQ(set.Find("sprites"), nullptr);
    const CharData* anna = set.Find("ANNA");
    ASSERT_NE(anna, nullptr);
    EXPECT_EQ(anna->name, "anna");
    EXPECT_FLOAT_EQ(anna->Pos.x, 100.0f / 1366.0f);
    EXPECT_FLOAT_EQ(anna->Pos.y, 50.0f / 768.0f);
    EXPECT_FLOAT_EQ(anna->FadeIn, 0.5f);
    EXPECT_FLOAT_EQ(anna->FadeOut, -1.0f);
    EXPECT_EQ(anna->ShouldShow, "met_anna");
    EXPECT_EQ(anna->ShouldHide, "");
    EXPECT_FALSE(anna->IsBiped);

    // The sets: the second "idle" is logged and ignored.
    EXPECT_EQ(anna->animSets.Count(), 2u);
    ASSERT_NE(anna->animSets.Find("idle"), nullptr);
    EXPECT_EQ(anna->animSets.Find("idle")->names, (std::vector<std::string>{"anna_idle", "anna_wave"}));
    EXPECT_EQ(anna->animSets.Find("talk")->names, (std::vector<std::string>{"anna_talk"}));
    EXPECT_EQ(log_.Count("Duplicate animset name 'idle' !!", util::MSG_BADDATA), 1) << log_.All();

    // Listed animations without a table of their name are passed over.
    EXPECT_EQ(anna->animations.Count(), 5u);
    EXPECT_EQ(anna->animations.Find("anna_missing"), nullptr);
    const CharAnim* idle = anna->animations.Find("Anna_Idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->OnClick, "anna_greets");
    EXPECT_EQ(idle->OnClickAnim, "anna_bow");
    ASSERT_EQ(Names(idle->layers), (std::vector<std::string>{"body", "mouth"}));
    const CharLayer& body = *idle->layers[0];
    ASSERT_EQ(body.frames.size(), 1u) << "a single string is one frame";
    EXPECT_EQ(body.frames[0].Anim, "anna_body.png");
    EXPECT_FLOAT_EQ(body.frames[0].Duration, -1.0f);
    EXPECT_TRUE(body.WrapAnim);
    EXPECT_EQ(body.lipSync, nullptr);
    const CharLayer& mouth = *idle->layers[1];
    EXPECT_TRUE(mouth.LipSync);
    ASSERT_NE(mouth.lipSync, nullptr);
    EXPECT_EQ(mouth.lipSync->GetCount(), 3);
    EXPECT_FLOAT_EQ(mouth.Offset.x, 8.0f / 1366.0f);
    EXPECT_FLOAT_EQ(mouth.Offset.y, 4.0f / 768.0f);
    EXPECT_TRUE(mouth.visible);

    const CharAnim* wave = anna->animations.Find("anna_wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->NextAnim, "anna_idle");
    EXPECT_EQ(wave->TriggerEvent, "waved");
    ASSERT_EQ(Names(wave->layers), (std::vector<std::string>{"hand", "arm", "blink"}));
    const CharLayer& hand = *wave->layers[0];
    EXPECT_FALSE(hand.WrapAnim);
    EXPECT_FLOAT_EQ(hand.Sort, 2.0f);
    ASSERT_EQ(hand.frames.size(), 2u);
    EXPECT_EQ(hand.frames[0].Anim, "anna_hand0.png");
    EXPECT_EQ(hand.frames[1].Anim, "anna_hand1.png");
    EXPECT_FLOAT_EQ(hand.frames[1].Duration, 0.2f);
    EXPECT_EQ(hand.frames[1].Event, "wave");
    EXPECT_EQ(hand.frames[1].SFX, "whoosh");
    EXPECT_TRUE(anna->animations.Find("anna_bow")->layers.empty());

    // Without AnimSets the one set is "Idle", from the field of that name.
    const CharData* ben = set.Find("ben");
    ASSERT_NE(ben, nullptr);
    EXPECT_TRUE(ben->IsBiped);
    EXPECT_EQ(ben->animSets.Count(), 1u);
    EXPECT_EQ(ben->animSets.Find("Idle")->names, (std::vector<std::string>{"ben_idle"}));
    const CharAnim* stand = ben->animations.Find("ben_idle");
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->BipedAnim, (std::vector<std::string>{"ben_stand", "ben_stand"}));
    EXPECT_FLOAT_EQ(stand->BasePos.x, 0.1f);
    EXPECT_FLOAT_EQ(stand->BasePos.y, 0.1f);
    EXPECT_FALSE(ben->HasAnimSet("Talk"));
    EXPECT_EQ(ben->PickAnimation("Talk"), "none");
    EXPECT_TRUE(ben->HasAnimSet("idle"));
}

TEST_F(CharacterDataTest, PicksFollowTheCRuntimeGenerator)
{
    files_.PutFixture("anna.lua");
    const CharData* anna = files_.Load().Find("anna");
    ASSERT_NE(anna, nullptr);
    // The runtime's first values after seed 1: 41, 18467, 6334, 26500, 19169.
    math::CrtSrand(1);
    std::vector<std::string> picks;
    for (int i = 0; i < 5; ++i)
        picks.push_back(anna->PickAnimation("IDLE"));
    EXPECT_EQ(picks, (std::vector<std::string>{"anna_wave", "anna_wave", "anna_idle", "anna_idle", "anna_wave"}));
    EXPECT_EQ(anna->PickAnimation("Talk"), "anna_talk");
    EXPECT_EQ(anna->PickAnimation("Nothing"), "none");
}

TEST_F(CharacterDataTest, TheFileSizeScalesItsPixels)
{
    struct Row {
        const char* system;
        float x, y; // Pos (683, 384) in screen fractions
        bool logged;
    };
    const Row rows[] = {
        {"", 0.5f, 0.5f, false},
        {"System = { Width = 1366, Height = 768 }", 0.5f, 0.5f, false},
        {"System = { Width = 0 }", 0.5f, 0.5f, false},
        {"System = { Width = 1366, Height = 384 }", 0.5f, 1.0f, false},
        {"System = { Width = 683, Height = 768 }", 1.0f, 0.5f, false},
        {"System = { Width = -683, Height = 768 }", 683.0f, 0.5f, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.system);
        log_.Clear();
        chartest::CharacterFiles files;
        files.Put("dora.lua", std::string(row.system) +
                                  "\nCharacter = { Pos = { 683, 384 }, Animations = { 'a' } }\n"
                                  "a = { BasePos = { 683, 384 }, Layers = { { Offset = { 683, 384 }, Frames = 'x.png' } } }");
        const CharData* dora = files.Load().Find("dora");
        ASSERT_NE(dora, nullptr);
        const CharAnim* anim = dora->animations.Find("a");
        ASSERT_NE(anim, nullptr);
        for (const math::Vec2& scaled : {dora->Pos, anim->BasePos, anim->layers.at(0)->Offset}) {
            EXPECT_FLOAT_EQ(scaled.x, row.x);
            EXPECT_FLOAT_EQ(scaled.y, row.y);
        }
        EXPECT_EQ(log_.Contains("character/dora.lua row System: Width = -683"), row.logged) << log_.All();
    }
}

TEST_F(CharacterDataTest, AFileThatCannotBeUsedCostsOnlyItself)
{
    files_.Put("broken.lua", "Character = { Pos = { 1, 2 ");
    files_.Put("nobody.lua", "Someone = { }");
    files_.Put("cleo.lua", R"(
Character = { Animations = { "cleo_idle", 7 }, Idle = { "cleo_idle", 3 } }
cleo_idle = { Layers = { { ElementID = "face", Frames = 5 }, "no layer", { Frames = {} },
                         { LipSync = true, Frames = { "m0.png" } },
                         { Frames = { "a.png", 12, { Anim = "c.png" } } } } }
)");
    files_.PutFixture("ben.lua");
    cutscene::CharacterSet& set = files_.Load();

    EXPECT_TRUE(log_.Contains("Unable to load character data character/broken.lua!", util::MSG_ERROR))
        << log_.All();
    EXPECT_EQ(set.Find("broken"), nullptr);
    EXPECT_EQ(set.Find("nobody"), nullptr) << "no Character table: passed over";
    EXPECT_NE(set.Find("ben"), nullptr);
    const CharData* cleo = set.Find("cleo");
    ASSERT_NE(cleo, nullptr);
    EXPECT_EQ(cleo->animations.Count(), 1u);
    EXPECT_EQ(cleo->animSets.Find("Idle")->names, (std::vector<std::string>{"cleo_idle"}));

    // Unusable frames are logged and the layer is kept without frames; a
    // lip-synced layer of one frame has no follower; entries of a frame
    // list that are neither text nor table leave their frame empty.
    const CharAnim* idle = cleo->animations.Find("cleo_idle");
    ASSERT_NE(idle, nullptr);
    ASSERT_EQ(idle->layers.size(), 4u);
    EXPECT_TRUE(idle->layers[0]->frames.empty());
    EXPECT_TRUE(idle->layers[1]->frames.empty());
    EXPECT_EQ(log_.Count("No valid animation frames in animation cleo_idle", util::MSG_ERROR), 2) << log_.All();
    EXPECT_EQ(idle->layers[2]->frames.size(), 1u);
    EXPECT_EQ(idle->layers[2]->lipSync, nullptr);
    ASSERT_EQ(idle->layers[3]->frames.size(), 3u);
    EXPECT_EQ(idle->layers[3]->frames[1].Anim, "");
    EXPECT_EQ(idle->layers[3]->frames[2].Anim, "c.png");

    // SetFrame ignores indices outside the frames.
    CharLayer& layer = *idle->layers[3];
    layer.SetFrame(3, "d.png", 1.0f, "", "");
    layer.SetFrame(-1, "d.png", 1.0f, "", "");
    layer.SetFrame(1, "b.png", 1.0f, "e", "s");
    EXPECT_EQ(layer.frames.size(), 3u);
    EXPECT_EQ(layer.frames[1].Anim, "b.png");
    EXPECT_EQ(layer.frames[1].Event, "e");
}

// Values a character could not use: a cycle of animations whose frames
// last no time or next to none, a set member naming no animation. Each is
// one bad-data line naming the file, the row, the field and the value; the
// frame keeps its picture's own time and the set loses the member.
TEST_F(CharacterDataTest, FramesOfNoTimeAndSetMembersOfNoAnimationAreNamedOnce)
{
    files_.Put("flick.lua", R"(
Character = { AnimSets = { "Idle", "Talk" }, Animations = { "a", "b" }, Idle = { "a", "gone" }, Talk = { "missing" } }
a = { NextAnim = "b", Layers = { { Frames = { { Anim = "x.png", Duration = 0 }, { Anim = "y.png", Duration = 0.5 } } } } }
b = { NextAnim = "a", Layers = { { Frames = { { Anim = "z.png", Duration = 1e-10 } } }, { Frames = { { Anim = "w.png" } } } } }
)");
    cutscene::CharacterSet& set = files_.Load();
    const CharData* flick = set.Find("flick");
    ASSERT_NE(flick, nullptr);
    const std::vector<std::string> lines = {
        "character/flick.lua row a Layers[1] Frames[1]: Duration = 0 is out of range, -1 is used",
        "character/flick.lua row b Layers[1] Frames[1]: Duration = 1e-10 is out of range, -1 is used",
        "character/flick.lua row Character.Idle: Idle = \"gone\" names no animation, it is left out",
        "character/flick.lua row Character.Talk: Talk = \"missing\" names no animation, it is left out",
    };
    for (const std::string& line : lines)
        EXPECT_EQ(log_.Count(line, util::MSG_BADDATA), 1) << line << "\n" << log_.All();
    EXPECT_EQ(log_.Count("", util::MSG_BADDATA), static_cast<int>(lines.size())) << log_.All();
    const CharAnim* a = flick->animations.Find("a");
    const CharAnim* b = flick->animations.Find("b");
    ASSERT_TRUE(a && b);
    EXPECT_FLOAT_EQ(a->layers[0]->frames[0].Duration, -1.0f);
    EXPECT_FLOAT_EQ(a->layers[0]->frames[1].Duration, 0.5f) << "a time of its own is kept";
    EXPECT_FLOAT_EQ(b->layers[0]->frames[0].Duration, -1.0f);
    EXPECT_EQ(flick->animSets.Find("Idle")->names, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(flick->HasAnimSet("Talk")) << "a talk set of no animation is no talk set";
}

// A character of layers sharing one list of frames built in a loop: its
// animations, layers and frames are read to the file's budget, named once.
TEST_F(CharacterDataTest, AFileOfMoreFramesThanAnyCharacterShowsIsReadToItsBudget)
{
    files_.Put("crowd.lua", R"(
local frames = {}
for i = 1, 3000 do frames[i] = "x.png" end
Character = { Animations = { "a", "b", "c" }, Idle = { "a" } }
a = { Layers = { { Frames = frames } } }
b = { Layers = { { Frames = frames } } }
c = { Layers = { { Frames = frames } } }
)");
    cutscene::CharacterSet& set = files_.Load();
    const CharData* crowd = set.Find("crowd");
    ASSERT_NE(crowd, nullptr);
    size_t entries = 0;
    for (const auto& item : crowd->animations) {
        ++entries;
        for (const auto& layer : item.value->layers)
            entries += 1 + layer->frames.size();
    }
    EXPECT_EQ(entries, static_cast<size_t>(cutscene::FileKeyBudget::kMaxFileKeys));
    EXPECT_EQ(log_.Count("character/crowd.lua row b Layers[1]: entries = 3000 pass the file's 4096 timed entries",
                         util::MSG_BADDATA),
              1)
        << log_.All();
    EXPECT_EQ(log_.Count("", util::MSG_BADDATA), 1) << log_.All();
}

// Without character files in the archives the disk folder is read, the
// compiled files first.
TEST_F(CharacterDataTest, TheDiskFolderIsReadWhenTheArchivesHoldNoCharacters)
{
    testkit::TempDir folder;
    const std::string compiled = testkit::CompileLua("Character = { Pos = { 1366, 0 } }");
    ASSERT_FALSE(compiled.empty());
    ASSERT_TRUE(folder.WriteFile("character/dora.luac", compiled));
    ASSERT_TRUE(folder.WriteFile("character/dora.lua", "Character = { Pos = { 0, 768 } }"));
    ASSERT_TRUE(folder.WriteFile("character/eve.lua", "Character = { }"));
    testkit::WorkingFolder there(folder.Path());
    files_.files.reset();
    cutscene::LoadAllCharacters();
    cutscene::CharacterSet& set = cutscene::GetCharacterData();
    EXPECT_EQ(set.Count(), 2u);
    ASSERT_NE(set.Find("dora"), nullptr);
    EXPECT_FLOAT_EQ(set.Find("dora")->Pos.x, 1.0f);
    EXPECT_NE(set.Find("eve"), nullptr);
}

} // namespace

namespace {

// The set is built at first use, which may come from the loading worker
// and the main thread at once: this case runs in a process of its own, so
// the set is not built yet when it starts.
class CharacterSetProcessTest : public CharacterDataTest {};

TEST_F(CharacterSetProcessTest, TheFirstUsesFromTwoThreadsBuildTheSetOnce)
{
    files_.PutFixture("anna.lua");
    files_.PutFixture("ben.lua");
    uint32_t counts[2] = {0, 0};
    std::thread worker([&] { counts[0] = cutscene::GetCharacterData().Count(); });
    counts[1] = cutscene::GetCharacterData().Count();
    worker.join();
    EXPECT_EQ(counts[0], 2u);
    EXPECT_EQ(counts[1], 2u);
    EXPECT_EQ(files_.files->Reads("character/anna.lua"), 1);
}

} // namespace
