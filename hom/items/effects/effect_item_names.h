#pragma once
// What the effect items (graph, lightning, smoke) read: the first name
// given of the item's parameter, image and name.
#include <string>

namespace hom {

inline const std::string& EffectFileName(const std::string& param, const std::string& image, const std::string& name)
{
    return !param.empty() ? param : !image.empty() ? image : name;
}

} // namespace hom
