/*
 * Holds the answers given while the application has installed no host, and the one pointer by
 * which Current chooses between the installed host and that fallback.
 */
#include "engine/audio/audio_host.h"

namespace audio {
namespace {

AudioHost*& Installed()
{
    static AudioHost* installed = nullptr;
    return installed;
}

} // namespace

bool AudioHost::GetSavedVolumes(float& /*sfx*/, float& /*music*/, float& /*voice*/) const { return false; }

bool AudioHost::GetSavedLanguage(std::string& /*language*/) const { return false; }

// With no tag set, only a negated tag holds.
bool AudioHost::HasAnyVersionTag(const std::string& tags) const
{
    size_t start = 0;
    while (start <= tags.size()) {
        size_t end = tags.find_first_of(",;|+", start);
        if (end == std::string::npos)
            end = tags.size();
        // A lone "!" names no tag, hence the minimum length of two: "hd,!demo" passes over "hd"
        // and returns true at "!demo", while "hd|!" gives false.
        if (end - start >= 2 && tags[start] == '!')
            return true;
        start = end + 1;
    }
    return false;
}

AudioHost& AudioHost::Current()
{
    static AudioHost fallback;
    AudioHost* installed = Installed();
    return installed ? *installed : fallback;
}

void AudioHost::Install(AudioHost* host) { Installed() = host; }

} // namespace audio
