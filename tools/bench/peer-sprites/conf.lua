-- The window of the sprite workload: the design size, no vsync, and only
-- the modules the workload draws with.
function love.conf(t)
  t.window.width = 1366
  t.window.height = 768
  t.window.vsync = 0
  t.modules.audio = false
  t.modules.sound = false
  t.modules.joystick = false
  t.modules.physics = false
end
