-- The travel maps: the demo has one, the manor, drawn by the room "map".
-- A map with Keywords is shown while they hold; the first without is the
-- default. Subgame and Chapter limit a map to a part of the game.
Maps =
{
   { Name = "manor", Room = "map" },
}
