d-- Effects of the effect item animations per item event.
ItemAnimEffects = {
  { Name = "clock", OnCorrect = "gear_spark[big]", OnToggle = "", OnChange = "flash", OnSwap = "swirl" },
  { Name = "Clock", OnStart = "again" },
  { OnReveal = "nameless" },
  { Name = "odd", OnMove = 5, OnRotate = {} },
}
