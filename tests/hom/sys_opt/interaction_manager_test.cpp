// The interaction manager's lock counting and its cursors: the built-in
// ones, the cursor script and the system cursors they stand for.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

using hom::HOMInteractionManager;
using platform::SystemCursor;

// An address to pass as a non-null item. No item lives there, so code under test must not
// dereference it.
hom::HOMItem* AnItem() { return reinterpret_cast<hom::HOMItem*>(uintptr_t(0x2000)); }

class InteractionLockTest : public ::testing::Test {
protected:
    // The manager is shared by the whole process, so locks that a failed test leaves behind would
    // reach the next one. Popping cannot be relied on to restore the input flag: the unbalanced
    // pop below ends with it false, so it is set by hand.
    ~InteractionLockTest() override
    {
        for (int32_t channel = 0; channel < HOMInteractionManager::kChannelCount; ++channel)
            while (manager.IsLocked(channel))
                manager.PopLock(channel);
        ui::UIManager::Get().inputEnabled = true;
    }
    HOMInteractionManager& manager = HOMInteractionManager::Get();
};

// Two pushes need two pops: the count goes 2, 1, 0, and the input comes back only with the pop
// that reaches zero.
TEST_F(InteractionLockTest, TheUserInterfaceInputFollowsChannelZerosCount)
{
    bool& input = ui::UIManager::Get().inputEnabled;
    manager.PushLock(HOMInteractionManager::kLockUI);
    manager.PushLock(HOMInteractionManager::kLockUI);
    EXPECT_FALSE(input);
    manager.PopLock(HOMInteractionManager::kLockUI);
    EXPECT_FALSE(input);
    EXPECT_EQ(manager.LockCount(HOMInteractionManager::kLockUI), 1);
    manager.PopLock(HOMInteractionManager::kLockUI);
    EXPECT_TRUE(input);
    // An unbalanced pop is absorbed and leaves the input as it is.
    input = false;
    manager.PopLock(HOMInteractionManager::kLockUI);
    EXPECT_FALSE(input);
    EXPECT_EQ(manager.LockCount(HOMInteractionManager::kLockUI), 0);
}

TEST_F(InteractionLockTest, ChannelsOutsideTheEightAreRefusedWithALogLine)
{
    testkit::LogCapture log;
    // The values next to both ends of the valid range, 0 to 7, and one far beyond it.
    for (int32_t channel : {-1, 8, 1000}) {
        manager.PushLock(channel);
        manager.PopLock(channel);
        EXPECT_FALSE(manager.IsLocked(channel));
    }
    // Three channels, each refused once for the push and once for the pop, make six lines.
    EXPECT_EQ(log.Count("Lock channel", util::MSG_ERROR), 6);
    for (int32_t channel = 0; channel < HOMInteractionManager::kChannelCount; ++channel)
        EXPECT_EQ(manager.LockCount(channel), 0);
}

TEST_F(InteractionLockTest, ItemsAreLockedByTheItemChannelAndUnlessIgnoredTheUseChannel)
{
    // A lock of -1 means the row pushes none. Channel 3 locks an item unless the use channel is
    // ignored, channel 6 locks it even then, and channel 7 has no bearing on items.
    const struct {
        int32_t lock;
        bool ignoreUse;
        bool expected;
    } cases[] = {{-1, false, false}, {3, false, true}, {3, true, false}, {6, true, true}, {7, false, false}};
    for (const auto& c : cases) {
        if (c.lock >= 0)
            manager.PushLock(c.lock);
        EXPECT_EQ(manager.IsItemLocked(AnItem(), c.ignoreUse), c.expected) << c.lock << c.ignoreUse;
        // No item is never a locked item, even while channel 3 or 6 is held.
        EXPECT_FALSE(manager.IsItemLocked(nullptr, c.ignoreUse));
        // Each row releases its own lock, otherwise channel 3 would still be held when the row for
        // channel 7 expects an unlocked item.
        if (c.lock >= 0)
            manager.PopLock(c.lock);
    }
}

// Notes the standard cursors it is asked to show.
class RecordingManager : public HOMInteractionManager {
public:
    std::vector<SystemCursor> shown;

protected:
    // ApplyCursor ends here for a cursor that stands for a system one, so an empty list afterwards
    // means that nothing was shown.
    void ShowStandard(SystemCursor cursor) override { shown.push_back(cursor); }
};

TEST(InteractionCursorTest, BuiltInCursorsShowTheirSystemCursors)
{
    RecordingManager manager;
    manager.RegisterCursors();
    const struct {
        const char* name;
        int32_t id;
        SystemCursor cursor;
    } cases[] = {
        {"normal", 0, SystemCursor::Arrow},         {"magnify", 1, SystemCursor::Help},
        {"text", 2, SystemCursor::Help},            {"up", 3, SystemCursor::UpArrow},
        {"down", 4, SystemCursor::SizeNorthSouth},  {"left", 5, SystemCursor::SizeWestEast},
        {"right", 6, SystemCursor::SizeWestEast},   {"hand", 7, SystemCursor::Hand},
    };
    for (const auto& c : cases) {
        const WindowCursorMap* entry = manager.FindCursor(c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->id, c.id);
        EXPECT_EQ(entry->order, c.id);
        // Cleared for each row, so that the comparison proves exactly one cursor was shown, not
        // merely that the right one came last.
        manager.shown.clear();
        manager.ApplyCursor(entry);
        EXPECT_EQ(manager.shown, std::vector<SystemCursor>{c.cursor}) << c.name;
    }
    // The file number runs one ahead of the id: magnify has id 1 and cursor_02, as normal has id 0
    // and cursor_01.
    EXPECT_EQ(manager.FindCursor("magnify")->cursorFile, "cursor_02");
    EXPECT_EQ(manager.CursorCount(), 8);
}

// Of the seven rows three are added. The repeat of normal, the string, the empty name and the row
// without a Cursor are passed over and use up no id, so point, chained and plain get 8, 9 and 10,
// right after the built-in 0 to 7.
TEST(InteractionCursorTest, TheCursorScriptAddsCursorsAndRefusesRepeatsAndChains)
{
    testkit::MemoryScriptSource files;
    files.Put("cursors.lua", R"lua(Cursors = {
        { Name = "normal", Cursor = "mine" },
        { Name = "point", Cursor = "cursor_20", System = "hand" },
        "not a table",
        { Name = "", Cursor = "cursor_21" },
        { Name = "nameless" },
        { Name = "chained", Cursor = "cursor_22", System = "point" },
        { Name = "plain", Cursor = "cursor_23" },
    })lua");
    RecordingManager manager;
    manager.RegisterCursors();
    testkit::LogCapture log;
    manager.LoadCursorScript("cursors.lua");
    EXPECT_EQ(log.Count("Warning!! Cursor normal already exists!! Ignoring..", util::MSG_WARNING), 1);
    // The first entry wins: the script's "mine" does not replace the built-in file.
    EXPECT_EQ(manager.FindCursor("normal")->cursorFile, "cursor_01");
    EXPECT_FALSE(manager.IsCursorKnown("nameless"));
    const WindowCursorMap* point = manager.FindCursor("point");
    const WindowCursorMap* chained = manager.FindCursor("chained");
    // Stops the test here if a cursor is missing, since the lines below dereference both pointers.
    ASSERT_TRUE(point && chained && manager.IsCursorKnown("plain"));
    EXPECT_EQ(point->id, 8);
    EXPECT_EQ(point->order, 8);
    EXPECT_EQ(chained->id, 9);
    EXPECT_EQ(manager.FindCursor("plain")->id, 10);

    // The System name "hand" leads to the built-in cursor of that name, and that one's system
    // cursor is shown.
    manager.ApplyCursor(point);
    EXPECT_EQ(manager.shown, std::vector<SystemCursor>{SystemCursor::Hand});
    manager.shown.clear();
    // The chained row loads like the others and is refused only when applied: its System names
    // point, which is itself a script cursor and no built-in one. The lookup stops there with a
    // log line instead of following the chain.
    manager.ApplyCursor(chained);
    EXPECT_TRUE(manager.shown.empty());
    EXPECT_TRUE(log.Contains("Bad system cursor mapping: may cause soft lock due to infinite recursion!!",
                             util::MSG_BADDATA));
    // A null entry is logged as a fatal assert, yet the call returns and shows nothing.
    manager.ApplyCursor(nullptr);
    EXPECT_TRUE(log.Contains("--- PROGRAMMER ASSERT!!! ---", util::MSG_FATAL));
    EXPECT_TRUE(manager.shown.empty());
}

TEST(InteractionCursorTest, AScriptThatDoesNotLoadLeavesTheBuiltInCursors)
{
    // Left empty on purpose, so that the load below finds no file.
    testkit::MemoryScriptSource files;
    RecordingManager manager;
    manager.RegisterCursors();
    testkit::LogCapture log;
    manager.LoadCursorScript("missing.lua");
    EXPECT_TRUE(log.Contains("Unable to load script missing.lua!", util::MSG_ERROR));
    EXPECT_EQ(manager.CursorCount(), 8);
}

TEST(InteractionCursorTest, AScriptThatRunsOnAndOnIsStoppedLikeAnyDataScript)
{
    testkit::MemoryScriptSource files;
    // The loop comes before the assignment, so the instruction limit ends the script while Cursors
    // is still unset. The log then holds two errors, one for the limit and one for the failed
    // load.
    files.Put("cursors.lua", R"lua(
    for i = 1, 1e8 do end
    Cursors = { { Name = "late", Cursor = "cursor_30" } })lua");
    RecordingManager manager;
    manager.RegisterCursors();
    testkit::LogCapture log;
    manager.LoadCursorScript("cursors.lua");
    EXPECT_TRUE(log.Contains("cursors.lua: instruction limit of", util::MSG_ERROR)) << log.All();
    EXPECT_TRUE(log.Contains("Unable to load script cursors.lua!", util::MSG_ERROR));
    EXPECT_FALSE(manager.IsCursorKnown("late"));
    EXPECT_EQ(manager.CursorCount(), 8);
}

} // namespace
