#pragma once
// Console commands to run after a delay, kept by the game flow and stepped
// once per frame after rendering. At most one command runs per frame.
#include <string>
#include <vector>

namespace console {

class Console;

class DelayedCommands {
public:
    // Commands run through `console`, which must outlive the list.
    explicit DelayedCommands(Console& console) : console_(console) {}

    void Add(float delaySeconds, const std::string& command);
    // Takes the frame time off each delay in order; the first command whose
    // delay falls below zero is removed and executed, and the entries after
    // it wait for the next frame.
    void Tick(float frameTime);

private:
    struct Entry {
        float delay;
        std::string command;
    };

    Console& console_;
    std::vector<Entry> entries_;
};

} // namespace console
