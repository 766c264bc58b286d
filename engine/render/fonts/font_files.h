#pragma once
// Finding a face file by name in a fonts folder that keeps its faces in
// folders of their own, as the system's fonts folder does
// ("truetype/dejavu/DejaVuSans.ttf").
#include <string>

// The path of the file of that name (letters compare without case) in the
// folder or in a folder below it, hidden folders left out; "" when there is
// none or the name is no plain file name.
std::string FindFontFile(const std::string& folder, const std::string& fileName);
