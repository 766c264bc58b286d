-- Flex interfaces of the flex interface tests.
FlexUI = {
  { Name = "split", Modules = " close ; progress | ho_list[a] ,", ShowWidgets = "shown, both", HideWidgets = "hidden; both",
    CustomData = "kept", AppData = "also kept" },
  { Name = "inner", Panel = "inner_panel", Modules = "close" },
  { Name = "outer", Panel = "flex_outer", Modules = "close" },
  { Name = "missing", Panel = "flex_nowhere" },
  { Name = "bad", Modules = "close;nonsense;ho_list;ho_sprite" },
  { Name = "inv", Modules = "inventory[InvItems['plain;tolerant']]" },
  { Name = "SPLIT", Modules = "leave" },
  { Panel = "nameless" },
  "not a row",
  { Name = "typo", Panel = 7 },
}
