#pragma once
// Typed reads of one row of a design table that say when a key holds a
// value of the wrong type: the default is used and a bad-data line names
// the file, the row (its position in the table, or a label for tables whose
// rows have names) and the key. A missing key takes its default silently,
// as everywhere in the tables.
#include <cstdint>
#include <string>
#include <utility>

#include "platform/luaplus/lua_value.h"

namespace hom {

class CheckedRow {
public:
    CheckedRow(const char* file, int32_t row, const luaplus::Value& entry)
        : CheckedRow(file, std::to_string(row), entry)
    {
    }
    CheckedRow(const char* file, std::string row, const luaplus::Value& entry)
        : file_(file), row_(std::move(row)), entry_(entry)
    {
    }

    // Infinities and NaN, and numbers beyond a float, count as wrong too.
    float Float(const char* key, float fallback) const;
    // A finite number, truncated toward zero.
    int32_t Int(const char* key, int32_t fallback) const;
    // A boolean, or a number that is true when it is 1.
    bool Bool(const char* key, bool fallback) const;
    std::string String(const char* key, const std::string& fallback) const;
    // The member when it is a table; nil (logged when present) otherwise.
    luaplus::Value Table(const char* key) const;
    // Hands read(row) each element of the list under the key that is a table,
    // in order, as a row labelled "<this row> <word> <position>".
    template <typename Read> void ForEachRow(const char* key, const char* word, Read read) const
    {
        const luaplus::Value list = Table(key);
        const int32_t count = list.Count();
        for (int32_t i = 1; i <= count; ++i)
            if (const luaplus::Value entry = list.Entry(i); entry.IsTable())
                read(CheckedRow(file_, row_ + " " + word + " " + std::to_string(i), entry));
    }

private:
    // The member when it is of the wanted type; logs one that is not.
    luaplus::Value Member(const char* key, luaplus::Type wanted, const char* typeName,
                          const std::string& fallback) const;
    // The member when it is a finite number; logs one that is not.
    luaplus::Value Finite(const char* key, const std::string& fallback) const;

    const char* file_;
    std::string row_;
    const luaplus::Value& entry_;
};

} // namespace hom
