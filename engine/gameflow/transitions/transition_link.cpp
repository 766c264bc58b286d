#include "engine/gameflow/transitions/transition_link.h"

#include "engine/app/absent_service.h"
#include "engine/console/console.h"
#include "engine/gameflow/game_flow_manager.h"

namespace gameflow {

void TransitionLink::Start(const std::string& /*kind*/, const std::string& state, const std::string& command,
                           const FlowCallback& done)
{
    // What a pair does when its outgoing half ends, without the pair.
    if (!command.empty())
        console::Console::Instance().Execute(command);
    done(nullptr);
    GameFlowManager::Get().GoToState(state, 0.0f);
}

void TransitionLink::AddWidgetTransition(ui::UIWidget* /*widget*/, const std::string& /*state*/,
                                         const std::string& /*secondName*/, const FlowCallback& /*before*/,
                                         const FlowCallback& /*done*/)
{
    app::NoteServiceAbsent("screen transitions");
}

} // namespace gameflow
