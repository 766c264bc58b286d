/*
 * Supplies the audio tests with their data in two ways. The sound and ambient tables are read from
 * memory once, before the first test, and stay the same for the whole program. The bank, the sound
 * map and the sound and music files are written to each test's own folder by the constructor, and
 * InitBank then has the manager read them. A test therefore calls InitBank before it plays
 * anything from the bank, and asks Heard what came through.
 */
#include "tests/hom/audio/audio_kit.h"

#include "hom/tables/presentation/sound_data.h"
#include "tests/support/memory_script_source.h"

namespace audiokit {
namespace {

// Two of the names differ only in case and have different files. The two GENERIC names share their
// files with "pickup" and "chime".
constexpr const char* kBank = R"(SoundBank = {
    { Name = "click", Filename = "sounds/click.wav" },
    { Name = "pickup", Filename = "sounds/pickup.wav" },
    { Name = "PICKUP", Filename = "sounds/pickup2.wav" },
    { Name = "combine", Filename = "sounds/combine.wav" },
    { Name = "fail", Filename = "sounds/fail.wav" },
    { Name = "chime", Filename = "sounds/chime.wav" },
    { Name = "hum", Filename = "sounds/hum.wav" },
    { Name = "wind", Filename = "sounds/wind.wav" },
    { Name = "step", Filename = "sounds/step.wav" },
    { Name = "bird", Filename = "sounds/bird.wav" },
    { Name = "GENERIC_ITEM_PICKUP", Filename = "sounds/pickup.wav" },
    { Name = "GENERIC_ROOM_ENTER", Filename = "sounds/chime.wav" },
})";

// "ghost" is mapped but has no sound in the bank, and the last row has no name. "stab" belongs to
// two sets, separated by a bar.
constexpr const char* kSoundMap = R"(SoundMap = {
    { Name = "calm", Type = "music", Set = "quiet" },
    { Name = "storm", Type = "music", Set = "loud" },
    { Name = "stab", Type = "sting", Set = "quiet|loud" },
    { Name = "hum", Type = "loop" },
    { Name = "wind", Type = "loop" },
    { Name = "ghost", Type = "loop" },
    { Name = "click", Type = "unique" },
    { Name = "fail", Type = "interrupt" },
    { Name = "chime", Type = "echo" },
    { Name = "", Type = "music" },
})";

constexpr const char* kSounds = R"(Sounds = {
  { Name = "lamp", OnPickup = "chime", OnHover = "click", ActiveLoop = "hum" },
  { Name = "candle", ActiveLoop = "hum" },
  { Name = "finds", Type = "group", OnPickup = "pickup", OnCorrect = "combine", OnWrong = "fail" },
  { Name = "hall", Type = "room", OnEnter = "calm", OnEnter_Type = "music" },
  { Name = "stairs", Type = "room", OnEnter = "step", OnActivate = "storm", OnActivate_Type = "music" },
  { Name = "landing", Type = "room", OnEnter = "step" },
  { Name = "GENERIC_ITEM_PICKUP", Type = "event", OnActivate = "GENERIC_ITEM_PICKUP" },
  { Name = "GENERIC_ROOM_ENTER", Type = "event", OnActivate = "GENERIC_ROOM_ENTER" },
  { Name = "GENERIC_ITEM_CORRECT", Type = "event", OnActivate = "bird" },
  { Name = "GENERIC_ITEM_WRONG", Type = "event", OnActivate = "step" },
  { Name = "glow_fx", Type = "effect", OnActivate = "chime", ActiveLoop = "hum", OnDeactivate = "click" },
  { Name = "lock", Type = "minigame", OnActivate = "click" },
  { Name = "combi", Type = "gametype", OnActivate = "chime", OnCorrect = "pickup" },
  { Name = "GENERIC_MINIGAME_ACTIVATE", Type = "event", OnActivate = "bird" },
})";

// Where both interval limits are given they are equal, so the time between random sounds is fixed
// and a test can count on it.
constexpr const char* kAmbient = R"(AmbientSFX = {
  { Name = "yard", AmbientLoop = "wind", SFXSet = "bird", Footstep = "step", FootstepC = 1,
    IntervalMin = 1.0, IntervalMax = 1.0 },
  { Name = "porch", AmbientLoop = "wind" },
  { Name = "lane", Footstep = "step", FootstepC = 3, FootstepInterval = 0.5 },
  { Name = "woods", SFXSet = "bird[owl]", SFX_1 = "click", IntervalMin = 2.0, IntervalMax = 2.0 },
  { Name = "cellar" },
  { Name = "loft", UpdateParent = true },
})";

// The tables are read once for the program, from memory; the sound bank
// and the sound map are read from each test's folder.
class Tables : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The source lives only as long as this function, so the Get calls below have to happen
        // here, while the texts can still be read.
        testkit::MemoryScriptSource files;
        files.Put(hom::ItemSoundData::kFile, kSounds);
        files.Put(hom::SimpleSoundMapData::kFile, "SimpleSoundmap = {}");
        files.Put(hom::AmbientData::kFile, kAmbient);
        hom::ItemSoundData::Get();
        hom::SimpleSoundMapData::Get();
        hom::AmbientData::Get();
    }
};

// Registered while the program starts, so no main of its own is needed. GoogleTest takes ownership
// of the object, which must not be deleted here.
[[maybe_unused]] const auto* const tables = ::testing::AddGlobalTestEnvironment(new Tables);

} // namespace

AudioKitTest::AudioKitTest()
{
    PutBank(kBank);
    // EXPECT, since a constructor cannot use ASSERT, which returns from the function.
    EXPECT_TRUE(dir_.WriteFile("infos/soundmap.lua", kSoundMap));
    for (const char* file : {"music/calm.ogg", "music/storm.ogg", "music/stab.ogg", "music/extra.ogg"})
        PutFile(file);
    for (const char* sound : {"click", "pickup", "pickup2", "combine", "fail", "chime", "hum", "wind", "step", "bird"})
        PutFile(std::string("sounds/") + sound + ".wav");
}

// A failed ASSERT ends only this helper; the calling test goes on.
void AudioKitTest::InitBank(bool genericSounds)
{
    ASSERT_TRUE(manager_.Init("infos/soundmap.lua", genericSounds, false));
    ASSERT_NE(manager_.GetBank(), nullptr);
}

int AudioKitTest::Heard(const std::string& sound)
{
    layer_.Tick(0.01f);
    // The comma closes the name, so "pickup" does not also count "pickup2". The number is the
    // total so far, not what came since the last call, and each call moves the layer on by 0.01 s.
    return audio_.Count("PlaySoundAtLevel(" + sound + ",");
}

} // namespace audiokit
