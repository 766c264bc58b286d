// Starting and stopping the output device, device information, master
// volume and pause, and the capture device's rendering.
#include <atomic>

#include "platform/bass/bass.h"
#include "platform/bass/last_error.h"
#include "platform/bass/mixer.h"
#include "platform/bass/sdl_output.h"

namespace bass {
namespace {

// Init accepts only this range for the device, narrower than the 100 to 200000 Hz a channel may be
// set to.
constexpr uint32_t kMinDeviceFrequency = 8000;
constexpr uint32_t kMaxDeviceFrequency = 192000;
constexpr int32_t kFirstSdlDevice = 1; // the sound system's default output

std::atomic<bool> captureDefault{false};
// Serialises starting and stopping; the mixer's own lock must not be held
// while SDL waits for its audio thread, which takes that lock.
std::mutex deviceMutex;

// Read afresh at each call, so a change of the capture default affects later calls to Init and
// leaves a running device alone.
int32_t DefaultDevice() { return captureDefault ? kCaptureDevice : kFirstSdlDevice; }

bool Fail(Error error)
{
    SetLastError(error);
    return false;
}

} // namespace

void SetCaptureDefault(bool capture) { captureDefault = capture; }

bool Init(int32_t device, uint32_t frequency)
{
    // Held to the end, so no other Init or Free can slip in between the check for a running device
    // and the point where running is set, although the mixer's lock is released in between.
    std::lock_guard deviceLock(deviceMutex);
    Mixer& mixer = Mixer::Get();
    {
        std::lock_guard lock(mixer.mutex);
        if (mixer.running) return Fail(Error::AlreadyStarted);
    }
    if (frequency < kMinDeviceFrequency || frequency > kMaxDeviceFrequency) return Fail(Error::Parameter);
    if (device == kDefaultDevice) device = DefaultDevice();
    if (device < kCaptureDevice) return Fail(Error::NoDevice);

    if (device != kCaptureDevice) {
        std::vector<std::string> names;
        std::string driver;
        if (!ListSdlOutputs(&names, &driver)) return Fail(Error::Driver);
        // Number 1 is the default output and the listed names follow from 2. With two names,
        // devices 1 to 3 are valid, and device 3 is names[1].
        if (device - kFirstSdlDevice > static_cast<int32_t>(names.size())) return Fail(Error::NoDevice);
        const std::string name = device == kFirstSdlDevice ? "" : names[device - kFirstSdlDevice - 1];
        if (!OpenSdlOutput(name, frequency)) return Fail(Error::Driver);
    }

    // The state changes only after the output has opened, so a failed Init leaves the mixer not
    // started and its settings as they were.
    std::lock_guard lock(mixer.mutex);
    mixer.running = true;
    mixer.capture = device == kCaptureDevice;
    mixer.paused = false;
    mixer.device = device;
    mixer.frequency = frequency;
    mixer.volume = 1.0f;
    mixer.captured.clear();
    SetLastError(Error::None);
    return true;
}

bool Free()
{
    std::lock_guard deviceLock(deviceMutex);
    Mixer& mixer = Mixer::Get();
    bool capture = false;
    {
        std::lock_guard lock(mixer.mutex);
        if (!mixer.Started()) return false;
        // Cleared before the output closes, so calls from other threads already fail with
        // NotStarted while this one waits without the mixer's lock.
        mixer.running = false;
        capture = mixer.capture;
    }
    if (!capture) CloseSdlOutput();
    std::lock_guard lock(mixer.mutex);
    // Samples and channels are destroyed only after the output has closed, and under the lock
    // again.
    mixer.Clear();
    SetLastError(Error::None);
    return true;
}

std::optional<DeviceInfo> GetDeviceInfo(int32_t device)
{
    DeviceInfo info;
    if (device == kCaptureDevice) {
        info.name = "Capture to memory";
        info.driver = "capture";
    } else {
        std::vector<std::string> names;
        // The range test comes first, so a number below the capture device is refused without
        // listing the outputs, and names is indexed only after all three tests have passed.
        if (device < kCaptureDevice || !ListSdlOutputs(&names, &info.driver) ||
            device - kFirstSdlDevice > static_cast<int32_t>(names.size())) {
            SetLastError(Error::NoDevice);
            return std::nullopt;
        }
        info.name = device == kFirstSdlDevice ? "Default output" : names[device - kFirstSdlDevice - 1];
    }
    info.enabled = true;
    info.isDefault = device == DefaultDevice();
    Mixer& mixer = Mixer::Get();
    std::lock_guard lock(mixer.mutex);
    info.initialized = mixer.running && mixer.device == device;
    SetLastError(Error::None);
    return info;
}

std::optional<OutputInfo> GetOutputInfo()
{
    Mixer& mixer = Mixer::Get();
    std::lock_guard lock(mixer.mutex);
    if (!mixer.Started()) return std::nullopt;
    SetLastError(Error::None);
    return OutputInfo{mixer.frequency, Mixer::kMinFrequency, Mixer::kMaxFrequency, 2, mixer.capture};
}

bool Pause()
{
    Mixer& mixer = Mixer::Get();
    std::lock_guard lock(mixer.mutex);
    if (!mixer.Started()) return false;
    // Channels keep their own states. Mix returns silence without advancing them, so Start resumes
    // each one where it was.
    mixer.paused = true;
    SetLastError(Error::None);
    return true;
}

bool Start()
{
    Mixer& mixer = Mixer::Get();
    std::lock_guard lock(mixer.mutex);
    if (!mixer.Started()) return false;
    mixer.paused = false;
    SetLastError(Error::None);
    return true;
}

bool SetVolume(float volume)
{
    Mixer& mixer = Mixer::Get();
    std::lock_guard lock(mixer.mutex);
    if (!mixer.Started()) return false;
    // NaN fails this test too. Unlike a channel's volume, the master volume cannot exceed 1.
    if (!(volume >= 0.0f && volume <= 1.0f)) return Fail(Error::Parameter);
    mixer.volume = volume;
    SetLastError(Error::None);
    return true;
}

std::optional<float> GetVolume()
{
    Mixer& mixer = Mixer::Get();
    std::lock_guard lock(mixer.mutex);
    if (!mixer.Started()) return std::nullopt;
    SetLastError(Error::None);
    return mixer.volume;
}

bool CaptureRender(uint32_t frames)
{
    Mixer& mixer = Mixer::Get();
    std::lock_guard lock(mixer.mutex);
    if (!mixer.running || !mixer.capture) return Fail(Error::NotStarted);
    // Kept as an index because the resize may move the data. Each call appends: 480 frames add 960
    // floats, left and right interleaved.
    const size_t start = mixer.captured.size();
    mixer.captured.resize(start + 2 * static_cast<size_t>(frames));
    mixer.Mix(mixer.captured.data() + start, frames);
    SetLastError(Error::None);
    return true;
}

std::vector<float> CaptureTake()
{
    Mixer& mixer = Mixer::Get();
    std::lock_guard lock(mixer.mutex);
    std::vector<float> taken;
    // The swap leaves the capture buffer empty for the next render. Free and a new Init both
    // discard what is in it, so it has to be taken before either.
    taken.swap(mixer.captured);
    return taken;
}

} // namespace bass
