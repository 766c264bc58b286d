-- The texts of the demo's item groups.
Groups =
{
   { Name = "coins", Description = "GROUP_COINS", Singular = "GROUP_COINS_ONE", Plural = "GROUP_COINS_MANY", Zero = "GROUP_COINS_NONE" },
   { Name = "tools", Description = "GROUP_TOOLS" },
}
