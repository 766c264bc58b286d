-- The game's named cursors beside the built-in ones: the cursor file each
-- shows and, in system-cursor mode, the built-in cursor that stands in.
Cursors =
{
   { Name = "arrow", Cursor = "arrow", System = "normal" },
   { Name = "busy", Cursor = "busy" },
   { Name = "wand", Cursor = "wand", System = "hand" },
   -- The hidden-object scenes while their click penalty refuses clicks.
   { Name = "noclick", Cursor = "noclick", System = "normal" },
}
