// The book item over page items of a room: its three tables as the game
// reads them, turning by clicks left and right of the book's middle
// between the pages its keywords leave open, with end actions, looping, a
// page task done by the first click, per-page pictures, the page-turn
// effect (or none) and the page kept in the player's profile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/rms/gen_string_data.h"
#include "engine/util/log.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/items/furniture/book_data.h"
#include "hom/items/furniture/hom_item_book.h"
#include "hom/rooms/hom_room.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/items/saved_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

using hom::HOMItemBook;

// Most of these books disable the flip effect, so a click changes their page at once. "round"
// keeps the effect, and a test that uses it has to tick until the turn has played. The keyword
// fields hold a stem to which the page number is added, counted from 1: in "gated" the keyword
// "hide_3" closes the third page. The last row has no name and is there to be dropped.
constexpr const char* kBooks = R"(
Book = {
  { Name = "plain", ItemList = "leaf[pic]", PageCount = 3, ActionFirst = "first", ActionLast = "last",
    DisableFlip = true },
  { Name = "bare", ItemList = "", PageCount = 3, ActionFirst = "first", ActionLast = "last" },
  { Name = "round", ItemList = "leaf[pic]", PageCount = 3, Looping = true, KeywordShow = "round_show",
    KeywordHide = "round_hide", ActionFirst = "first", ActionLast = "last", FlipLeftSound = "back",
    FlipRightSound = "on" },
  { Name = "gated", ItemList = "leaf[pic]", PageCount = 4, KeywordShow = "show", KeywordHide = "hide",
    DisableFlip = true },
  { Name = "tasks", ItemList = "leaf[pic] | cover", PageCount = 2, DisableFlip = true },
  { Name = "kept", ItemList = "leaf[pic]", PageCount = 3, SaveStatus = true, DisableFlip = true },
  { Name = "sounds", FlipSound = "swish", FlipLeftSound = "ignored", PageCount = 0, StartPage = 5 },
  { ItemList = "nameless" },
}
)";

// "again" claims the same page of the same book as "press", with the book written in capitals, so
// it is a duplicate only if book names are compared without regard to case. "broken" has no
// keyword by which its task could count as done.
constexpr const char* kTasks = R"(
BookItems = {
  { Name = "press", Book = "tasks", Page = 1, Action = "do_task", Keyword = "task_done", Cursor = "quill" },
  { Name = "again", Book = "TASKS", Page = 1, Action = "do_task", Keyword = "other" },
  { Name = "broken", Book = "tasks", Page = 2, Action = "do_task" },
}
)";

// The two "tasks" rows give one item different rules on different pages: alternative pictures on
// the first, a hide keyword on the second. The last row names no item and is dropped, which leaves
// four of the five.
constexpr const char* kPageItems = R"(
BookPageItems = {
  { Book = "tasks", Item = "cover", Page = 1, ImageSet = "cover_alt[alt_on], cover_never" },
  { Book = "tasks", Item = "cover", Page = 2, KeywordHide = "cover_gone" },
  { Book = "ab", Item = "c", Page = 1, KeywordShow = "joined_ab_c" },
  { Book = "a", Item = "bc", Page = 1, KeywordShow = "joined_a_bc" },
  { Book = "lost", Page = 1 },
}
)";

class BookTest : public ::testing::Test {
protected:
    BookTest()
    {
        itemkit::LoadItemTable();
        homkit::ReadRows<hom::BookItemData>(kTasks);
        homkit::ReadRows<hom::BookPageItemData>(kPageItems);
        homkit::ReadRows<hom::BookData>(kBooks);
        // The action writes through a global pointer to this fixture's vector, so the destructor
        // sets it back to null before the vector goes away.
        actionkit::notes = &notes;
        hom::HOMActionFactory::Get().RegisterAction("NOTE", &actionkit::Make<actionkit::NoteAction>, true);
        // Each action set holds a single NOTE row that carries the set's own name. When the book
        // runs "first", the note reads "first@:book", which shows both the set that ran and the
        // item that ran it.
        for (const char* set : {"first", "last", "do_task"})
            kit.rows.Add({set, "NOTE", "", -1.0f, set, "", ""});
    }
    ~BookTest() override
    {
        // The room is emptied first, while the action and the notes its items may use are still in
        // place.
        room.Clear();
        hom::HOMActionFactory::Get().RegisterAction("NOTE", nullptr, true);
        actionkit::notes = nullptr;
    }

    // The book over a page item "leaf" and a page item "cover" (an image of
    // its own), 200 x 100 pixels at (100, 100): its middle lies at x 200.
    HOMItemBook* Open(const std::string& bookName)
    {
        // The folder becomes part of an item's own picture path, which is why a later test finds
        // "desk/cover.png" on the cover.
        room.folder = "desk";
        // Both page items enter the room before the book, which looks them up by name. The two
        // pointers are overwritten on each call, so a test that opens several books clears the
        // room in between.
        leaf = itemkit::AddTestItem(room, "leaf", 100, 100, 200, 100, 6);
        cover = itemkit::AddTestItem(room, "cover", 100, 100, 200, 100, 7);
        cover->SetImage("cover.png");
        auto* book = new HOMItemBook(&room);
        book->Init("book", "", 100, 100, 200, 100, 5, bookName);
        room.AddItem(book);
        book->Tick(0.0f);
        return book;
    }
    // A click at x pixels, halfway down the book.
    static void ClickAt(HOMItemBook* book, float x) { book->OnClicked({x / 800.0f, 150.0f / 600.0f}); }

    itemkit::ScreenSize screen{800, 600};
    testkit::RecordingGraphics gfx{800, 600};
    testkit::TempDir dir;
    actionkit::Kit kit;
    std::vector<std::string> notes;
    hom::HOMRoom room;
    itemkit::TestItem* leaf = nullptr;
    itemkit::TestItem* cover = nullptr;
};

TEST_F(BookTest, TheTablesReadBooksTasksAndPageItemsAsTheGameGivesThem)
{
    testkit::LogCapture log;
    {
        // The tables are rebuilt from files held in memory, and the source is needed for the
        // rebuilding alone. The checks after the scope work on the records already read.
        testkit::MemoryScriptSource files;
        files.Put(hom::BookItemData::kFile, kTasks);
        files.Put(hom::BookPageItemData::kFile, kPageItems);
        files.Put(hom::BookData::kFile, kBooks);
        homkit::Rebuild(hom::BookItemData::Get());
        homkit::Rebuild(hom::BookPageItemData::Get());
        homkit::Rebuild(hom::BookData::Get());
    }

    const hom::BookData& books = hom::BookData::Get();
    EXPECT_EQ(books.Records().Count(), 7u) << "a book without a name is dropped";
    const hom::BookInfo* sounds = books.Find("sounds");
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds->FlipLeftSound, "swish") << "one flip sound fills both";
    EXPECT_EQ(sounds->FlipRightSound, "swish");
    // The row gives no effect name, so this is the default.
    EXPECT_EQ(sounds->FlipFX, "book");
    EXPECT_EQ(sounds->PageCount, 1) << "a book has a page at least";
    // The start page 5 is held to the page count after that was raised from 0 to 1. Held to the 0
    // of the row, it would come out as 0.
    EXPECT_EQ(sounds->StartPage, 1) << "the start page lies in the book";
    EXPECT_EQ(books.Find("round")->FlipLeftSound, "back");
    const hom::BookInfo* tasks = books.Find("tasks");
    ASSERT_EQ(tasks->ItemList.size(), 2u);
    EXPECT_EQ(tasks->ItemList[0].name, "leaf");
    EXPECT_EQ(tasks->ItemList[0].argument, "pic");
    EXPECT_EQ(tasks->ItemList[1].name, "cover");
    EXPECT_TRUE(books.Find("bare")->ItemList.empty());

    ASSERT_NE(tasks->GetPageTask(1), nullptr);
    // "press" comes before "again" in the table, so it keeps the page and the later row is logged
    // as a duplicate.
    EXPECT_EQ(tasks->GetPageTask(1)->Name, "press") << "the first task of a page stays";
    EXPECT_EQ(tasks->GetPageTask(2), nullptr) << "a task without a keyword is dropped";
    EXPECT_TRUE(log.Contains("Book tasks already has an item in page 1 !!", util::MSG_BADDATA)) << log.All();
    EXPECT_TRUE(log.Contains("Book item data broken contains invalid information!!", util::MSG_BADDATA));
    EXPECT_TRUE(log.Contains("Book page data lost contains invalid information!!", util::MSG_BADDATA));
    EXPECT_TRUE(log.Contains("PageCount 0, 1 is used", util::MSG_BADDATA));

    // Joined without a separator the two keys would be one, and the second
    // record would be dropped as a duplicate.
    const hom::BookPageItemData& pageItems = hom::BookPageItemData::Get();
    EXPECT_EQ(pageItems.Records().Count(), 4u);
    ASSERT_NE(pageItems.FindPage("ab", "c", 0), nullptr);
    EXPECT_EQ(pageItems.FindPage("ab", "c", 0)->KeywordShow, "joined_ab_c");
    ASSERT_NE(pageItems.FindPage("a", "bc", 0), nullptr);
    EXPECT_EQ(pageItems.FindPage("a", "bc", 0)->KeywordShow, "joined_a_bc");
    // The table counts pages from 1 and FindPage from 0, so the row with Page = 2 is found under
    // 1.
    EXPECT_EQ(pageItems.FindPage("tasks", "cover", 1)->KeywordHide, "cover_gone");
    EXPECT_EQ(log.Count("Duplicate", util::MSG_BADDATA), 0) << log.All();
}

TEST_F(BookTest, ClicksTurnBetweenTheOpenPagesAndRunTheEndActions)
{
    struct Case {
        const char* what;
        const char* book;
        const char* keywords;
        int32_t page;  // 0-based, before the click
        float clickX;  // pixels; the book's middle is 200
        int32_t after;
        std::vector<std::string> notes;
    };
    // Pages here count from 0 and the keywords from 1. With "hide_3" set, index 2 is closed, so a
    // right click on index 1 lands on 3. "show_3" at level 1 against "hide_3" at level 1 opens the
    // page again, while "hide_3[2]" outranks it and closes it. When one page of the looping book
    // is open there is nowhere to wrap to, and the end actions run as in a book that does not
    // loop.
    const Case cases[] = {
        {"an empty item list never turns, left", "bare", "", 0, 150.0f, 0, {}},
        {"an empty item list never turns, right", "bare", "", 2, 250.0f, 2, {}},
        {"right turns on", "plain", "", 0, 250.0f, 1, {}},
        {"left of the first page", "plain", "", 0, 150.0f, 0, {"first@:book"}},
        {"right of the last page", "plain", "", 2, 250.0f, 2, {"last@:book"}},
        {"a click on the middle turns back", "plain", "", 2, 200.0f, 1, {}},
        {"one open page of a looping book, right", "round", "round_hide_2,round_hide_3", 0, 250.0f, 0,
         {"last@:book"}},
        {"one open page of a looping book, left", "round", "round_hide_2,round_hide_3", 0, 150.0f, 0,
         {"first@:book"}},
        {"a closed page is skipped onwards", "gated", "hide_3", 1, 250.0f, 3, {}},
        {"a closed page is skipped back", "gated", "hide_3", 3, 150.0f, 1, {}},
        {"a show keyword as high as the hide opens it", "gated", "hide_3,show_3", 1, 250.0f, 2, {}},
        {"a hide keyword higher than the show closes it", "gated", "hide_3[2],show_3", 1, 250.0f, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new profile for each case keeps the keywords of one case from opening or closing pages
        // in the next.
        testkit::TempDir profile;
        savedkit::PlayerStore store(profile.Path());
        // The keywords are set before the book is opened, so it starts out with the page
        // conditions of this case.
        store.SetKeywords(c.keywords, 0, nullptr);
        room.Clear();
        HOMItemBook* book = Open(c.book);
        // The page is set directly instead of by clicking there, so no turn or end action comes
        // before the click under test.
        book->currentPage = c.page;
        // Whatever was noted during opening is thrown away, which leaves the click as the sole
        // source of the notes compared below.
        notes.clear();
        ClickAt(book, c.clickX);
        EXPECT_EQ(book->currentPage, c.after);
        EXPECT_EQ(notes, c.notes);
    }
}

TEST_F(BookTest, ALoopingBookTurnsRoundTheEndsWithTheSheetMovingTheOtherWay)
{
    testkit::LogCapture log;
    struct Case {
        const char* what;
        int32_t page;
        float clickX;
        int32_t after;
        bool forward; // the sheet moves from the front to the back picture
        const char* sound;
    };
    const Case cases[] = {
        {"on from the last page", 2, 250.0f, 0, false, "on"},
        {"back from the first page", 0, 150.0f, 2, true, "back"},
        {"on in the middle", 0, 250.0f, 1, true, "on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        room.Clear();
        HOMItemBook* book = Open("round");
        // "round" does not disable the flip, so the effect object must exist before its state is
        // read below.
        ASSERT_NE(book->flip, nullptr);
        book->currentPage = c.page;
        ClickAt(book, c.clickX);
        EXPECT_EQ(book->currentPage, c.after);
        EXPECT_TRUE(book->flip->running);
        // The direction follows the page numbers and not the side that was clicked. Going on from
        // index 2 to 0 lowers the number and gives false; going back from 0 to 2 raises it and
        // gives true.
        EXPECT_EQ(book->flip->direction, c.forward);
        // This click would move the book one page on if it were accepted, so an unchanged page
        // proves that it was ignored during the turn.
        ClickAt(book, 250.0f);
        EXPECT_EQ(book->currentPage, c.after) << "no turn while the page turns";
        book->Tick(1.5f);
        book->Tick(1.5f);
        EXPECT_FALSE(book->flip->running) << "the turn has played";
    }
}

TEST_F(BookTest, APageTaskTakesTheFirstClickAndEmptiesThePagePicture)
{
    // The book reads and sets keywords in the player's profile, so the store has to exist before
    // the book is opened.
    savedkit::PlayerStore store(dir.Path());
    HOMItemBook* book = Open("tasks");
    // The picture base from the item list is followed by the page number, counted from 1 and
    // padded to three digits: index 0 gives "pic001".
    EXPECT_EQ(leaf->image, "pic001");
    EXPECT_EQ(cover->image, "desk/cover.png") << "an item without a picture base keeps its own";
    EXPECT_EQ(book->GetCursor(), "quill") << "the pending task's cursor";

    ClickAt(book, 250.0f);
    EXPECT_EQ(notes, (std::vector<std::string>{"do_task@:book"}));
    EXPECT_EQ(book->currentPage, 0) << "the task's click does not turn";
    // The click ran the action and also raised the task's keyword to level 1. That keyword marks
    // the task as done from then on and gives the page its "_empty" picture.
    EXPECT_EQ(store.GetKeywordLevel("task_done"), 1);
    EXPECT_EQ(leaf->image, "pic001_empty");
    EXPECT_NE(book->GetCursor(), "quill");

    store.SetKeywords("alt_on", 0, nullptr);
    // The keyword was changed from outside, not by a click on the book. OnSynced makes the book
    // look at its conditions again and choose the pictures anew.
    book->OnSynced();
    EXPECT_EQ(cover->image, "cover_alt") << "the first picture whose condition holds";

    notes.clear();
    // The same spot is clicked as before. With "task_done" set the task no longer takes the click,
    // so it turns the page and leaves no note.
    ClickAt(book, 250.0f);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(book->currentPage, 1) << "a page whose task is done turns";
    EXPECT_EQ(leaf->image, "pic002");
    // The second page has its own record for the cover, and its hide keyword is not set yet, so
    // the cover shows until the next lines set it.
    EXPECT_FALSE(cover->TempInvisible);
    store.SetKeywords("cover_gone", 0, nullptr);
    book->OnSynced();
    EXPECT_TRUE(cover->TempInvisible) << "its hide keyword is above its show keyword on this page";
}

TEST_F(BookTest, WithoutAFlipEffectPagesChangeAtOnceAndTheBookDrawsNothing)
{
    HOMItemBook* book = Open("plain");
    EXPECT_EQ(book->flip, nullptr);
    ClickAt(book, 250.0f);
    // No tick lies between the click and this check, so the new picture must have been set by the
    // click itself.
    EXPECT_EQ(leaf->image, "pic002");
    // Earlier drawing is forgotten here, so an empty list speaks for the RenderBody call alone.
    gfx.ClearRecords();
    book->RenderBody(book->pos, {0.0f, 0.0f}, 1.0f);
    EXPECT_TRUE(gfx.draws.empty());
}

TEST_F(BookTest, TheProfileKeepsThePageWithinTheBook)
{
    savedkit::PlayerStore store(dir.Path());
    struct Case {
        const char* stored;
        int32_t page;
    };
    // The stored text is an index counted from 0. In this book of three pages "7" is held to the
    // last index, 2, and "-3" to 0; an empty text or one that is no number also opens the first
    // page.
    const Case cases[] = {{"", 0}, {"1", 1}, {"7", 2}, {"-3", 0}, {"pages", 0}, {"2", 2}};
    HOMItemBook* last = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        room.Clear();
        // The value is written before the book is opened, because opening is when the book takes
        // its page from the profile.
        store.GetStringData().Set(HOMItemBook::kSaveSet, "kept", c.stored, {});
        HOMItemBook* book = Open("kept");
        EXPECT_EQ(book->currentPage, c.page);
        char picture[16];
        // Pictures are numbered from 1, so one is added to the index: stored "1" must show
        // "pic002".
        std::snprintf(picture, sizeof picture, "pic%03d", c.page + 1);
        EXPECT_EQ(leaf->image, picture);
        last = book;
    }
    // The last case left the book open on index 2, so a click on the left half turns it to 1, and
    // that is the value expected in the profile.
    ClickAt(last, 150.0f);
    std::string kept;
    ASSERT_TRUE(store.GetStringData().Get(HOMItemBook::kSaveSet, "kept", &kept, nullptr, nullptr,
                                          GenStringData::kKeep));
    EXPECT_EQ(kept, "1") << "the page shown is stored";
}

TEST_F(BookTest, AMissingBookOrPageItemIsLoggedAndLeftOut)
{
    testkit::LogCapture log;
    HOMItemBook* missing = Open("nowhere");
    EXPECT_EQ(missing->book, nullptr);
    EXPECT_TRUE(log.Contains("Cannot find \"nowhere\"", util::MSG_BADDATA)) << log.All();
    // Without a record the book has no pages and no end actions, so the click must pass without an
    // effect.
    ClickAt(missing, 250.0f);
    EXPECT_TRUE(notes.empty());

    // The book is created by hand here because Open would put the leaf into the room, and the leaf
    // has to be absent.
    room.Clear();
    auto* book = new HOMItemBook(&room);
    book->Init("book", "", 100, 100, 200, 100, 5, "plain");
    room.AddItem(book);
    book->Tick(0.0f);
    EXPECT_TRUE(log.Contains("Cannot find item leaf in the room.", util::MSG_BADDATA));
    ASSERT_EQ(book->pages.size(), 1u);
    // A missing item leaves a null entry instead of being left out, so the entries of pages still
    // line up with the book's item list. Code that walks over pages must expect null.
    EXPECT_EQ(book->pages[0], nullptr);
    ClickAt(book, 250.0f);
    EXPECT_EQ(book->currentPage, 1) << "the book still turns";
}

TEST_F(BookTest, APageItemDeletedFromTheRoomLeavesTheBook)
{
    HOMItemBook* book = Open("plain");
    room.RemoveItem(leaf, true);
    // The removed item is deleted, so the fixture's pointer is cleared to keep it from being used
    // again.
    leaf = nullptr;
    // The book gives up its pointer during the removal and not at its next tick. The entry turns
    // null and the list keeps its length.
    EXPECT_EQ(book->pages[0], nullptr);
    ClickAt(book, 250.0f);
    EXPECT_EQ(book->currentPage, 1);
}

} // namespace
