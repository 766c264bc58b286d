// Profiles, settings and the chunk registry of the save store in memory.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/lang/line_break_rules.h"
#include "engine/rms/game_rms_chunk.h"
#include "tests/engine/rms/test_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace rmstest {
namespace {

using Names = std::vector<std::string>;

// Records the hooks the store calls, in order.
class RecordingChunk : public GameRMSChunk {
public:
    // Keeps a reference to the list, and the destructor writes to it too. The list must therefore
    // outlive the chunk and whatever store owns it.
    RecordingChunk(uint32_t id, std::vector<std::string>& calls, bool isStatic = false)
        : id_(id), calls_(calls), static_(isStatic)
    {
    }
    ~RecordingChunk() override { calls_.push_back("deleted " + std::to_string(id_)); }
    void Shutdown() override { calls_.push_back("shutdown " + std::to_string(id_)); }
    bool ReadProfile(vfs::FileData&, int32_t, uint32_t) override { return true; }
    bool WriteProfile(util::AbstractFile&, int32_t) override { return true; }
    bool ReadGlobal(vfs::FileData&, uint32_t) override { return true; }
    bool WriteGlobal(util::AbstractFile&) override { return true; }
    uint32_t GetId() const override { return id_; }
    uint32_t GetVersion() const override { return 0; }
    // Tells the store whether it may delete the chunk: a static one stays with whoever created it.
    bool IsStatic() const override { return static_; }
    void Reset() override { calls_.push_back("reset"); }
    void OnProfileAdded(int32_t index) override { calls_.push_back("added " + std::to_string(index)); }
    void OnProfileDeleted(int32_t index) override { calls_.push_back("deleted profile " + std::to_string(index)); }
    void OnProfileSelected(int32_t index) override { calls_.push_back("selected " + std::to_string(index)); }

private:
    uint32_t id_;
    std::vector<std::string>& calls_;
    bool static_;
};

class ProfileTest : public ::testing::Test {
protected:
    // The directory is empty, so this load finds nothing and returns false. The result is ignored
    // on purpose, as the store is usable all the same.
    void SetUp() override { store_.Load(); }

    // Each profile added becomes the current one, so after this call the last name in the list is
    // selected.
    void Add(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            ASSERT_TRUE(store_.AddProfile(name, "english", "LOC"));
    }

    testkit::TempDir dir_;
    testkit::LogCapture log_;
    // Built from dir_, so it must be declared after it: members are initialized in the order of
    // declaration and destroyed in reverse, which also ends the store before its directory goes.
    TestStore store_{dir_.Path()};
};

TEST_F(ProfileTest, AddingMakesTheNewProfileCurrent)
{
    Add({"Ann"});
    EXPECT_TRUE(log_.Contains("Adding profile Ann [ english] to index 0", 6));
    Add({"Bob"});
    EXPECT_EQ(store_.GetProfileCount(), 2);
    EXPECT_EQ(store_.GetCurrentProfileName(), "Bob");
    EXPECT_EQ(store_.GetCurrentProfile()->GetLocText(), "LOC");
    // An index equal to the count is already out of range. Such an index gives an empty name, as a
    // negative one does.
    EXPECT_EQ(store_.GetProfileName(2), "");
    EXPECT_EQ(store_.GetProfileName(-1), "");
}

TEST_F(ProfileTest, AnEighthProfileIsRefusedBeforeAnythingChanges)
{
    Add({"A", "B", "C", "D", "E", "F", "G"});
    // Moves the selection away from the last profile, so that a refused add which still changed
    // the current index would be noticed.
    store_.SelectProfile(3);
    log_.Clear();
    EXPECT_FALSE(store_.AddProfile("H", "english", ""));
    EXPECT_TRUE(log_.Contains("Unable to add a profile.. delete one first!", 3));
    EXPECT_EQ(store_.GetProfileCount(), 7);
    EXPECT_EQ(store_.GetCurrentProfileIndex(), 3);
    EXPECT_EQ(store_.GetProfileName(6), "G");
}

TEST_F(ProfileTest, ANameTooLongIsRefusedAfterTheBlockWasPrepared)
{
    Add({"Ann"});
    // The longest name that fits is 249 characters. The count stays as it was, but the selection
    // is lost, so after a refused name the caller has to select a profile again.
    EXPECT_FALSE(store_.AddProfile(std::string(250, 'x'), "english", ""));
    EXPECT_EQ(store_.GetProfileCount(), 1);
    EXPECT_EQ(store_.GetCurrentProfile(), nullptr) << "until another is selected";
    // The third argument has the same limit, and exceeding it refuses the profile as well.
    EXPECT_FALSE(store_.AddProfile("Bob", "english", std::string(250, 'l')));
    store_.SelectProfile(0);
    EXPECT_EQ(store_.GetCurrentProfileName(), "Ann");
    // Name and language are treated differently: a name that is too long is refused, a language is
    // cut to 249 characters and logged.
    EXPECT_TRUE(store_.AddProfile(std::string(249, 'y'), std::string(300, 'g'), ""));
    EXPECT_EQ(store_.GetCurrentProfile()->GetLanguage(), std::string(249, 'g'));
    EXPECT_TRUE(log_.Contains("Profile language too long for its saved field, cut to 249 characters", 3));
}

TEST_F(ProfileTest, NewNamesAreValidated)
{
    Add({"Ann"});
    struct Case {
        std::string name;
        int32_t code; // 0: accepted
    };
    // Validation stops at 248 characters, one fewer than AddProfile accepts. A name of blanks,
    // tabs and the byte 0xFF counts as blank, and a taken name is found whatever its case.
    const Case cases[] = {
        {"Bob", 0},
        {std::string(248, 'b'), 0},
        {"", GameRMS::kErrorNameEmpty},
        {std::string(249, 'b'), GameRMS::kErrorNameTooLong},
        {" \t\xFF ", GameRMS::kErrorNameBlank},
        {"aNN", GameRMS::kErrorNameTaken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store_.errors.clear();
        EXPECT_EQ(store_.ValidateProfileName(c.name), c.code == 0);
        // Exactly one code for a refused name and none for an accepted one.
        EXPECT_EQ(store_.errors, c.code ? std::vector<int32_t>{c.code} : std::vector<int32_t>{});
    }
    store_.errors.clear();
    // The UTF-16 overloads follow the same rules, and letters outside ASCII are accepted.
    EXPECT_FALSE(store_.ValidateProfileName(u"ANN"));
    EXPECT_EQ(store_.errors, std::vector<int32_t>{GameRMS::kErrorNameTaken});
    EXPECT_TRUE(store_.ProfileNameExists(u"ann"));
    EXPECT_TRUE(store_.ValidateProfileName(u"Zo\u00eb"));
}

TEST_F(ProfileTest, SelectingAndDeletingFollowTheIndices)
{
    Add({"Ann", "Bob", "Cyd"});
    store_.SelectProfile(2);
    // Deleting a profile before the current one moves the current index from 2 to 1, so that it
    // still means Cyd.
    store_.DeleteProfile(1);
    EXPECT_EQ(store_.ProfileNames(), (Names{"Ann", "Cyd"}));
    EXPECT_EQ(store_.GetCurrentProfileName(), "Cyd");
    EXPECT_TRUE(log_.Contains("Deleting profile 1, 2 profiles left", 6));

    store_.SelectProfile(5);
    EXPECT_TRUE(log_.Contains("Invalid profile ID 5", 3));
    // With two profiles left, index 2 is out of range and the call changes nothing.
    store_.DeleteProfile(2);
    EXPECT_EQ(store_.GetProfileCount(), 2);

    store_.SelectProfile(0);
    EXPECT_TRUE(log_.Contains("Setting profile 0", 6));
    store_.DeleteProfile(1);
    EXPECT_EQ(store_.GetCurrentProfileName(), "Ann") << "a profile after the current one goes";
    // Once the last profile is gone the index becomes -1 and the current profile is null, so
    // callers must be ready for both.
    store_.DeleteProfile(0);
    EXPECT_EQ(store_.GetProfileCount(), 0);
    EXPECT_EQ(store_.GetCurrentProfileIndex(), -1);
    EXPECT_EQ(store_.GetCurrentProfile(), nullptr);
}

// The keyword and string stores follow a deleted profile as the store's
// own blocks do.
TEST_F(ProfileTest, PerProfileDataMovesWithItsProfile)
{
    Add({"Ann", "Bob", "Cyd"});
    for (int32_t i = 0; i < 3; ++i) {
        store_.SelectProfile(i);
        // Neither call names a profile: both write to the one that is selected. The levels become
        // 1, 2 and 3 for Ann, Bob and Cyd.
        store_.keywords.Set("mine", i + 1, true, false);
        store_.strings.Set("set", "owner", store_.GetCurrentProfileName(), {});
    }
    store_.DeleteProfile(0);
    for (int32_t i = 0; i < 2; ++i) {
        store_.SelectProfile(i);
        std::string owner;
        EXPECT_TRUE(store_.strings.Get("set", "owner", &owner, nullptr, nullptr, GenStringData::kKeep));
        EXPECT_EQ(owner, store_.GetCurrentProfileName());
        // After Ann is deleted, Bob is profile 0 with level 2 and Cyd is profile 1 with level 3,
        // hence i + 2. Data left at the old index would give i + 1.
        EXPECT_EQ(store_.keywords.GetLevel("mine", true, false), i + 2);
    }
}

TEST_F(ProfileTest, IntegerVariablesBelongToTheCurrentProfile)
{
    // Without a current profile the write is dropped, and reading gives 0.
    store_.SetIntVar(5, 1);
    EXPECT_EQ(store_.GetIntVar(5), 0) << "no profile yet";
    Add({"Ann"});
    store_.SetIntVar(0, 11);
    store_.SetIntVar(2999, 12);
    // Valid indices run from 0 to 2999. Outside them writes and additions are ignored and reads
    // give 0.
    store_.SetIntVar(3000, 13);
    store_.SetIntVar(-1, 14);
    EXPECT_EQ(store_.GetIntVar(0), 11);
    EXPECT_EQ(store_.GetIntVar(2999), 12);
    EXPECT_EQ(store_.GetIntVar(3000), 0);
    EXPECT_EQ(store_.GetIntVar(-1), 0);
    // 11 and -4 make the 7 expected below, so adding works for negative amounts too.
    store_.AddIntVar(0, -4);
    store_.AddIntVar(3000, 5);
    EXPECT_EQ(store_.GetIntVar(0), 7);
    EXPECT_EQ(store_.GetIntVar(3000), 0);
    store_.SetIntVar(1, INT32_MAX - 1);
    store_.AddIntVar(1, 5);
    EXPECT_EQ(store_.GetIntVar(1), INT32_MAX) << "a counter at its limit does not wrap";
    // The new profile becomes current and starts with its variables at 0, so nothing of Ann's
    // shows through.
    Add({"Bob"});
    EXPECT_EQ(store_.GetIntVar(0), 0);
    store_.AddIntVar(0, 3);
    EXPECT_EQ(store_.GetIntVar(0), 3);
}

TEST_F(ProfileTest, TheCheatCodeFlagsNamesThatBeginWithIt)
{
    struct Case {
        std::string code;
        std::string name;
        bool flagged;
    };
    // An empty code must flag nobody, although every name begins with an empty string. Case is
    // ignored, the code may be the whole name, and a name shorter than the code does not match.
    const Case cases[] = {
        {"", "anything", false},           {"open_sesame", "Open_Sesame_Joe", true},
        {"open_sesame", "OPEN_SESAME", true}, {"open_sesame", "open", false},
        {"open_sesame", "Joe", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + " / " + c.name);
        testkit::TempDir dir;
        TestStore store(dir.Path());
        store.Load();
        // The code is set before the profile is added, and the flag is read from the profile that
        // was just made current.
        store.SetCheatCode(c.code);
        ASSERT_TRUE(store.AddProfile(c.name, "english", ""));
        EXPECT_EQ(store.GetCheatModeFlag(), c.flagged);
        EXPECT_FALSE(store.SetCheatModeFlag(!c.flagged)) << "the base store allows no change";
    }
}

// Turns on the choices the base store leaves to its subclasses, so that both flags can be kept and
// changed per profile.
class PermissiveStore : public TestStore {
public:
    using TestStore::TestStore;
    bool AllowsCheatModeFlagChange() const override { return true; }
    bool StoresDisplayModePerProfile() const override { return true; }
    float GetDefaultMusicVolume() const override { return 75.0f; }
};

TEST_F(ProfileTest, FlagsPerProfileWhenTheStoreSaysSo)
{
    testkit::TempDir dir;
    PermissiveStore store(dir.Path());
    store.Load();
    // Permission alone is not enough: the flag belongs to a profile, and without one there is
    // nowhere to put it.
    EXPECT_FALSE(store.SetCheatModeFlag(true)) << "no profile";
    EXPECT_TRUE(store.GetFullscreenFlag()) << "on after a reset";
    EXPECT_FLOAT_EQ(store.GetMusicVolume(), 75.0f);
    ASSERT_TRUE(store.AddProfile("Ann", "english", ""));
    EXPECT_TRUE(store.SetCheatModeFlag(true));
    EXPECT_TRUE(store.GetCheatModeFlag());
    // With no profile the fullscreen flag read as on. Once Ann exists her own bit is used, and
    // that starts off.
    EXPECT_FALSE(store.GetFullscreenFlag()) << "the profile's own bit";
    store.SetFullscreenFlag(true);
    EXPECT_TRUE(store.GetFullscreenFlag());
    ASSERT_TRUE(store.AddProfile("Bob", "english", ""));
    // Bob does not inherit the flags just set for Ann.
    EXPECT_FALSE(store.GetFullscreenFlag());
    EXPECT_FALSE(store.GetCheatModeFlag());
}

TEST_F(ProfileTest, SettingsLiveInTheHeader)
{
    EXPECT_TRUE(store_.GetFullscreenFlag());
    EXPECT_TRUE(store_.GetNotificationsFlag());
    EXPECT_FALSE(store_.GetHintsFlag());
    EXPECT_FALSE(store_.GetSystemCursorFlag());
    EXPECT_FLOAT_EQ(store_.GetSoundVolume(), 100.0f);
    store_.SetHintsFlag(true);
    store_.SetSystemCursorFlag(true);
    store_.SetNotificationsFlag(false);
    store_.SetFullscreenFlag(false);
    EXPECT_TRUE(store_.GetHintsFlag());
    EXPECT_TRUE(store_.GetSystemCursorFlag());
    EXPECT_FALSE(store_.GetNotificationsFlag());
    EXPECT_FALSE(store_.GetFullscreenFlag());
    // Volumes are limited to the range from 0 to 100: 140 becomes 100 and -3 becomes 0.
    store_.SetMusicVolume(140.0f);
    EXPECT_FLOAT_EQ(store_.GetMusicVolume(), 100.0f);
    store_.SetMusicVolume(-3.0f);
    EXPECT_FLOAT_EQ(store_.GetMusicVolume(), 0.0f);
    store_.SetVoiceVolume(42.5f);
    EXPECT_FLOAT_EQ(store_.GetVoiceVolume(), 42.5f);

    store_.SetLanguage("japanese");
    EXPECT_EQ(store_.GetLanguage(), "japanese");
    // Setting the language also switches the line break rules, which are one instance shared by
    // the whole process.
    EXPECT_EQ(lang::Rules::Instance().Language(), "japanese");
    store_.SetLanguage(std::string(260, 'q'));
    EXPECT_EQ(store_.GetLanguage(), std::string(249, 'q'));
    EXPECT_TRUE(log_.Contains("Language too long for its saved field, cut to 249 characters", 3));
    // Puts the shared rules back to English for the tests that follow, and is the value the reread
    // store must find.
    store_.SetLanguage("english");

    // They survive a save and a load.
    ASSERT_TRUE(store_.Save());
    TestStore reread(dir_.Path());
    ASSERT_TRUE(reread.Load());
    EXPECT_TRUE(reread.GetHintsFlag());
    EXPECT_FLOAT_EQ(reread.GetVoiceVolume(), 42.5f);
    EXPECT_EQ(reread.GetLanguage(), "english");
}

TEST(ChunkRegistry, RefusesNullRepeatsAndTakenIdentifiers)
{
    std::vector<std::string> calls;
    testkit::TempDir dir;
    // The plain store is used here, so the chunks added below are the only ones of the test's own
    // making.
    GameRMS store(dir.Path(), "save.dat");
    auto* first = new RecordingChunk(1, calls);
    auto* twin = new RecordingChunk(1, calls);
    EXPECT_FALSE(store.AddChunk(nullptr));
    // With this the store takes over the chunk and will delete it, unless the chunk says it is
    // static.
    EXPECT_TRUE(store.AddChunk(first));
    EXPECT_FALSE(store.AddChunk(first));
    EXPECT_FALSE(store.AddChunk(twin));
    // A refused chunk stays with the caller, who has to delete it. Deleting the first one here as
    // well would free it twice.
    delete twin;
}

TEST(ChunkRegistry, ChunksHearOfProfilesResetsAndTheShutdown)
{
    std::vector<std::string> calls;
    // Lives on the stack, so the store must not delete it. It is declared after the list, which
    // its destructor still writes to.
    RecordingChunk kept(2, calls, true);
    {
        testkit::TempDir dir;
        GameRMS store(dir.Path(), "save.dat");
        ASSERT_TRUE(store.AddChunk(new RecordingChunk(1, calls)));
        ASSERT_TRUE(store.AddChunk(&kept));
        store.Reset();
        ASSERT_TRUE(store.AddProfile("Ann", "", ""));
        ASSERT_TRUE(store.AddProfile("Bob", "", ""));
        store.SelectProfile(0);
        store.DeleteProfile(1);
        // Shuts down all chunks before deleting the one it owns. The block ends right after, so
        // the store's destruction is covered too and must add no further calls.
        store.Shutdown();
    }
    // Each event reaches the chunks in the order they were added. Adding a profile makes it
    // current but reports only "added"; "selected" comes from SelectProfile alone. The second
    // chunk is still alive at the comparison, so a "deleted 2" could only come from the store.
    const std::vector<std::string> expected = {"reset",      "reset",      "added 0",           "added 0",
                                               "added 1",    "added 1",    "selected 0",        "selected 0",
                                               "deleted profile 1", "deleted profile 1", "shutdown 1", "shutdown 2",
                                               "deleted 1"};
    EXPECT_EQ(calls, expected) << "the static chunk is not deleted";
}

} // namespace
} // namespace rmstest
