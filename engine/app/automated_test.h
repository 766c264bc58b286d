#pragma once
// An automated run of the game that a developer starts (a walk through
// every room, say): started with an argument, ticked every frame by the
// game flow manager, stopped when it reports itself finished or when the
// game quits. The engine makes none; a game's application creates its own.
#include <string>

namespace app {

class AutomatedTest {
public:
    virtual ~AutomatedTest() = default;
    virtual void Start(const std::string& argument) = 0;
    virtual void Stop() = 0;
    virtual void Tick(float dt) = 0;
    virtual bool IsFinished() const = 0;
};

} // namespace app
