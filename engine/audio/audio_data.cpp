/*
 * Supplies the default name lookups of the sound database: each one hands its own list's count and
 * name getter to a shared linear scan.
 */
#include "engine/audio/audio_data.h"

#include "engine/util/string_utils.h"

namespace audio {
namespace {

// The lowest matching index wins: with "Door" at 2 and "door" at 5, a search for "DOOR" gives 2. A
// count of zero or less skips the loop and gives -1.
template <typename NameOf> int32_t FindByName(const std::string& name, int32_t count, NameOf nameOf)
{
    const std::string wanted = util::ToLower(name);
    for (int32_t i = 0; i < count; ++i)
        if (util::ToLower(nameOf(i)) == wanted)
            return i;
    return -1;
}

} // namespace

int32_t AudioData::FindMusic(const std::string& name) const
{
    return FindByName(name, GetMusicCount(), [this](int32_t i) { return GetMusicName(i); });
}

int32_t AudioData::FindSting(const std::string& name) const
{
    return FindByName(name, GetStingCount(), [this](int32_t i) { return GetStingName(i); });
}

int32_t AudioData::FindSound(const std::string& name) const
{
    return FindByName(name, GetSoundCount(), [this](int32_t i) { return GetSoundName(i); });
}

int32_t AudioData::FindLoop(const std::string& name) const
{
    return FindByName(name, GetLoopCount(), [this](int32_t i) { return GetLoopName(i); });
}

} // namespace audio
