#pragma once
// The splash primitives by key, made for their splash: "sprite" (no
// picture yet), "circle" (the circle picture), "inkblot" (a blot of five
// generations with the circle picture) and "inkblot2" (a blot that never
// spreads, no picture). Keys ignore case; built on first use.
#include <string>

#include "engine/num/meta_factory.h"

namespace vfx {

class VFXSplash;
class VFXSplashPrimitive;

// The picture of "circle" and "inkblot" primitives and of the blots'
// children; empty, they start without one.
inline std::string SplashCircleImage = "img/circle.png";

using VFXSplashPrimitiveFactory = num::MetaFactory1<VFXSplashPrimitive, VFXSplash*>;

const VFXSplashPrimitiveFactory& GetSplashPrimitiveFactory();

} // namespace vfx
