#pragma once
// A flow link that passes every call on to the game flow manager. A driver
// that acts after each of the program's frames (a scripted player in the
// tests, the benchmark's meter) derives from it and adds to Tick.
#include <string>

#include "engine/app/flow_link.h"
#include "engine/gameflow/game_flow_manager.h"

namespace gameflow {

class FlowRelay : public app::FlowLink {
public:
    void Tick() override { GameFlowManager::Get().Tick(); }
    void Shutdown() override { GameFlowManager::Get().Shutdown(); }
    void SetFocusTime(float seconds) override { GameFlowManager::Get().SetFocusTime(seconds); }
    void OnFocusLost() override { GameFlowManager::Get().OnFocusLost(); }
    void OnFocusGained() override { GameFlowManager::Get().OnFocusGained(); }
    bool AllowsAudioResume() const override { return GameFlowManager::Get().AllowsAudioResume(); }
    bool ShowYesNo(const std::string& textKey, const std::string& yesKey, const std::string& noKey, Answer onYes,
                   void* user) override
    {
        return GameFlowManager::Get().ShowYesNo(textKey, yesKey, noKey, onYes, user);
    }
};

} // namespace gameflow
