#pragma once
// A branching dialog scene played over the current room. While it runs the
// room's item that stands for the speaking character is hidden (the dialog
// shows the character itself), every action the scene emits runs as one of
// the room's named action lists, and when the scene is over the end-action
// list runs once and the overlay closes. A close asked for early (a click,
// END_DIALOG) skips the current line instead of ending the dialog. The
// policy object makes it (CreateDialog with the room and the end actions);
// the caller names the scene, may give the speaker, and pushes it.
#include <memory>
#include <string>

#include "engine/cutscene/dialogs/dialog.h"
#include "hom/dialogs/dialog_runtime.h"
#include "hom/overlays/hom_overlay.h"

namespace cutscene {
class CutsceneSubtitle;
}

namespace hom {

class HOMItem;
class HOMRoom;

// The dialog's text control: a scene's bubble text names a subtitle of
// "infos/subtitles.lua" whose lines the bubble shows in step with the
// scene's voice line. A text that names none reports done, and the dialog
// then shows its texts as they stand.
class HOMDialogSubtitleCtrl : public cutscene::DialogTextCtrl {
public:
    HOMDialogSubtitleCtrl();
    ~HOMDialogSubtitleCtrl() override;

    void SetText(const std::string& text) override { Load(text); }
    // True when the line for the voice's position changed.
    bool Update(float dt) override;
    std::string GetText() const override { return lastLine; }

    // The subtitle of that name, shown from its start.
    void Load(const std::string& name);

    std::unique_ptr<cutscene::CutsceneSubtitle> subtitles; // read only: bound to no widget
    bool noSubtitles = false;
    std::string lastLine;
};

class HOMDialog : public HOMOverlay {
public:
    static constexpr const char* kName = "dialog";

    HOMDialog(HOMRoom* room, const std::string& endActions);
    ~HOMDialog() override;

    bool ReplacesSameType() override { return true; }
    bool ShowsHUDControls() override { return true; }
    void Open(const std::string& openAnimation, const std::string& backdrop) override;
    void Close(const std::string& closeAnimation) override;
    void CloseNow() override;
    void Tick(float dt) override;
    void TickFrozen() override;
    void Render(const math::Vec2& offset, float zoom) override;
    void RenderTop(const math::Vec2& offset, float zoom) override;
    int32_t Hint(int32_t) override { return 3; }

    // The scene to start; the overlay takes its name.
    bool SetScene(const std::string& scene);
    // The one shown before is shown again; the new one hides at Open.
    void SetSpeaker(HOMItem* item);

    HOMRoom* room = nullptr;
    HOMItem* speaker = nullptr;
    std::unique_ptr<DialogRuntime> dialog;
    std::string sceneName;
    std::string endActions;
    bool overInterface = false;
    bool keepOnLeave = true;
    bool frozen = false;

private:
    // The speaker, or every room item of the speaker's first group: hiding
    // takes those visible now, showing takes them all.
    void ShowSpeaker(bool show);
    void RunEndActions();
    static void OnRoomReleased(HOMRoom* released, void* self, void* user);
    static void OnItemRemoved(HOMItem* item, void* self, void* user);
};

} // namespace hom
