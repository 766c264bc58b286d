-- The companion creatures. Class is the key under which the game registers
-- the creature's class; the PostCat keys give the picture suffix of each
-- part category of pet_parts.lua; Happy, Food, Loyal and Smart are the
-- needs it starts with (0 to 1000).
pets = {
   { Name = "elsin", Class = "elsin", PostCatFur = "_amber.png", PostCatEyes = "_green.png",
     Happy = 500, Food = 600, Loyal = 300, Smart = 400 },
}
