/*
 * Checks masks that hold one bit per pixel for hit tests, and the cache that hands them out and
 * keeps returned ones for reuse. A mask is taken with Acquire, filled, tested, and given back with
 * AlphaMask::Release, which returns it to its cache or deletes it when it has none. The bits come
 * either from a picture's alpha or from an archive of ready-made masks, found by the surface's
 * name. The cache is one shared instance, so the fixture empties it and resets its budget around
 * each test. The archive tests also switch to a temporary working folder, because archives are
 * looked up by relative path.
 */
#include "engine/render/alpha_mask.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/render/alpha_mask_cache.h"
#include "engine/res/resource_file.h"
#include "engine/util/log.h"
#include "platform/d3dx9/image_decode.h"
#include "tests/support/archive_builder.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

// A resource that only carries its name: mask lookups go by the name alone.
class NamedSurface : public res::MRWResourceFile {
public:
    explicit NamedSurface(const std::string& name) { Open(name); }
    bool Load() override
    {
        state = res::kStateReady;
        return true;
    }
    bool LoadFile() override { return true; }
    void Release() override { state = res::kStateReleased; }
};

std::string Bytes(const AlphaMask& mask)
{
    return std::string(reinterpret_cast<const char*>(mask.Bits()), static_cast<size_t>(mask.ByteSize()));
}

struct Usage {
    uint32_t usedCount = 0, usedBytes = 0, freeCount = 0, freeBytes = 0;
};

Usage CacheUsage()
{
    Usage u;
    AlphaMaskCache::Get().GetUsage(u.usedCount, u.usedBytes, u.freeCount, u.freeBytes);
    return u;
}

class AlphaMaskTest : public ::testing::Test {
protected:
    AlphaMaskTest()
    {
        // Tests elsewhere in this program install rebuilders of their own.
        AlphaMaskRebuilder::Install(&cache);
        // The cache outlives each test, so masks and budget left by an earlier one are dropped
        // here, and once more in the destructor. The reference is set before this body runs,
        // although it is declared last.
        cache.ClearAll(true);
        cache.budget = AlphaMaskCache::kDefaultBudget;
    }
    ~AlphaMaskTest() override
    {
        cache.ClearAll(true);
        cache.budget = AlphaMaskCache::kDefaultBudget;
    }

    AlphaMaskCache& cache = AlphaMaskCache::Get();
};

// --------------------------------------------------------------- the mask

TEST_F(AlphaMaskTest, BitsArePackedLeastSignificantFirstAcrossRows)
{
    // 30 bits are rounded up to 4 bytes. Rows are not padded to whole bytes: the second row starts
    // at bit 10, in the middle of byte 1.
    AlphaMask* mask = cache.Acquire(10, 3);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->ByteSize(), 4);
    EXPECT_EQ(Bytes(*mask), std::string(4, '\0'));

    mask->SetBit(9, 2, true); // i = 29: byte 3, bit 5
    mask->SetBit(0, 1, true); // i = 10: byte 1, bit 2
    // The length is given because the first byte is zero and would end a plain C string at once.
    EXPECT_EQ(Bytes(*mask), std::string("\x00\x04\x00\x20", 4));
    EXPECT_TRUE(mask->TestBit(9, 2));
    EXPECT_FALSE(mask->TestBit(8, 2));

    mask->SetBit(9, 2, false);
    EXPECT_EQ(Bytes(*mask), std::string("\x00\x04\x00\x00", 4));
    // Release takes the address of the pointer and sets it to null, so the caller does not go on
    // using a mask it gave back.
    AlphaMask::Release(&mask);
    EXPECT_EQ(mask, nullptr);
}

TEST_F(AlphaMaskTest, HitTestsHoldAtTheEdgesAndFailOutside)
{
    AlphaMask* mask = cache.Acquire(7, 5);
    ASSERT_NE(mask, nullptr);
    mask->Clear(true);
    struct Point {
        int32_t x, y;
        bool inside;
    };
    // Some outside points have an index y * 7 + x that is in range: 7, 0 gives 7, which is the bit
    // of 0, 1. That is why x and y have to be checked on their own and not through the index,
    // which the last point would also overflow.
    const Point points[] = {
        {0, 0, true},  {6, 0, true},   {0, 4, true},   {6, 4, true},   {3, 2, true},
        {-1, 0, false}, {0, -1, false}, {7, 0, false},  {0, 5, false},  {7, 5, false},
        {-2147483647 - 1, 0, false}, {2147483647, 2147483647, false},
    };
    for (const Point& p : points) {
        EXPECT_EQ(mask->TestBit(p.x, p.y), p.inside) << p.x << "," << p.y;
        mask->SetBit(p.x, p.y, false); // outside: must not touch any byte
    }
    // Only the five inside points were cleared.
    int32_t set = 0;
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 7; ++x)
            set += mask->TestBit(x, y) ? 1 : 0;
    EXPECT_EQ(set, 35 - 5);
    AlphaMask::Release(&mask);

    const uint32_t idle = CacheUsage().freeCount;
    AlphaMask* empty = new AlphaMask();
    empty->SetBit(0, 0, true);
    EXPECT_FALSE(empty->TestBit(0, 0));
    AlphaMask::Release(&empty); // made outside the cache: deleted, not kept
    EXPECT_EQ(empty, nullptr);
    EXPECT_EQ(CacheUsage().freeCount, idle);
}

TEST_F(AlphaMaskTest, SizesOutOfRangeGiveNoMask)
{
    struct Case {
        int32_t width, height;
        bool logged;
    };
    // Sizes of zero or less are refused quietly, sizes that are too large with an error. A side
    // may be 16384 at most, and the last row shows that the area has a limit of its own, since
    // each of its sides is allowed.
    const Case cases[] = {
        {0, 5, false},     {5, 0, false},     {-1, 4, false},   {4, -3, false},
        {16385, 1, true},  {1, 16385, true},  {16384, 16384, true},
    };
    for (const Case& c : cases) {
        testkit::LogCapture log;
        EXPECT_EQ(cache.Acquire(c.width, c.height), nullptr) << c.width << "x" << c.height;
        EXPECT_EQ(log.Contains("Refused alpha mask", util::MSG_ERROR), c.logged) << log.All();

        // Alloc keeps the same limits for a mask made outside the cache. After a refusal the mask
        // is empty, but it still has to be deleted.
        AlphaMask* direct = new AlphaMask();
        direct->Alloc(c.width, c.height);
        EXPECT_FALSE(direct->HasBits());
        EXPECT_EQ(direct->ByteSize(), 0);
        AlphaMask::Delete(direct);
    }
    // The largest allowed mask is made.
    AlphaMask* big = cache.Acquire(16384, 4096);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->ByteSize(), 16384 * 4096 / 8);
    AlphaMask::Release(&big);
}

TEST_F(AlphaMaskTest, SetMaskWarnsAboutAnotherSizeAndCopiesTheShorter)
{
    AlphaMask* mask = cache.Acquire(16, 2); // 4 bytes
    ASSERT_NE(mask, nullptr);
    {
        testkit::LogCapture log;
        mask->SetMask(reinterpret_cast<const uint8_t*>("\x11\x22\x33\x44"), 4);
        EXPECT_EQ(log.Lines().size(), 0u) << log.All();
        EXPECT_EQ(Bytes(*mask), "\x11\x22\x33\x44");
    }
    struct Case {
        const char* bytes;
        int32_t size;
        const char* expected;
    };
    // The rows run in order on one mask, so each starts with what the one before left. Two bytes
    // replace the first two and keep the rest, of six the first four are taken, and a size of zero
    // or less or a null buffer copies nothing.
    const Case cases[] = {
        {"\xAA\xBB", 2, "\xAA\xBB\x33\x44"},
        {"\x01\x02\x03\x04\x05\x06", 6, "\x01\x02\x03\x04"},
        {"\x99", 0, "\x01\x02\x03\x04"},
        {"\x99", -5, "\x01\x02\x03\x04"},
        {nullptr, 4, "\x01\x02\x03\x04"},
    };
    for (const Case& c : cases) {
        testkit::LogCapture log;
        mask->SetMask(reinterpret_cast<const uint8_t*>(c.bytes), c.size);
        EXPECT_TRUE(log.Contains("SetMask: Passed buffer size is not what is expected", util::MSG_WARNING))
            << log.All();
        EXPECT_EQ(Bytes(*mask), c.expected) << c.size;
    }
    AlphaMask::Release(&mask);
}

// ------------------------------------------------------ built from alpha

TEST_F(AlphaMaskTest, PixelsWithAlphaAboveOneAreSet)
{
    // Alpha 0, 1, 2 and 255 along x; each row shifted by one.
    const uint8_t alphas[] = {0, 1, 2, 255};
    testkit::Picture picture;
    picture.width = 5;
    picture.height = 3;
    for (uint32_t y = 0; y < picture.height; ++y)
        for (uint32_t x = 0; x < picture.width; ++x)
            picture.argb.push_back(uint32_t(alphas[(x + y) % 4]) << 24 | 0x00FFFFFF);
    // Encoding and decoding the picture gives the pixel bytes in the order FillFromAlpha is handed
    // them, blue, green, red, alpha, instead of the packed values above.
    const std::vector<uint8_t> png = testkit::MakePng(picture, {});
    d3dx9::DecodedImage image;
    ASSERT_EQ(d3dx9::DecodeImage(png.data(), png.size(), &image), d3dx9::Result::Ok);
    const d3dx9::PixelLevel& level = image.At(0, 0);

    AlphaMask* mask = cache.Acquire(5, 3);
    ASSERT_NE(mask, nullptr);
    mask->Clear(true); // every bit is written, not only the solid ones
    ASSERT_TRUE(mask->FillFromAlpha(level.bgra.data(), level.width * 4));
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x)
            EXPECT_EQ(mask->TestBit(x, y), alphas[(x + y) % 4] > 1) << x << "," << y;

    // Rows further apart than their length: the padding is skipped.
    std::vector<uint8_t> padded(3 * 24, 0xFF);
    // Each row is 20 bytes of pixels followed by 4 bytes of 0xFF. Read as a pixel, that padding
    // would be solid and would shift everything after it.
    for (uint32_t y = 0; y < 3; ++y)
        std::memcpy(&padded[y * 24], &level.bgra[y * 20], 20);
    // This pass starts from the opposite value to the first one, so between them they show that
    // bits are both set and cleared.
    mask->Clear(false);
    ASSERT_TRUE(mask->FillFromAlpha(padded.data(), 24));
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x)
            EXPECT_EQ(mask->TestBit(x, y), alphas[(x + y) % 4] > 1) << x << "," << y;

    // A pitch shorter than a row, or no pixels, leaves the mask alone.
    const std::string before = Bytes(*mask);
    EXPECT_FALSE(mask->FillFromAlpha(padded.data(), 19));
    EXPECT_FALSE(mask->FillFromAlpha(nullptr, 20));
    EXPECT_EQ(Bytes(*mask), before);
    AlphaMask::Release(&mask);
}

// ------------------------------------------------------------- the cache

TEST_F(AlphaMaskTest, ReturnedMasksAreReusedForTheSameSizeOnly)
{
    AlphaMask* first = cache.Acquire(8, 8);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Cache(), &cache);
    // The mask goes back full and dirty, so the checks further down prove that reuse resets both.
    first->Clear(true);
    cache.MarkAllDirty();
    AlphaMask* kept = first;
    AlphaMask::Release(&first);
    Usage u = CacheUsage();
    EXPECT_EQ(u.usedCount, 0u);
    EXPECT_EQ(u.freeCount, 1u);
    EXPECT_EQ(u.freeBytes, 8u);

    // Same byte count, other shape: a new mask.
    AlphaMask* other = cache.Acquire(16, 4);
    EXPECT_NE(other, kept);
    AlphaMask* again = cache.Acquire(8, 8);
    EXPECT_EQ(again, kept);
    EXPECT_EQ(Bytes(*again), std::string(8, '\0'));
    EXPECT_FALSE(again->IsDirty());
    u = CacheUsage();
    EXPECT_EQ(u.usedCount, 2u);
    EXPECT_EQ(u.usedBytes, 16u);
    EXPECT_EQ(u.freeCount, 0u);

    // A second release of the same mask is refused.
    AlphaMask* alias = again;
    AlphaMask::Release(&again);
    {
        testkit::LogCapture log;
        cache.Recycle(alias);
        EXPECT_TRUE(log.Contains("PROGRAMMER ASSERT")) << log.All();
    }
    cache.Recycle(nullptr);
    EXPECT_EQ(CacheUsage().freeCount, 1u);
    AlphaMask::Release(&other);
}

TEST_F(AlphaMaskTest, TrimmingTakesTheLargestAndSmallestInTurn)
{
    // Idle masks of 1000, 2000, 3000 and 50000 bytes; trimming starts when
    // a 1-byte mask is taken, so the total is 56001.
    struct Case {
        uint32_t budget;
        uint32_t freeBytesLeft;
    };
    // Used and idle bytes are held against the budget together, and masks go until the sum fits.
    // With 6000, taking away 50000 leaves 6001, still one too many, so 1000 goes as well and 5001
    // fits. A budget of zero switches trimming off instead of emptying the cache.
    const Case cases[] = {
        {56001, 56000},                  // within budget: nothing goes
        {56000, 1000 + 2000 + 3000},     // 50000 goes first
        {6000, 2000 + 3000},             // then 1000
        {5000, 2000},                    // then 3000
        {2000, 0},                       // then 2000
        {0, 56000},                      // no budget at all
    };
    for (const Case& c : cases) {
        cache.ClearAll(true);
        cache.budget = AlphaMaskCache::kDefaultBudget;
        // In bytes these are 3000, 50000, 1000 and 2000. They are not in order of size, so
        // trimming has to choose by size and not by age.
        AlphaMask* masks[] = {cache.Acquire(240, 100), cache.Acquire(400, 1000), cache.Acquire(80, 100),
                              cache.Acquire(160, 100)};
        for (AlphaMask*& mask : masks)
            AlphaMask::Release(&mask);
        cache.budget = c.budget;
        AlphaMask* trigger = cache.Acquire(8, 1);
        const Usage u = CacheUsage();
        EXPECT_EQ(u.freeBytes, c.freeBytesLeft) << "budget " << c.budget;
        EXPECT_EQ(u.usedBytes, 1u);
        AlphaMask::Release(&trigger);
    }
}

TEST_F(AlphaMaskTest, TwoIdleMasksAreNeverTrimmed)
{
    AlphaMask* a = cache.Acquire(400, 1000);
    AlphaMask* b = cache.Acquire(400, 1000);
    AlphaMask::Release(&a);
    AlphaMask::Release(&b);
    // With two idle masks trimming does not start, even at a budget of 1 against 100001 bytes.
    // Once it has started it is not held to that number: a budget of 2000 in the test above
    // removes the last idle mask too.
    cache.budget = 1;
    AlphaMask* trigger = cache.Acquire(8, 1);
    EXPECT_EQ(CacheUsage().freeCount, 2u);
    EXPECT_EQ(CacheUsage().freeBytes, 100000u);
    AlphaMask::Release(&trigger);
}

TEST_F(AlphaMaskTest, DeviceResetFlagsTheMasksInUse)
{
    AlphaMask* inUse = cache.Acquire(4, 4);
    AlphaMask* idle = cache.Acquire(4, 2);
    AlphaMask::Release(&idle);
    {
        // Releasing the device resources reaches the cache through the rebuilder installed by the
        // fixture. Masks in use are flagged and not freed, since their holders still point to
        // them.
        testkit::RecordingGraphics graphics;
        graphics.ReleaseDeviceResources();
    }
    EXPECT_TRUE(inUse->IsDirty());
    idle = cache.Acquire(4, 2); // taken back: clean
    EXPECT_FALSE(idle->IsDirty());

    // The holder rebuilds the mask; clearing it ends the dirty state.
    inUse->Clear(false);
    EXPECT_FALSE(inUse->IsDirty());
    AlphaMask::Release(&inUse);
    AlphaMask::Release(&idle);
}

TEST_F(AlphaMaskTest, ClearingAllLeavesMasksInUseWithTheirHolders)
{
    AlphaMask* held = cache.Acquire(8, 8);
    AlphaMask* idle = cache.Acquire(8, 16);
    AlphaMask::Release(&idle);

    cache.ClearAll(false);
    Usage u = CacheUsage();
    EXPECT_EQ(u.freeCount, 0u);
    EXPECT_EQ(u.usedCount, 1u);

    // With true the cache also forgets the masks in use, without deleting them. From here on the
    // holder is the sole owner.
    cache.ClearAll(true);
    u = CacheUsage();
    EXPECT_EQ(u.usedCount, 0u);
    // Still usable by its holder, and deleted, not recycled, when let go.
    held->SetBit(7, 7, true);
    EXPECT_TRUE(held->TestBit(7, 7));
    EXPECT_EQ(held->Cache(), nullptr);
    AlphaMask::Release(&held);
    EXPECT_EQ(CacheUsage().freeCount, 0u);
}

// ------------------------------------------------------- mask archives

class AlphaMaskArchiveTest : public AlphaMaskTest {
protected:
    // The mask bits of a 10 x 3 picture.
    static constexpr int32_t kWidth = 10, kHeight = 3;
    // Four bytes, just what 10 by 3 pixels need; an archive entry of another length is refused.
    const std::string buttonBits{"\x5A\xC3\x0F\x21", 4};

    // Archives stay loaded until exit, so every test uses folder ids of its own.
    bool WriteMaskArchive(const std::string& file, const testkit::Entries& entries)
    {
        return testkit::WriteArchive(dir.Join("precache/" + file), entries);
    }

    // The mask is filled with ones before the lookup, so one that was left alone can be told by
    // its 0xFF bytes from one that was loaded. The caller has to release the mask it gets.
    AlphaMask* MaskFor(const std::string& surfaceName, bool* loaded)
    {
        AlphaMask* mask = cache.Acquire(kWidth, kHeight);
        mask->Clear(true);
        const NamedSurface surface(surfaceName);
        *loaded = cache.LoadFromArchive(mask, &surface);
        return mask;
    }

    void SetUp() override { ASSERT_TRUE(dir.WriteFile("precache/.keep", "")); }

    // The order of these two matters: inDir is built from dir's path, and members are destroyed in
    // reverse, so the working folder is left before the temporary folder goes.
    testkit::TempDir dir;
    testkit::WorkingFolder inDir{dir.Path()};
};

TEST_F(AlphaMaskArchiveTest, MasksComeFromTheArchiveOfTheImagesFolder)
{
    ASSERT_TRUE(WriteMaskArchive("mask_ui1.bin", {{"button", buttonBits},
                                                  {"short", std::string(3, '\x7F')},
                                                  {"long", std::string(5, '\x7F')},
                                                  {"empty", ""}}));
    {
        testkit::LogCapture log;
        EXPECT_TRUE(cache.LoadArchive("ui1", ""));
        EXPECT_TRUE(log.Contains("Loaded precached mask file precache/mask_ui1.bin", util::MSG_COMMENT))
            << log.All();
    }
    {
        testkit::LogCapture log;
        // Folder ids ignore case, so UI1 is the ui1 already loaded. The second load is refused and
        // the first archive stays in use.
        EXPECT_FALSE(cache.LoadArchive("UI1", ""));
        EXPECT_TRUE(log.Contains("Duplicate alphamaskcache bin file for folder id UI1", util::MSG_WARNING))
            << log.All();
        EXPECT_FALSE(log.Contains("Loaded precached mask file")) << log.All();
    }

    struct Case {
        const char* surface;
        bool loaded;
    };
    // The folder part of the surface name chooses the archive, and the name without its extension
    // chooses the entry. The whole folder has to match, so a/ui1 is not found under ui1. The entry
    // must be exactly the mask's 4 bytes long; 3, 5 and 0 are refused.
    const Case cases[] = {
        {"ui1/button.png", true},
        {"UI1/Button.TGA", true},   // names ignore case, any extension
        {"ui1/short.png", false},   // entries of the wrong size
        {"ui1/long.png", false},
        {"ui1/empty.png", false},
        {"ui1/missing.png", false},
        {"ui2/button.png", false},  // no archive for that folder
        {"button.png", false},
        {"a/ui1/button.png", false},
    };
    for (const Case& c : cases) {
        bool loaded = false;
        AlphaMask* mask = MaskFor(c.surface, &loaded);
        EXPECT_EQ(loaded, c.loaded) << c.surface;
        // A refused entry leaves the mask as it was, to be built from alpha.
        EXPECT_EQ(Bytes(*mask), c.loaded ? buttonBits : std::string(4, '\xFF')) << c.surface;
        AlphaMask::Release(&mask);
    }
    EXPECT_FALSE(cache.LoadFromArchive(nullptr, nullptr));
}

TEST_F(AlphaMaskArchiveTest, PathsAndFolderIdsChooseTheKey)
{
    ASSERT_TRUE(WriteMaskArchive("mask_ui3.bin", {{"button", buttonBits}}));
    struct Step {
        const char* first;
        const char* folderId;
        bool registered;
        const char* probe; // a surface that must then load, or ""
    };
    // The first value is either an id, from which the name mask_ui3.bin is formed, or a path. The
    // second is the key to register under, and it may be left empty with an id but not with a
    // path. One file can be registered under several keys, as menus3 and hud3 show.
    const Step steps[] = {
        {"precache/mask_ui3.bin", "", false, ""},     // a path needs a folder id
        {"precache/mask_ui3.bin", "menus3", true, "menus3/button.png"},
        {"ui3", "hud3", true, "hud3/button.png"},      // an id under another key
        {"nothing3", "", false, ""},                   // no such file: quiet
        {"../outside.bin", "out3", false, ""},          // leaves the program folder
        {"", "x3", false, ""},
    };
    for (const Step& s : steps) {
        testkit::LogCapture log;
        EXPECT_EQ(cache.LoadArchive(s.first, s.folderId), s.registered) << s.first << " / " << s.folderId;
        // A file that does not exist under its id is an ordinary case and must leave no line in
        // the log.
        if (std::string(s.first) == "nothing3") {
            EXPECT_EQ(log.Lines().size(), 0u) << log.All();
        }
        if (*s.probe) {
            bool loaded = false;
            AlphaMask* mask = MaskFor(s.probe, &loaded);
            EXPECT_TRUE(loaded) << s.probe;
            AlphaMask::Release(&mask);
        }
    }
    bool loaded = true;
    AlphaMask* mask = MaskFor("ui3/button.png", &loaded);
    EXPECT_FALSE(loaded); // registered only under the other keys
    AlphaMask::Release(&mask);
}

TEST_F(AlphaMaskArchiveTest, AllMaskFilesOnDiskAreLoaded)
{
    // The id is what stands between mask_ and .bin. Two of the four names give one; mask_.bin has
    // nothing there, and the last name lacks the prefix. The name with capitals is still found
    // through the lower-case surface below.
    ASSERT_TRUE(WriteMaskArchive("mask_all4a.bin", {{"button", buttonBits}}));
    ASSERT_TRUE(WriteMaskArchive("MASK_All4B.bin", {{"button", buttonBits}}));
    ASSERT_TRUE(WriteMaskArchive("mask_.bin", {{"button", buttonBits}}));
    ASSERT_TRUE(WriteMaskArchive("other_all4c.bin", {{"button", buttonBits}}));

    testkit::LogCapture log;
    cache.LoadAllArchives();
    EXPECT_EQ(log.Count("Loaded precached mask file"), 2) << log.All();
    for (const char* surface : {"all4a/button.png", "all4b/button.png"}) {
        bool loaded = false;
        AlphaMask* mask = MaskFor(surface, &loaded);
        EXPECT_TRUE(loaded) << surface;
        AlphaMask::Release(&mask);
    }
}

TEST_F(AlphaMaskArchiveTest, DamagedArchivesAreRefusedAndReported)
{
    ASSERT_TRUE(WriteMaskArchive("mask_whole5.bin", {{"button", buttonBits}, {"icon", std::string(40, '\x33')}}));
    const std::string whole = dir.ReadFile("precache/mask_whole5.bin");
    // Keeps the list of cuts meaningful: the fixed ones up to 40 are shorter than the file, and
    // the cut 8 bytes from the end lies beyond 36.
    ASSERT_GT(whole.size(), 36u + 8u);

    // The directory is written last, so every cut loses at least part of it.
    const size_t cuts[] = {0, 1, 20, 35, 36, 40, whole.size() / 2, whole.size() - 8, whole.size() - 1};
    for (const size_t cut : cuts) {
        // Each cut is written to the same file and loaded under the same id, so if a damaged
        // archive had been registered, the whole one would be refused as a duplicate at the end.
        ASSERT_TRUE(dir.WriteFile("precache/mask_cut5.bin", whole.substr(0, cut)));
        testkit::LogCapture log;
        EXPECT_FALSE(cache.LoadArchive("cut5", "")) << cut;
        EXPECT_TRUE(log.Contains("Unable to load archive precache/mask_cut5.bin", util::MSG_ERROR))
            << cut << "\n" << log.All();
        EXPECT_FALSE(log.Contains("Loaded precached mask file")) << log.All();
    }
    // Nothing damaged was registered: the whole file loads under the same id.
    ASSERT_TRUE(dir.WriteFile("precache/mask_cut5.bin", whole));
    EXPECT_TRUE(cache.LoadArchive("cut5", ""));
    bool loaded = false;
    AlphaMask* mask = MaskFor("cut5/button.png", &loaded);
    EXPECT_TRUE(loaded);
    AlphaMask::Release(&mask);
}

TEST_F(AlphaMaskArchiveTest, AnEntryThatCannotBeInflatedLeavesTheMaskAlone)
{
    // 64 x 64 pixels: 512 bytes that compress well, so the entry is deflated.
    const std::string bits = testkit::Compressible(512, 'A');
    ASSERT_TRUE(WriteMaskArchive("mask_bad6.bin", {{"sprite", bits}}));
    ASSERT_TRUE(testkit::CorruptEntry(dir.Join("precache/mask_bad6.bin"), "sprite"));
    // The archive itself still loads, because its directory is whole. The damage shows when the
    // entry is read.
    ASSERT_TRUE(cache.LoadArchive("bad6", ""));

    AlphaMask* mask = cache.Acquire(64, 64);
    mask->Clear(true);
    const NamedSurface surface("bad6/sprite.png");
    testkit::LogCapture log;
    EXPECT_FALSE(cache.LoadFromArchive(mask, &surface));
    EXPECT_GT(log.Count("", util::MSG_ERROR), 0) << log.All();
    // No partly inflated bytes reach the mask, so a caller can go on and build it from alpha.
    EXPECT_EQ(Bytes(*mask), std::string(512, '\xFF'));
    AlphaMask::Release(&mask);
}

} // namespace
