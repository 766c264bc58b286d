#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang/str_table_file.h"
#include "engine/util/file_io.h"
#include "engine/util/string_utils.h"
#include "engine/util/utf.h"
#include "tools/arctool/commands.h"

namespace arctool {

namespace {

// A conversion that reaches the converter's limit may have been cut, so
// its last unit below the file's limit is refused too.
constexpr size_t kUnitLimit = lang::kStrLengthLimit - 1;

} // namespace

int Lang(const std::string& textPath, const std::string& outPath)
{
    std::ifstream in(textPath, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "arctool: cannot read %s\n", textPath.c_str());
        return 1;
    }
    std::vector<lang::StrRecord> records;
    std::set<std::string> keys;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3); // a byte-order mark
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (util::Trim(line).empty())
            continue;
        const size_t equals = line.find('=');
        const std::string key = equals == std::string::npos ? "" : util::Trim(line.substr(0, equals));
        if (key.empty()) {
            std::fprintf(stderr, "arctool: %s:%d: expected KEY=text\n", textPath.c_str(), number);
            return 1;
        }
        lang::StrRecord record{util::Utf8ToWide(key), util::Utf8ToWide(line.substr(equals + 1))};
        if (record.key.size() >= kUnitLimit || record.text.size() >= kUnitLimit) {
            std::fprintf(stderr, "arctool: %s:%d: longer than %zu UTF-16 units\n", textPath.c_str(), number,
                         kUnitLimit - 1);
            return 1;
        }
        // The game keeps the first non-empty text of a key, ignoring case.
        if (!record.text.empty() && !keys.insert(util::ToLower(key)).second)
            std::fprintf(stderr, "arctool: %s:%d: %s is a repeated key; the first one wins\n", textPath.c_str(),
                         number, key.c_str());
        records.push_back(std::move(record));
    }
    std::vector<uint8_t> bytes;
    if (!lang::WriteStringTable(records, bytes))
        return 1; // logged
    util::FileIO file;
    const bool opened = file.Open(outPath, util::FILE_WRITE | util::FILE_BINARY);
    if (!opened || !file.Write(bytes.data(), static_cast<uint32_t>(bytes.size())) || !file.Close()) {
        if (opened)
            file.Discard(); // no partial language file is left to be loaded
        std::fprintf(stderr, "arctool: cannot write %s\n", outPath.c_str());
        return 1;
    }
    return 0;
}

} // namespace arctool
