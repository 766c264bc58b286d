-- The sprite sets of the character pictures; not a character, though it
-- looks like one to a careless reader.
Character = { Animations = {} }
Sprites = { { Name = "anna_blink", Frames = 4 } }
