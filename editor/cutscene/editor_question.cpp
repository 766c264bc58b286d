#include "editor/cutscene/editor_question.h"

#include <map>
#include <utility>

#include "engine/gameflow/popups/popup_link.h"

namespace cutscene {

namespace {

// The open questions by number: the box is handed the number, never the
// question, and a number that is no longer listed answers nobody.
std::map<uintptr_t, EditorQuestion*>& Open()
{
    static std::map<uintptr_t, EditorQuestion*> open;
    return open;
}

uintptr_t nextTicket = 0;

} // namespace

EditorQuestion::~EditorQuestion() { Cancel(); }

bool EditorQuestion::Ask(const std::string& question, OnYes onYes)
{
    Cancel();
    const uintptr_t ticket = ++nextTicket == 0 ? ++nextTicket : nextTicket;
    ticket_ = ticket;
    onYes_ = std::move(onYes);
    Open()[ticket] = this;
    if (gameflow::PopupLink::Current().ShowYesNo(question, "YES_TXT", "NO_TXT", &EditorQuestion::Answered,
                                                 reinterpret_cast<void*>(ticket)))
        return true;
    Cancel();
    return false;
}

void EditorQuestion::Cancel()
{
    if (ticket_ != 0)
        Open().erase(ticket_);
    ticket_ = 0;
    onYes_ = nullptr;
}

void EditorQuestion::Answered(void* ticket)
{
    const auto found = Open().find(reinterpret_cast<uintptr_t>(ticket));
    if (found == Open().end())
        return;
    EditorQuestion& question = *found->second;
    // Closed before the answer runs: the answer may ask again.
    OnYes onYes = std::move(question.onYes_);
    question.Cancel();
    if (onYes)
        onYes();
}

} // namespace cutscene
