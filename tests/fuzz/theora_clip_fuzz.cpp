// Opens arbitrary bytes as a video clip from memory and plays a bounded
// number of frames, with a seek, through the worker threads.
// Clips come from outside: nothing here may crash, overrun, hang or take
// memory the file cannot justify, and what a clip hands out must have the
// sizes it claims.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/theoraplay/audio_interface.h"
#include "platform/theoraplay/video_manager.h"

namespace {

class CheckingAudio final : public theoraplay::AudioInterface {
public:
    using AudioInterface::AudioInterface;

    void InsertData(const float* const* channels, uint32_t samples) override
    {
        if (samples == 0)
            std::abort();
        float sum = 0.0f;
        for (uint32_t c = 0; c < channels_; ++c)
            for (uint32_t i = 0; i < samples; ++i)
                sum += channels[c][i]; // every sample must be readable
        sink_ = sum;
    }

private:
    volatile float sink_ = 0.0f;
};

class CheckingFactory final : public theoraplay::AudioInterfaceFactory {
public:
    theoraplay::AudioInterface* CreateInterface(theoraplay::Clip* clip, uint32_t channels, uint32_t frequency) override
    {
        if (channels == 0 || frequency == 0)
            std::abort();
        return new CheckingAudio(clip, channels, frequency);
    }
};

void CheckFrame(const theoraplay::Clip& clip, const theoraplay::Frame& frame)
{
    if (frame.Width() != clip.Width() || frame.Height() != clip.Height() || frame.Stride() != clip.Stride() ||
        frame.Index() < 0 || frame.Time() > clip.Duration() + 1e-3)
        std::abort();
    uint32_t all = 0;
    const uint32_t* pixels = frame.Pixels();
    for (uint32_t y = 0; y < frame.Height(); ++y)
        all |= pixels[size_t(y) * frame.Stride() + frame.Width() - 1];
    if ((all >> 24) != 0xFF)
        std::abort();
}

// Plays until `frames` frames were shown, the clip is done or the workers
// have been given enough time.
void Play(theoraplay::VideoManager& manager, theoraplay::Clip* clip, int frames)
{
    int idle = 0;
    while (frames > 0 && !clip->Done() && idle < 2000) {
        manager.Update(0.0f);
        if (theoraplay::Frame* frame = clip->NextFrame()) {
            CheckFrame(*clip, *frame);
            clip->PopFrame();
            --frames;
            idle = 0;
        } else if (clip->AdvanceToNextFrame() == 0.0f) {
            ++idle;
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CheckingFactory factory;
    static theoraplay::VideoManager* manager = [] {
        auto* m = new theoraplay::VideoManager(1);
        m->SetLogFunction([](const std::string&) {});
        m->SetAudioInterfaceFactory(&factory);
        return m;
    }();

    theoraplay::Clip* clip = manager->CreateClipFromMemory("fuzz.ogv", std::vector<uint8_t>(data, data + size),
                                                           theoraplay::OutputMode::kXrgb32, 0, size % 2 == 0);
    if (!clip)
        return 0;
    if (clip->Width() == 0 || clip->Height() == 0 || clip->Stride() < clip->Width() ||
        !(clip->Duration() > 0.0f) || !std::isfinite(clip->Duration()) || !(clip->FrameRate() > 0.0f))
        std::abort();
    // Big pictures are legal but slow to decode: opening them is tested,
    // playing them is left to the small ones.
    if (uint64_t(clip->Width()) * clip->Height() <= 256 * 256) {
        Play(*manager, clip, 8);
        clip->Seek(clip->Duration() / 2);
        Play(*manager, clip, 4);
    }
    manager->DestroyClip(clip);
    return 0;
}
