#pragma once
// The splash reveal for renderers without render targets: picture B is
// drawn, then picture A through an alpha grid in which every shape cuts a
// round hole, so B shows through the holes. Each primitive's hole follows
// the primitive's place and size whenever its scale changes; the
// primitives' own pictures are not drawn. Picture A is drawn with the
// cover as its opacity, so a cover of 0 shows B everywhere.
#include <memory>
#include <vector>

#include "engine/vfx/splash/splash.h"

namespace vfx {

class VFXAlphaGrid;
struct AlphaShape;

class VFXSplashNoRT : public VFXSplash {
public:
    VFXSplashNoRT(uint32_t width, uint32_t height);
    ~VFXSplashNoRT() override;

    void Render(const math::Vec2& position, float scale) override;
    void Update(float dt) override;
    // Both pictures and the grid exist.
    bool IsReady() const override;
    // A hole for the primitive, closed until the primitive is laid out.
    void OnPrimitiveAdded(VFXSplashPrimitive* primitive) override;
    void OnPrimitiveRemoved(VFXSplashPrimitive* primitive) override;

    const VFXAlphaGrid* Grid() const { return grid_.get(); }

private:
    struct Hole {
        VFXSplashPrimitive* primitive;
        AlphaShape* shape; // the grid's; null until the grid exists
        float lastScale;
    };

    // Makes the grid once picture A is there (a cell per 32 screen pixels)
    // and gives every primitive without one its hole.
    void EnsureGrid();

    std::vector<Hole> holes_;
    std::unique_ptr<VFXAlphaGrid> grid_;
};

} // namespace vfx
