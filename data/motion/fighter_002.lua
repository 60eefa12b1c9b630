-- The moves of the sample striker (character 2), after the common states: it jabs, kicks and
-- launches as its keys say, plays its cards with the jab or the kick and throws the fireball as its
-- special attack. The keys come from whoever drives the fighter (a player, the versus link or the CPU)
-- through the key notations.

-- The launcher throws the opponent up; the rising follow-up that trails it reaches only a fighter in
-- the air, so it strikes only when the launcher has landed. It shows the kick's cues.
attackState("launcher", { "launcher", "air_chase" }, "002_kick")
throwState("launcher")
attackState("jab", { "jab" }, "002_jab")
attackState("kick", { "kick" }, "002_kick")
-- The special attack empties the gauge and throws the fireball.
shotState("special_attack", "fireball", function() ExFunc(EX_USE_CARD, SPECIAL_ATTACK) end)
-- A jab card strikes with the jab, every other card with the kick.
cardState(function(name) return string.find(name, "jab", 1, true) and "jab" or "kick", false end)

kickMove = "kick"
-- Thrown or struck in the air, the striker lands with a light down effect; blown away, a heavy one.
fallSequences = { air_launch = "002_fall", air_dmg_f = "002_fall", air_dmg_b = "002_fall", blow_b = "002_blow" }
