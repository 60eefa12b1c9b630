# The headless game (GAME) as a user runs it, by CASE, in a folder of the case's own (WORK):
#   loop          the default run exits 0 and its session log holds the loop in order: the boot's steps
#                 1-7 at 0, 25, 50, 75 and 100 %, 0 % again at step 11 and 100 % at step 26, home, the
#                 versus view, the auto-played fight the player wins, the results panel with what the local backend
#                 granted (100 SC, 50 XP, the chest, the potion) and the wallet grown by it, the quit
#                 confirmation and the quit; it prints the figures to home and for the loop
#   knocked-out   a seed whose CPU knocks the player out: the lost fight still reaches the results and
#                 home, and the same seed on a new folder gives the same fight
#   second-start  a second run on that folder logs in with the same player id, shows one more live-event
#                 fight played and, at home, the balances the first run's results showed; --fresh
#                 starts a new account with no fight played
#   missing-tap   a tap on an element that does not exist ends with status 1 naming the line
#   covered-tap   a tap on an element under the quit confirmation ends with status 1 naming the line
#   bad-line      a malformed script line ends with status 2 and its number
#   capture       --capture writes 1280 x 720 PNGs that libpng (PNG_SIZE) decodes
#   offline       --offline ends the boot on the offline panel without a call to the local backend; its
#                 retry button boots again to the same panel, its quit button quits
#   fatal         an account the local backend rejects (PROBE sets it) ends with status 3 after the
#                 fatal-error dialog, which the run closes
#   console       at home, key 96 shows the console, its Clear button pressed by caption empties it and
#                 key 96 hides it again
#   collection    at home, the fighters button opens the collection view; back on its list returns home
#   masteries     at home, the masteries entry opens the mastery page of the player's fighter; a tier-0
#                 row tap, an option's buy button and the confirmation buy it on the local backend, and
#                 the profile entry shows the player's name and level; a second start shows the bought
#                 mastery still held
#   team-store    the live-event fight set-up's team dialog: its store tab's offer row (the gloves pack
#                 at 5 HC, the item bag's 3 uses less the gloves held) buys through the purchase
#                 dialog, and a second start's home shows the premium balance lowered by what it cost
#   dojo          at home, the battle-mode button and its challenge tab enter the dojo's home; its attack
#                 button opens the attack picker for a player without an attack team; back returns to the
#                 dojo's home, and back again leaves the dojo for the mode choice
#   story         at home, the battle modes' story tab: an arc, its chapter, a fighter put in the story
#                 team and saved on the local backend, the chapter map's open node, its fight button, the
#                 story fight set-up and the team dialog start the story battle
#   dojo-fight    a new player's dojo attack: the attack picker's slot, a fighter from its list and its
#                 confirm save the team (the world's team size is 1), the renewal offers the world's
#                 other dojos, an opponent's fight button opens the set-up, whose start and the team
#                 dialog's fight button store the dojo match against that dojo and start the fight; it
#                 is played and won, the results screen's home button leads back to the dojo's page,
#                 which shows the fight's result (1 won, 0 lost) and the dojo's chest the win granted,
#                 and the attack has ended
#   killed        while a run waits at home, a second start on its folder, --fresh, is refused with
#                 status 2 and removes nothing of it; the run killed by SIGKILL, the next start is the
#                 same player
#   scene         --scene Entry starts in the entry scene, whose "Debug scene" button (a gui line) loads
#                 the debug scene and whose "Menu scene, all flags" button boots the menu scene to home; the effect viewer and the test scene start and step without an error;
#                 a name that is no scene document, or that would leave the scene folder, is status 2
#   tutorial      a new player's first visit home starts the home tutorial at its first step, which
#                 points at the shop button; a tap on it moves to the shop's back button, whose tap starts
#                 the scripted tutorial fight and ends the home tutorial; after 3 s of auto-play the first
#                 battle's tutorial shows its counter at 0/3, three taps on the HUD's first card key take it
#                 to 3/3, and the tutorial walks on: the motion and flag waits, the fight won, its cutscene,
#                 the fighter ticket granted in the reward summary, whose close button's tap ends it back home; a second
#                 start on the folder finds both done and shows no step and no fight
#   restart       --development-build: home's settings button, the info page's developer panel (its
#                 story progress editor lists the arcs, and a tapped arc its chapters) and its
#                 Restart (a gui line) run the boot's steps again up to home; as released, the
#                 info page stays hidden and Restart starts no boot step
#   data-tools    --development-build: the developer panel's "Data tools" dialog; a tapped flag row sets
#                 its blackboard flag and Save stores it on the local backend; with --developer two taps
#                 on Grant answer ok and add a fighter each (the first option's, then, picked by a tap
#                 on the dropdown and one on its second row, another), without it both answer a script
#                 error and the fighters held stay as they were
if(NOT GAME OR NOT WORK OR NOT CASE)
  message(FATAL_ERROR "game_runs.cmake needs -DGAME, -DWORK and -DCASE")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Runs the game on the case's data folder; sets <prefix>_rc, <prefix>_out, <prefix>_err, <prefix>_log.
function(run_game prefix)
  execute_process(COMMAND ${GAME} --data ${WORK}/data --log ${WORK}/${prefix}.log ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 600)
  set(log "")
  if(EXISTS ${WORK}/${prefix}.log)
    file(READ ${WORK}/${prefix}.log log)
  endif()
  set(${prefix}_rc "${rc}" PARENT_SCOPE)
  set(${prefix}_out "${out}" PARENT_SCOPE)
  set(${prefix}_err "${err}" PARENT_SCOPE)
  set(${prefix}_log "${log}" PARENT_SCOPE)
endfunction()

function(expect_status prefix status)
  if(NOT "${${prefix}_rc}" STREQUAL "${status}")
    message(FATAL_ERROR "game ${prefix}: status ${${prefix}_rc}, not ${status}\n${${prefix}_out}\n${${prefix}_err}")
  endif()
endfunction()

# Each pattern matches a line of the session log, after the line the pattern before it matched.
function(expect_in_order text)
  set(rest "${text}")
  foreach(pattern IN LISTS ARGN)
    string(REGEX MATCH "[^\n]*\t${pattern}[^\n]*\n" found "${rest}")
    if(NOT found)
      message(FATAL_ERROR "the session log holds no \"${pattern}\" after the lines before it\n${text}")
    endif()
    string(FIND "${rest}" "${found}" at)
    string(LENGTH "${found}" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${rest}" ${at} -1 rest)
  endforeach()
endfunction()

# The first match of PATTERN's group 1 in TEXT.
function(first_match text pattern out_var)
  string(REGEX MATCH "${pattern}" found "${text}")
  if(NOT found)
    message(FATAL_ERROR "the session log holds no \"${pattern}\"\n${text}")
  endif()
  set(${out_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

function(player_of text out_var)
  first_match("${text}" "\taccount\tplayer ([^\n]+)\n" player)
  set(${out_var} "${player}" PARENT_SCOPE)
endfunction()

function(write_script name)
  string(REPLACE ";" "\n" lines "${ARGN}")
  file(WRITE ${WORK}/${name} "${lines}\n")
endfunction()

set(home_wait "wait-for Home 300")

if(CASE STREQUAL "loop")
  run_game(first)
  expect_status(first 0)
  set(phase_one "")
  foreach(step 1 2 3 4 5 6 7)
    list(APPEND phase_one "boot-step\t${step} ")
  endforeach()
  expect_in_order("${first_log}" "boot-step\t1 " "progress\t0%" "progress\t25%" "progress\t50%" "progress\t75%"
    "boot-step\t7 " "progress\t100%")
  expect_in_order("${first_log}" ${phase_one} "boot-step\t11 " "progress\t0%" "boot-step\t26 " "progress\t100%"
    "boot-step\t27 " "home\t" "dialog\tQuit: " "script\t[0-9]+: tap YesButton" "quit\tby the game")
  # The battle scene comes additively through the scene transition service when the game manager boots.
  expect_in_order("${first_log}" "boot-step\t13 " "transition\tstarted" "transition\tfinished" "scene\tloaded Battle"
    "boot-step\t27 ")
  # The loop after home: the battle-mode screen's live-event page, its fight set-up, a real battle and
  # the results.
  expect_in_order("${first_log}" "home\t" "panel\tBattleModeScreen" "page\tLiveEventPage"
    "live-event\twinter-cup \"Winter cup\", [0-9] of 4 fights played"
    "script\t[0-9]+: tap StartButton" "script\t[0-9]+: tap TeamListDialog/FightButton" "panel\tVersusView" "battle-start\t" "auto-play\t" "battle-result\twinner 0, round [0-9]+, rounds won [1-9]:0"
    "rewards\tRewards: 100 SC, 50 XP, chest_wood" "saved\t"
    "results-panel\tRewards: 100 SC, 50 XP, chest_wood, potion_health" "panel\tResultsScreen"
    "panel\tHome" "dialog\tQuit: " "quit\tby the game")
  # The won fight's currencies reach the wallet: home's balances, then the results panel's.
  first_match("${first_log}" "\tbalances\t[^\n]*SC=([0-9]+)[^\n]*\n[^\n]*\thome\t" home_soft)
  first_match("${first_log}" "\tbalances\t[^\n]*XP=([0-9]+)[^\n]*\n[^\n]*\thome\t" home_experience)
  first_match("${first_log}" "\tpanel\tResultsScreen\n[^\n]*\tbalances\t[^\n]*SC=([0-9]+)" results_soft)
  first_match("${first_log}" "\tpanel\tResultsScreen\n[^\n]*\tbalances\t[^\n]*XP=([0-9]+)" results_experience)
  math(EXPR soft_gain "${results_soft} - ${home_soft}")
  math(EXPR experience_gain "${results_experience} - ${home_experience}")
  if(NOT soft_gain EQUAL 100 OR NOT experience_gain EQUAL 50)
    message(FATAL_ERROR "the won fight changed SC by ${soft_gain} and XP by ${experience_gain}, not 100 and 50\n${first_log}")
  endif()
  # Home's fighter preview and the engine's initialisation run are matches of their own; only the
  # fight starts as a battle and is played by auto-play.
  foreach(kind battle-start auto-play)
    string(REGEX MATCHALL "\t${kind}\t" lines "${first_log}")
    list(LENGTH lines count)
    if(NOT count EQUAL 1)
      message(FATAL_ERROR "the loop logged ${count} ${kind} lines, not the one fight's\n${first_log}")
    endif()
  endforeach()
  if(NOT first_out MATCHES "figures: [0-9]+ frames, [0-9.]+ ms wall; to home [0-9]+ frames, [0-9.]+ ms")
    message(FATAL_ERROR "the run printed no figures\n${first_out}")
  endif()
elseif(CASE STREQUAL "knocked-out")
  # Seed 56 is one whose CPU knocks the auto-played player out, leaving the engine's HP below zero.
  run_game(ko --quiet --seed 56)
  expect_status(ko 0)
  if(NOT ko_log MATCHES "\tbattle-result\twinner 1, round [0-9]+, rounds won 0:[1-9], hp -[0-9]+/")
    message(FATAL_ERROR "seed 56 no longer ends in the player's knock-out: pick another seed\n${ko_log}")
  endif()
  expect_in_order("${ko_log}" "battle-result\twinner 1" "saved\t" "results-panel\tRewards: none" "panel\tResultsScreen"
    "panel\tHome" "quit\tby the game")
  if(ko_log MATCHES "\tdialog\tError")
    message(FATAL_ERROR "the lost fight ended in an error dialog\n${ko_log}")
  endif()
  # The same seed on a new folder is the same fight.
  file(RENAME ${WORK}/data ${WORK}/first-data)
  run_game(again --quiet --seed 56)
  expect_status(again 0)
  first_match("${ko_log}" "\tbattle-result\t([^\n]+)\n" first_result)
  first_match("${again_log}" "\tbattle-result\t([^\n]+)\n" again_result)
  if(NOT first_result STREQUAL again_result)
    message(FATAL_ERROR "seed 56 gave two fights: \"${first_result}\" and \"${again_result}\"")
  endif()
elseif(CASE STREQUAL "second-start")
  run_game(first --quiet)
  expect_status(first 0)
  player_of("${first_log}" first_player)
  first_match("${first_log}" "\tlive-event\t[^\n]*, ([0-9]+) of 4 fights played" first_played)
  first_match("${first_log}" "\tpanel\tResultsScreen\n[^\n]*\tbalances\t([^\n]*)\n" first_balances)
  run_game(second --quiet)
  expect_status(second 0)
  player_of("${second_log}" second_player)
  # The notice accepted by the first run is never shown again, and the start-up does not wait for it.
  expect_in_order("${second_log}" "dialog\tconsent accepted earlier. not shown" "boot-step\t1 " "home\t")
  if(NOT first_player STREQUAL second_player)
    message(FATAL_ERROR "the second start is player ${second_player}, the first was ${first_player}")
  endif()
  first_match("${second_log}" "\tlive-event\t[^\n]*, ([0-9]+) of 4 fights played" second_played)
  math(EXPR expected "${first_played} + 1")
  if(NOT second_played EQUAL expected)
    message(FATAL_ERROR "the second start shows ${second_played} fights played, the first ${first_played}")
  endif()
  first_match("${second_log}" "\tbalances\t([^\n]*)\n[^\n]*\thome\t" second_balances)
  if(NOT second_balances STREQUAL first_balances)
    message(FATAL_ERROR "the second start's balances ${second_balances}, the first results showed ${first_balances}")
  endif()
  run_game(fresh --quiet --fresh)
  expect_status(fresh 0)
  player_of("${fresh_log}" fresh_player)
  if(fresh_player STREQUAL first_player)
    message(FATAL_ERROR "--fresh kept the player ${first_player}")
  endif()
  first_match("${fresh_log}" "\tlive-event\t[^\n]*, ([0-9]+) of 4 fights played" fresh_played)
  if(NOT fresh_played EQUAL 0)
    message(FATAL_ERROR "the new account shows ${fresh_played} fights played")
  endif()
elseif(CASE STREQUAL "missing-tap")
  write_script(missing.script "${home_wait}" "# nothing of that name" "tap Nowhere/Button")
  run_game(missing --quiet --script ${WORK}/missing.script)
  expect_status(missing 1)
  expect_in_order("${missing_log}" "error\tline 3: tap Nowhere/Button: not found")
elseif(CASE STREQUAL "covered-tap")
  write_script(covered.script "${home_wait}" "back" "wait-for YesButton 10" "tap BattleModeButton")
  run_game(covered --quiet --script ${WORK}/covered.script)
  expect_status(covered 1)
  expect_in_order("${covered_log}" "error\tline 4: tap BattleModeButton: covered by")
elseif(CASE STREQUAL "bad-line")
  write_script(bad.script "wait 1" "" "wait 2 seconds")
  run_game(bad --quiet --script ${WORK}/bad.script)
  expect_status(bad 2)
  if(NOT bad_err MATCHES "line 3: expected \"wait S\"")
    message(FATAL_ERROR "the bad line was not named\n${bad_err}")
  endif()
elseif(CASE STREQUAL "capture")
  if(NOT PNG_SIZE)
    message(FATAL_ERROR "the capture case needs -DPNG_SIZE")
  endif()
  run_game(captured --quiet --capture ${WORK}/captures)
  expect_status(captured 0)
  file(GLOB pngs ${WORK}/captures/*.png)
  list(LENGTH pngs count)
  if(count LESS 2)
    message(FATAL_ERROR "--capture wrote ${count} PNGs\n${captured_log}")
  endif()
  foreach(png IN LISTS pngs)
    execute_process(COMMAND ${PNG_SIZE} ${png} OUTPUT_VARIABLE size RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0 OR NOT size MATCHES "^1280 720 ")
      message(FATAL_ERROR "${png}: ${size} (status ${rc})")
    endif()
  endforeach()
elseif(CASE STREQUAL "offline")
  write_script(offline.script "wait-for OfflinePanel 60" "tap OfflinePanel/RetryButton" "wait 1"
    "wait-for OfflinePanel 60" "tap OfflinePanel/QuitButton" "wait 5")
  run_game(offline --offline --script ${WORK}/offline.script)
  expect_status(offline 0)
  expect_in_order("${offline_log}" "boot-step\t27 " "boot-panel\tOfflinePanel" "script\t[0-9]+: tap OfflinePanel/RetryButton"
    "boot-step\t1 " "boot-step\t27 " "boot-panel\tOfflinePanel" "script\t[0-9]+: tap OfflinePanel/QuitButton"
    "quit\tby the game")
  if(NOT offline_out MATCHES "local backend: 0 calls")
    message(FATAL_ERROR "the offline run called the local backend\n${offline_out}")
  endif()
elseif(CASE STREQUAL "fatal")
  if(NOT PROBE)
    message(FATAL_ERROR "the fatal case needs -DPROBE")
  endif()
  write_script(home.script "${home_wait}" "quit")
  run_game(first --quiet --script ${WORK}/home.script)
  expect_status(first 0)
  player_of("${first_log}" player)
  execute_process(COMMAND ${PROBE} reject ${WORK}/data ${player} RESULT_VARIABLE probe_rc ERROR_VARIABLE probe_err)
  if(NOT probe_rc EQUAL 0)
    message(FATAL_ERROR "the probe did not reject ${player}: ${probe_err}")
  endif()
  run_game(rejected --script ${WORK}/home.script)
  expect_status(rejected 3)
  expect_in_order("${rejected_log}" "boot-step\t2 " "fatal\t" "dialog\tfatal-error dialog closed"
    "quit\tthrough the fatal-error dialog")
  if(rejected_log MATCHES "\thome\t")
    message(FATAL_ERROR "the rejected account reached home\n${rejected_log}")
  endif()
elseif(CASE STREQUAL "console")
  write_script(console.script "${home_wait}" "key 96" "wait 0.5" "gui Clear" "wait 0.5" "key 96" "wait 0.5" "quit")
  run_game(console --script ${WORK}/console.script)
  expect_status(console 0)
  expect_in_order("${console_log}" "home" "script\t[0-9]+: key 96" "console\tshown, [1-9][0-9]* messages"
    "script\t[0-9]+: gui Clear" "console\tcleared, [0-9]+ messages" "script\t[0-9]+: key 96" "console\thidden")
elseif(CASE STREQUAL "collection")
  write_script(collection.script "${home_wait}" "tap CollectionButton" "wait-for CollectionView/List 20" "back"
    "wait-for Home 20" "quit")
  run_game(collection --script ${WORK}/collection.script)
  expect_status(collection 0)
  expect_in_order("${collection_log}" "home" "script\t[0-9]+: tap CollectionButton"
    "script\t[0-9]+: wait-for CollectionView/List 20" "script\t[0-9]+: back" "script\t[0-9]+: wait-for Home 20"
    "script\t[0-9]+: quit")
elseif(CASE STREQUAL "masteries")
  set(page "FighterMasteries/MasteryPage")
  write_script(buy.script "${home_wait}" "tap MasteriesButton" "wait-for ${page}/Tree/Row0 60"
    "tap ${page}/Tree/Row0" "wait 1" "tap ${page}/TierPanel/Options/Content/MasteryOption21/BuyButton"
    "wait-for YesButton 10" "tap YesButton" "wait 2" "tap FighterMasteries/BackButton" "wait-for Home 30"
    "tap ProfileButton" "wait-for Profile 30" "wait 1" "tap Profile/BackButton" "wait-for Home 30" "quit")
  run_game(buy --quiet --script ${WORK}/buy.script)
  expect_status(buy 0)
  expect_in_order("${buy_log}" "home\t" "panel\tFighterMasteries" "masteries\tkaito: none. 3 skill points"
    "dialog\tMastery: Spend one skill point on Mastery 11\\?" "script\t[0-9]+: tap YesButton"
    "masteries\tkaito: 21 rank 1. 2 skill points" "panel\tHome" "panel\tProfile" "profile\tname \"Aki\", Level [0-9]+"
    "quit\t")
  if(buy_log MATCHES "\terror\t|\tdialog\tError")
    message(FATAL_ERROR "the purchase ended in an error\n${buy_log}")
  endif()
  write_script(look.script "${home_wait}" "tap MasteriesButton" "wait-for ${page}/Tree/Row0 60" "quit")
  run_game(look --quiet --script ${WORK}/look.script)
  expect_status(look 0)
  expect_in_order("${look_log}" "panel\tFighterMasteries" "masteries\tkaito: 21 rank 1. 2 skill points")
elseif(CASE STREQUAL "team-store")
  # The default loop's way to the team dialog, then its store tab instead of the fight.
  set(dialog "TeamListDialog")
  write_script(buy.script "${home_wait}" "wait 15" "tap BattleModeButton" "wait-for BattleModeScreen 10"
    "tap LiveEventButton" "wait 1" "tap-if LiveEventPage/List/Events/Content/LiveEventCard(Clone)/OpenButton"
    "tap-if LiveEventPage/List/Detail/EnterButton" "wait-for LiveEventPage/Setup 10" "tap TeamList/UnitItem0"
    "tap-if Roster/UnitItem1" "wait 3" "tap StartButton" "wait-for ${dialog}/FightButton 10"
    "tap ${dialog}/Tabs/StoreTab" "wait 1" "tap ${dialog}/Pages/StorePage/List/ItemRow(Clone)/BuyButton"
    "wait-for PurchaseConfirmDialog/PrimaryButton 10" "tap PurchaseConfirmDialog/PrimaryButton" "wait 3" "quit")
  run_game(buy --quiet --script ${WORK}/buy.script)
  expect_status(buy 0)
  expect_in_order("${buy_log}" "home\t" "panel\tBattleModeScreen" "script\t[0-9]+: tap ${dialog}/Tabs/StoreTab"
    "script\t[0-9]+: tap PurchaseConfirmDialog/PrimaryButton" "quit\tby the game")
  if(buy_log MATCHES "\tengine-error\tTeamListScreen|\tdialog\tError")
    message(FATAL_ERROR "the purchase ended in an error\n${buy_log}")
  endif()
  write_script(home.script "${home_wait}" "quit")
  run_game(after --quiet --script ${WORK}/home.script)
  expect_status(after 0)
  first_match("${buy_log}" "\tbalances\t[^\n]*HC=([0-9]+)[^\n]*\n[^\n]*\thome\t" before_premium)
  first_match("${after_log}" "\tbalances\t[^\n]*HC=([0-9]+)[^\n]*\n[^\n]*\thome\t" after_premium)
  math(EXPR spent "${before_premium} - ${after_premium}")
  if(NOT spent EQUAL 10)
    message(FATAL_ERROR "the purchase spent ${spent} HC, not 2 gloves packs at 5\n${buy_log}")
  endif()
elseif(CASE STREQUAL "dojo")
  set(page "BattleModeScreen/Pages/ChallengeContainer/DojoPage")
  write_script(dojo.script "${home_wait}" "tap BattleModeButton" "wait-for BattleModeScreen/Header/ChallengeButton 30"
    "tap BattleModeScreen/Header/ChallengeButton" "wait-for ${page}/Home/AttackButton 20" "tap ${page}/Home/AttackButton"
    "wait-for ${page}/AttackPicker 20" "wait 0.5" "back" "wait 0.5" "back" "wait 0.5" "quit")
  run_game(dojo --quiet --script ${WORK}/dojo.script)
  expect_status(dojo 0)
  expect_in_order("${dojo_log}" "home\t" "panel\tBattleModeScreen" "page\tDojoPage" "dojo\thome"
    "script\t[0-9]+: tap [^\n]*/Home/AttackButton" "dojo\tattack team" "script\t[0-9]+: back" "dojo\thome"
    "script\t[0-9]+: back" "quit\t")
elseif(CASE STREQUAL "story")
  set(page "StoryPage")
  set(node "StoryMapRenderer(Clone)/Content/Node(Clone)_0")
  write_script(story.script "${home_wait}" "tap BattleModeButton" "wait-for BattleModeScreen 10" "tap StoryButton"
    "wait-for ${page}/ChapterPanel/Arcs/Arc0 10" "tap ${page}/ChapterPanel/Arcs/Arc0"
    "wait-for ${page}/ChapterPanel/Chapters/Slot(Clone) 10" "tap ${page}/ChapterPanel/Chapters/Slot(Clone)"
    "wait-for ${page}/TeamPanel/Team/UnitItem0 10" "tap ${page}/TeamPanel/Team/UnitItem0"
    "wait-for ${page}/TeamPanel/Owned/UnitItem0 10" "tap ${page}/TeamPanel/Owned/UnitItem0"
    "tap ${page}/TeamPanel/SaveButton" "wait-for ${node} 60" "tap ${node}"
    "wait-for ${page}/NodeDetail/FightButton 10" "tap ${page}/NodeDetail/FightButton"
    "wait-for StoryBattleSetup/StartButton 20" "tap StoryBattleSetup/StartButton"
    "wait-for TeamListDialog/FightButton 10" "tap TeamListDialog/FightButton" "wait-for BattleHudPanel 30" "wait 2"
    "quit")
  run_game(story --quiet --script ${WORK}/story.script)
  expect_status(story 0)
  expect_in_order("${story_log}" "home\t" "panel\tBattleModeScreen" "script\t[0-9]+: tap ${page}/TeamPanel/SaveButton"
    "script\t[0-9]+: tap StoryMapRenderer" "panel\tStoryBattleSetup" "script\t[0-9]+: tap TeamListDialog/FightButton"
    "panel\tVersusView" "battle-start\t" "auto-play\t" "panel\tBattleHudPanel" "quit\t")
  if(story_log MATCHES "\terror\t|\tdialog\tError")
    message(FATAL_ERROR "the story fight ended in an error\n${story_log}")
  endif()
elseif(CASE STREQUAL "dojo-fight")
  set(page "BattleModeScreen/Pages/ChallengeContainer/DojoPage")
  set(picker "${page}/AttackPicker")
  # The list's third item: Goro's dojo.
  set(item "${page}/Opponents/Content/DojoOpponentItem(Clone)[2]")
  # The second fighter of the list is the one the sample battle data animates.
  write_script(dojo-fight.script "${home_wait}" "tap BattleModeButton"
    "wait-for BattleModeScreen/Header/ChallengeButton 30" "tap BattleModeScreen/Header/ChallengeButton"
    "wait-for ${page}/Home/AttackButton 20" "tap ${page}/Home/AttackButton"
    "wait-for ${picker}/Team/UnitItem0 20" "tap ${picker}/Team/UnitItem0"
    "wait-for ${picker}/Selection/UnitItem1 20" "tap ${picker}/Selection/UnitItem1" "wait 0.5"
    "tap ${picker}/ConfirmButton" "wait-for ${item}/FightButton 60" "tap ${item}/FightButton"
    "wait-for ${page}/FightSetup/StartButton 20" "tap ${page}/FightSetup/StartButton"
    "wait-for TeamListDialog/FightButton 20" "tap TeamListDialog/FightButton" "wait-for ResultsScreen 300"
    "tap HomeButton" "wait-for ${page}/ResultReward 30" "wait 1" "quit")
  run_game(fight --quiet --script ${WORK}/dojo-fight.script)
  expect_status(fight 0)
  expect_in_order("${fight_log}" "home\t" "page\tDojoPage" "dojo\thome" "dojo\tattack team"
    "script\t[0-9]+: tap [^\n]*/AttackPicker/ConfirmButton" "dojo\topponents" "dojo\tfight set-up"
    "dojo-attack\trival-dojo-3 under attack" "script\t[0-9]+: tap TeamListDialog/FightButton"
    "match\ttype 1, dojo of rival-dojo-3 \"Goro's dojo\", attack in progress" "battle-start\t" "auto-play\t"
    "battle-result\twinner 0" "saved\t" "panel\tResultsScreen" "page\tDojoPage" "dojo\tresult reward"
    "dojo-result\tDojo reward: Wins / losses 1 / 0, Silver chest" "dojo-attack\trival-dojo-3 attack ended" "quit\t")
  # The win granted the dojo's chest.
  expect_in_order("${fight_log}" "battle-result\twinner 0" "rewards\tRewards: [^\n]*chest_silver")
elseif(CASE STREQUAL "killed")
  write_script(idle.script "${home_wait}" "wait 3000")
  write_script(home.script "${home_wait}" "quit")
  # The shell starts the run, waits for its account line, starts the refused one, then kills the run.
  set(driver [=[
"$0" --data "$1/data" --fresh --quiet --frames 400000 --script "$1/idle.script" --log "$1/idle.log" >/dev/null 2>&1 &
run=$!
tries=0
until grep -q "	account	" "$1/idle.log" 2>/dev/null; do
  kill -0 $run 2>/dev/null || { echo "the run ended before it logged in"; exit 1; }
  tries=$((tries + 1))
  [ $tries -gt 6000 ] && { kill -KILL $run; echo "the run did not log in"; exit 1; }
  sleep 0.05
done
"$0" --data "$1/data" --fresh --quiet >"$1/refused.out" 2>&1
echo "refused $?"
kill -0 $run 2>/dev/null || { echo "the run ended before it was killed"; exit 1; }
kill -KILL $run
wait $run
echo "killed $?"
]=])
  execute_process(COMMAND sh -c "${driver}" ${GAME} ${WORK} OUTPUT_VARIABLE driven RESULT_VARIABLE driver_rc TIMEOUT 600)
  if(NOT driver_rc EQUAL 0 OR NOT driven MATCHES "refused 2\nkilled 137\n")
    file(READ ${WORK}/idle.log idle_log)
    message(FATAL_ERROR "the killed run: ${driven} (status ${driver_rc})\n${idle_log}")
  endif()
  file(READ ${WORK}/refused.out refused_out)
  if(NOT refused_out MATCHES "in use by another instance")
    message(FATAL_ERROR "the second start was not refused by name\n${refused_out}")
  endif()
  file(READ ${WORK}/idle.log idle_log)
  player_of("${idle_log}" killed_player)
  run_game(restart --quiet --script ${WORK}/home.script)
  expect_status(restart 0)
  player_of("${restart_log}" restart_player)
  if(NOT restart_player STREQUAL killed_player)
    message(FATAL_ERROR "after the kill the game is player ${restart_player}, the killed run was ${killed_player}")
  endif()
elseif(CASE STREQUAL "scene")
  write_script(entry.script "wait 0.5" "gui Debug scene" "wait 1" "quit")
  run_game(entry --scene Entry --script ${WORK}/entry.script)
  expect_status(entry 0)
  expect_in_order("${entry_log}" "scene\tloaded Entry" "script\t[0-9]+: gui Debug scene" "scene\tloaded Debug"
    "scene\tunloaded Entry" "quit\t")
  if(entry_log MATCHES "\tboot-step\t1 [^\n]*\n[^\n]*\tscript\t[0-9]+: gui")
    message(FATAL_ERROR "the start-up scene ran before the entry scene\n${entry_log}")
  endif()
  # The menu button with every flag set boots the menu scene up to home.
  write_script(menu.script "wait 0.5" "gui Menu scene, all flags" "${home_wait}" "quit")
  run_game(menu --scene Entry --development-build --script ${WORK}/menu.script)
  expect_status(menu 0)
  expect_in_order("${menu_log}" "script\t[0-9]+: gui Menu scene, all flags" "scene\tloaded Menu" "boot-step\t1 "
    "boot-finished\thome" "quit\t")
  write_script(viewer.script "wait 0.5" "gui Next" "wait 0.5" "gui Previous" "gui Lights" "wait 2.5" "quit")
  foreach(scene EffectViewer TestScene)
    run_game(${scene} --scene ${scene} --script ${WORK}/viewer.script)
    expect_status(${scene} 0)
    expect_in_order("${${scene}_log}" "scene\tloaded ${scene}" "quit\t")
    if(${scene}_log MATCHES "\tengine-error\t")
      message(FATAL_ERROR "the scene ${scene} logged an error\n${${scene}_log}")
    endif()
  endforeach()
  foreach(bad Nowhere ../scenes/Start Start.json)
    run_game(bad --scene ${bad} --quiet)
    expect_status(bad 2)
    if(NOT bad_err MATCHES "scene")
      message(FATAL_ERROR "--scene ${bad} was not refused by name\n${bad_err}")
    endif()
  endforeach()
elseif(CASE STREQUAL "tutorial")
  set(card_key BattleHudPanel/Main/CardKeys/CardKey0)
  write_script(tutorial.script "${home_wait}" "wait 1" "tap ShopButton" "wait-for Shop 10" "wait 2"
    "tap Shop/BackButton" "wait-for TutorialCounterDialog 60" "wait 1" "tap ${card_key}" "wait 0.5"
    "tap ${card_key}" "wait 0.5" "tap ${card_key}" "wait-for RewardSummaryView/CloseButton 300" "wait 1"
    "tap RewardSummaryView/CloseButton" "wait-for Home 30" "wait 2" "quit")
  run_game(first --script ${WORK}/tutorial.script)
  expect_status(first 0)
  expect_in_order("${first_log}" "home\t" "tutorial\tHomeTutorial: step 1, TutorialFocusAction ShopButton"
    "script\t[0-9]+: tap ShopButton" "tutorial\tHomeTutorial: step 2, TutorialFocusAction BackButton"
    "script\t[0-9]+: tap Shop/BackButton" "tutorial\tHomeTutorial: step 3, ScriptedBattleTask"
    "tutorial\tHomeTutorial: finished" "quit\t")
  # Steps are logged as seen once a frame: the flag-edge step may begin and end within the frame the
  # motion wait ends in (the frames move with the loopback answers and the build's speed), so it is not required.
  expect_in_order("${first_log}" "script\t[0-9]+: tap Shop/BackButton" "battle-start\t" "auto-play\t"
    "tutorial\tFirstBattle: step 1, BattleAutoPlayAction" "tutorial\tFirstBattle: step 2, BattleActionCountTask"
    "counter\t0/3" "script\t[0-9]+: tap ${card_key}" "counter\t1/3" "script\t[0-9]+: tap ${card_key}"
    "counter\t2/3" "script\t[0-9]+: tap ${card_key}" "counter\t3/3"
    "tutorial\tFirstBattle: step 4, PlayerSwitchAction"
    "battle-result\twinner 0" "tutorial\tFirstBattle: step 5, PlayCutsceneAction" "panel\tRewardSummaryView"
    "tutorial\tFirstBattle: step 6, GrantFighterTicketAction" "script\t[0-9]+: tap RewardSummaryView/CloseButton"
    "panel\tHome" "tutorial\tFirstBattle: finished" "quit\t")
  if(first_log MATCHES "GrantFighterTicketAction: the catalog has no ticket")
    message(FATAL_ERROR "the tutorial's fighter ticket is missing from the catalog\n${first_log}")
  endif()
  write_script(again.script "${home_wait}" "wait 3" "quit")
  run_game(again --script ${WORK}/again.script)
  expect_status(again 0)
  expect_in_order("${again_log}" "home\t" "quit\t")
  foreach(tree HomeTutorial FirstBattle)
    if(NOT again_log MATCHES "\ttutorial\tTutorial/${tree}: done earlier\n")
      message(FATAL_ERROR "the second start does not find ${tree} done\n${again_log}")
    endif()
  endforeach()
  if(again_log MATCHES "\ttutorial\t[A-Za-z]+: step" OR again_log MATCHES "\tbattle-start\t")
    message(FATAL_ERROR "a tutorial the player finished ran again\n${again_log}")
  endif()
elseif(CASE STREQUAL "restart")
  # The panel's story progress editor lists the arcs; a tapped arc lists its chapters.
  write_script(restart.script "${home_wait}" "tap SettingsButton" "wait-for Settings 10" "tap DebugButton"
    "wait-for DebugPage 10" "gui Story progress" "wait-for StoryProgressEditor/Arcs/Row(Clone) 10"
    "tap StoryProgressEditor/Arcs/Row(Clone)" "wait-for StoryProgressEditor/Chapters/Row(Clone) 10"
    "gui Restart" "wait 1" "${home_wait}" "quit")
  run_game(developed --development-build --script ${WORK}/restart.script)
  expect_status(developed 0)
  expect_in_order("${developed_log}" "boot-step\t1 " "home\t" "script\t[0-9]+: gui Story progress"
    "script\t[0-9]+: tap StoryProgressEditor/Arcs/Row" "script\t[0-9]+: gui Restart" "scene\tunloaded Battle"
    "boot-step\t1 " "boot-step\t27 " "boot-finished\thome" "quit\t")
  # The second boot loads the master data again in place of the first's: no formula counts twice.
  if(developed_log MATCHES "occurs twice")
    message(FATAL_ERROR "the restarted boot kept the first boot's master data\n${developed_log}")
  endif()
  # A tree built without NDEBUG (the sanitizer tree) makes a development build by default: there the
  # released run is not one, and the release trees check it.
  if(DEVELOPMENT_DEFAULT)
    message(STATUS "this tree's game is a development build by default: the released run is left to release trees")
  else()
    write_script(released.script "${home_wait}" "tap SettingsButton" "wait-for Settings 10" "tap DebugButton"
      "wait 1" "tap-if DebugPage/BackButton" "gui Restart" "wait 2" "quit")
    run_game(released --script ${WORK}/released.script)
    expect_status(released 0)
    expect_in_order("${released_log}" "home\t" "script\tDebugPage/BackButton is not shown, not tapped"
      "script\t[0-9]+: gui Restart" "quit\t")
    string(REGEX MATCH "gui Restart.*" after_restart "${released_log}")
    if(after_restart MATCHES "\tboot-step\t")
      message(FATAL_ERROR "a released game restarted\n${released_log}")
    endif()
  endif()
elseif(CASE STREQUAL "data-tools")
  set(tools "DeveloperDataTools")
  write_script(tools.script "${home_wait}" "tap SettingsButton" "wait-for Settings 10" "tap DebugButton"
    "wait-for DebugPage 10" "gui Data tools" "wait-for ${tools}/FlagEditor/Flags/Row(Clone) 10"
    "tap ${tools}/FlagEditor/Flags/Row(Clone)/Toggle" "wait 0.5" "tap ${tools}/FlagEditor/SaveButton" "wait 1"
    "tap ${tools}/GrantTool/GrantButton" "wait 20" "tap ${tools}/GrantTool/FighterList" "wait 0.5"
    "tap ${tools}/GrantTool/FighterList/DropdownList/Item1" "wait 0.5" "tap ${tools}/GrantTool/GrantButton"
    "wait 20" "quit")
  # The fighters held after each of the two grants. The boot's calls leave the cloud-script rate limit
  # spent: a grant may wait several (game) seconds in the request queue, which drains one a second.
  function(held_after_grants text out_first out_second)
    string(REGEX MATCHALL "\tdeveloper-call\tsendClientText: [^\n]*" calls "${text}")
    list(LENGTH calls count)
    if(NOT count EQUAL 2)
      message(FATAL_ERROR "the session log holds ${count} grant calls, not 2\n${text}")
    endif()
    foreach(index 0 1)
      list(GET calls ${index} call)
      string(REGEX MATCH "fighters held ([0-9]+)" found "${call}")
      set(held${index} "${CMAKE_MATCH_1}")
    endforeach()
    set(${out_first} "${held0}" PARENT_SCOPE)
    set(${out_second} "${held1}" PARENT_SCOPE)
  endfunction()
  run_game(developer --development-build --developer --script ${WORK}/tools.script)
  expect_status(developer 0)
  expect_in_order("${developer_log}" "home\t" "script\t[0-9]+: gui Data tools" "flags\thomeTutorialDone off, "
    "script\t[0-9]+: tap ${tools}/FlagEditor/Flags/Row" "flags\thomeTutorialDone on, "
    "script\t[0-9]+: tap ${tools}/FlagEditor/SaveButton" "server-flags\t\"[^\n]*homeTutorialDone[^\n]*true"
    "developer-call\tsendClientText: ok, " "developer-call\tsendClientText: ok, " "quit\t")
  # The second grant is the second option's fighter, chosen by the taps on the dropdown.
  string(REGEX MATCHALL "\tdev-tool\tFighterGrantTool: [^\n]* granted" granted "${developer_log}")
  list(LENGTH granted granted_count)
  if(NOT granted_count EQUAL 2)
    message(FATAL_ERROR "the session log holds ${granted_count} granted lines, not 2\n${developer_log}")
  endif()
  list(GET granted 0 granted_first)
  list(GET granted 1 granted_second)
  if(granted_first STREQUAL granted_second)
    message(FATAL_ERROR "both grants gave the same fighter: the dropdown's taps chose nothing\n${developer_log}")
  endif()
  held_after_grants("${developer_log}" first second)
  math(EXPR expected "${first} + 1")
  if(NOT second EQUAL expected)
    message(FATAL_ERROR "the second grant left ${second} fighters held, the first ${first}\n${developer_log}")
  endif()
  # Without the developer right the local backend refuses both grants.
  file(REMOVE_RECURSE "${WORK}/data")
  run_game(plain --development-build --script ${WORK}/tools.script)
  expect_status(plain 0)
  expect_in_order("${plain_log}" "script\t[0-9]+: tap ${tools}/GrantTool/GrantButton"
    "developer-call\tsendClientText: script error AccessDenied, " "quit\t")
  held_after_grants("${plain_log}" first second)
  if(NOT first EQUAL second)
    message(FATAL_ERROR "a grant without the developer right changed the fighters held\n${plain_log}")
  endif()
else()
  message(FATAL_ERROR "no case ${CASE}")
endif()
