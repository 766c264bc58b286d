-- The people of the journal: each row is one page of the character it
-- names, unlocked by its keyword; a character's portrait comes from its
-- first row.
JournalCharacters =
{
   { CharName = "keeper", Image = "character/keeper.png", Description = "JOURNAL_KEEPER_HALL",
     Keyword = "hall_chest_open" },
   { CharName = "wren", Image = "character/wren.png", Description = "JOURNAL_WREN_GARDEN",
     Keyword = "visited_garden" },
   { CharName = "keeper", Description = "JOURNAL_KEEPER_STUDY", Keyword = "visited_study" },
   -- The garden's scarecrow: met once asked about the gate, more once the
   -- gate's key is found.
   { CharName = "scarecrow", Image = "character/scarecrow.png", Description = "JOURNAL_SCARECROW_GARDEN",
     Keyword = "garden_scarecrow_asked" },
   { CharName = "scarecrow", Description = "JOURNAL_SCARECROW_KEY", Keyword = "garden_key_found" },
}
