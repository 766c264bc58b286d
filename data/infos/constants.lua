-- Named values shared by the data tables.
Constants =
{
   { Name = "MAX_HINTS", Data = 3 },
   { Name = "GAME_NAME", ValueStr = "Quillfen" },
}
