#pragma once
// The tool's commands; each returns the process exit code and reports its
// errors on stderr. Reading an archive whose damaged entries had to be left
// out does what it can with the others and exits with 1.
#include <string>

namespace arctool {

// Packs every file under `folder` into a new archive; names are the
// lower-case archive keys of the files' paths relative to the folder.
int Pack(const std::string& folder, const std::string& archivePath);
// One line per entry: size, stored size, c(ompressed) or s(tored), name.
int List(const std::string& archivePath);
// Writes one entry (`entry` not empty) or all of them under `outFolder`.
// Names that would land outside the folder are refused.
int Extract(const std::string& archivePath, const std::string& outFolder, const std::string& entry);
// Turns UTF-8 "KEY=text" lines into a language file.
int Lang(const std::string& textPath, const std::string& outPath);

} // namespace arctool
