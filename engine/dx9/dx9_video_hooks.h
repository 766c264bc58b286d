#pragma once
// What the Direct3D 9 renderer asks of the video streams: clips loaded as
// images, new streams, and streams closed and reopened around a device
// recreation. The default makes DX9Theora streams; tests install their own
// to watch the renderer's calls.
#include <string>

class Image;
class TheoraStream;

class Dx9VideoHooks {
public:
    virtual ~Dx9VideoHooks() = default;

    // A new video stream, as an image, loaded from a video file; null when
    // the load fails.
    virtual Image* LoadVideoImage(const std::string& name);
    // A new video stream that has tried to load the file.
    virtual TheoraStream* CreateVideoImage(const std::string& name);
    // Around a device recreation: a stream closes its clip and drops its
    // texture, and later opens the clip again at its position.
    virtual void CloseStream(TheoraStream* stream);
    virtual void ReopenStream(TheoraStream* stream);

    // The installed hooks, else the default.
    static Dx9VideoHooks& Current();
    // Not owned; null goes back to the default.
    static void Install(Dx9VideoHooks* hooks);
};
