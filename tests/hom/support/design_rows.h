#pragma once
// Design tables are built once per process, from the file there at their
// first use, and the program never builds one again. The hidden-object
// tests read different rows into the same tables, so a test reads its rows
// with ReadRows, which builds the process's table afresh from them. When a
// suite ends, every table read so is built again empty: no suite sees the
// rows of another, whichever ran first.
#include <new>
#include <string>

#include "tests/support/memory_script_source.h"

namespace homkit {

// Remembers that the table holds these rows until the suite ends (when
// `empty` builds it again without rows); false when it holds them already.
bool NoteRows(const void* table, const std::string& rows, void (*empty)());

// The table built again in place, as its first use builds it, from the
// file the script source holds then.
template <typename Table> void Rebuild(Table& table)
{
    table.~Table();
    new (&table) Table();
}

template <typename Table> void EmptyTable()
{
    testkit::MemoryScriptSource files;
    files.Put(Table::kFile, std::string(Table::kTable) + " = {}");
    Rebuild(Table::Get());
}

// The table holding `rows`, read unless it holds them already.
template <typename Table> Table& ReadRows(const std::string& rows)
{
    testkit::MemoryScriptSource files;
    files.Put(Table::kFile, rows);
    Table& table = Table::Get();
    if (NoteRows(&table, rows, &EmptyTable<Table>))
        Rebuild(table);
    return table;
}

} // namespace homkit
