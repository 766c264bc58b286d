/*
 * Records an accepted tutorial in the profile's integer variables and reads them back to decide on
 * resuming; without a store nothing is written or resumed.
 */
#include "game/journal/wyr_tutorial.h"

#include "engine/app/game_application.h"
#include "engine/rms/game_rms.h"

void WyrTutorial::OnAccepted()
{
    HOMTutorial::OnAccepted();
    if (GameRMS* store = GameApp::GetRMS())
        store->SetIntVar(kTutorialsOnVar, 1);
}

bool WyrTutorial::ResumesOnEnter()
{
    const GameRMS* store = GameApp::GetRMS();
    return store && store->GetIntVar(kTutorialsOnVar) > 0 && store->GetIntVar(kTutorialStageVar) <= 1;
}
