#pragma once
// The language file format: the magic "bcol", then records of a key and a
// text, each a 32-bit little-endian count of UTF-16 units followed by the
// units, until the end of the file. Reading never trusts the file: every
// count is checked against the limit and against the bytes that remain.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lang {

// One record as the file holds it: not cut at zero units, possibly empty.
struct StrRecord {
    std::u16string key;
    std::u16string text;
};

inline bool operator==(const StrRecord& a, const StrRecord& b)
{
    return a.key == b.key && a.text == b.text;
}

// Keys and texts are shorter than this many UTF-16 units.
constexpr uint32_t kStrLengthLimit = 4096;
// Larger language files are refused before they are parsed.
constexpr size_t kStrTableMaxBytes = 16u << 20;

enum class StrTableRead {
    kOk,
    kNotStringTable, // shorter than the magic, or another magic
    kDamaged,        // a record is cut short or has a count over the limit
};

// Parses a whole file into `records` (emptied first). On kDamaged the
// records before the bad one are left in `records` and `problem` tells what
// was wrong and where; a file must be read to its end to be kOk. A key
// count with nothing after it ends the file cleanly, whatever its value.
StrTableRead ReadStringTable(const uint8_t* data, size_t size, std::vector<StrRecord>& records,
                             std::string& problem);

// Builds a language file from the records, in their order; duplicates and
// empty keys or texts are written as given (the reader keeps the first of a
// key and skips empty ones). False, with a logged error and `bytes` left
// empty, when a key or text reaches kStrLengthLimit units or there is no
// record at all (a file of only the magic does not load).
bool WriteStringTable(const std::vector<StrRecord>& records, std::vector<uint8_t>& bytes);

} // namespace lang
