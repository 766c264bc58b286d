#pragma once
// Draws held back to be sent together (a device's pending batch). The GL
// context has them sent before anything changes what they read or where
// they draw.
namespace d3d9::detail {

class GpuObject;

class PendingDraws {
public:
    // Whether the held draws read `object` or draw into it.
    virtual bool Uses(const GpuObject* object) const = 0;
    // Draws them, and whatever else of the holder's waits to be drawn; the
    // holder lets go of the context (ReleaseDraws) once nothing waits.
    virtual void FlushDraws() = 0;

protected:
    ~PendingDraws() = default;
};

} // namespace d3d9::detail
