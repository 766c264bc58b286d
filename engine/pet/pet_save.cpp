// The creature's save chunk, little-endian, field by field: the tag, the
// need count (4), the four needs as floats, the number of worn items and
// each worn item's clothing name in a 250-byte field.
#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/pet/pet.h"
#include "engine/pet/pet_tables.h"
#include "engine/rms/save_fields.h"
#include "engine/util/chunk_stream.h"
#include "engine/util/log.h"
#include "engine/vfs/file_data.h"

namespace pet {

namespace {

constexpr const char* kLog = "pet";

} // namespace

bool Pet::Save(util::AbstractFile& file)
{
    if (!util::WriteUInt32(file, kSaveTag) || !util::WriteUInt32(file, kNeedCount))
        return false;
    for (float need : needs)
        if (!util::WriteUInt32(file, std::bit_cast<uint32_t>(need)))
            return false;
    if (!util::WriteUInt32(file, worn.Count()))
        return false;
    for (const auto& item : worn)
        if (!rms::WriteNameField(file, item.value->Name, "Companion clothing name"))
            return false;
    return true;
}

bool Pet::Load(vfs::FileData& buffer)
{
    uint32_t tag = 0;
    uint32_t count = 0;
    if (!util::ReadUInt32(buffer, tag) || tag != kSaveTag || !util::ReadUInt32(buffer, count) || count != kNeedCount)
        return false;
    for (float& need : needs) {
        uint32_t bits = 0;
        if (!util::ReadUInt32(buffer, bits))
            return false;
        const float value = std::bit_cast<float>(bits);
        if (std::isfinite(value) && value >= 0.0f && value <= kMaxNeed) {
            need = value;
            continue;
        }
        // Damage: a need stays within its bounds, and one that is no number
        // keeps what it was.
        LOG_MSG(util::MSG_BADDATA, kLog) << "Companion save data holds the need " << value << ", outside 0.."
                                         << kMaxNeed;
        if (std::isfinite(value))
            need = std::clamp(value, 0.0f, kMaxNeed);
    }
    uint32_t items = 0;
    if (!util::ReadUInt32(buffer, items))
        return false;
    for (uint32_t i = 0; i < items; ++i) {
        std::string name;
        if (!rms::ReadNameField(buffer, name))
            return false;
        if (!PetClothingInfoStore::Get().Find(name))
            LOG_MSG(util::MSG_WARNING, kLog) << "Saved companion clothing " << name << " is not in "
                                             << PetClothingInfoStore::kFile << "; not worn";
        WearClothing(name);
    }
    return true;
}

} // namespace pet
