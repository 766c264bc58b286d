/*
 * Picks the editor that opens for a cutscene effect by testing the entry's runtime type, and
 * passes whatever matches none of the tests to the base maker. One maker object is installed by
 * pointer; from then on the choice is reached through the virtual Create. Removing it installs
 * null in its place.
 */
#include "editor/entry_editors.h"

#include <memory>

#include "editor/cutscene/part_editor.h"
#include "editor/cutscene/particle_editor.h"
#include "editor/cutscene/video_editor.h"
#include "editor/cutscene/vfx_snow_editor.h"
#include "editor/cutscene/ui_cutscene_editor.h"
#include "engine/cutscene/effects/ui_cutscene.h"
#include "engine/cutscene/entry_editor.h"
#include "engine/cutscene/effects/particle_cutscene.h"
#include "engine/cutscene/effects/vfx_p2d.h"
#include "engine/cutscene/effects/vfx_snow_layer.h"
#include "engine/cutscene/video/video.h"

namespace editor {

namespace {

class EntryEditors : public cutscene::EntryEditorMaker {
public:
    std::unique_ptr<cutscene::EntryEditor> Create(cutscene::VFXEntry& entry) override
    {
        // The casts run in order and the first match wins, so a class derived from one tested here
        // must be tested before its base.
        if (auto* snow = dynamic_cast<cutscene::VFXSnowLayer*>(&entry))
            return std::make_unique<cutscene::VFXSnowEditor>(nullptr, snow);
        if (auto* video = dynamic_cast<cutscene::Video*>(&entry))
            return std::make_unique<cutscene::VideoEditor>(video);
        if (auto* particles = dynamic_cast<cutscene::ParticleSystem*>(&entry))
            return std::make_unique<cutscene::ParticleEditor>(particles);
        if (auto* p2d = dynamic_cast<cutscene::VFXP2D*>(&entry))
            return std::make_unique<part2d::PartEditor>(p2d->GetSystem());
        // The interface cutscene's editor.
        if (auto* panelAnim = dynamic_cast<cutscene::UICutscene*>(&entry))
            return std::make_unique<cutscene::UICutsceneEditor>(panelAnim);
        return EntryEditorMaker::Create(entry);
    }
};

} // namespace

void InstallEntryEditors()
{
    // A function-local static outlives this call, so the installed pointer stays valid after
    // return, and a repeated install hands over the same object.
    static EntryEditors editors;
    cutscene::EntryEditorMaker::Install(&editors);
}

void RemoveEntryEditors() { cutscene::EntryEditorMaker::Install(nullptr); }

} // namespace editor
