/*
 * Lets the screen transitions use a swirl vertex grid through the gameflow interface, without that
 * side knowing the grid's type. The installed maker hands out one adapter per request, and each
 * adapter owns its grid and forwards ticks, colour, picture and drawing to it.
 */
#include "engine/vfx/grids/swirl_grid_maker.h"

#include "engine/vfx/grids/warp_grids.h"

namespace vfx {

namespace {

class TransitionSwirl : public gameflow::SwirlGrid {
public:
    TransitionSwirl(uint32_t columns, uint32_t rows, float maxTwist, float duration, bool reverse)
    {
        // The mesh is sized before the swirl is started on it.
        grid_.Resize(columns, rows);
        grid_.amount = maxTwist;
        grid_.Start(duration, reverse, true);
    }

    void Tick(float dt) override { grid_.Update(dt); }
    void SetColour(float red, float green, float blue) override
    {
        grid_.tint.x = red;
        grid_.tint.y = green;
        grid_.tint.z = blue;
    }
    void SetImage(ImageCache* picture, const math::Vec2& extent) override
    {
        // Binds the picture at once. Render binds nothing itself, so the picture must still be
        // bound when it is called.
        grid_.SetTexture(picture, math::Vec2(0.0f, 0.0f), extent);
    }
    void Render(const math::Vec2& position, float opacity) override
    {
        grid_.position = position;
        // Opacity travels in the tint's fourth component, which SetColour leaves alone.
        grid_.tint.w = opacity;
        grid_.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    }

private:
    VFXSwirlGrid grid_;
};

} // namespace

std::unique_ptr<gameflow::SwirlGrid> SwirlGridMaker::Create(int32_t columns, int32_t rows, float maxTwist,
                                                            float duration, bool reverse)
{
    // Checked before the casts, which would turn -1 into 4294967295 columns.
    if (columns <= 0 || rows <= 0)
        return nullptr;
    return std::make_unique<TransitionSwirl>(static_cast<uint32_t>(columns), static_cast<uint32_t>(rows), maxTwist,
                                             duration, reverse);
}

void InstallSwirlGrids()
{
    // Static because only its address is handed over, so the maker has to outlive this call.
    static SwirlGridMaker maker;
    gameflow::SwirlGridMaker::Install(&maker);
}

void UninstallSwirlGrids() { gameflow::SwirlGridMaker::Install(nullptr); }

} // namespace vfx
