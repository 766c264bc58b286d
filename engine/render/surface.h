#pragma once
// The resource behind every image loaded from a file: the resource manager
// creates one per file name by extension, the resource-file layer reads the
// file's bytes into it, and the surface turns them into a texture, binds it
// when an image is drawn, drops it on release and builds it again from the
// file on its next use. The back end derives the real surface.
//
// Creation and the first build also run on the loading worker thread while
// the main thread draws; a surface is seen by other threads only once the
// resource manager has registered it, after that first build.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/res/resource_file.h"
#include "engine/res/surface_memory.h"

class AlphaMask;

class Surface : public res::MRWResourceFile, public res::SurfaceMemory {
public:
    // Whether textures whose sides are not powers of two are replaced by the
    // error picture ("EnableBaby" in config.ini; the application sets it).
    static inline bool EnableBaby = true;

    Surface();
    ~Surface() override = default;

    // By state: a released surface reads its file again (which comes back
    // here); a cached one builds its texture and then frees the bytes. True
    // when the surface ends ready.
    bool LoadFile() override;
    // Drops the bytes and, in the back end, the texture; nothing while
    // persistent.
    void Release() override;

    // Sets the texture on the sampler stage, or no texture when there is
    // none; reloads a released surface first.
    virtual bool Bind(uint32_t stage) = 0;
    // A mask of the picture's alpha (owned by the caller), or null.
    virtual AlphaMask* BuildAlphaMask() = 0;
    // BuildAlphaMask; the size asked for is not used.
    virtual AlphaMask* CreateAlphaMask(uint32_t width, uint32_t height);
    // width x height 0xAARRGGBB values, rows from the top; empty when the
    // surface has no texture or one in a format that cannot be read.
    virtual std::vector<uint32_t> GetPixels() = 0;
    // Four floats per pixel: the bytes of its 32-bit value from the lowest
    // to the highest (blue, green, red, alpha), each 0 to 255.
    virtual std::vector<float> GetPixelsFloat() = 0;
    // Writes the texture to a file; the format name ("png", "tga", "jpg",
    // "dds", "bmp") picks the file format.
    virtual bool SaveToFile(const std::string& path, const std::string& formatName);
    // Builds the texture from the bytes in Data().
    virtual void InitTexture() = 0;

    // res::SurfaceMemory
    uint32_t PixelWidth() const override { return width; }
    uint32_t PixelHeight() const override { return height; }
    uint32_t MemorySize() const override { return memorySize; }

    uint32_t width = 256;
    uint32_t height = 256;
    // 32 until a texture is built, then the image depth the file reports
    // (1 for ordinary images).
    int32_t bitsPerPixel = 32;
    // The file's size in bytes once the texture is built; 0 after a release.
    uint32_t memorySize = 0;
    bool isCubeMap = false;
    // Stays resident: releasing does nothing while the device is usable.
    bool persistent = false;
    // Marked by item sprites on their images' surfaces.
    bool itemSpriteFlag = false;

protected:
    // The release itself, whatever `persistent` says: memory 0, bytes
    // freed, state released.
    void DropData();
};
