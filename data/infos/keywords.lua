-- Which keywords the demo keeps where. A keyword not listed here, or listed
-- with Global = true, belongs to the player's profile; one listed without
-- Global (or with Global = false) is shared by every profile. A Level of 1
-- or more makes a progress keyword: once a higher level is reached, the
-- lower ones count as set.
Keywords =
{
   { Name = "visited_hall", Global = true },
   { Name = "visited_study", Global = true },
   { Name = "visited_garden", Global = true },
   { Name = "study_done", Level = 1, Global = true },
   { Name = "garden_done", Level = 2, Global = true },
}
