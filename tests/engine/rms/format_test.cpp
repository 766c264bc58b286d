// The stream's details below a whole load: what Parse reports, how fixed
// fields from a file are held, the chunk container's rewinding, the
// checksum and the compressed wrapper.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "tests/support/save_image.h"
#include "tests/engine/rms/test_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace rmstest {
namespace {

// The base store's own data only, in the chunked layout.
class ChunkedStore : public GameRMS {
public:
    using GameRMS::GameRMS;
    bool UsesChunkedLayout() const override { return true; }
    // Codes pile up in the order they are reported, so back() is the last one and a test can print
    // the whole sequence when it differs.
    void OnError(int32_t code) override { errors.push_back(code); }
    std::vector<int32_t> errors;
};

// Each test gets its own directory and log capture, so neither a saved file nor a logged line can
// carry over from one test to the next.
class FormatTest : public ::testing::Test {
protected:
    testkit::TempDir dir_;
    testkit::LogCapture log_;
};

TEST_F(FormatTest, ParseReportsWhatItCannotRead)
{
    // Version 134 differs by one from the 135 that the single-block tests below parse
    // successfully. The file built from this header has its seven blocks and a container, so the
    // version is the reason for refusal.
    HeaderImage legacyHeader;
    legacyHeader.fileId = 0x64666C74;
    legacyHeader.version = 134;
    HeaderImage shortHeaderImage;
    shortHeaderImage.fileId = 0x64666C74;
    shortHeaderImage.version = 135;
    // The header is complete and followed by 1000 zero bytes, which is less than seven profile
    // blocks need. The failure therefore comes from the blocks and not from the header.
    Bytes shortLegacy = HeaderBlock(shortHeaderImage);
    shortLegacy.resize(shortLegacy.size() + 1000);
    // The header's language field alone takes 250 bytes, so cutting at 200 ends the data inside
    // the header while its opening bytes still identify the layout.
    Bytes shortHeader = SampleFile({});
    shortHeader.resize(200);
    struct Case {
        const char* what;
        Bytes bytes;
        int32_t code;
    };
    const Case cases[] = {
        {"fewer than 12 bytes", Bytes(11, 0), GameRMS::kErrorTooShort},
        {"no layout it knows", Bytes(400, 7), GameRMS::kErrorBadData},
        {"a single-block file of another version",
         LegacyFile(legacyHeader, std::vector<Bytes>(7, FreshProfileBlock()), Container({})), GameRMS::kErrorBadData},
        {"a single-block file without its seven blocks", shortLegacy, GameRMS::kErrorBadData},
        {"a chunked header cut off", shortHeader, GameRMS::kErrorShortRead},
        {"no global container", ChunkedFile(HeaderImage{}, {}, Bytes()), GameRMS::kErrorBadData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new store per case starts with an empty error list, so the code compared at the end
        // belongs to this case.
        ChunkedStore store(dir_.Path(), "save.dat");
        store.Reset();
        vfs::FileData data;
        Fill(data, c.bytes);
        EXPECT_FALSE(store.Parse(data));
        // This has to be an ASSERT: back() on an empty vector is undefined, so the test must stop
        // here if Parse failed without reporting.
        ASSERT_FALSE(store.errors.empty());
        // The last code is the one that counts. Parse may report others before it, and the message
        // prints them all.
        EXPECT_EQ(store.errors.back(), c.code) << ::testing::PrintToString(store.errors);
    }
}

TEST_F(FormatTest, FixedFieldsFromAFileEndWithinTheirBytes)
{
    // Each text is 250 characters long and fills its field to the last byte, leaving no
    // terminating zero. The reader has to end it itself, which costs the last character: 250 in
    // the file, 249 read back.
    HeaderImage header;
    header.count = 1;
    header.language = std::string(250, 'l');
    ProfileImage profile;
    profile.name = std::string(250, 'n');
    profile.language = std::string(250, 'g');
    profile.loc = std::string(250, 'c');
    const Bytes file =
        ChunkedFile(header, {Concat({ProfileBlock(profile), Container({})})}, Container({}));
    ChunkedStore store(dir_.Path(), "save.dat");
    store.Reset();
    vfs::FileData data;
    Fill(data, file);
    ASSERT_TRUE(store.Parse(data));
    EXPECT_EQ(store.GetLanguage(), std::string(249, 'l'));
    EXPECT_EQ(store.GetProfileName(0), std::string(249, 'n'));
    EXPECT_EQ(store.GetProfile(0)->GetLanguage(), std::string(249, 'g'));
    EXPECT_EQ(store.GetProfile(0)->GetLocText(), std::string(249, 'c'));
    // The name takes bytes 0 to 249 of the block and the language starts at 250. The terminator
    // must replace the name's own last byte; one position further and it would wipe the first
    // letter of the language.
    EXPECT_EQ(store.GetProfile(0)->Bytes()[249], 0);
    EXPECT_EQ(store.GetProfile(0)->Bytes()[250], 'g');
}

TEST_F(FormatTest, ASingleBlockCountAndCurrentIndexAreBroughtInRange)
{
    struct Case {
        int32_t count;
        int32_t current;
        int32_t countAfter;
        int32_t currentAfter;
    };
    // The count is limited to 0..7 first, then the current index is held below it. With 9 and 8
    // the count becomes 7 and the index 6; with 3 and 5 the index becomes 2. An index of -1 is
    // kept as it is, and with no profiles an index of 0 stays 0.
    const Case cases[] = {{9, 8, 7, 6}, {3, 5, 3, 2}, {3, -1, 3, -1}, {-4, 0, 0, 0}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " / " + std::to_string(c.current));
        HeaderImage header;
        header.fileId = 0x64666C74;
        header.version = 135;
        header.count = c.count;
        header.current = c.current;
        GameRMS store(dir_.Path(), "save.dat");
        store.Reset();
        vfs::FileData data;
        // The file holds seven blocks whatever the header's count says, so a wrong count does not
        // make the file too short.
        Fill(data, LegacyFile(header, std::vector<Bytes>(7, FreshProfileBlock()), Container({})));
        ASSERT_TRUE(store.Parse(data));
        EXPECT_EQ(store.GetProfileCount(), c.countAfter);
        EXPECT_EQ(store.GetCurrentProfileIndex(), c.currentAfter);
        // Adding a profile uses the corrected count. It has to succeed unless the store is full,
        // as in the first case, where 9 was cut to 7.
        EXPECT_TRUE(store.AddProfile("safe", "", "") || store.GetProfileCount() == 7);
    }
}

// Where a container is due, a chunk of another identifier or version is
// the derived store's data: nothing is read from it.
TEST_F(FormatTest, AContainerOfAnotherKindIsLeftToTheDerivedStore)
{
    HeaderImage header;
    header.count = 2;
    // This chunk, with version 1, follows Bob's block, while Ann's block is followed by one with
    // the identifier 0xABCD. Both kinds of difference are thus met in one file.
    Bytes newer = IdChunk(0x4B565343, 1, Bytes(4, 0));
    const Bytes file = ChunkedFile(header,
                                   {Concat({ProfileBlock(Named("Ann")), IdChunk(0xABCD, 0, AsBytes("own data"))}),
                                    Concat({ProfileBlock(Named("Bob")), newer})},
                                   Container({}));
    ChunkedStore store(dir_.Path(), "save.dat");
    store.Reset();
    vfs::FileData data;
    Fill(data, file);
    // Parse must succeed: a chunk that is not recognised as a container is no damage, and the
    // profile in front of it still counts.
    ASSERT_TRUE(store.Parse(data)) << ::testing::PrintToString(store.errors);
    EXPECT_EQ(store.GetProfileCount(), 2);
    // Finding Bob shows that the foreign chunk in Ann's section did not shift the place where the
    // next section is read.
    EXPECT_EQ(store.GetProfileName(1), "Bob");
}

TEST_F(FormatTest, AChunkRunningOutOfItsContainerFailsTheSection)
{
    HeaderImage header;
    header.count = 2;
    Bytes inner = IdChunk(BytesChunk::kId, 2, BytesChunk::Data("abc"));
    Bytes container = Container({inner});
    // The inner chunk claims four bytes more than its container holds.
    container[20] += 4;
    TestStore store(dir_.Path());
    store.Reset();
    vfs::FileData data;
    Fill(data, ChunkedFile(header, {SampleSection("Ann", container), SampleSection("Bob")}, SampleTail()));
    // A damaged section costs its own profile and not the file, so Parse still returns true.
    ASSERT_TRUE(store.Parse(data));
    // The header announces two profiles but one is left, and Bob takes the first place. Code that
    // loads a file must not rely on the header's count or on the file's indices after a skip.
    EXPECT_EQ(store.ProfileNames(), std::vector<std::string>{"Bob"});
    EXPECT_TRUE(log_.Contains("Skipping profile 0 because it failed to load!!", 3));
}

TEST_F(FormatTest, TheChecksumFieldDependsOnTheLayout)
{
    const Bytes chunked = SampleFile({"Ann"});
    const Bytes legacy = SampleLegacyFile({"Ann"});
    TestStore store(dir_.Path());
    // The same call has to accept both layouts, so it must find out from the data which one it has
    // before it looks for the checksum.
    for (const Bytes* file : {&chunked, &legacy}) {
        vfs::FileData data;
        Fill(data, *file);
        EXPECT_TRUE(store.VerifyChecksum(data));
        // Eleven bytes are one fewer than the twelve that Parse asks for. The check has to answer
        // false without reading past the end.
        Fill(data, Bytes(file->begin(), file->begin() + 11));
        EXPECT_FALSE(store.VerifyChecksum(data));
    }
    Bytes foreign = chunked;
    // A single byte of an otherwise valid file is changed, which is enough for the check to fail.
    foreign[8] = 'X';
    vfs::FileData data;
    Fill(data, foreign);
    EXPECT_FALSE(store.VerifyChecksum(data));

    util::MemoryFile tiny;
    tiny.Open("", util::FILE_WRITE);
    tiny.Write("0123456789", 10);
    // Stamping has no result to test, so the contents are compared: ten bytes must be neither
    // overwritten nor extended.
    store.StampChecksum(tiny);
    EXPECT_EQ(Contents(tiny), AsBytes("0123456789")) << "too short for the field: unchanged";
}

// Differs from TestStore in this one answer, which makes Save wrap the finished file and Load
// unwrap it before parsing.
class CompressingStore : public TestStore {
public:
    using TestStore::TestStore;
    bool CompressesFile() const override { return true; }
};

TEST_F(FormatTest, TheCompressedWrapperRoundTrips)
{
    const Bytes plain = SampleFile({"Zip", "Zap"});
    TestStore store(dir_.Path());
    util::MemoryFile file;
    file.Open("", util::FILE_WRITE);
    file.Write(plain.data(), static_cast<uint32_t>(plain.size()));
    // Wrapping works in place: the same file object holds the plain bytes before the call and the
    // wrapped ones after it. UnwrapCompressed replaces the contents of its buffer in the same way.
    ASSERT_TRUE(store.WrapCompressed(file));
    const Bytes wrapped = Contents(file);
    // Comparing with an image built by the test helper pins the wrapped form itself. A round trip
    // alone would also pass if both directions shared the same mistake.
    EXPECT_EQ(wrapped, Wrap(plain));
    vfs::FileData data;
    Fill(data, wrapped);
    ASSERT_TRUE(store.UnwrapCompressed(data));
    EXPECT_EQ(Bytes(data.Data(), data.Data() + data.Size()), plain);

    CompressingStore compressing(dir_.Path());
    // The directory holds no save file yet, so Load returns false, and the store must still accept
    // a profile and save it afterwards.
    ASSERT_FALSE(compressing.Load());
    ASSERT_TRUE(compressing.AddProfile("Zip", "english", ""));
    ASSERT_TRUE(compressing.Save());
    EXPECT_EQ(dir_.ReadFile("save.dat").substr(0, 4), "FCVK");
    // A second store object reads the file, so the names it reports come from disk and not from
    // the memory of the store that saved them.
    CompressingStore reread(dir_.Path());
    EXPECT_TRUE(reread.Load());
    EXPECT_EQ(reread.ProfileNames(), std::vector<std::string>{"Zip"});

    // The next save is built where the last one was wrapped.
    ASSERT_TRUE(compressing.AddProfile("Zap", "english", ""));
    ASSERT_TRUE(compressing.Save());
    // Two names here show that the second save started from clean plain data; remains of the first
    // wrapped file would spoil this load.
    CompressingStore again(dir_.Path());
    EXPECT_TRUE(again.Load());
    EXPECT_EQ(again.ProfileNames(), (std::vector<std::string>{"Zip", "Zap"}));
}

} // namespace
} // namespace rmstest
