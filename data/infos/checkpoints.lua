-- The demo story's steps. Each group bears the name of its chapter, and a
-- chapter whose steps are all done counts as done for the achievements. A
-- checkpoint completes on the first of its Events: room[...] when a room
-- becomes active, invitem[...] when the inventory holds an item, keyword[...]
-- when a keyword expression comes to hold, minigame_start[...] and
-- minigame_end[...] around a minigame.
Checkpoints =
{
   -- The hall: the key made from its halves, then the chest it opens.
   { Name = "enter_hall", Group = "chapter1", Events = "room[hall]", Description = "Step into the hall",
     Actions = "SET_ELSIN[elsin]" },
   { Name = "make_chest_key", Group = "chapter1", Events = "invitem[chest_key]", HintData = "hall[hall_key_bow]" },
   { Name = "open_hall_chest", Group = "chapter1", Events = "keyword[hall_chest_open]", HintData = "hall[hall_chest]" },
   { Name = "enter_study", Group = "chapter1", Events = "room[study]",
     Description = "Step into the study" },
   -- Searching the study: any order; opening the chest is the milestone
   -- that counts the whole search as done.
   { Name = "find_key", Group = "chapter1", SubGroup = "study_search", Events = "invitem[chest_inside_brass_key]",
     HintData = "study[chest_inside_brass_key]" },
   { Name = "read_note", Group = "chapter1", SubGroup = "study_search", Events = "keyword[note_read]",
     IsOptional = true },
   { Name = "solve_lock", Group = "chapter1", SubGroup = "study_search",
     Events = "minigame_start[chest_lock]|minigame_end[chest_lock]" },
   { Name = "open_chest", Group = "chapter1", SubGroup = "study_search", Events = "keyword[chest_unlocked]",
     IsMilestone = true, Actions = "SET_KEYWORD[study_done]" },

   { Name = "enter_garden", Group = "chapter2", Events = "room[garden]" },
   -- The oil lamp in hand, the goal of lighting it comes into play.
   { Name = "find_lamp", Group = "chapter2", Events = "invitem[oil_lamp]", Actions = "SET_KEYWORD[lamp_found]" },
   -- The lamp's light comes on the first quiet frame after the keyword.
   { Name = "light_lamp", Group = "chapter2", Events = "keyword[oil_lamp_lit]", Delay = true,
     Actions = "SET_KEYWORD[garden_lit]" },
   { Name = "search_chest", Group = "chapter2", Events = "minigame_end[chest_search]",
     Actions = "SET_KEYWORD[garden_done]" },
}
