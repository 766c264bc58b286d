/*
 * Reads and writes the language file format. ReadStringTable checks the magic, then runs a Reader
 * over the remaining bytes, one ReadField for the key and one for the text of each record. The
 * Reader checks what is left before each move, and ReadField turns a failed check into a message
 * with the offset. WriteStringTable checks all records first and then writes the same layout
 * through PutUnits.
 */
#include "engine/lang/str_table_file.h"

#include <cstring>

#include "engine/util/log.h"

namespace lang {

namespace {

constexpr char kMagic[4] = {'b', 'c', 'o', 'l'};

// A cursor over the file's bytes that refuses to move past their end.
class Reader {
public:
    Reader(const uint8_t* data, size_t size, size_t pos) : data_(data), size_(size), pos_(pos) {}

    size_t Pos() const { return pos_; }
    // Relies on pos_ staying at or below size_, otherwise the unsigned difference would wrap; the
    // caller must start the cursor within the data.
    size_t Left() const { return size_ - pos_; }
    bool AtEnd() const { return pos_ == size_; }
    // Only a key count is left: whatever it says, the file ends with it.
    bool AtLastKeyCount() const { return Left() == 4; }

    bool ReadCount(uint32_t& value)
    {
        if (Left() < 4)
            return false;
        const uint8_t* p = data_ + pos_;
        // Put together byte by byte, so neither the host's byte order nor alignment matters: 05 01
        // 00 00 gives 5 + 256 = 261.
        value = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        pos_ += 4;
        return true;
    }

    bool ReadUnits(uint32_t count, std::u16string& out)
    {
        // Checked before the resize, so a count larger than the file allocates nothing.
        if (Left() < size_t(count) * 2)
            return false;
        out.resize(count);
        const uint8_t* p = data_ + pos_;
        for (uint32_t i = 0; i < count; ++i)
            out[i] = char16_t(p[2 * i] | p[2 * i + 1] << 8);
        pos_ += size_t(count) * 2;
        return true;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_;
};

std::string At(size_t offset)
{
    return " at offset " + std::to_string(offset);
}

// Reads one count and the units it announces; `what` names the field.
bool ReadField(Reader& in, const char* what, std::u16string& out, std::string& problem)
{
    // Kept from before the count is read, so all three messages give the offset of the count, not
    // of the units.
    const size_t start = in.Pos();
    uint32_t count;
    if (!in.ReadCount(count)) {
        problem = std::string("file ends inside the ") + what + " length" + At(start);
        return false;
    }
    // The limit itself is refused: 4095 units pass, 4096 do not.
    if (count >= kStrLengthLimit) {
        problem = std::string(what) + " length " + std::to_string(count) + At(start) + " is over the limit";
        return false;
    }
    if (!in.ReadUnits(count, out)) {
        problem = std::string(what) + " of " + std::to_string(count) + " units" + At(start) +
                  " runs past the end of the file";
        return false;
    }
    return true;
}

void PutCount(std::vector<uint8_t>& bytes, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(uint8_t(value >> shift));
}

void PutUnits(std::vector<uint8_t>& bytes, const std::u16string& units)
{
    PutCount(bytes, uint32_t(units.size()));
    for (char16_t unit : units) {
        bytes.push_back(uint8_t(unit));
        bytes.push_back(uint8_t(unit >> 8));
    }
}

} // namespace

StrTableRead ReadStringTable(const uint8_t* data, size_t size, std::vector<StrRecord>& records,
                             std::string& problem)
{
    records.clear();
    problem.clear();
    // The size test must come first; it keeps memcmp from reading beyond a shorter file.
    if (size < sizeof kMagic || std::memcmp(data, kMagic, sizeof kMagic) != 0) {
        problem = "no \"bcol\" magic";
        return StrTableRead::kNotStringTable;
    }
    Reader in(data, size, sizeof kMagic);
    // The first record is always attempted: a file of only the magic is
    // damaged, not an empty table.
    do {
        // Tested before every record, the first included: the magic and four more bytes give kOk
        // with no records.
        if (in.AtLastKeyCount())
            break;
        StrRecord record;
        // A failed key stops the text from being read, so the problem names the first bad field,
        // and the incomplete record is not added.
        if (!ReadField(in, "key", record.key, problem) || !ReadField(in, "text", record.text, problem))
            return StrTableRead::kDamaged;
        records.push_back(std::move(record));
    } while (!in.AtEnd());
    return StrTableRead::kOk;
}

bool WriteStringTable(const std::vector<StrRecord>& records, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    if (records.empty()) {
        LOG_MSG(util::MSG_ERROR, "str_table_file") << "A language file needs at least one text.";
        return false;
    }
    size_t total = sizeof kMagic;
    for (size_t i = 0; i < records.size(); ++i) {
        const StrRecord& r = records[i];
        // This pass ends before the first byte is written, which keeps the output empty on
        // failure.
        if (r.key.size() >= kStrLengthLimit || r.text.size() >= kStrLengthLimit) {
            LOG_MSG(util::MSG_ERROR, "str_table_file")
                << "Language text " << uint64_t(i) << " is too long: keys and texts must stay below "
                << kStrLengthLimit << " units.";
            return false;
        }
        // Two 4-byte counts plus two bytes per unit: a key of 2 units and a text of 3 take 18
        // bytes.
        total += 8 + 2 * (r.key.size() + r.text.size());
    }
    bytes.reserve(total);
    bytes.insert(bytes.end(), kMagic, kMagic + sizeof kMagic);
    for (const StrRecord& r : records) {
        PutUnits(bytes, r.key);
        PutUnits(bytes, r.text);
    }
    return true;
}

} // namespace lang
