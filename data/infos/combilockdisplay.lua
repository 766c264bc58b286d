CombiLockDisplay = {
  { Name = "chest_lock_dial", BaseItem = "dial", BaseImage = "dial_base", EmptyImage = "dial_empty", ShowCurrent = true },
}
