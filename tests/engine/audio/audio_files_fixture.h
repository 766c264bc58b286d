#pragma once
// A program folder of its own for audio tests (sound bank, sample, music
// and voice files on disk), the recording audio object with the sound bank
// creator installed, and an application host whose answers tests set.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_host.h"
#include "engine/audio/audio_set.h"
#include "tests/support/recording_audio.h"
#include "tests/support/temp_dir.h"

namespace testkit {

class TestAudioHost : public audio::AudioHost {
public:
    TestAudioHost() { Install(this); }
    ~TestAudioHost() override { Install(nullptr); }

    bool GetSavedVolumes(float& sfx, float& music, float& voice) const override
    {
        sfx = sfxVolume;
        music = musicVolume;
        voice = voiceVolume;
        return hasSaveStore;
    }
    bool GetSavedLanguage(std::string& name) const override
    {
        name = language;
        return hasSaveStore;
    }
    bool IsWindowActive() const override { return windowActive; }
    // The version texts listed in `holdingVersions` hold; every text asked
    // about is kept in `askedVersions`.
    bool HasAnyVersionTag(const std::string& text) const override
    {
        askedVersions.push_back(text);
        return holdingVersions.count(text) > 0;
    }

    bool hasSaveStore = false;
    std::string language = "english";
    float sfxVolume = 70.0f;
    float musicVolume = 70.0f;
    float voiceVolume = 70.0f;
    bool windowActive = true;
    std::set<std::string> holdingVersions;
    mutable std::vector<std::string> askedVersions;
};

class AudioFilesTest : public ::testing::Test {
protected:
    // `bytes` long, so the recording's sample length is known.
    void PutFile(const std::string& path, size_t bytes = 100)
    {
        ASSERT_TRUE(dir_.WriteFile(path, std::string(bytes, 'x')));
    }
    void PutBank(const std::string& lua) { ASSERT_TRUE(dir_.WriteFile("sounds/soundbank.lua", lua)); }
    // Starts the audio object with sounds/soundbank.lua.
    void InitAudio(bool precache = false) { audio_.Init("sounds/soundbank.lua", precache); }
    audio::AudioSet& Bank() { return *dynamic_cast<audio::AudioSet*>(audio_.GetSoundBank()); }
    // The file the channel plays.
    std::string Played(uint32_t channel)
    {
        const RecordingAudio::ChannelRecord* record = audio_.Find(channel);
        return record ? record->name : "";
    }

    TempDir dir_;
    WorkingFolder here_{dir_.Path()};
    TestAudioHost host_;
    RecordingAudio audio_;
};

} // namespace testkit
