#pragma once
// The three tables of the book items, each read on first use:
// - books ("infos/book.lua", "Book"): one record per book, by Name;
// - page tasks ("infos/bookitems.lua", "BookItems"): at most one per page
//   of a book, a click on the page runs its action until its keyword holds;
// - page items ("infos/bookpageitems.lua", "BookPageItems"): the
//   visibility and pictures of one item of a book on one page, found by
//   the book, the item and the page.
// A key of the wrong type takes its default with a line naming the file,
// the row and the key. Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/util/value_parsers.h"
#include "hom/tables/design_table.h"

namespace hom {

struct BookItem {
    std::string Name;
    std::string Book;
    // 1-based.
    int32_t Page = 0;
    std::string Action;
    // While it tests false the task is pending; doing the task sets it.
    std::string Keyword;
    std::string Cursor;
};

struct BookInfo {
    // A book has at most this many pages: the picture names count them in
    // three digits.
    static constexpr int32_t kMaxPages = 999;

    std::string Name;
    std::string ActionFirst;
    std::string ActionLast;
    std::string Effect;
    std::string PostEffect;
    std::string KeywordShow;
    std::string KeywordHide;
    std::string NextCursor;
    std::string PrevCursor;
    std::string DisabledCursor;
    std::string FlipFX = "book";
    std::string FlipLeftSound;
    std::string FlipRightSound;
    // The page items, each with the base of its page pictures as argument.
    std::vector<util::NamedArgument> ItemList;
    float Duration = 1.0f;
    // 1 .. kMaxPages.
    int32_t PageCount = 1;
    // 1 .. PageCount.
    int32_t StartPage = 1;
    bool SaveStatus = false;
    bool DisableFlip = false;
    bool SingleEffectOnly = false;
    bool Looping = false;
    // The task names by 1-based page; the tasks are the page-task table's.
    std::map<int32_t, std::string> pageTasks;

    // The task of the 1-based page; null when it has none.
    const BookItem* GetPageTask(int32_t page) const;
};

class BookItemData : public DesignTable<BookItem, BookItemData> {
public:
    static constexpr const char* kFile = "infos/bookitems.lua";
    static constexpr const char* kTable = "BookItems";

    BookItemData();

    // Files the tasks of the book under their pages, in file order; a
    // second task for a page is logged and left out.
    void AttachToBook(BookInfo& book) const;

protected:
    void ReadEntry(const luaplus::Value& entry) override;

private:
    std::vector<const BookItem*> order_;
};

class BookData : public DesignTable<BookInfo, BookData> {
public:
    static constexpr const char* kFile = "infos/book.lua";
    static constexpr const char* kTable = "Book";

    BookData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

// The entries of a list of names with arguments ("page[pic], seal | ribbon"),
// those without a name left out.
std::vector<util::NamedArgument> ReadNameList(const std::string& text);

struct BookPageItemInfo {
    std::string Book;
    std::string Item;
    // 1-based.
    int32_t Page = 0;
    // Picture names, each with the keyword condition that shows it.
    std::vector<util::NamedArgument> ImageSet;
    std::string KeywordShow;
    std::string KeywordHide;
};

class BookPageItemData : public DesignTable<BookPageItemInfo, BookPageItemData> {
public:
    static constexpr const char* kFile = "infos/bookpageitems.lua";
    static constexpr const char* kTable = "BookPageItems";

    BookPageItemData();

    // The record of the item of the book on the 0-based page; null when none.
    const BookPageItemInfo* FindPage(const std::string& book, const std::string& item, int32_t page) const;
    // The three joined with a separator no name may hold; empty (logged)
    // for a name that holds it.
    static std::string Key(const std::string& book, const std::string& item, int32_t page);

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
