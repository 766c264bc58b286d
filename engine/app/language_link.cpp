/*
 * Handles a language choice by noting that the switch is absent and, if there is a save store,
 * keeping the lower-case name there.
 */
#include "engine/app/language_link.h"

#include "engine/app/absent_service.h"
#include "engine/app/game_application.h"
#include "engine/rms/game_rms.h"
#include "engine/util/string_utils.h"

namespace app {

void LanguageLink::SwitchLanguage(const std::string& language)
{
    NoteServiceAbsent("language switch");
    if (GameRMS* store = GameApp::GetRMS())
        store->SetLanguage(util::ToLower(language));
}

} // namespace app
