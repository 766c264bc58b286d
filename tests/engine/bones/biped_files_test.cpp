// Biped animation files and their set: the Lua form and the binary record
// read, the set built from separate files (in archives and on disk) and
// written as the pak that the next start reads instead, with the same
// names, counts, keyframes and bounds; refused paks and records, damaged
// counts that allocate nothing, one unreadable file that costs only
// itself, and the pak written only by developer runs, in one piece.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bones/biped_animation_set.h"
#include "engine/bones/pak_fields.h"
#include "engine/util/log.h"
#include "engine/vfs/archive.h"
#include "engine/vfs/vfs.h"
#include "engine/vfs/vfs_path.h"
#include "tests/engine/bones/bones_kit.h"
#include "tests/support/archive_builder.h"
#include "tests/support/full_device.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using boneskit::Bytes;
using boneskit::PartSpec;
using boneskit::Record;
using boneskit::Still;

// A record of two parts over four frames, its keyframes all different.
std::string JumpRecord()
{
    // Lengths are given in thousandths, so 35500 is read back as 35.5. The two numbers after the
    // image are sortL and sortR.
    PartSpec legs{"Legs", 35500, "legs.png", 1, 2, {}};
    PartSpec head{"Head", 12000, "", -3, 5, {}};
    // Keys hold rotation, x, y and flags. For i = 3 the head gets 347, -4, -47 and flag 1, and for
    // i = 2 the legs get x = 3; the test of the binary record looks for these values.
    for (int i = 0; i < 4; ++i) {
        legs.keys.push_back({10.0f * i, 1.5f * i, -2.0f * i, bones::BipedKeyframe::kVisible});
        head.keys.push_back({350.0f - i, -4.0f, -50.0f + i, static_cast<uint8_t>(i % 2)});
    }
    // The duration is in milliseconds, and the box is minimum x and y, then maximum x and y, in
    // thousandths.
    return Record({legs, head}, 133, {-4000, -50000, 6000, 0});
}

class BipedFilesTest : public ::testing::Test {
protected:
    // The mounted archive and WritePaks are shared by the whole process, so both are put back
    // here, or a later test would find these files or start writing paks.
    ~BipedFilesTest() override
    {
        if (archive_)
            vfs::VFS::Instance().Unmount(archive_);
        bones::WritePaks = false;
    }

    // The files as archive entries, mounted for the test.
    void Mount(const testkit::Entries& entries)
    {
        // A failed assertion leaves only this helper and not the calling test. archive_ then keeps
        // the value it had, so it should be null when Mount is called.
        ASSERT_TRUE(testkit::WriteArchive(dir_.Join("anims.arc"), entries));
        archive_ = vfs::VFS::Instance().Mount(dir_.Join("anims.arc"), 1);
        ASSERT_NE(archive_, nullptr);
    }

    testkit::Entries GameFiles() const
    {
        // Covers both folders and both file forms, with three different base names; this is where
        // the count of 3 in the tests comes from.
        return {{"anim/walk.sbp", boneskit::Fixture("walk.sbp")},
                {"anim/jump.bpp", JumpRecord()},
                {"bganim/sway.sbp", boneskit::Fixture("sway.sbp")}};
    }

    // Declared before cwd_, so that it is destroyed after it: the process leaves the folder before
    // the folder is removed.
    testkit::TempDir dir_;
    testkit::WorkingFolder cwd_{dir_.Path()};
    testkit::LogCapture log_;
    const vfs::Archive* archive_ = nullptr;
};

TEST_F(BipedFilesTest, ALuaAnimationKeepsItsPartsFramesAndBounds)
{
    ASSERT_TRUE(dir_.WriteFile("anim/walk.sbp", boneskit::Fixture("walk.sbp")));
    bones::BipedAnimationSet set;
    ASSERT_TRUE(set.ReadScript("anim/walk.sbp"));
    // The lookup goes by base name without folder or ending, the form in which the set keeps its
    // names.
    const bones::BipedAnimation* walk = set.Find(vfs::GetBaseName("ANIM/WALK.SBP"));
    ASSERT_NE(walk, nullptr) << "found whatever the case";
    EXPECT_EQ(walk->name, "walk");
    EXPECT_EQ(walk->source, "anim/walk.sbp");
    // The body has 10 keyframes and the arm 12, so the animation runs 12 frames, and at thirty a
    // second that is 0.4 seconds.
    EXPECT_EQ(walk->frameCount, 12) << "the longest part";
    EXPECT_NEAR(walk->duration, 0.4f, 1e-6f);
    // Parts 0 to 3 are indexed below, so a wrong count has to stop the test here.
    ASSERT_EQ(walk->partCount(), 4) << "a part without frames and an entry that is no part stay";
    const bones::BipedAnimationPart& body = walk->parts[0];
    EXPECT_EQ(body.name, "Body");
    EXPECT_EQ(body.image, "body.png");
    EXPECT_EQ(body.height, 80.5f);
    EXPECT_EQ(body.sortL, 2);
    EXPECT_EQ(body.sortR, 2) << "DefaultsortR defaults to DefaultsortL";
    EXPECT_EQ(body.keyframeCount(), 10);
    const bones::BipedAnimationPart& arm = walk->parts[1];
    EXPECT_EQ(arm.sortR, 1);
    EXPECT_EQ(arm.keyframes[0].rotation, 270.0f) << "-90 is stored as 270";
    EXPECT_EQ(arm.keyframes[2].rotation, 300.0f);
    EXPECT_EQ(arm.keyframes[0].flags, bones::BipedKeyframe::kVisible);
    EXPECT_EQ(arm.keyframes[11].flags, 0);
    EXPECT_EQ(walk->parts[2].keyframeCount(), 0);
    EXPECT_TRUE(log_.Contains("Bone Tail in animation walk has no animations!", util::MSG_WARNING)) << log_.All();
    EXPECT_EQ(walk->parts[3].name, "");
    EXPECT_EQ(walk->boundsMin.x, -9.0f);
    EXPECT_EQ(walk->boundsMin.y, -59.0f);
    EXPECT_EQ(walk->boundsMax.x, 12.25f);
    EXPECT_EQ(walk->boundsMax.y, -40.5f);

    // A second file of the same name is passed over without a word.
    ASSERT_TRUE(dir_.WriteFile("bganim/walk.sbp", boneskit::Fixture("sway.sbp")));
    // Empties the log of the warning about Tail, so that any line found below comes from the
    // second file.
    log_.Clear();
    // A name already taken counts as success and not as a refusal. The four parts found afterwards
    // are those of the first file.
    EXPECT_TRUE(set.ReadScript("bganim/walk.sbp"));
    EXPECT_EQ(set.Find("walk")->partCount(), 4);
    EXPECT_TRUE(log_.Lines().empty()) << log_.All();
}

TEST_F(BipedFilesTest, LuaFilesThatAreNoAnimationAreRefused)
{
    struct Case {
        const char* file;
        const char* text;
    };
    // The first file never sets AnimationData, the second has 70000 entries against a limit of
    // 65536, and the third does not parse. The first two therefore share one message, while the
    // third fails as a script.
    const Case cases[] = {
        {"anim/none.sbp", "Parts = {}"},
        {"anim/crowd.sbp", "local t = {} for i = 1, 70000 do t[i] = 0 end AnimationData = t"},
        {"anim/broken.sbp", "AnimationData = {"},
    };
    bones::BipedAnimationSet set;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(dir_.WriteFile(c.file, c.text));
        EXPECT_FALSE(set.ReadScript(c.file));
        EXPECT_FALSE(set.Has(vfs::GetBaseName(c.file)));
    }
    // The refusals add up over the life of the set. A set with any refusal is not written as a
    // pak, so this count must not miss one.
    EXPECT_EQ(set.RefusedFiles(), 3);
    EXPECT_EQ(log_.Count("has no table AnimationData of at most 65536 parts", util::MSG_BADDATA), 2) << log_.All();
    EXPECT_TRUE(log_.Contains("Unable to load biped data anim/broken.sbp!", util::MSG_ERROR));
}

TEST_F(BipedFilesTest, ABinaryRecordIsReadFieldByField)
{
    // Kept in a named string because the reader is given only a pointer and a length, and the
    // bytes have to stay in place while it reads.
    const std::string bytes = JumpRecord();
    bones::ByteReader reader(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
    bones::BipedAnimationSet set;
    ASSERT_TRUE(set.ReadRecord("anim/jump.bpp", reader));
    // Nothing may be left over: the counts in the record have to account for exactly the bytes it
    // consists of.
    EXPECT_EQ(reader.Remaining(), 0u);
    const bones::BipedAnimation* jump = set.Find("jump");
    ASSERT_NE(jump, nullptr);
    EXPECT_NEAR(jump->duration, 0.133f, 1e-6f);
    EXPECT_EQ(jump->boundsMin.x, -4.0f);
    EXPECT_EQ(jump->boundsMin.y, -50.0f);
    EXPECT_EQ(jump->boundsMax.x, 6.0f);
    EXPECT_EQ(jump->frameCount, 4);
    ASSERT_EQ(jump->partCount(), 2);
    const bones::BipedAnimationPart& head = jump->parts[1];
    EXPECT_EQ(head.name, "Head");
    EXPECT_EQ(head.image, "") << "an empty image field is no image";
    EXPECT_EQ(head.height, 12.0f);
    EXPECT_EQ(head.sortL, -3);
    EXPECT_EQ(head.sortR, 5);
    ASSERT_EQ(head.keyframeCount(), 4);
    EXPECT_EQ(head.keyframes[3].rotation, 347.0f);
    EXPECT_EQ(head.keyframes[3].y, -47.0f);
    EXPECT_EQ(head.keyframes[3].flags, 1);
    EXPECT_EQ(jump->parts[0].keyframes[2].x, 3.0f);
}

TEST_F(BipedFilesTest, FilesReadOnceAreWrittenAsThePakThatTheNextStartReadsInstead)
{
    // Set before the set is constructed, because the constructor given a path does the loading and
    // also the writing.
    bones::WritePaks = true;
    Mount(GameFiles());
    bones::BipedAnimationSet first(bones::BipedAnimationSet::kPakPath);
    EXPECT_TRUE(log_.Contains("Unable to load pak file anim/mega.pak from archive!", util::MSG_ERROR));
    ASSERT_EQ(first.Count(), 3u);
    ASSERT_TRUE(dir_.Exists("anim/mega.pak"));
    // The new pak is built under the .tmp name, so a leftover would mean that it never took its
    // final name.
    EXPECT_FALSE(dir_.Exists("anim/mega.pak.tmp"));

    // The next start finds the pak and reads nothing else: the archive's
    // files would add another animation.
    vfs::VFS::Instance().Unmount(archive_);
    // Cleared so that the destructor cannot unmount the same archive again if the next Mount
    // fails.
    archive_ = nullptr;
    testkit::Entries more = GameFiles();
    // If the separate files were read again the count would be 4, so a count equal to the first
    // set's proves that the pak alone was used.
    more.push_back({"anim/extra.sbp", boneskit::Fixture("sway.sbp")});
    Mount(more);
    log_.Clear();
    const std::string pak = dir_.ReadFile("anim/mega.pak");
    bones::BipedAnimationSet second(bones::BipedAnimationSet::kPakPath);
    EXPECT_TRUE(log_.Contains("Loaded animations from PAK file", util::MSG_INIT)) << log_.All();
    EXPECT_EQ(dir_.ReadFile("anim/mega.pak"), pak) << "nothing written";
    ASSERT_EQ(second.Count(), first.Count());
    // Both sets are walked side by side, which also requires that reading the pak keeps the order.
    // The equal counts asserted above keep b from running past the end.
    auto b = second.begin();
    for (const auto& [key, animation] : first) {
        boneskit::ExpectSameAnimation(*animation, *(*b).value);
        ++b;
    }
}

TEST_F(BipedFilesTest, ARefusedPakFallsBackToTheFiles)
{
    struct Case {
        const char* what;
        std::string pak;
        const char* message;
    };
    // The first pak is well formed apart from its version and holds "old", so finding that name
    // would mean a refused pak was still read. The last is two bytes long, less than the four of
    // the magic.
    const Case cases[] = {
        {"version 1", boneskit::BipedPak({{"old", JumpRecord()}}, 1), "Error in PAK Version #"},
        {"another magic", Bytes().U32(0x12345678).U32(2).U32(0).str(), "Error in PAK File Magic #"},
        {"too short for a magic", "BG", "Error in PAK File Magic #"},
    };
    Mount(GameFiles());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(dir_.WriteFile("anim/mega.pak", c.pak));
        log_.Clear();
        bones::BipedAnimationSet set(bones::BipedAnimationSet::kPakPath);
        EXPECT_TRUE(log_.Contains(c.message, util::MSG_ERROR)) << log_.All();
        EXPECT_FALSE(set.Has("old"));
        EXPECT_EQ(set.Count(), 3u) << "the separate files";
        // WritePaks is false here, so the pak on disk must stay byte for byte as it was, even
        // though it was refused.
        EXPECT_EQ(dir_.ReadFile("anim/mega.pak"), c.pak) << "a released game writes no pak";
    }
}

TEST_F(BipedFilesTest, RefusedRecordsOfAPakCostOnlyThemselves)
{
    PartSpec arm{"Arm", 1000, "arm.png", 0, 0, Still(2, 0.0f, 0.0f)};
    const std::string good = Record({arm});
    // Counts that claim more bytes than there are: nothing is made for
    // them, whatever they claim.
    Bytes huge;
    // The header fields are in order, and just the two counts at the end are out of range.
    // Multiplying counts of 0x7FFFFFFF by a size would overflow 32 bits, so they have to be
    // checked against the bytes that remain.
    huge.U32(0x62697062).U32(8).U32(2).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0x7FFFFFFF).I32(0x7FFFFFFF);
    Bytes negative;
    negative.U32(0x62697062).U32(8).U32(2).I32(0).I32(0).I32(0).I32(0).I32(0).I32(-1).I32(1);
    std::string shortKeys = Record({arm});
    // The counts stay correct, but the data they promise ends five bytes early.
    shortKeys.resize(shortKeys.size() - 5);
    // Three fields of four bytes and 28 zero bytes make 40, the same length as the records above.
    // The header is therefore complete, and its version, 7 in place of 8, is the reason for the
    // refusal.
    const std::string badVersion = Bytes().U32(0x62697062).U32(7).U32(2).Raw(std::string(28, '\0')).str();
    // The refused entries stand between two good ones. Reading "last" correctly requires the
    // reader to move on by each entry's stated length, however much of the entry was used.
    const std::string pak = boneskit::BipedPak({{"arm", good},
                                                {"arm", good},
                                                {"huge", huge.str()},
                                                {"negative", negative.str()},
                                                {"short", shortKeys},
                                                {"version", badVersion},
                                                {"header", "bpib"},
                                                {"last", good}});
    bones::BipedAnimationSet set;
    // The pak as a whole counts as read although six of its eight entries are refused.
    EXPECT_TRUE(set.ReadPak("anim/mega.pak", reinterpret_cast<const uint8_t*>(pak.data()),
                            static_cast<uint32_t>(pak.size())));
    EXPECT_TRUE(log_.Contains("+Animation arm already exists as arm", util::MSG_ERROR)) << log_.All();
    for (const char* damaged : {"huge", "negative", "short"})
        EXPECT_TRUE(log_.Contains(std::string("+Animation ") + damaged + " is damaged", util::MSG_ERROR)) << damaged;
    // The two are "version", and "header", whose four bytes are too few for a header.
    EXPECT_EQ(log_.Count("+Animation file has invalid magic or version ID", util::MSG_ERROR), 2);
    EXPECT_EQ(set.Count(), 2u);
    ASSERT_TRUE(set.Has("last")) << "read correctly after the refused entries";
    EXPECT_EQ(set.Find("last")->parts[0].name, "Arm");

    // A pak cut short inside an entry's header ends there.
    log_.Clear();
    bones::BipedAnimationSet cut;
    // 12 bytes of pak header, 68 of the first entry's header and its record leave the first entry
    // whole; 30 more bytes end inside the 68 of the second header.
    const std::string truncated = boneskit::BipedPak({{"one", good}, {"two", good}}).substr(0, 12 + 68 + good.size() + 30);
    EXPECT_TRUE(cut.ReadPak("cut.pak", reinterpret_cast<const uint8_t*>(truncated.data()),
                            static_cast<uint32_t>(truncated.size())));
    EXPECT_TRUE(cut.Has("one"));
    EXPECT_TRUE(log_.Contains("Pak file cut.pak ends within entry 2 of 2", util::MSG_ERROR)) << log_.All();
}

TEST_F(BipedFilesTest, AnUnreadableFileIsSkippedAndKeepsTheSetFromBeingWrittenAsThePak)
{
    bones::WritePaks = true;
    testkit::Entries entries = GameFiles();
    // Placed first in the archive, so every other file has to load after the failure.
    entries.insert(entries.begin(), {"anim/broken.bpp", testkit::Compressible(4000, 'a')});
    entries.push_back({"anim/wave.bpp", JumpRecord()});
    Mount(entries);
    // The archive is unmounted before its file is altered and mounted again afterwards, so the set
    // reads the damaged bytes and nothing kept from the first mount.
    vfs::VFS::Instance().Unmount(archive_);
    archive_ = nullptr;
    ASSERT_TRUE(testkit::CorruptEntry(dir_.Join("anims.arc"), "anim/broken.bpp"));
    archive_ = vfs::VFS::Instance().Mount(dir_.Join("anims.arc"), 1);
    ASSERT_NE(archive_, nullptr);

    bones::BipedAnimationSet set(bones::BipedAnimationSet::kPakPath);
    EXPECT_TRUE(log_.Contains("+Unable to load Animation anim/broken.bpp!", util::MSG_ERROR)) << log_.All();
    for (const char* name : {"jump", "wave", "walk", "sway"})
        EXPECT_TRUE(set.Has(name)) << name << " loads after the unreadable file";
    // WritePaks is on, so the refused file is the reason that no pak appears.
    EXPECT_FALSE(dir_.Exists("anim/mega.pak")) << "a pak would hide the broken file for good";
    EXPECT_TRUE(log_.Contains("Pak file anim/mega.pak not written: 1 animation files were refused",
                              util::MSG_WARNING))
        << log_.All();
}

TEST_F(BipedFilesTest, ThePakIsWrittenOnlyByDeveloperRunsAndNeverHalfWay)
{
    Mount(GameFiles());
    {
        // WritePaks still has its default here; the files load as usual, and only the writing is
        // left out.
        bones::BipedAnimationSet released(bones::BipedAnimationSet::kPakPath);
        EXPECT_EQ(released.Count(), 3u);
        EXPECT_FALSE(dir_.Exists("anim/mega.pak"));
    }

    // A write that fails at any point leaves the old pak as it was.
    bones::BipedAnimationSet set;
    set.LoadFiles();
    ASSERT_TRUE(dir_.WriteFile("anim/mega.pak", "the old pak"));
    // Writing a file below mega.pak.tmp turns that name into a folder, so the new pak cannot even
    // be opened for writing.
    ASSERT_TRUE(dir_.WriteFile("anim/mega.pak.tmp/blocked", "a folder stands where the new pak is written"));
    log_.Clear();
    // Called directly, SavePak attempts the write although WritePaks is false, which lets the
    // failures be tested without the loading constructor.
    set.SavePak("anim/mega.pak");
    EXPECT_TRUE(log_.Contains("unable to save Pak file anim/mega.pak", util::MSG_ERROR)) << log_.All();
    EXPECT_EQ(dir_.ReadFile("anim/mega.pak"), "the old pak");

    testkit::TempDir other;
    // Declared after the folder it enters, so the process returns to the earlier one before this
    // folder is removed.
    testkit::WorkingFolder there(other.Path());
    ASSERT_TRUE(other.WriteFile("mega.pak", "the old pak"));
    // Here the .tmp file can be opened, but the data does not fit, so the failure comes later than
    // in the case above. A returned path other than the .tmp name means that no such device could
    // be made; the blocked folder has been tested by then.
    const std::string full = testkit::FullDevice(other, "mega.pak.tmp");
    if (full != other.Join("mega.pak.tmp"))
        GTEST_SKIP() << "no device can be made here to stand for a full disk";
    log_.Clear();
    set.SavePak("mega.pak");
    EXPECT_TRUE(log_.Contains("unable to save Pak file mega.pak", util::MSG_ERROR)) << log_.All();
    EXPECT_EQ(other.ReadFile("mega.pak"), "the old pak") << "a full disk leaves the old pak";
    // The name still stands for the device, so the write really went to it and did not put an
    // ordinary file in its place.
    EXPECT_TRUE(testkit::IsDevice(full));
}

} // namespace
