-- How popups open and close. "StartAnimations" and "EndAnimations" name the
-- animations one of which is picked each time; an animation is a list of
-- steps played one after the other. Positions are fractions of the screen;
-- the popups lie over the whole screen, so (0, 0) is their resting place.

drop_in = {
    { From = { 0, -1 }, To = { 0, 0.03 }, Duration = 0.3, Audio = "whoosh" },
    { To = { 0, 0 }, Duration = 0.08 },
}

rise_in = {
    { From = { 0, 1 }, To = { 0, -0.03 }, Duration = 0.3, Audio = "whoosh" },
    { To = { 0, 0 }, Duration = 0.08 },
}

drop_out = {
    { To = { 0, 1 }, Duration = 0.25 },
}

StartAnimations = { "drop_in", "rise_in" }
EndAnimations = { "drop_out" }
