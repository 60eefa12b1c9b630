-- What the sample fighters have in common, joined before each one's moves into one script:
-- standing, walking, guarding, the hit reactions, lying down, getting up, the knock-out, and the
-- keys: cards (S1-S3), the special attack (SP), jab (LT), the kick button (RT; with down, the
-- launcher), guard (G) and walking. The moves part defines the attack states and sets kickMove.
script = {}

local EX_VELOCITY_FACING = 0x0005
local EX_ATTACK = 0x0012
local EX_EVENT_SEQUENCE = 0x2108
local EX_SET_GRAVITY = 0x0015
local EX_KNOCKED_OUT = 0x0036
-- Directions by key notation, buttons by name.
local EX_KEY_LEVEL = 0x1000
local EX_BUTTON_TRIGGER = 0x1002
local EX_BUTTON_LEVEL = 0x1003
local EX_CARD_NAME = 0x3000
local EX_USE_CARD = 0x3001
local EX_CARD_DECK_INDEX = 0x3002
local EX_BIND_CARD = 0x3003
local SPECIAL_ATTACK = 100

local BIT_AIRBORNE = 2
-- Lying on the floor: only attacks that hit a downed fighter reach it, and the CPU waits.
local BIT_DOWN = 3
local BIT_IN_REACTION = 8
-- Free to act: what the CPU opponent waits for before it chooses its next action.
local BIT_CAN_ACT = 20
-- Using a card: its hits are card hits, scaled by the card's damage table.
local BIT_CARD = 28
-- A shot of this fighter may be out: set for the whole state that throws it, which is the shot's
-- life (a shot ends with its state), so a host can tell shot hits from the others.
local BIT_SHOT_OUT = 33
local GUARD_STATES = { 0x1000, 0x1001, 0x1002 }
-- The state number the battle camera reads: from 10 on it keeps the fighter where it last framed it,
-- so the camera stays steady through a throw.
local CAMERA_STATE = 0x2002
local CAMERA_HOLD = 10
local GUARD_NORMAL, GUARD_GUARDING = 0, 1

-- Hand slots that have keys of their own.
local CARD_KEYS = { "S1", "S2", "S3" }

local WALK_SPEED, BACK_SPEED = 0.045, 0.03
-- Units per frame squared: without it a knock-back has no arc to follow and nothing leaves the floor.
local GRAVITY = 0.012

-- Set by the moves part: the state the kick button asks for on its own.
local kickMove
-- Set by the moves part: per air reaction, the event sequence that reserves the fighter's down effect
-- (it shows when the body reaches the floor).
local fallSequences = {}

local function knockedOut()
    return ExFunc(EX_KNOCKED_OUT)
end

local function setGuard(value)
    for _, id in ipairs(GUARD_STATES) do SetState(id, value) end
end

-- The hand slot whose key started the card attack.
local cardSlot = 1

-- The state the keys ask for from a neutral state, nil to stay. A card or the special attack
-- answers only while it is ready.
local function chosenAction()
    for slot, key in ipairs(CARD_KEYS) do
        if ExFunc(EX_BUTTON_TRIGGER, key) then
            cardSlot = slot
            return "card_attack"
        end
    end
    if ExFunc(EX_BUTTON_TRIGGER, "SP") then return "special_attack" end
    if ExFunc(EX_BUTTON_TRIGGER, "LT") then return "jab" end
    if ExFunc(EX_BUTTON_TRIGGER, "RT") then
        if ExFunc(EX_KEY_LEVEL, "2") then return "launcher" end
        return kickMove
    end
    if ExFunc(EX_BUTTON_LEVEL, "G") then return "guard" end
    if ExFunc(EX_KEY_LEVEL, "6") then return "walk_forward" end
    if ExFunc(EX_KEY_LEVEL, "4") then return "walk_back" end
    return nil
end

-- From a neutral state: down when knocked out, else what the keys ask for.
local function neutralTick(current)
    SetState(BIT_CAN_ACT, true)
    if knockedOut() then
        Shift("ko")
        return
    end
    local action = chosenAction()
    if action and action ~= current then Shift(action) end
end

function script.hdrOnTick___common_script__()
    ExFunc(EX_SET_GRAVITY, GRAVITY, true)
    SetInitShift("stand")
end

function script.hdrOnTick_stand()
    neutralTick("stand")
end

-- The walks move by their animations' root motion, a cycle that starts again when it ends; a fighter
-- without the animation (its walk lasts one frame) moves at the speed instead.
local function hasWalkAnimation()
    return GetMaxFrame() > 1
end
local function walkState(name, key, yaw, speed)
    script["hdrOnTick_" .. name] = function()
        if not ExFunc(EX_KEY_LEVEL, key) then
            neutralTick("")
            if not IsShiftReserved() then Shift("stand") end
            return
        end
        if not hasWalkAnimation() then ExFunc(EX_VELOCITY_FACING, yaw, speed) end
        neutralTick(name)
        if hasWalkAnimation() and IsLastFrame() and not IsShiftReserved() then Shift(name) end
    end
end
walkState("walk_forward", "6", 0, WALK_SPEED)
walkState("walk_back", "4", 180, BACK_SPEED)

-- An attack state: it starts its attacks on entering and stands again on its last frame. A sequence
-- name plays that event sequence (the attack's presentation cues, data/evseq) on entering.
local function attackState(name, attacks, sequence)
    script["hdrOnEnter_" .. name] = function()
        SetState(BIT_CAN_ACT, false)
        for _, attack in ipairs(attacks) do ExFunc(EX_ATTACK, attack, attack) end
        if sequence then ExFunc(EX_EVENT_SEQUENCE, sequence) end
    end
    script["hdrOnTick_" .. name] = function()
        if IsLastFrame() then Shift("stand") end
    end
end

-- A state that throws a shot; the shot lives no longer than the state.
local function shotState(name, shot, before)
    attackState(name, { shot })
    local enter = script["hdrOnEnter_" .. name]
    script["hdrOnEnter_" .. name] = function()
        if before then before() end
        SetState(BIT_SHOT_OUT, true)
        enter()
    end
    script["hdrOnExit_" .. name] = function()
        SetState(BIT_SHOT_OUT, false)
    end
end

-- A card of the hand, from the slot whose key started it: the attack its name asks for (strikeOf
-- gives it, and whether it is a shot) carries the card's record (its damage table, attribute and buff).
local function cardState(strikeOf)
    script.hdrOnEnter_card_attack = function()
        SetState(BIT_CAN_ACT, false)
        SetState(BIT_CARD, true)
        local name = ExFunc(EX_CARD_NAME, cardSlot) or ""
        local deckIndex = ExFunc(EX_CARD_DECK_INDEX, cardSlot)
        ExFunc(EX_USE_CARD, cardSlot)
        local attack, shot = strikeOf(name)
        if shot then SetState(BIT_SHOT_OUT, true) end
        local id = ExFunc(EX_ATTACK, attack, attack)
        if id and deckIndex and deckIndex >= 0 then ExFunc(EX_BIND_CARD, id, deckIndex) end
    end
    script.hdrOnExit_card_attack = function()
        SetState(BIT_CARD, false)
        SetState(BIT_SHOT_OUT, false)
    end
    script.hdrOnTick_card_attack = function()
        if IsLastFrame() then Shift("stand") end
    end
end

function script.hdrOnEnter_guard()
    setGuard(GUARD_GUARDING)
end
function script.hdrOnExit_guard()
    setGuard(GUARD_NORMAL)
end
function script.hdrOnTick_guard()
    SetState(BIT_CAN_ACT, true)
    if not ExFunc(EX_BUTTON_LEVEL, "G") then Shift("stand") end
end

-- A guarded hit keeps the guard up until the fighter recovers.
function script.hdrOnEnter_guard_hit()
    SetState(BIT_CAN_ACT, false)
    setGuard(GUARD_GUARDING)
end
function script.hdrOnExit_guard_hit()
    setGuard(GUARD_NORMAL)
end
function script.hdrOnTick_guard_hit()
    if IsLastFrame() then
        Shift(ExFunc(EX_BUTTON_LEVEL, "G") and "guard" or "stand")
    end
end

-- Hit reactions: the combo runs while the fighter is in one; it falls when knocked out.
local function reactionState(name, after, entered, exited)
    script["hdrOnEnter_" .. name] = function()
        SetState(BIT_CAN_ACT, false)
        SetState(BIT_IN_REACTION, true)
        if entered then entered() end
    end
    script["hdrOnExit_" .. name] = function()
        SetState(BIT_IN_REACTION, false)
        if exited then exited() end
    end
    script["hdrOnTick_" .. name] = function()
        if IsLastFrame() then Shift(knockedOut() and "ko" or after) end
    end
end
for _, height in ipairs({ "high", "mid" }) do
    for _, side in ipairs({ "f", "b", "l", "r" }) do reactionState("dmg_" .. height .. "_" .. side, "stand") end
end
-- Lying down after a knock-down; the fighter is down until it gets up.
for _, name in ipairs({ "down_f", "down_b" }) do
    reactionState(name, "get_up", function() SetState(BIT_DOWN, true) end, function() SetState(BIT_DOWN, false) end)
end

-- Thrown into the air: the fall ends on the floor, lying down.
for _, name in ipairs({ "air_launch", "air_dmg_f", "air_dmg_b", "blow_b" }) do
    reactionState(name, "down_f", function()
        SetState(BIT_AIRBORNE, true)
        if fallSequences[name] then ExFunc(EX_EVENT_SEQUENCE, fallSequences[name]) end
    end)
    script["hdrOnTick_" .. name] = function()
        if not GetState(BIT_AIRBORNE) or IsLastFrame() then
            SetState(BIT_AIRBORNE, false)
            Shift(knockedOut() and "ko" or "down_f")
        end
    end
end

-- A throw and its thrown state hold the camera from entering to leaving. The samples' throw is the
-- launcher, which throws the opponent up (air_launch).
local function throwState(name)
    local enter, exit = script["hdrOnEnter_" .. name], script["hdrOnExit_" .. name]
    script["hdrOnEnter_" .. name] = function()
        SetState(CAMERA_STATE, CAMERA_HOLD)
        if enter then enter() end
    end
    script["hdrOnExit_" .. name] = function()
        SetState(CAMERA_STATE, 0)
        if exit then exit() end
    end
end
throwState("air_launch")

function script.hdrOnTick_get_up()
    if IsLastFrame() then Shift("stand") end
end

function script.hdrOnTick_ko()
    SetState(BIT_CAN_ACT, false)
    SetState(BIT_DOWN, true)
end
