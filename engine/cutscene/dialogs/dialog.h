#pragma once
// The player of one branching dialog: the scenes of "dialog/dialog_scene.lua"
// shown on the dialog panel of "dialog/dialog_data.lua". Characters enter,
// change place and leave with their animation kinds; the bubble shows the
// scene's text (directly, or through a text control that follows the voice
// line); the voice line plays and its speaker talks; up to three options,
// each offered under its condition, lead to the next scene, set the
// dialog's own flags, run actions through the host's hook or end the
// dialog. The characters are drawn inside the panel's character widget, or
// by the host when the settings name none.
//
// The host creates one dialog per run, sets the hooks and the text control,
// starts the first scene, calls SetPaused and Update every frame, asks for
// ExitAll when it closes early, and is done once the dialog is idle and has
// no characters left. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_vohelper.h"
#include "engine/cutscene/dialogs/dialog_char_anim.h"
#include "engine/cutscene/dialogs/dialog_scene_data.h"
#include "engine/math/vector.h"
#include "engine/num/named_set.h"
#include "engine/num/param_set.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_refs.h"

namespace cutscene {

class Dialog;
class DialogUIAnim;

// What shows a scene's bubble text: the host's subtitle control, which
// follows the voice line. A control that sets done is deleted by the dialog
// and not replaced; the plain texts are shown from then on.
class DialogTextCtrl {
public:
    explicit DialogTextCtrl(Dialog* owner = nullptr) : dialog(owner) {}
    virtual ~DialogTextCtrl() = default;
    DialogTextCtrl(const DialogTextCtrl&) = delete;
    DialogTextCtrl& operator=(const DialogTextCtrl&) = delete;

    virtual void SetText(const std::string& text) = 0;
    // True when the text to show has changed.
    virtual bool Update(float dt) = 0;
    virtual std::string GetText() const = 0;
    // Before the dialog deletes the control.
    virtual void OnDetach() {}

    Dialog* dialog;
    bool done = false;
};

// Sits inside the panel's character widget and draws the dialog's
// characters when that widget is drawn, with the widget's transform.
class DialogHelperWidget : public ui::UIWidget {
public:
    static constexpr const char* kName = "__DIALOG_HELPER_WIDGET";

    DialogHelperWidget();
    // The dialog forgets it.
    ~DialogHelperWidget() override;
    void PostRender() override;

    Dialog* dialog = nullptr;
};

class Dialog {
public:
    // Takes the whole action or condition text; the answer of an action
    // hook is ignored.
    using Hook = bool (*)(const std::string& text, void* user);

    // One character on stage: its actor, its animation and its place.
    class CharacterSlot : public DialogCharPlace {
    public:
        explicit CharacterSlot(Dialog* owner) : dialog(owner) {}

        // Takes the scene's character of that place, keeping the actor when
        // the kind stays; poses it in the scene's animation.
        void Setup(const DialogScene* newScene, int32_t newIndex);
        // An actor that cannot talk by itself switches to its scene
        // animation with the suffix while talking.
        void SetTalking(bool on, const std::string& suffix);
        // Replaces the running animation (unfinished) by a new one of that
        // kind, started; none for a kind that is not registered.
        void Animate(const std::string& kind);

        Dialog* dialog;
        std::unique_ptr<DialogAnim> animation;
        std::string name;
        std::string type;
        int32_t priority = 0;
        bool talking = false;
    };

    // A widget's place, size and visibility as they were when recorded.
    struct RestoreInfo {
        ui::UIWidget* widget = nullptr; // cleared when the widget is destroyed
        math::Vec2 localPos{0.0f, 0.0f};
        math::Vec2 size{0.0f, 0.0f};
        bool visible = true;
    };

    Dialog();
    // Detaches, gives the recorded widgets back their state and deletes the
    // panel animation and the text control.
    ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Finds the panel of the settings and its widgets, the character
    // widget's helper, and makes the panel animation.
    void BindPanel();
    // Owned; the old one is detached and deleted.
    void SetTextCtrl(DialogTextCtrl* ctrl);
    // Shows the scene, or, unless immediate, keeps it for when the current
    // scene's characters have left. A name that is not found ends the dialog.
    void Start(const std::string& sceneName, bool immediate);
    void Update(float dt);
    // Every character leaves; the dialog ends once they are gone.
    void ExitAll();
    // The panel forgets the dialog and hides; the characters go at once.
    void Detach();
    bool IsIdle() const { return !currentScene && !pendingScene; }
    bool HasNoCharacters() const { return characters.empty(); }
    // Pauses or resumes the voice line; while paused the dialog is frozen.
    void SetPaused(bool on);
    bool IsPaused() const { return paused; }
    // Seconds into the voice line.
    float GetVoicePosition() const { return voice.GetPosition(); }
    bool IsVoicePlaying() const { return voice.IsPlaying(); }
    // Draws the characters in priority order; nothing unless forced while
    // the character widget draws them.
    void RenderCharacters(const math::Vec2& offset, float scale, bool force);

    // Empty holds; name[flag] and name[!flag] test the dialog's flags;
    // anything else asks the condition hook.
    bool CheckCondition(const std::string& condition);
    // Runs the actions of the option that widget stands for.
    void SelectOption(int32_t widgetIndex);
    void OnOptionClicked(ui::UIWidget* widget);
    void OnPanelClicked();
    // Fits the text bubble's height to its text and moves the options down.
    void ResizeBubble();

    const DialogScene* GetCurrentScene() const { return currentScene; }
    const DialogScene* GetPendingScene() const { return pendingScene; }
    const std::vector<std::unique_ptr<CharacterSlot>>& GetCharacters() const { return characters; }
    const std::vector<int32_t>& GetOptionMap() const { return optionMap; }
    ui::UIWidget* GetPanel() const { return panel; }
    ui::UIWidget* GetOptionWidget(int32_t index) const;
    num::ParamSet& GetFlags() { return flags; }
    DialogUIAnim* GetPanelAnim() const { return panelAnim.get(); }

    // Set by the host after construction.
    Hook actionHook = nullptr;
    void* actionUser = nullptr;
    Hook conditionHook = nullptr;
    void* conditionUser = nullptr;

private:
    friend class DialogHelperWidget;

    void ShowScene(const DialogScene* scene);
    void PlaceOptions();
    void SetVoiceTalking(bool on);
    void RecordRestoreInfo();
    void Record(ui::UIWidget* widget);
    void ApplyRestoreInfo();
    void ApplyWidgetVisibility(const DialogSceneWidgetInfo& entry);
    void SortCharacters();
    // A slot whose animation is running and that has not gone.
    bool AnyoneMoving() const;
    void DropTextCtrl();
    bool PanelBusy() const;
    void ClearEventCallbacks();

    // The scenes stay put while this dialog points at them.
    DialogSceneHold hold_;
    const DialogScene* currentScene = nullptr;
    const DialogScene* pendingScene = nullptr;
    bool delayedVoicePending = false;
    bool autoAdvanceArmed = false;
    std::vector<int32_t> optionMap;
    std::vector<std::unique_ptr<CharacterSlot>> characters;
    std::unique_ptr<DialogUIAnim> panelAnim;
    std::unique_ptr<DialogTextCtrl> textCtrl;

    ui::UIWidget* panel = nullptr;
    ui::UIWidget* textBubble = nullptr;
    ui::UIWidget* bubbleText = nullptr;
    ui::UIWidget* optionBubble = nullptr;
    ui::UIWidget* helper = nullptr;
    ui::UIWidget* title = nullptr;
    ui::UIWidget* optionWidgets[kDialogOptions] = {};
    ui::UIWidget* optionTexts[kDialogOptions] = {};

    audio::VOHelper voice;
    num::ParamSet flags;
    bool paused = false;
    num::NamedSet<RestoreInfo*> restoreSet{true, true, false};
    // Clears the widget pointers above (and the records') when their widgets go.
    ui::WidgetRefs refs_;
};

} // namespace cutscene
