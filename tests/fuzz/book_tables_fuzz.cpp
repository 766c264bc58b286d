// Arbitrary Lua text as the three tables of the book items, read the way
// the game reads them: the page tasks first (the books file their tasks
// under their pages as they are read), then the page items and the books,
// all from the same text. Nothing may crash, hang or overrun, and whatever
// is read must answer its lookups.
#include <cstdint>
#include <new>
#include <string>

#include "engine/util/log.h"
#include "hom/items/furniture/book_data.h"
#include "tests/support/memory_script_source.h"

namespace {

testkit::MemoryScriptSource* g_files = nullptr;

// Walks a table's records and finds each again by its key.
template <typename Table> void Check(const Table& table)
{
    for (const auto& record : table.Records())
        if (!record.value || table.Records().FindByKey(record.key) != record.value)
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Nothing reads the log here; queued entries would only pile up.
    util::Log::Instance().queueWhileClosed = false;
    g_files = new testkit::MemoryScriptSource();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    g_files->Put(hom::BookItemData::kFile, text);
    g_files->Put(hom::BookPageItemData::kFile, text);
    g_files->Put(hom::BookData::kFile, text);

    // The books ask the process's task table: it is read again for each input.
    hom::BookItemData& tasks = hom::BookItemData::Get();
    tasks.~BookItemData();
    new (&tasks) hom::BookItemData();
    Check(tasks);

    const hom::BookPageItemData pageItems;
    Check(pageItems);
    for (const auto& record : pageItems.Records()) {
        const hom::BookPageItemInfo& item = *record.value;
        if (item.Page <= 0 || pageItems.FindPage(item.Book, item.Item, item.Page - 1) != &item)
            __builtin_trap();
    }

    const hom::BookData books;
    Check(books);
    for (const auto& record : books.Records()) {
        const hom::BookInfo& book = *record.value;
        if (book.PageCount < 1 || book.PageCount > hom::BookInfo::kMaxPages || book.StartPage < 1 ||
            book.StartPage > book.PageCount)
            __builtin_trap();
        for (const auto& [page, name] : book.pageTasks) {
            const hom::BookItem* task = book.GetPageTask(page);
            if (!task || task->Page != page || task->Keyword.empty())
                __builtin_trap();
        }
        for (const util::NamedArgument& entry : book.ItemList)
            if (entry.name.empty() || util::FindNamedArgument(book.ItemList, entry.name) == nullptr)
                __builtin_trap();
    }
    return 0;
}
