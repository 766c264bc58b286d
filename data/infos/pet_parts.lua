-- The parts of the companion's body (data/anim/pet_*.sbp) whose pictures
-- come in categories: each pet names its suffix per category (pets.lua).
pet_parts = {
   { Name = "Body", PostCat = "Fur" },
   { Name = "Head", PostCat = "Fur" },
   { Name = "Tail", PostCat = "Fur" },
   { Name = "Eyes", PostCat = "Eyes" },
   -- The companion by the hint button: its head and the eyes on it.
   { Name = "Bip01 head1", PostCat = "Fur" },
   { Name = "Bip01 head02", PostCat = "Eyes" },
}
