/*
 * Reads and writes the fields of the two fixed save blocks straight in their raw bytes, so a block
 * can go to the file and come back without any conversion step. Each accessor adds a byte offset
 * to the start of the block and hands the address to the rms helpers for texts and 32-bit
 * integers. Nothing is cached beside the bytes, and offsets and indexes are not checked here, so
 * callers must keep them in range.
 */
#include "engine/rms/game_rms_blocks.h"

#include <algorithm>
#include <bit>

#include "engine/rms/save_fields.h"

namespace {

constexpr uint32_t kHeaderLanguage = 48;

constexpr uint32_t kProfileName = 0;
constexpr uint32_t kProfileLanguage = 250;
constexpr uint32_t kProfileLocText = 500;
constexpr uint32_t kProfileRecords = 752;
// The 2000 records of 12 bytes end exactly here: 752 + 24000 = 24752. Moving one offset without
// the others makes neighbouring fields overlap.
constexpr uint32_t kProfileIntVars = 24752;
constexpr uint32_t kProfileFlags = 40752;
constexpr uint32_t kRecordFreshThird = 10000;

} // namespace

std::string GameRMSHeader::GetLanguage() const
{
    return rms::FieldText(bytes_.data() + kHeaderLanguage, rms::kNameFieldSize);
}

void GameRMSHeader::SetLanguage(const std::string& language)
{
    rms::SetFieldText(bytes_.data() + kHeaderLanguage, rms::kNameFieldSize, language, "Language");
}

void GameRMSHeader::TerminateTexts() { rms::TerminateField(bytes_.data() + kHeaderLanguage, rms::kNameFieldSize); }

uint32_t GameRMSHeader::Get(uint32_t offset) const { return rms::LoadUInt32(bytes_.data() + offset); }

void GameRMSHeader::Set(uint32_t offset, uint32_t value) { rms::StoreUInt32(bytes_.data() + offset, value); }

// Floats are stored as their 32-bit pattern, so a volume comes back bit for bit as it was set.
float GameRMSHeader::GetFloat(uint32_t offset) const { return std::bit_cast<float>(Get(offset)); }

void GameRMSHeader::SetFloat(uint32_t offset, float value) { Set(offset, std::bit_cast<uint32_t>(value)); }

void GameRMSProfile::ResetArrays()
{
    for (int32_t i = 0; i < kRecordCount; ++i) {
        uint8_t* record = bytes_.data() + kProfileRecords + 12 * i;
        rms::StoreUInt32(record, 0);
        rms::StoreUInt32(record + 4, 0);
        rms::StoreUInt32(record + 8, kRecordFreshThird);
    }
    // One fill clears the whole range up to the flags, 40752 - 24752 = 16000 bytes; the variables
    // behind GetIntVar take the first 12000. Texts and flags stay as they are.
    std::fill(bytes_.begin() + kProfileIntVars, bytes_.begin() + kProfileFlags, uint8_t(0));
}

std::string GameRMSProfile::GetName() const { return rms::FieldText(bytes_.data() + kProfileName, rms::kNameFieldSize); }

void GameRMSProfile::SetName(const std::string& name)
{
    rms::SetFieldText(bytes_.data() + kProfileName, rms::kNameFieldSize, name, "Profile name");
}

std::string GameRMSProfile::GetLanguage() const
{
    return rms::FieldText(bytes_.data() + kProfileLanguage, rms::kNameFieldSize);
}

void GameRMSProfile::SetLanguage(const std::string& language)
{
    rms::SetFieldText(bytes_.data() + kProfileLanguage, rms::kNameFieldSize, language, "Profile language");
}

std::string GameRMSProfile::GetLocText() const
{
    return rms::FieldText(bytes_.data() + kProfileLocText, rms::kNameFieldSize);
}

void GameRMSProfile::SetLocText(const std::string& text)
{
    rms::SetFieldText(bytes_.data() + kProfileLocText, rms::kNameFieldSize, text, "Profile LOC text");
}

int32_t GameRMSProfile::GetIntVar(int32_t index) const
{
    // Variable 2, for example, is read at 24752 + 8 = 24760.
    return static_cast<int32_t>(rms::LoadUInt32(bytes_.data() + kProfileIntVars + 4 * index));
}

void GameRMSProfile::SetIntVar(int32_t index, int32_t value)
{
    rms::StoreUInt32(bytes_.data() + kProfileIntVars + 4 * index, static_cast<uint32_t>(value));
}

uint32_t GameRMSProfile::GetFlags() const { return rms::LoadUInt32(bytes_.data() + kProfileFlags); }

void GameRMSProfile::SetFlags(uint32_t flags) { rms::StoreUInt32(bytes_.data() + kProfileFlags, flags); }

void GameRMSProfile::TerminateTexts()
{
    for (const uint32_t field : {kProfileName, kProfileLanguage, kProfileLocText})
        rms::TerminateField(bytes_.data() + field, rms::kNameFieldSize);
}
