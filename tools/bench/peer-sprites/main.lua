-- The sprite workload for the peer engine, beside the bench program's
-- "sprites": SPRITES alpha-blended 64 x 64 sprites at fixed random places
-- on a 0.1 grey screen, one draw each, from one generated picture (red,
-- green across, blue down, alpha falling from 1 at the centre to 0 at the
-- edge of the inscribed circle). After 10 warm-up frames FRAMES frames are
-- timed, and one line gives the frames per second, the process's CPU time
-- per frame (every thread's) and the draw calls of the last frame.
--   SPRITES=2000 FRAMES=300 SDL_VIDEODRIVER=offscreen love tools/bench/peer-sprites
local ffi = require("ffi")
ffi.cdef [[
typedef struct { long seconds; long nanoseconds; } bench_time;
int clock_gettime(int clock, bench_time* out);
]]
local CLOCK_PROCESS_CPUTIME_ID = 2
local now = ffi.new("bench_time")
local function cpuSeconds()
  ffi.C.clock_gettime(CLOCK_PROCESS_CPUTIME_ID, now)
  return tonumber(now.seconds) + tonumber(now.nanoseconds) / 1e9
end

local SPRITES = tonumber(os.getenv("SPRITES") or "2000")
local FRAMES = tonumber(os.getenv("FRAMES") or "300")
local WARM_UP = 10
local SIDE = 64

local picture
local places = {}
local frame = 0
local wallStart, cpuStart

function love.load()
  local half = SIDE / 2
  local pixels = love.image.newImageData(SIDE, SIDE)
  pixels:mapPixel(function(x, y)
    local dx, dy = x - half, y - half
    return 1, x / SIDE, y / SIDE, math.max(0, 1 - math.sqrt(dx * dx + dy * dy) / half)
  end)
  picture = love.graphics.newImage(pixels)
  local random = love.math.newRandomGenerator(1)
  for i = 1, SPRITES do
    places[i] = { random:random(0, 1366 - SIDE), random:random(0, 768 - SIDE) }
  end
end

function love.draw()
  if frame == WARM_UP then
    wallStart, cpuStart = love.timer.getTime(), cpuSeconds()
  end
  love.graphics.clear(0.1, 0.1, 0.1)
  for i = 1, SPRITES do
    local place = places[i]
    love.graphics.draw(picture, place[1], place[2])
  end
  frame = frame + 1
  if frame == WARM_UP + FRAMES then
    local wall, cpu = love.timer.getTime() - wallStart, cpuSeconds() - cpuStart
    local stats = love.graphics.getStats()
    print(string.format("love sprites=%d frames=%d fps=%.1f cpu_ms/frame=%.2f drawcalls=%d batched=%d", SPRITES,
                        FRAMES, FRAMES / wall, cpu * 1000 / FRAMES, stats.drawcalls, stats.drawcallsbatched))
    love.event.quit()
  end
end
