-- The fight of the sample fighter (character 2): it stands, walks in and out, jabs, kicks and guards
-- as its keys say, reacts to the hits it takes and falls when it is knocked out. The keys come from
-- whoever drives the fighter (a player, the versus link or the CPU) through the key notations.
script = {}

local EX_VELOCITY_FACING = 0x0005
local EX_ATTACK = 0x0012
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
-- Using a card: its hits are card hits, scaled by the card's damage table.
local BIT_CARD = 28
-- Free to act: what the CPU opponent waits for before it chooses its next action.
local BIT_CAN_ACT = 20
local GUARD_STATES = { 0x1000, 0x1001, 0x1002 }
local GUARD_NORMAL, GUARD_GUARDING = 0, 1

-- Hand slots that have keys of their own.
local CARD_KEYS = { "S1", "S2", "S3" }
-- The hand slot whose key started the card attack.
local cardSlot = 1

-- Units per frame squared: without it a knock-back has no arc to follow and nothing leaves the floor.
local GRAVITY = 0.012

local function knockedOut()
    return ExFunc(EX_KNOCKED_OUT)
end

local function setGuard(value)
    for _, id in ipairs(GUARD_STATES) do SetState(id, value) end
end

-- The state the keys ask for from a neutral state; nil to stay.
local function chosenAction()
    -- A card or the special attack answers only while it is ready.
    for slot, key in ipairs(CARD_KEYS) do
        if ExFunc(EX_BUTTON_TRIGGER, key) then
            cardSlot = slot
            return "card_attack"
        end
    end
    if ExFunc(EX_BUTTON_TRIGGER, "SP") then return "special_attack" end
    if ExFunc(EX_BUTTON_TRIGGER, "LT") then return "jab" end
    if ExFunc(EX_BUTTON_TRIGGER, "RT") then
        -- Down and kick: the launcher.
        if ExFunc(EX_KEY_LEVEL, "2") then return "launcher" end
        return "kick"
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

-- The walks move by their animations' root motion, a cycle that ends starting again; a fighter
-- without the animation (its walk lasts one frame) moves at the speed instead.
local WALK_SPEED, BACK_SPEED = 0.045, 0.03
local function hasWalkAnimation()
    return GetMaxFrame() > 1
end
local function walkOn(name)
    if hasWalkAnimation() and IsLastFrame() and not IsShiftReserved() then Shift(name) end
end

-- A walk goes on while its direction is held.
local function walkTick(name, key, angle, speed)
    if not ExFunc(EX_KEY_LEVEL, key) then
        neutralTick("")
        if not IsShiftReserved() then Shift("stand") end
        return
    end
    if not hasWalkAnimation() then ExFunc(EX_VELOCITY_FACING, angle, speed) end
    neutralTick(name)
    walkOn(name)
end

function script.hdrOnTick_walk_forward()
    walkTick("walk_forward", "6", 0, WALK_SPEED)
end

function script.hdrOnTick_walk_back()
    walkTick("walk_back", "4", 180, BACK_SPEED)
end

-- Attacks start with their state and end with it.
local function attackState(name)
    script["hdrOnEnter_" .. name] = function()
        SetState(BIT_CAN_ACT, false)
        ExFunc(EX_ATTACK, name, name)
    end
    script["hdrOnTick_" .. name] = function()
        if IsLastFrame() then Shift("stand") end
    end
end
attackState("jab")
attackState("kick")

-- The launcher throws the opponent up; the rising follow-up that trails it reaches only a fighter in
-- the air, so it strikes only when the launcher has landed.
function script.hdrOnEnter_launcher()
    SetState(BIT_CAN_ACT, false)
    ExFunc(EX_ATTACK, "launcher", "launcher")
    ExFunc(EX_ATTACK, "air_chase", "air_chase")
end
function script.hdrOnTick_launcher()
    if IsLastFrame() then Shift("stand") end
end

-- A card of the hand: a jab card strikes with the jab, every other card with the kick, carrying the
-- card's record (its damage table, attribute and buff).
function script.hdrOnEnter_card_attack()
    SetState(BIT_CAN_ACT, false)
    SetState(BIT_CARD, true)
    local name = ExFunc(EX_CARD_NAME, cardSlot) or ""
    local deckIndex = ExFunc(EX_CARD_DECK_INDEX, cardSlot)
    ExFunc(EX_USE_CARD, cardSlot)
    local attack = string.find(name, "jab", 1, true) and "jab" or "kick"
    local id = ExFunc(EX_ATTACK, attack, attack)
    if id and deckIndex and deckIndex >= 0 then ExFunc(EX_BIND_CARD, id, deckIndex) end
end
function script.hdrOnExit_card_attack()
    SetState(BIT_CARD, false)
end
function script.hdrOnTick_card_attack()
    if IsLastFrame() then Shift("stand") end
end

-- The special attack empties the gauge and throws the fireball.
function script.hdrOnEnter_special_attack()
    SetState(BIT_CAN_ACT, false)
    ExFunc(EX_USE_CARD, SPECIAL_ATTACK)
    ExFunc(EX_ATTACK, "fireball", "fireball")
end
function script.hdrOnTick_special_attack()
    if IsLastFrame() then Shift("stand") end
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
local function reactionState(name, after)
    script["hdrOnEnter_" .. name] = function()
        SetState(BIT_CAN_ACT, false)
        SetState(BIT_IN_REACTION, true)
    end
    script["hdrOnExit_" .. name] = function()
        SetState(BIT_IN_REACTION, false)
    end
    script["hdrOnTick_" .. name] = function()
        if IsLastFrame() then Shift(knockedOut() and "ko" or after) end
    end
end
for _, height in ipairs({ "high", "mid" }) do
    for _, side in ipairs({ "f", "b", "l", "r" }) do reactionState("dmg_" .. height .. "_" .. side, "stand") end
end
-- Lying down after a knock-down; the fighter is down until it gets up.
local function downState(name)
    reactionState(name, "get_up")
    local enter = script["hdrOnEnter_" .. name]
    script["hdrOnEnter_" .. name] = function()
        enter()
        SetState(BIT_DOWN, true)
    end
    local exit = script["hdrOnExit_" .. name]
    script["hdrOnExit_" .. name] = function()
        exit()
        SetState(BIT_DOWN, false)
    end
end
downState("down_f")
downState("down_b")

-- Thrown into the air: the fall ends on the floor, lying down.
local function airState(name)
    script["hdrOnEnter_" .. name] = function()
        SetState(BIT_CAN_ACT, false)
        SetState(BIT_IN_REACTION, true)
        SetState(BIT_AIRBORNE, true)
    end
    script["hdrOnExit_" .. name] = function()
        SetState(BIT_IN_REACTION, false)
    end
    script["hdrOnTick_" .. name] = function()
        if not GetState(BIT_AIRBORNE) or IsLastFrame() then
            SetState(BIT_AIRBORNE, false)
            Shift(knockedOut() and "ko" or "down_f")
        end
    end
end
airState("air_launch")
airState("air_dmg_f")
airState("air_dmg_b")
airState("blow_b")

function script.hdrOnTick_get_up()
    if IsLastFrame() then Shift("stand") end
end

function script.hdrOnTick_ko()
    SetState(BIT_CAN_ACT, false)
    SetState(BIT_DOWN, true)
end
