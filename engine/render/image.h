#pragma once
// The handle every drawer holds: a file name, a size, and the texture
// surface that the resource manager keeps for that name. An image never
// owns a surface it loaded: it holds it with the resource's lock count, so
// the manager knows which surfaces it may release; a released surface
// stays valid and builds its texture again when next bound.
//
// Images are drawn and deleted on the main thread; loading also runs on the
// loading worker thread.
#include <cstdint>
#include <memory>
#include <string>

class Surface;

class Image {
public:
    Image();
    // Gives the lock back unless the resource manager is already gone.
    virtual ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // Takes the resource of that name (created on first request) and its
    // size; false, keeping no surface and the old size, when there is none.
    virtual bool Load(const std::string& name);
    // Holds the surface without a lock and without taking its size.
    virtual void SetSurface(Surface* surface);
    virtual bool IsReady();
    // Binds the surface's texture to the sampler stage (nothing without a
    // surface); true.
    virtual bool Bind(uint32_t stage);
    virtual Surface* GetSurface() const;

    // Holds a surface that belongs to this image alone (one built from
    // memory, which no resource manager keeps): it goes with the image.
    void AdoptSurface(std::unique_ptr<Surface> surface);

    // The surface's bitsPerPixel; 0 without a surface.
    int32_t GetBitsPerPixel() const;
    // The name last loaded.
    const std::string& GetName() const { return name_; }

    uint32_t width = 256;
    uint32_t height = 256;

protected:
    // Gives up the held surface: its lock when locked, itself when owned.
    void LetGo();

    std::string name_;
    Surface* surface_ = nullptr;

private:
    bool locked_ = false;
    std::unique_ptr<Surface> owned_;
};

// An image whose pixels the program writes itself, a whole frame at a time,
// into a texture of its own.
class DynamicImage : public Image {
public:
    // 'dynx'.
    static constexpr uint32_t kTypeTag = 0x64796E78;

    DynamicImage(uint16_t width, uint16_t height, uint16_t format);

    // Makes the texture, then loads the resource "dynamic", which does not
    // exist: no surface is held (the failure is logged) and the result is
    // false; the image draws from its own texture all the same.
    bool Load(const std::string& name) override;
    bool IsReady() override { return false; }
    bool Bind(uint32_t stage) override = 0;
    virtual uint32_t GetTypeTag() const { return kTypeTag; }
    // Copies a frame of width x height 32-bit pixels, rows packed.
    virtual bool Update(const uint8_t* pixels) = 0;
    virtual bool CreateTexture() = 0;

    // Bits per pixel asked for: 16, 24, else 32.
    uint32_t format;
};
