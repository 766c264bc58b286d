#pragma once
// The two fixed blocks of the save store, kept in memory byte for byte as
// they stand in the save file, with typed access to their fields: the global
// header (settings shared by every player) and one player profile.
#include <array>
#include <cstdint>
#include <string>

class GameRMSHeader {
public:
    static constexpr uint32_t kSize = 308;

    // Every byte zero.
    void Clear() { bytes_.fill(0); }

    uint32_t GetFileId() const { return Get(0); }
    void SetFileId(uint32_t id) { Set(0, id); }
    uint32_t GetVersion() const { return Get(4); }
    void SetVersion(uint32_t version) { Set(4, version); }
    uint32_t GetChecksum() const { return Get(12); }
    void SetChecksum(uint32_t checksum) { Set(12, checksum); }
    uint32_t GetOptionFlags() const { return Get(16); }
    void SetOptionFlags(uint32_t flags) { Set(16, flags); }
    float GetSoundVolume() const { return GetFloat(36); }
    void SetSoundVolume(float volume) { SetFloat(36, volume); }
    float GetMusicVolume() const { return GetFloat(40); }
    void SetMusicVolume(float volume) { SetFloat(40, volume); }
    float GetVoiceVolume() const { return GetFloat(44); }
    void SetVoiceVolume(float volume) { SetFloat(44, volume); }
    std::string GetLanguage() const;
    void SetLanguage(const std::string& language);
    int32_t GetProfileCount() const { return static_cast<int32_t>(Get(300)); }
    void SetProfileCount(int32_t count) { Set(300, static_cast<uint32_t>(count)); }
    int32_t GetCurrentProfile() const { return static_cast<int32_t>(Get(304)); }
    void SetCurrentProfile(int32_t index) { Set(304, static_cast<uint32_t>(index)); }

    // After reading bytes from a file: the language field ends within itself.
    void TerminateTexts();

    uint8_t* Bytes() { return bytes_.data(); }
    const uint8_t* Bytes() const { return bytes_.data(); }

private:
    uint32_t Get(uint32_t offset) const;
    void Set(uint32_t offset, uint32_t value);
    float GetFloat(uint32_t offset) const;
    void SetFloat(uint32_t offset, float value);

    std::array<uint8_t, kSize> bytes_{};
};

class GameRMSProfile {
public:
    static constexpr uint32_t kSize = 40772;
    static constexpr int32_t kRecordCount = 2000;
    static constexpr int32_t kIntVarCount = 3000;
    // Profile flag bits.
    static constexpr uint32_t kCheatModeFlag = 0x01;
    static constexpr uint32_t kFullscreenFlag = 0x02;

    // Every byte zero.
    void Clear() { bytes_.fill(0); }
    // The records to (0, 0, 10000) each, both integer arrays to 0.
    void ResetArrays();

    std::string GetName() const;
    void SetName(const std::string& name);
    std::string GetLanguage() const;
    void SetLanguage(const std::string& language);
    std::string GetLocText() const;
    void SetLocText(const std::string& text);
    // The index must lie in 0 .. kIntVarCount - 1.
    int32_t GetIntVar(int32_t index) const;
    void SetIntVar(int32_t index, int32_t value);
    uint32_t GetFlags() const;
    void SetFlags(uint32_t flags);

    // After reading bytes from a file: the three texts end within their fields.
    void TerminateTexts();

    uint8_t* Bytes() { return bytes_.data(); }
    const uint8_t* Bytes() const { return bytes_.data(); }

private:
    std::array<uint8_t, kSize> bytes_{};
};
