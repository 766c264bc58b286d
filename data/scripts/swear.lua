-- Words the player may not type into a profile name: whole words first,
-- then fragments replaced wherever they occur. '?' matches any character.
Swear =
{
   { To = "****", From = { "damn", "darn" } },
   { To = "***", From = { "crap" } },
}
