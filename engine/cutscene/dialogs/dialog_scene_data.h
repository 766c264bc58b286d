#pragma once
// The branching dialogs' data: "dialog/dialog_data.lua" holds the settings
// every dialog shares (the widgets of the dialog screen, where characters
// stand, which behaviours are on), "dialog/dialog_scene.lua" the scenes (who
// stands on stage, what is said, which options lead where). Both are read
// into one table at first use; the application builds it at start-up so that
// it is read before the first dialog opens. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/num/named_set.h"
#include "engine/num/param_set.h"
#include "engine/script/state_data_abstract.h"

namespace cutscene {

// The number of character places and of options a dialog has room for.
constexpr int32_t kDialogPlaces = 3;
constexpr int32_t kDialogOptions = 3;

// The settings of "dialog_data.lua" (table DialogData), with the values used
// for missing keys.
struct DialogData {
    std::string Panel;
    std::string TextBubble;
    std::string OptionBubble; // empty: the text bubble holds the options
    std::string UIAnimation;  // the panel animation kind
    std::string CharacterWidget;
    std::string TextTitle;
    // Anchors in fractions of the visible area; only the first SlotC are read.
    math::Vec2 Slot[kDialogPlaces] = {};
    int32_t SlotC = 1; // 0 to 3
    std::string OptionType = "widget";
    std::string OptionWidget; // prefix of the option widgets "<prefix>1" to "<prefix>3"
    int32_t OptionC = 1;      // 0 to 3
    bool HideOptions = false;
    bool DisableUIHide = false;
    bool ClickAnywhere = false;
    bool ResizeBubble = false;
    bool DelayedVO = false;
    bool AutoAdvance = false;
};

// A panel widget shown or hidden while a scene is shown.
struct DialogSceneWidgetInfo {
    std::string name;
    bool visible = true;
};

// One entry of the list DialogScene.
struct DialogScene {
    std::string name;
    std::string slotNames[kDialogPlaces]; // empty: nobody stands there
    std::string animations[kDialogPlaces];
    std::string types[kDialogPlaces] = {"character", "character", "character"};
    int32_t priorities[kDialogPlaces] = {}; // drawing order: higher in front
    std::string bubbleText;
    std::string titleText;
    std::string voiceLine;  // without its bracket part
    int32_t voicePlace = -1; // the place whose character speaks; -1: nobody
    std::string optionTexts[kDialogOptions];
    std::string optionConditions[kDialogOptions]; // empty: always offered
    std::string optionActions[kDialogOptions];
    int32_t optionCount = 0;
    math::Vec2 bubbleOffset{0.0f, 0.0f}; // screen fractions
    num::ParamSet parameters;
    num::NamedSet<DialogSceneWidgetInfo*> widgetVisibilities{true, true, false};
};

class DialogSceneData : public script::StateDataAbstract<DialogScene> {
public:
    static constexpr const char* kDataFile = "dialog/dialog_data.lua";
    static constexpr const char* kSceneFile = "dialog/dialog_scene.lua";
    static constexpr const char* kDataTable = "DialogData";
    static constexpr const char* kSceneTable = "DialogScene";

    // The program's table, read at first use.
    static DialogSceneData& Get();

    DialogSceneData();
    ~DialogSceneData() override;

    // Reads both files again ("Reload scripts"), unless a dialog holds
    // scenes (logged; false then).
    bool Reload();

    const DialogData& GetData() const { return data_; }
    DialogScene* FindScene(const std::string& name) const { return Find(name); }
    // The anchor of a place in screen fractions: its setting mapped into the
    // part of the design screen the window shows; (0, 0) for a place that
    // is not used, the setting itself without an application.
    math::Vec2 GetSlotAnchor(int32_t index) const;

protected:
    void LoadData() override;
    void ReadEntry(const luaplus::Value& entry) override;

private:
    void ReadSettings();

    DialogData data_;
};

// Kept by every object that points at scenes for as long as it does: while
// one exists, Reload leaves the scenes alone.
class DialogSceneHold {
public:
    DialogSceneHold();
    ~DialogSceneHold();
    DialogSceneHold(const DialogSceneHold&) = delete;
    DialogSceneHold& operator=(const DialogSceneHold&) = delete;

    static int32_t Count();
};

} // namespace cutscene
