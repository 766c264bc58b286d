#pragma once
// The fields of the minigame save block: little-endian numbers, one-byte
// flags and 250-byte text fields that always end with a NUL. Every read
// stays within the data it was given: a field cut off by the end of the
// data fails and moves the position to the end.
#include <cstdint>
#include <string>

namespace util {
class AbstractFile;
}

namespace vfs {
class FileData;
}

namespace hom::minigame_save {

constexpr uint32_t kTextField = 250;

bool WriteText(util::AbstractFile& file, const std::string& text);
bool WriteI32(util::AbstractFile& file, int32_t value);
bool WriteF32(util::AbstractFile& file, float value);
bool WriteFlag(util::AbstractFile& file, bool value);

// The text up to the field's first NUL; a field without one gives false
// when `needNul`, else the whole field.
bool ReadText(vfs::FileData& data, std::string& text, bool needNul = false);
bool ReadI32(vfs::FileData& data, int32_t& value);
bool ReadF32(vfs::FileData& data, float& value);
bool ReadFlag(vfs::FileData& data, bool& value);
// A count of entries of at least `entrySize` bytes each: false (at the end
// of the data) when the bytes left cannot hold that many.
bool ReadCount(vfs::FileData& data, uint32_t entrySize, uint32_t& count);

} // namespace hom::minigame_save
