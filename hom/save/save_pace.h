#pragma once
// The pace of the saves that changes of the player's progress ask for at
// the save level that writes them: the changes of one frame make one save,
// and a burst of changes at most one save a second after the first. The
// save store's crash-safe write does the writing.
namespace hom {

// Far enough apart for the disk, close enough that a crash costs nothing.
constexpr double kProgressSaveInterval = 1.0;

// A change of progress that the save level writes: saved by the next
// SaveRequestedProgress. Nothing without a hidden-object save store.
void RequestProgressSave();
bool HasProgressSaveRequest();
// Once a frame: the store saves when a save was asked for and its last save
// is at least kProgressSaveInterval seconds old (util::GetTimeSeconds).
void SaveRequestedProgress();
// The store saved, for whatever reason: what was asked before is answered.
void OnStoreSaved();
// No request and no save yet (a store goes).
void ForgetProgressSaves();

} // namespace hom
