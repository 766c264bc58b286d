/*
 * Keeps the installed pointer in a function-local static and hands out one shared fallback object
 * while that pointer is null.
 */
#include "engine/audio/voice_lines.h"

namespace audio {
namespace {

VoiceLines*& Installed()
{
    static VoiceLines* installed = nullptr;
    return installed;
}

} // namespace

VoiceLines& VoiceLines::Current()
{
    static VoiceLines fallback;
    VoiceLines* installed = Installed();
    return installed ? *installed : fallback;
}

void VoiceLines::Install(VoiceLines* lines) { Installed() = lines; }

} // namespace audio
