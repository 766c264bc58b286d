#pragma once
// The design table of tutorial steps, "infos/tutorial.lua" (global list
// Tutorial): one record per step, found by name without regard to case and
// walked in file order. Every other tutorial class reads its records from
// here; the runner's steps and the trigger keep plain pointers to them, so
// while one of those holds the table (TutorialRecordHold) the table is not
// read again.
//
// Conditions are written as a list of type[data] tokens, split at "+,;|"
// outside brackets: "popup_open[Options]+panel_visible[hud[map_btn]]" is
// (popup_open, Options) and (panel_visible, hud[map_btn]). Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/num/param_set.h"
#include "engine/script/state_data_abstract.h"

namespace tutorial {

// One condition token: the text before its first "[" and the text between
// that "[" and the last "]".
struct TutorialCondition {
    std::string type;
    std::string data;
};
using TutorialConditionList = std::vector<TutorialCondition>;

// The tokens of a condition list in order; tokens that lack a type or
// data are dropped.
TutorialConditionList ParseConditionList(const std::string& text);
// A name list split at ",;/|", blanks trimmed, empty names dropped.
std::vector<std::string> ParseNameList(const std::string& text);

struct TutorialInfo {
    TutorialInfo() = default;
    TutorialInfo(const TutorialInfo&) = delete;
    TutorialInfo& operator=(const TutorialInfo&) = delete;

    // True when the white list is empty or holds the name (case ignored).
    bool IsWhiteListed(const std::string& name) const;
    // True when the black list holds the name (case ignored).
    bool IsBlackListed(const std::string& name) const;

    std::string Name;
    std::string Type;       // the step kind made from the record
    std::string Next;       // the record that follows this one
    std::string Start;      // used instead of this record as a starting point
    std::string Message;
    std::string Image;
    std::string MessagePos;
    float MessageX = -1.0f;
    float MessageY = -1.0f;
    std::string CustomData; // kept for the game; nothing here reads it
    std::string TriggerData;  // keywords that start the record on its own
    std::string TriggerState; // the game state the trigger is armed in; empty: any
    TutorialConditionList prerequisites;
    TutorialConditionList conditions;    // fire the step
    TutorialConditionList endConditions; // end the step once fired
    float PollInterval = 0.0f;
    std::string Repeat;
    float RepeatInterval = 0.0f;
    std::string ActionType;
    std::string ActionData;
    std::string ActionTarget;
    num::ParamSet params;
    num::ParamSet triggerParams; // flags "nopopup" and "nodialog"
    int32_t UILevel = -1;        // below 0: the unlock level is left alone
    bool PauseGame = false;
    bool DisableGame = false;
    bool DisableUI = false;
    bool BlockNavigation = false;
    bool DisableAbort = false;
    bool TriggerBranch = false; // triggered as an interrupt of the running tutorial
    std::vector<std::string> whiteList;
    std::vector<std::string> blackList;
};

class TutorialData : public script::StateDataAbstract<TutorialInfo> {
public:
    static constexpr const char* kFile = "infos/tutorial.lua";
    static constexpr const char* kTable = "Tutorial";

    // The program's table, read at first use.
    static TutorialData& Get();

    // Reads the file; a missing file or table leaves the table empty.
    TutorialData();
    ~TutorialData() override;

    // Reads the file again in place of the records, unless a step or a
    // trigger holds them (logged; false then).
    bool Reload();

    // Every record in file order, also a second record of a name already
    // taken, which the name look-ups never answer.
    const std::vector<TutorialInfo*>& GetInfos() const { return ordered_; }
    // The record of that name, or the record its Start names instead.
    TutorialInfo* FindStart(const std::string& name) const;
    // The first record in file order; unless ignoreStart, the record its
    // Start names instead.
    TutorialInfo* GetFirstInfo(bool ignoreStart) const;
    // Some record has a UILevel of 0 or more.
    bool HasUILevels() const { return anyUILevel_; }
    // Some record has TriggerData.
    bool HasTriggers() const { return anyTrigger_; }

protected:
    void LoadData() override;
    void ReadEntry(const luaplus::Value& entry) override;

private:
    void ReportStartCycles() const;

    std::vector<TutorialInfo*> ordered_;
    std::vector<std::unique_ptr<TutorialInfo>> shadowed_; // names taken already
    bool anyUILevel_ = false;
    bool anyTrigger_ = false;
};

// Kept by every object that points at records of the table for as long as
// it does: while one exists, Reload leaves the records alone.
class TutorialRecordHold {
public:
    TutorialRecordHold();
    ~TutorialRecordHold();
    TutorialRecordHold(const TutorialRecordHold&) = delete;
    TutorialRecordHold& operator=(const TutorialRecordHold&) = delete;

    // How many holds exist.
    static int32_t Count();
};

} // namespace tutorial
