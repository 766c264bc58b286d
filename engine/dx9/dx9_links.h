#pragma once
// The Direct3D 9 renderer's links to the classes built on top of it: images
// and surfaces, video streams, fonts and the render-target pool. Each of
// them fills in its entries when it starts, before the renderer is made.
// The renderer logs that a service is not available, and answers null,
// while its entry is empty.
#include <cstdint>
#include <memory>
#include <string>

class DynamicImage;
class Font;
class Image;
class RenderTargetPool;
class TheoraStream;

struct Dx9Links {
    // Registers the image loaders by file extension with the resource manager.
    void (*registerImageLoaders)() = nullptr;
    // A new image loaded from an image file; null (after the loader's own
    // log entry) when the load fails.
    Image* (*loadImage)(const std::string& name) = nullptr;
    // A new video stream, as an image, loaded from a video file; null when
    // the load fails.
    Image* (*loadVideoImage)(const std::string& name) = nullptr;
    // A new image whose surface is built from the file bytes at once.
    Image* (*loadImageFromMemory)(const uint8_t* bytes, uint32_t size) = nullptr;
    DynamicImage* (*createDynamicImage)(uint32_t width, uint32_t height, uint32_t format) = nullptr;
    // Binds the image's texture to a sampler stage.
    bool (*bindImage)(Image* image, uint32_t stage) = nullptr;
    Font* (*createFont)(const std::string& name) = nullptr;
    // A new video stream that has tried to load the file.
    TheoraStream* (*createVideoImage)(const std::string& name) = nullptr;
    // Around a device recreation: a stream closes its clip and drops its
    // texture, and later opens the clip again at its position.
    void (*closeStream)(TheoraStream* stream) = nullptr;
    void (*reopenStream)(TheoraStream* stream) = nullptr;
    // The render-target pool the renderer owns.
    std::unique_ptr<RenderTargetPool> (*createRenderTargetPool)() = nullptr;

    static Dx9Links& Get();
};
