-- The motion script of a sample fighter: it idles, walks, punches with a spark, recovers and guards,
-- moved on by its own frame counters alone, so it runs without input.
script = {}

function script.hdrOnTick___common_script__()
    SetInitShift("idle")
    RegisterFrameFunc("count")
end

-- The frame function: counts the frames the fighter has lived.
function script.subfunc_count(speed)
    SetGlobal("frames", (GetGlobal("frames") or 0) + speed)
end

function script.hdrOnEnter_idle()
    SetLocal("rest", 20)
end

function script.hdrOnTick_idle()
    if GetFrame() >= GetLocal("rest") then
        Shift("walk")
    end
end

function script.hdrOnTick_walk()
    local x, y, z = GetPosition()
    SetPosition(x + 0.05 * GetCurrentSpeed(), y, z)
    if IsLastFrame() then
        Shift("punch")
    end
end

function script.hdrOnEnter_punch()
    -- The spark starts four frames into the punch and ends with its own motion.
    CreateSub("spark", true, 0, 4)
end

function script.hdrOnTick_punch()
    if CheckFrame(12) then
        ShiftImmediate("punch_recover")
    end
end

function script.hdrOnTick_punch_recover()
    if IsLastFrame() then
        Shift("guard")
    end
end

function script.hdrOnExit_punch_recover()
    SetGlobal("punches", (GetGlobal("punches") or 0) + 1)
end

function script.hdrOnTick_guard()
    if GetFrame() >= 15 then
        Shift("idle")
    end
end

function script.hdrOnTick_spark()
end
