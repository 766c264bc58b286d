#pragma once
// The editors that cutscene effect entries open, chosen by the entry's
// kind: the program installs them with its other editors at start-up and
// removes them at shut-down.
namespace editor {

void InstallEntryEditors();
void RemoveEntryEditors();

} // namespace editor
