#pragma once
// The fixed-width little-endian fields of save records, written and read one
// by one. Texts stand in fixed fields ending in a zero byte: a longer text is
// cut (and the cut logged) when it is stored, and a field read from a file
// counts only up to its own last byte, whatever the file holds.
#include <cstddef>
#include <cstdint>
#include <string>

namespace util {
class AbstractFile;
}

namespace vfs {
class FileData;
}

namespace rms {

// Names, languages and keyword names: 249 characters and the terminator.
constexpr size_t kNameFieldSize = 250;

uint32_t LoadUInt32(const uint8_t* bytes);
void StoreUInt32(uint8_t* bytes, uint32_t value);

bool WriteInt32(util::AbstractFile& file, int32_t value);
bool WriteUInt16(util::AbstractFile& file, uint16_t value);
bool WriteUInt8(util::AbstractFile& file, uint8_t value);
// A read that does not fit moves the position to the end and fails.
bool ReadInt32(vfs::FileData& source, int32_t& value);
bool ReadUInt16(vfs::FileData& source, uint16_t& value);
bool ReadUInt8(vfs::FileData& source, uint8_t& value);

// The text before the first zero byte of the field, at most size - 1 bytes.
std::string FieldText(const uint8_t* field, size_t size);
// Stores the text and zeros the rest of the field; a text of size bytes or
// more is cut to size - 1 with a warning naming `what`.
void SetFieldText(uint8_t* field, size_t size, const std::string& text, const char* what);
// The text as it fits a field of `size` bytes with its terminator, the cut
// logged as SetFieldText does.
std::string FitText(const std::string& text, size_t size, const char* what);
// Makes the field end within its bytes: its last byte becomes zero.
void TerminateField(uint8_t* field, size_t size);

// A whole 250-byte name field.
bool WriteNameField(util::AbstractFile& file, const std::string& text, const char* what);
bool ReadNameField(vfs::FileData& source, std::string& text);

} // namespace rms
