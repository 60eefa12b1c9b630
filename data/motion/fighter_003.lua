-- The moves of the sample shot fighter (character 3), after the common states: a palm jab, a bolt
-- that homes on the opponent, a launcher whose flurry juggles the opponent in the air (three hits
-- that the air-combo table scales), the cards (a jab card strikes with the jab, every other card
-- throws the bolt, so it plays them from afar) and the special attack, a volley of three homing shots.

-- Down and bolt button: the launcher and its flurry, which reaches only a fighter in the air.
attackState("launcher", { "launcher", "air_flurry" })
throwState("launcher")
attackState("jab", { "jab" })
shotState("bolt", "bolt")
-- The special attack empties the gauge before the volley leaves.
shotState("special_attack", "volley", function() ExFunc(EX_USE_CARD, SPECIAL_ATTACK) end)
cardState(function(name)
    if string.find(name, "jab", 1, true) then return "jab", false end
    return "bolt", true
end)

kickMove = "bolt"
