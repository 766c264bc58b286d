#pragma once
// The short texts that name things with a parameter: "name[param]" for
// hotspots and resource names, and the item spec "name[kind:param]" of the
// item factory.
#include <string>

namespace hom {

// name := the text before the first "[", param := the text up to the last
// "]" (or the end); without "[" the whole text is the name and param is
// empty.
void SplitBracketed(const std::string& spec, std::string& name, std::string& param);

// "lamp" and "#lamp" are sprites named lamp, "$forest" a background scene,
// "crow[critter]" a critter, "beam[axis:door+lid]" an axis with the
// parameter door+lid; text after the last "]" is ignored, and a bracket at
// the first position is part of the name. param is left alone unless the
// spec gives one.
void ParseItemSpec(const std::string& spec, std::string& name, std::string& kind, std::string& param);

// What a kind loads for its layout entry: the parameter, else the image,
// else the item's name.
std::string SourceName(const std::string& param, const std::string& image, const std::string& name);

} // namespace hom
