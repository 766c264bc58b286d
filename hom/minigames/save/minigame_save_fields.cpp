/*
 * Writes and reads the single fields of a minigame record, with numbers going through 32-bit words
 * and text and flags through buffers of fixed size.
 */
#include "hom/minigames/save/minigame_save_fields.h"

#include <cstring>

#include "engine/util/abstract_file.h"
#include "engine/util/chunk_stream.h"
#include "engine/util/log.h"
#include "engine/vfs/file_data.h"

namespace hom::minigame_save {

namespace {

// The bytes left are compared with n, so no sum of position and n can overflow. Going to the end
// on failure makes later reads fail too.
bool Take(vfs::FileData& data, void* out, uint32_t n)
{
    if (data.Size() - data.Position() < n) {
        data.SetPosition(data.Size());
        return false;
    }
    return data.Read(out, n);
}

} // namespace

bool WriteText(util::AbstractFile& file, const std::string& text)
{
    char field[kTextField] = {};
    size_t length = text.size();
    if (length > kTextField - 1) {
        LOG_MSG(util::MSG_WARNING, "hom_minigame_savedata")
            << "Text of " << length << " bytes cut to " << (kTextField - 1) << " in the save: " << text.substr(0, 40);
        length = kTextField - 1;
    }
    // The field starts zeroed and at most 249 bytes are copied, so a NUL always remains: a
    // 300-byte text keeps its first 249 bytes.
    std::memcpy(field, text.data(), length);
    return file.Write(field, kTextField);
}

bool WriteI32(util::AbstractFile& file, int32_t value) { return util::WriteUInt32(file, static_cast<uint32_t>(value)); }

bool WriteF32(util::AbstractFile& file, float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return util::WriteUInt32(file, bits);
}

bool WriteFlag(util::AbstractFile& file, bool value)
{
    const uint8_t byte = value ? 1 : 0;
    return file.Write(&byte, 1);
}

bool ReadText(vfs::FileData& data, std::string& text, bool needNul)
{
    char field[kTextField];
    if (!Take(data, field, kTextField))
        return false;
    const void* nul = std::memchr(field, 0, kTextField);
    if (!nul && needNul)
        return false;
    text.assign(field, nul ? static_cast<const char*>(nul) - field : kTextField);
    return true;
}

bool ReadI32(vfs::FileData& data, int32_t& value)
{
    uint32_t bits = 0;
    if (!util::ReadUInt32(data, bits))
        return false;
    value = static_cast<int32_t>(bits);
    return true;
}

bool ReadF32(vfs::FileData& data, float& value)
{
    uint32_t bits = 0;
    if (!util::ReadUInt32(data, bits))
        return false;
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool ReadFlag(vfs::FileData& data, bool& value)
{
    int8_t byte = 0;
    if (!Take(data, &byte, 1))
        return false;
    // The byte is signed, so 0x80 to 0xFF read as false and 1 to 127 as true.
    value = byte > 0;
    return true;
}

bool ReadCount(vfs::FileData& data, uint32_t entrySize, uint32_t& count)
{
    if (!util::ReadUInt32(data, count))
        return false;
    // Dividing the bytes left avoids an overflowing product. With 1000 bytes left and entries of
    // 252, a count of 3 passes and 4 fails; an entrySize of 0 turns the test off.
    if (entrySize && count > (data.Size() - data.Position()) / entrySize) {
        data.SetPosition(data.Size());
        return false;
    }
    return true;
}

} // namespace hom::minigame_save
