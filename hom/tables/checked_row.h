#pragma once
// Typed reads of one row of a design table that say when a key holds a
// value of the wrong type: the default is used and a bad-data line names
// the file, the row (its position in the table) and the key. A missing key
// takes its default silently, as everywhere in the tables.
#include <cstdint>
#include <string>

#include "platform/luaplus/lua_value.h"

namespace hom {

class CheckedRow {
public:
    CheckedRow(const char* file, int32_t row, const luaplus::Value& entry) : file_(file), row_(row), entry_(entry) {}

    // Infinities and NaN, and numbers beyond a float, count as wrong too.
    float Float(const char* key, float fallback) const;
    std::string String(const char* key, const std::string& fallback) const;

private:
    // The member when it is of the wanted type; logs one that is not.
    luaplus::Value Member(const char* key, luaplus::Type wanted, const char* typeName,
                          const std::string& fallback) const;

    const char* file_;
    int32_t row_;
    const luaplus::Value& entry_;
};

} // namespace hom
