/*
 * Runs one SDL audio device whose callback locks the mixer and lets it fill each block. The
 * file-wide device id tells whether the output is open: 0 means closed, and a second open is
 * refused. Each successful start of SDL's audio is matched by a quit, be it after a failed open,
 * on closing or after listing.
 */
#include "platform/bass/sdl_output.h"

#include <SDL.h>

#include "platform/bass/mixer.h"

namespace bass {
namespace {

SDL_AudioDeviceID openDevice = 0;

void Callback(void*, Uint8* stream, int bytes)
{
    Mixer& mixer = Mixer::Get();
    std::lock_guard lock(mixer.mutex);
    // A stereo float frame takes 8 bytes, so a block of 8192 bytes is 1024 frames.
    mixer.Mix(reinterpret_cast<float*>(stream), static_cast<uint32_t>(bytes) / (2 * sizeof(float)));
}

} // namespace

bool OpenSdlOutput(const std::string& name, uint32_t frequency)
{
    if (openDevice != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(frequency);
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &Callback;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware takes.
    openDevice = SDL_OpenAudioDevice(name.empty() ? nullptr : name.c_str(), 0, &want, &have, 0);
    if (openDevice == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens devices paused; without this the callback would not run.
    SDL_PauseAudioDevice(openDevice, 0);
    return true;
}

void CloseSdlOutput()
{
    if (openDevice == 0) return;
    SDL_CloseAudioDevice(openDevice);
    openDevice = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool ListSdlOutputs(std::vector<std::string>* names, std::string* driver)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    names->clear();
    const int count = SDL_GetNumAudioDevices(0);
    for (int i = 0; i < count; ++i) {
        const char* name = SDL_GetAudioDeviceName(i, 0);
        names->push_back(name ? name : "");
    }
    const char* current = SDL_GetCurrentAudioDriver();
    *driver = current ? current : "";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return true;
}

} // namespace bass
