#pragma once
// Where the content generators may write: relative paths inside one output
// folder, never outside it.
#include <cstddef>
#include <string>

namespace toolkit {

// True for a lower-case relative path of '/'-separated names made of a-z,
// 0-9, '_', '-' and '.', none of them empty, "." or ".."; otherwise false
// with the reason.
bool CheckOutputPath(const std::string& path, std::string* error);

// The text after the file name's last '.' ("png"); empty without one.
std::string ExtensionOf(const std::string& path);

class OutputFolder {
public:
    // Creates the folder when it is missing; Ok() tells whether it exists.
    explicit OutputFolder(const std::string& root);

    bool Ok() const { return !root_.empty(); }

    // Writes the bytes to the checked relative path, making its folders.
    // Refused when a link already on disk would lead the file out of the
    // folder. A failed write leaves no partial file.
    bool Write(const std::string& path, const void* data, size_t size, std::string* error) const;

private:
    std::string root_; // canonical; empty when the folder is unusable
};

} // namespace toolkit
