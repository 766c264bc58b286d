/*
 * Keeps one entry per table address with the rows last read into it, and so tells ReadRows whether
 * the table must be built again. The first NoteRows call registers a listener that empties the
 * listed tables when a suite ends and then forgets them.
 */
#include "tests/hom/support/design_rows.h"

#include <vector>

#include <gtest/gtest.h>

namespace homkit {

namespace {

struct Rows {
    const void* table;
    std::string rows;
    void (*empty)();
};

std::vector<Rows>& TablesRead()
{
    static std::vector<Rows> read;
    return read;
}

class EmptyTablesAfterEachSuite : public ::testing::EmptyTestEventListener {
    void OnTestSuiteEnd(const ::testing::TestSuite&) override
    {
        for (const Rows& read : TablesRead())
            read.empty();
        TablesRead().clear();
    }
};

} // namespace

bool NoteRows(const void* table, const std::string& rows, void (*empty)())
{
    static const bool listening = [] {
        ::testing::UnitTest::GetInstance()->listeners().Append(new EmptyTablesAfterEachSuite);
        return true;
    }();
    (void)listening;
    for (Rows& read : TablesRead()) {
        if (read.table != table)
            continue;
        if (read.rows == rows)
            return false;
        // The stored callback still fits the table, so replacing the text avoids a second entry.
        read.rows = rows;
        return true;
    }
    TablesRead().push_back({table, rows, empty});
    return true;
}

} // namespace homkit
