#pragma once
// The program's own folder: where its archives, configuration, fonts and
// language files lie, next to the executable. The game reads them relative
// to its working folder, as a program started from its own folder does, so
// the start makes that folder the working folder wherever it was started from.
#include <string>

namespace app {

// The running executable's folder, absolute; empty (logged) when the
// system does not tell it.
std::string ProgramFolder();

// The program's folder becomes the working folder; false (logged) when it
// cannot, and the working folder stays as it was.
bool EnterProgramFolder();

// The working folder, absolute; empty when it cannot be read.
std::string WorkingFolder();

} // namespace app
