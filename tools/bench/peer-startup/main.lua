-- The start-up workload for the peer engine, beside the bench program's
-- "startup": a trivial game (a 0.1 grey screen with one white rectangle)
-- that prints the system's monotonic clock once its first frame has been
-- presented, then quits. The bench program started it and subtracts the
-- time it took just before starting it.
--   SDL_VIDEODRIVER=offscreen love tools/bench/peer-startup
local ffi = require("ffi")
ffi.cdef [[
typedef struct { long seconds; long nanoseconds; } bench_time;
int clock_gettime(int clock, bench_time* out);
]]
local CLOCK_MONOTONIC = 1
local now = ffi.new("bench_time")
local presented = false

function love.update()
  -- The frame loop presents after drawing: the next update comes after the
  -- first frame reached the screen.
  if not presented then return end
  ffi.C.clock_gettime(CLOCK_MONOTONIC, now)
  print(string.format("love startup first_frame_at=%.6f", tonumber(now.seconds) + tonumber(now.nanoseconds) / 1e9))
  io.stdout:flush()
  love.event.quit()
end

function love.draw()
  love.graphics.clear(0.1, 0.1, 0.1)
  love.graphics.rectangle("fill", 100, 100, 200, 120)
  presented = true
end
