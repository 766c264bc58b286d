-- A tour through the language and its standard library, which build_lua
-- runs for the profile its second build compiles with. It checks its
-- results (the total is the stock interpreter's), so that a broken build
-- stops there.
local function check(ok) if not ok then error("training tour failed", 2) end end

local function tour()
  local sum = 0

  -- strings: formatting, patterns, conversions
  for i = 1, 4000 do
    local s = string.format("%d %5.2f %s %x %q %g %c", i, i / 3, "w" .. i, i, "a\n" .. i, i * 1e-3, 65 + i % 26)
    local a, b = s:match("^(%d+) +([%d.]+)")
    sum = sum + tonumber(a) + math.floor(tonumber(b))
    sum = sum + #s:gsub("%s+", "_") + #s:gsub("%d", { ["1"] = "one" }) + #s:gsub("(%w+)", function(w) return w:upper() end)
    for w in s:gmatch("%a+") do sum = sum + #w:lower() end
    sum = sum + (s:find("w", 1, true) or 0) + (s:find("%x+$") or 0)
    sum = sum + s:byte(1) + #string.char(65, 66) + #s:sub(2, -2) + #s:rep(2, ",") + #s:reverse() + #tostring(i / 7)
  end

  -- tables: arrays, hashes, the table library, iteration
  for round = 1, 20 do
    local array, hash = {}, {}
    for i = 1, 2000 do array[#array + 1] = (i * 7919) % 2003; hash["k" .. i % 300] = i; hash[i + 0.5] = i end
    table.insert(array, 1, 0); table.remove(array); table.remove(array, 1)
    table.sort(array); table.sort(array, function(x, y) return x > y end)
    check(array[1] >= array[#array])
    for k, v in pairs(hash) do sum = sum + v % 3 end
    for i, v in ipairs(array) do sum = sum + v % 5 end
    sum = sum + #table.concat(array, ",", 1, 50) + select("#", unpack(array, 1, 20))
    local t = { 1, 2, 3, x = 1, y = { z = 2 }, [10] = "ten" }
    sum = sum + t.y.z + #t
  end

  -- functions: recursion, tail calls, closures, varargs, coroutines, errors
  local function fib(n) if n < 2 then return n end return fib(n - 1) + fib(n - 2) end
  local function count(n, acc) if n == 0 then return acc end return count(n - 1, acc + 1) end
  local function varargs(...) local n = select("#", ...) return n, ... end
  sum = sum + fib(22) + count(20000, 0) + varargs(1, 2, 3)
  for i = 1, 20000 do
    local up = i
    local f = function(d) up = up + d return up end
    sum = sum + f(1) % 7
  end
  local producer = coroutine.wrap(function() for i = 1, 20000 do coroutine.yield(i) end end)
  for i = 1, 20000 do sum = sum + producer() % 3 end
  for i = 1, 2000 do
    local ok, message = pcall(error, { code = i })
    sum = sum + message.code % 2
    ok, message = pcall(function() return nil + i end)
    check(not ok)
  end

  -- metatables: objects, operators, proxies
  local Vector = {}
  Vector.__index = Vector
  Vector.__add = function(a, b) return setmetatable({ x = a.x + b.x, y = a.y + b.y }, Vector) end
  Vector.__eq = function(a, b) return a.x == b.x and a.y == b.y end
  Vector.__lt = function(a, b) return a.x < b.x end
  Vector.__tostring = function(v) return "(" .. v.x .. "," .. v.y .. ")" end
  function Vector.new(x, y) return setmetatable({ x = x, y = y }, Vector) end
  function Vector:dot(o) return self.x * o.x + self.y * o.y end
  local at, step = Vector.new(0, 0), Vector.new(1, 2)
  for i = 1, 30000 do
    at = at + step
    if at < step then sum = sum + 1 end
    sum = sum + at:dot(step) % 11
  end
  check(at == Vector.new(30000, 60000) and tostring(at) == "(30000,60000)")
  local proxy = setmetatable({}, { __index = function(_, k) return #k end, __newindex = function(t, k, v) rawset(t, k, v * 2) end })
  for i = 1, 5000 do proxy["n" .. i % 50] = i; sum = sum + proxy.missing + proxy["n" .. i % 50] % 3 end

  -- numbers and the math library
  for i = 1, 50000 do
    local x = i * 0.5
    sum = sum + math.floor(math.sqrt(x)) + math.max(i % 7, 3) + (i % 3 == 0 and 1 or 0) + math.fmod(i, 5) + math.floor(x ^ 0.5)
  end

  -- compiling: chunks from text, a memory collection
  for i = 1, 200 do
    local f = assert(loadstring("local a, b = ... return a * b + " .. i))
    sum = sum + f(i, 2)
  end
  collectgarbage()
  return sum
end

-- Once as is, and once under a count hook, as a run with an instruction
-- bound goes.
check(tour() == 23420953)
local counts = 0
debug.sethook(function() counts = counts + 1 end, "", 1000)
check(tour() == 23420953)
debug.sethook()
check(counts > 0)
