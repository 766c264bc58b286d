/*
 * Turns the rows of three design tables into book, page task and page item records, checking each
 * row before it is stored. Loading a book pulls in the page tasks through BookItemData::Get, and
 * AttachToBook files their names in the book under their page numbers. GetPageTask later turns
 * such a name back into the record. The page task code never asks for the book table, so the
 * dependency runs one way and must stay so.
 */
#include "hom/items/furniture/book_data.h"

#include <algorithm>
#include <memory>

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/tables/checked_row.h"
#include "hom/tables/pair_key.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_data";

// The page count as a book can hold it; anything else is logged.
int32_t CheckedPageCount(const std::string& book, int32_t count)
{
    // A count of 0 becomes 1 and 1200 becomes 999. The result is at least 1, which the clamping of
    // StartPage relies on.
    const int32_t kept = std::clamp(count, 1, BookInfo::kMaxPages);
    if (kept != count)
        LOG_MSG(util::MSG_BADDATA, kLog) << BookData::kFile << ": book " << book << " has PageCount " << count
                                         << ", " << kept << " is used";
    return kept;
}

} // namespace

std::vector<util::NamedArgument> ReadNameList(const std::string& text)
{
    std::vector<util::NamedArgument> list;
    util::ParseNamedArgumentList(list, text);
    std::erase_if(list, [](const util::NamedArgument& entry) { return entry.name.empty(); });
    return list;
}

// --- Page tasks -----------------------------------------------------------------------

BookItemData::BookItemData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void BookItemData::ReadEntry(const luaplus::Value& e)
{
    const CheckedRow row(kFile, EntryPosition(), e);
    auto task = std::make_unique<BookItem>();
    task->Name = row.String("Name", "");
    task->Book = row.String("Book", "");
    task->Page = row.Int("Page", 0);
    task->Action = row.String("Action", "");
    task->Keyword = row.String("Keyword", "");
    task->Cursor = row.String("Cursor", "");
    // All four texts and a page of 1 or more are required; Cursor alone may be empty. A rejected
    // task is freed by its unique_ptr.
    if (task->Name.empty() || task->Book.empty() || task->Action.empty() || task->Keyword.empty() ||
        task->Page <= 0) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Book item data " << task->Name << " contains invalid information!!";
        return;
    }
    // Released in a separate step because the name is also an argument of AddRecord: argument
    // order is not fixed, so the name could otherwise be read through an already emptied pointer.
    BookItem* kept = task.release();
    // Only tasks for which AddRecord returns true enter the list that AttachToBook walks.
    if (AddRecord(kept->Name, kept))
        order_.push_back(kept);
}

void BookItemData::AttachToBook(BookInfo& book) const
{
    for (const BookItem* task : order_) {
        // Book names match without regard to case.
        if (!util::EqualsNoCase(task->Book, book.Name))
            continue;
        // emplace never replaces an entry, so of two tasks for page 3 the one earlier in the file
        // stays.
        if (!book.pageTasks.emplace(task->Page, task->Name).second)
            LOG_MSG(util::MSG_BADDATA, kLog)
                << "Book " << book.Name << " already has an item in page " << task->Page << " !!";
    }
}

const BookItem* BookInfo::GetPageTask(int32_t page) const
{
    const auto found = pageTasks.find(page);
    // The map holds names rather than pointers, so the record is looked up by name on each call; a
    // page without an entry never reaches the table.
    return found == pageTasks.end() ? nullptr : BookItemData::Get().Find(found->second);
}

// --- Books ------------------------------------------------------------------------------

BookData::BookData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void BookData::ReadEntry(const luaplus::Value& e)
{
    const CheckedRow row(kFile, EntryPosition(), e);
    auto book = std::make_unique<BookInfo>();
    BookInfo& r = *book;
    r.Name = row.String("Name", "");
    // A row without a name is dropped without a log line, unlike a bad page task or page item.
    if (r.Name.empty())
        return;
    r.ActionFirst = row.String("ActionFirst", "");
    r.ActionLast = row.String("ActionLast", "");
    r.Effect = row.String("Effect", "");
    r.PostEffect = row.String("PostEffect", "");
    r.KeywordShow = row.String("KeywordShow", "");
    r.KeywordHide = row.String("KeywordHide", "");
    r.NextCursor = row.String("NextCursor", "");
    r.PrevCursor = row.String("PrevCursor", "");
    r.DisabledCursor = row.String("DisabledCursor", "");
    r.FlipFX = row.String("FlipFX", r.FlipFX);
    // One sound for both directions, unless the file names one for each.
    const std::string both = row.String("FlipSound", "_nil");
    // The marker tells a missing key from a given one. When FlipSound is given, FlipLeftSound and
    // FlipRightSound are not read at all.
    if (!util::EqualsNoCase(both, "_nil")) {
        r.FlipLeftSound = r.FlipRightSound = both;
    } else {
        r.FlipLeftSound = row.String("FlipLeftSound", "");
        r.FlipRightSound = row.String("FlipRightSound", "");
    }
    r.ItemList = ReadNameList(row.String("ItemList", ""));
    r.Duration = row.Float("Duration", r.Duration);
    r.PageCount = CheckedPageCount(r.Name, row.Int("PageCount", r.PageCount));
    // PageCount must be settled first, as it is the upper bound: with 8 pages a StartPage of 12
    // becomes 8 and 0 becomes 1. This correction is not logged.
    r.StartPage = std::clamp(row.Int("StartPage", r.StartPage), 1, r.PageCount);
    r.SaveStatus = row.Bool("SaveStatus", false);
    r.DisableFlip = row.Bool("DisableFlip", false);
    r.SingleEffectOnly = row.Bool("SingleEffectOnly", false);
    r.Looping = row.Bool("Looping", false);
    // Matches by the book's name, so it has to follow the reading of Name.
    BookItemData::Get().AttachToBook(r);
    BookInfo* kept = book.release();
    AddRecord(kept->Name, kept);
}

// --- Page items -------------------------------------------------------------------------

BookPageItemData::BookPageItemData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

// An empty pair key is passed on as it is, without the page, so that callers can recognise a
// failed key by its emptiness.
std::string BookPageItemData::Key(const std::string& book, const std::string& item, int32_t page)
{
    const std::string pair = PairKey(book, item, kFile);
    return pair.empty() ? pair : pair + kPairKeySeparator + std::to_string(page);
}

void BookPageItemData::ReadEntry(const luaplus::Value& e)
{
    const CheckedRow row(kFile, EntryPosition(), e);
    auto record = std::make_unique<BookPageItemInfo>();
    BookPageItemInfo& r = *record;
    r.Book = row.String("Book", "");
    r.Item = row.String("Item", "");
    r.Page = row.Int("Page", 0);
    r.ImageSet = ReadNameList(row.String("ImageSet", ""));
    r.KeywordShow = row.String("KeywordShow", "");
    r.KeywordHide = row.String("KeywordHide", "");
    if (r.Book.empty() || r.Item.empty() || r.Page <= 0) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Book page data " << r.Book << " contains invalid information!!";
        return;
    }
    // The file counts pages from 1 and the key from 0: a row with Page 3 is stored under 2 and
    // found by FindPage with 2. The check above keeps the result from going negative.
    const std::string key = Key(r.Book, r.Item, r.Page - 1);
    // With an empty key the record is never released, so the unique_ptr frees it.
    if (!key.empty())
        AddRecord(key, record.release());
}

const BookPageItemInfo* BookPageItemData::FindPage(const std::string& book, const std::string& item,
                                                   int32_t page) const
{
    // The page goes in unchanged, so callers must pass it 0-based; a page outside the book simply
    // matches no record.
    const std::string key = Key(book, item, page);
    return key.empty() ? nullptr : Find(key);
}

} // namespace hom
