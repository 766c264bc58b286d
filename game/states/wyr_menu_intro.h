#pragma once
// The intro from the loading screen into the main menu, as the menu plays
// it: the loading state prepares it and hands it over; the menu ticks and
// draws it over itself until it is done, and a click speeds it up.

class WyrMenuIntro {
public:
    virtual ~WyrMenuIntro() = default;
    virtual void Tick(float dt) = 0;
    virtual void Render() = 0;
    virtual bool IsDone() const = 0;
    virtual void SpeedUp() = 0;
};
