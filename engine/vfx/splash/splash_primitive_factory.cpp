/*
 * Maps keys to small maker functions, registered while the one shared factory is constructed. Each
 * maker returns a bare new primitive, which the caller must take over and delete.
 */
#include "engine/vfx/splash/splash_primitive_factory.h"

#include "engine/vfx/splash/splash_ink_blob.h"

namespace vfx {

namespace {

// The circle picture, when there is one.
template <typename Kind> Kind* WithCircle(Kind* primitive)
{
    // The name is read at every making, so changing it affects later primitives only. Create's
    // result is not passed on: the primitive is returned with or without a picture.
    if (!SplashCircleImage.empty())
        primitive->Create(SplashCircleImage);
    return primitive;
}

VFXSplashPrimitive* MakeSprite(VFXSplash* splash)
{
    return new VFXSplashSprite(splash);
}

VFXSplashPrimitive* MakeCircle(VFXSplash* splash)
{
    return WithCircle(new VFXSplashSprite(splash));
}

VFXSplashPrimitive* MakeInkBlot(VFXSplash* splash)
{
    return WithCircle(new VFXSplashInkBlob(splash, 5));
}

VFXSplashPrimitive* MakeInkBlot2(VFXSplash* splash)
{
    return new VFXSplashInkBlob(splash, 0);
}

struct Kinds : VFXSplashPrimitiveFactory {
    Kinds()
    {
        Register("sprite", &MakeSprite);
        Register("circle", &MakeCircle);
        Register("inkblot", &MakeInkBlot);
        Register("inkblot2", &MakeInkBlot2);
    }
};

} // namespace

const VFXSplashPrimitiveFactory& GetSplashPrimitiveFactory()
{
    static const Kinds factory;
    return factory;
}

} // namespace vfx
