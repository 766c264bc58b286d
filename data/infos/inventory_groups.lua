-- The inventory's filters.
InventoryGroups =
{
   { Name = "default", BlackList = "storybits" },
   { Name = "storybits", WhiteList = "storybits" },
}
