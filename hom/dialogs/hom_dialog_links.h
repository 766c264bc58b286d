#pragma once
// The dialog actions' side of the story links: START_DIALOG makes the
// policy object's dialog and pushes it, END_DIALOG closes it. The other
// story requests keep the base answers until their subsystems exist.
#include "hom/actions/kinds/overlay_action_links.h"

namespace hom {

class HOMDialogActionLinks : public StoryActionLinks {
public:
    bool IsDialogOpen(const std::string& name) override;
    // The dialog is made with the end actions `scene` names and plays the
    // dialog scene `name`.
    void StartDialog(HOMRoom* room, const std::string& name, const std::string& scene, const std::string& backdrop,
                     HOMItem* hiddenItem) override;
    void EndDialog(const std::string& name) override;
};

// Installed with the policy object's data stage, removed at shut-down.
void InstallDialogLinks();
void RemoveDialogLinks();

} // namespace hom
