#pragma once
// A yes/no question that a cutscene editor asks the developer in the
// engine's Yes/No box (buttons "YES_TXT" and "NO_TXT"). The answer may come
// frames later, when the asker may be gone: a question that is destroyed or
// cancelled before the answer forgets it, so a late yes calls nothing.
// One question is open per object at a time; asking again replaces it.
// Main thread only.
#include <cstdint>
#include <functional>
#include <string>

namespace cutscene {

class EditorQuestion {
public:
    using OnYes = std::function<void()>;

    EditorQuestion() = default;
    ~EditorQuestion();
    EditorQuestion(const EditorQuestion&) = delete;
    EditorQuestion& operator=(const EditorQuestion&) = delete;

    // False (the question not open) when no box could be shown.
    bool Ask(const std::string& question, OnYes onYes);
    void Cancel();
    bool IsOpen() const { return ticket_ != 0; }

private:
    static void Answered(void* ticket);

    uintptr_t ticket_ = 0; // the open question's number in the open list; 0 for none
    OnYes onYes_;
};

} // namespace cutscene
