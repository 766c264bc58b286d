#pragma once
// The sound library the engine's audio backend drives: one output device,
// samples decoded into memory with a limit of simultaneous playbacks,
// streams decoded from files while they play (Ogg Vorbis, MP3, WAV),
// tracker music from memory, and push streams fed by the caller. Everything
// that plays is a channel with its own volume, rate, loop flag, position and
// level; our mixer adds the channels in float at the device's rate.
//
// Handles are 32-bit and never 0; 0 is "none". A failing call returns
// false, 0 or an empty optional and leaves its reason in GetLastError.
//
// Byte positions and lengths count a channel's frames at its stored width:
// 8- and 16-bit WAV at their own width, decoded Ogg Vorbis, MP3 and tracker
// music as 16-bit, push streams as 32-bit float.
//
// Every function may be called from any thread; one lock, held briefly,
// guards the mixer against the output's own thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bass {

using Handle = uint32_t;

enum class Error : int32_t {
    None = 0,
    NotStarted,     // the device has not been started
    AlreadyStarted, // Init while a device is running
    NoDevice,       // no such device number
    Driver,         // the output could not be opened
    Memory,         // out of memory, a decoded sample or push queue too large
    FileOpen,       // the file could not be opened
    Format,         // unsupported or broken sound data
    BadHandle,      // not a live handle of the kind the call needs
    NoChannel,      // every playback of the sample is in use
    Position,       // a position beyond the channel's length
    Parameter,      // an argument out of its range
    NotPlaying,     // pausing a channel that is not playing
};

// The reason of the calling thread's last failure; a success leaves None.
Error GetLastError();

// ---- Device -----------------------------------------------------------------

// Device numbers: the default output, the capture device that mixes into
// memory (for tests: nothing is played, see CaptureRender), and from 1 on
// the outputs of the sound system, 1 being its default output.
constexpr int32_t kDefaultDevice = -1;
constexpr int32_t kCaptureDevice = 0;

struct DeviceInfo {
    std::string name;
    std::string driver;
    bool enabled = false;
    bool isDefault = false;   // the device Init(kDefaultDevice) opens
    bool initialized = false; // the device that is running now
};

struct OutputInfo {
    uint32_t frequency = 0;    // the mixing rate, Hz
    uint32_t minFrequency = 0; // the range a channel's rate may take
    uint32_t maxFrequency = 0;
    uint32_t speakers = 0;
    bool capture = false;
};

// Makes kDefaultDevice open the capture device instead of the sound
// system's default output (tests that listen to what the game plays).
void SetCaptureDefault(bool capture);

// Starts mixing at `frequency` Hz, stereo, on a device. Fails when a device
// is already running, the number is unknown, or the output cannot be opened.
bool Init(int32_t device, uint32_t frequency);
// Stops the device and frees every sample, stream and music; all handles die.
bool Free();
// Devices by number, 0 and up; empty past the last one.
std::optional<DeviceInfo> GetDeviceInfo(int32_t device);
std::optional<OutputInfo> GetOutputInfo();

// Stops all output without changing any channel; Start resumes it.
bool Pause();
bool Start();

// Master volume over every channel, 0 to 1.
bool SetVolume(float volume);
std::optional<float> GetVolume();

// The capture device: mixes `frames` frames now (silence while paused) and
// keeps them; CaptureTake hands over everything kept so far as interleaved
// stereo floats and starts over. Only while the capture device runs.
bool CaptureRender(uint32_t frames);
std::vector<float> CaptureTake();

// ---- Samples ----------------------------------------------------------------

struct SampleInfo {
    uint32_t frequency = 0;
    uint32_t channels = 0;
    uint32_t sampleBytes = 0;
    uint64_t length = 0; // bytes
    uint32_t maxPlaybacks = 0;
    bool loop = false;
};

// Decodes a whole sound file (WAV, Ogg Vorbis or MP3, told by its content)
// into memory; the bytes may be released afterwards. At most `maxPlaybacks`
// channels of the sample play at once; their loop flag starts as `loop`.
Handle SampleLoad(const void* data, size_t size, uint32_t maxPlaybacks, bool loop);
// Frees the sample and every channel of it.
bool SampleFree(Handle sample);
std::optional<SampleInfo> SampleGetInfo(Handle sample);
// A new stopped channel of the sample, at its default rate and full volume.
// A channel that has stopped makes room for it (its handle dies); with
// every playback still active the call fails with NoChannel.
Handle SampleGetChannel(Handle sample);
// The sample's existing channels, active or not.
std::vector<Handle> SampleGetChannels(Handle sample);

// ---- Streams and music --------------------------------------------------------

// Opens a sound file (WAV, Ogg Vorbis or MP3, told by its content) to be
// decoded while it plays; the path is found whatever the case of its letters.
Handle StreamCreateFile(const std::string& path, bool loop);
// A stream that plays what the caller pushes: 1 or 2 channels of float.
// While it plays with nothing queued it is stalled, and goes on when data comes.
Handle StreamCreatePush(uint32_t frequency, uint32_t channels);
// Queues interleaved frames at the end of a push stream.
bool StreamPutData(Handle stream, const float* samples, uint32_t frames);
// Frees a file or push stream.
bool StreamFree(Handle stream);
// A file stream whose data turns out damaged while it plays, restarts or
// seeks stops for good: it neither plays nor seeks again. Each such stop
// leaves a line naming the file, kept until taken here (also when the
// stream has been freed since) or until the device is freed.
std::vector<std::string> TakeReports();

// Tracker music (.mod, .xm, .it, .s3m and kin) from memory, rendered at the
// device's rate; the bytes may be released afterwards.
Handle MusicLoad(const void* data, size_t size, bool loop);
bool MusicFree(Handle music);

// ---- Channels -----------------------------------------------------------------

enum class ChannelState : int32_t {
    Stopped = 0, // also for a handle that is not a channel
    Playing,
    Stalled, // a push stream waiting for data
    Paused,
};

enum class ChannelKind : int32_t {
    Sample,
    FileStream,
    PushStream,
    Music,
};

struct ChannelInfo {
    ChannelKind kind = ChannelKind::Sample;
    uint32_t frequency = 0; // the default rate
    uint32_t channels = 0;
    uint32_t sampleBytes = 0;
    Handle sample = 0; // the owning sample of a sample channel
};

struct Level {
    float left = 0.0f; // peaks over the last 20 ms, 0 to 1, before volume
    float right = 0.0f;
};

// Plays or resumes; `restart` starts again from the beginning (and drops
// what a push stream still had queued). Fails with Format on a stream
// whose data has turned out damaged.
bool ChannelPlay(Handle channel, bool restart);
// Stops a channel; its position stays where it was.
bool ChannelStop(Handle channel);
bool ChannelPause(Handle channel);
ChannelState ChannelIsActive(Handle channel);
std::optional<ChannelInfo> ChannelGetInfo(Handle channel);

// Volume 0 and up, 1 being the sound as decoded.
bool ChannelSetVolume(Handle channel, float volume);
std::optional<float> ChannelGetVolume(Handle channel);
// Playback rate in Hz within the output's range; resampling changes pitch.
bool ChannelSetFrequency(Handle channel, float frequency);
std::optional<float> ChannelGetFrequency(Handle channel);
bool ChannelSetLooping(Handle channel, bool loop);
std::optional<bool> ChannelIsLooping(Handle channel);

std::optional<uint64_t> ChannelGetLength(Handle channel);
std::optional<uint64_t> ChannelGetPosition(Handle channel);
// Fails with Position beyond the length; the length itself is the end.
// Fails with Format when the stream's data turns out damaged, now or before.
bool ChannelSetPosition(Handle channel, uint64_t bytes);
std::optional<double> ChannelBytesToSeconds(Handle channel, uint64_t bytes);
std::optional<uint64_t> ChannelSecondsToBytes(Handle channel, double seconds);
// Zero while the channel does not play.
std::optional<Level> ChannelGetLevel(Handle channel);

} // namespace bass
