bFlexUI = {
  { Name = "ho_scene", Panel = "flex_extra", Modules = "close ; progress | ho_list[2], counter_reverse[sub]", ShowWidgets = "a, b", HideWidgets = "b" },
  { Name = "inv_scene", Modules = "inventory[InvItems['key1;key2']];message;HO_CLUE[3];[bad;unknown" },
  { Name = "HO_SCENE", Modules = "ho_sprite" },
  { Panel = "nameless" },
  "not a row",
  { Name = 7, Modules = {} },
}
