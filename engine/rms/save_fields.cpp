/*
 * Turns integers and texts into the bytes of a save record and back. Storing a text goes through
 * FittedLength, which decides the cut, while reading goes through FieldText, which applies the
 * same size - 1 limit. The two limits must agree, or a stored text would not read back whole.
 */
#include "engine/rms/save_fields.h"

#include <cstring>

#include "engine/util/abstract_file.h"
#include "engine/util/chunk_stream.h"
#include "engine/util/log.h"
#include "engine/vfs/file_data.h"

namespace rms {

uint32_t LoadUInt32(const uint8_t* bytes)
{
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit. Bytes 78 56 34 12 (hex) give 0x12345678.
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

void StoreUInt32(uint8_t* bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

bool WriteInt32(util::AbstractFile& file, int32_t value)
{
    return util::WriteUInt32(file, static_cast<uint32_t>(value));
}

bool WriteUInt16(util::AbstractFile& file, uint16_t value)
{
    const uint8_t bytes[2] = {uint8_t(value), uint8_t(value >> 8)};
    return file.Write(bytes, sizeof bytes);
}

bool WriteUInt8(util::AbstractFile& file, uint8_t value) { return file.Write(&value, 1); }

bool ReadInt32(vfs::FileData& source, int32_t& value)
{
    uint32_t raw = 0;
    // Reading into a local keeps the caller's value unchanged when the read fails.
    if (!util::ReadUInt32(source, raw))
        return false;
    value = static_cast<int32_t>(raw);
    return true;
}

bool ReadUInt16(vfs::FileData& source, uint16_t& value)
{
    uint8_t bytes[2];
    if (!source.Read(bytes, sizeof bytes))
        return false;
    value = static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
    return true;
}

bool ReadUInt8(vfs::FileData& source, uint8_t& value) { return source.Read(&value, 1); }

std::string FieldText(const uint8_t* field, size_t size)
{
    // Guards the subtraction: size 0 would wrap to a huge limit. A 250-byte field with no zero
    // byte yields 249 characters, its last byte ignored.
    const size_t limit = size > 0 ? size - 1 : 0;
    const auto* text = reinterpret_cast<const char*>(field);
    return std::string(text, strnlen(text, limit));
}

namespace {

// How much of the text fits a field of `size` bytes with its terminator; a
// cut is logged.
size_t FittedLength(const std::string& text, size_t size, const char* what)
{
    const size_t limit = size > 0 ? size - 1 : 0;
    if (text.size() <= limit)
        return text.size();
    LOG_MSG(util::MSG_WARNING, "save_fields")
        << what << " too long for its saved field, cut to " << static_cast<uint32_t>(limit)
        << " characters: " << text.substr(0, limit);
    return limit;
}

} // namespace

std::string FitText(const std::string& text, size_t size, const char* what)
{
    return text.substr(0, FittedLength(text, size, what));
}

void SetFieldText(uint8_t* field, size_t size, const std::string& text, const char* what)
{
    const size_t length = FittedLength(text, size, what);
    std::memcpy(field, text.data(), length);
    // length is at most size - 1, so at least one zero is written whenever size is above 0: "ab"
    // in 4 bytes gives a, b, 0, 0. WriteNameField starts from an uninitialised array and relies on
    // this to fill it.
    std::memset(field + length, 0, size - length);
}

void TerminateField(uint8_t* field, size_t size)
{
    if (size > 0)
        field[size - 1] = 0;
}

bool WriteNameField(util::AbstractFile& file, const std::string& text, const char* what)
{
    uint8_t field[kNameFieldSize];
    SetFieldText(field, sizeof field, text, what);
    return file.Write(field, sizeof field);
}

bool ReadNameField(vfs::FileData& source, std::string& text)
{
    uint8_t field[kNameFieldSize];
    if (!source.Read(field, sizeof field))
        return false;
    text = FieldText(field, sizeof field);
    return true;
}

} // namespace rms
