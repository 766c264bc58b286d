-- The particle workload for the peer engine, beside the bench program's
-- "particles": EMITTERS particle systems at fixed random places, each
-- emitting 20 particles a second that live 1 s and rise at 40 to 80 pixels
-- a second, drawn from one generated 16 x 16 soft white disc, alpha-blended
-- on a 0.1 grey screen. Each system is first run a lifetime ahead; every
-- frame steps them by 1/60 s and draws them. After 10 warm-up frames FRAMES
-- frames are timed, and one line gives the frames per second, the process's
-- CPU time per frame (every thread's) and the draw calls of the last frame.
--   EMITTERS=100 FRAMES=300 SDL_VIDEODRIVER=offscreen love tools/bench/peer-particles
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

local EMITTERS = tonumber(os.getenv("EMITTERS") or "100")
local FRAMES = tonumber(os.getenv("FRAMES") or "300")
local WARM_UP = 10
local SIDE, RATE, LIFE, SLOWEST, FASTEST, STEP, MARGIN = 16, 20, 1, 40, 80, 1 / 60, 32

local systems = {}
local frame = 0
local wallStart, cpuStart

function love.load()
  local half = SIDE / 2
  local disc = love.image.newImageData(SIDE, SIDE)
  disc:mapPixel(function(x, y)
    local dx, dy = x + 0.5 - half, y + 0.5 - half
    return 1, 1, 1, math.max(0, 1 - math.sqrt(dx * dx + dy * dy) / half)
  end)
  local picture = love.graphics.newImage(disc)
  local places = love.math.newRandomGenerator(1)
  for i = 1, EMITTERS do
    local system = love.graphics.newParticleSystem(picture, 2 * RATE * LIFE)
    system:setEmissionRate(RATE)
    system:setParticleLifetime(LIFE, LIFE)
    system:setDirection(-math.pi / 2)
    system:setSpread(0)
    system:setSpeed(SLOWEST, FASTEST)
    system:setPosition(places:random(MARGIN, 1366 - MARGIN), places:random(MARGIN, 768 - MARGIN))
    for _ = 1, math.ceil(LIFE / STEP) do system:update(STEP) end
    systems[i] = system
  end
end

function love.update()
  for _, system in ipairs(systems) do system:update(STEP) end
end

function love.draw()
  if frame == WARM_UP then
    wallStart, cpuStart = love.timer.getTime(), cpuSeconds()
  end
  love.graphics.clear(0.1, 0.1, 0.1)
  for _, system in ipairs(systems) do love.graphics.draw(system) end
  frame = frame + 1
  if frame == WARM_UP + FRAMES then
    local wall, cpu = love.timer.getTime() - wallStart, cpuSeconds() - cpuStart
    local live = 0
    for _, system in ipairs(systems) do live = live + system:getCount() end
    print(string.format("love particles emitters=%d frames=%d fps=%.1f cpu_ms/frame=%.2f drawcalls=%d particles=%d",
                        EMITTERS, FRAMES, FRAMES / wall, cpu * 1000 / FRAMES, love.graphics.getStats().drawcalls, live))
    love.event.quit()
  end
end
