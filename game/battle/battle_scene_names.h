#pragma once
// The battle scene's fixed texts: the engine event names its handlers listen to, the scene and object
// names it looks up, its sound cues and the player-name format. Event names are those the engine emits;
// a role the engine has no event of its own for keeps a name here that the scene assets may raise.
namespace BattleSceneNames {

// Engine events the scene subscribes to, one per role.
inline constexpr const char* kExitRequestEvent = "gamesys_exit_request";
inline constexpr const char* kStopVoicesEvent = "evt_stop_voice_all";
inline constexpr const char* kClearEffectsEvent = "evt_clear_pooled_effects";
inline constexpr const char* kDamageEvent = "evt_damage";
inline constexpr const char* kHudShowEvent = "evt_ui_show";
inline constexpr const char* kHudHideEvent = "evt_ui_hide";
inline constexpr const char* kCharacterLightEvent = "evt_light_character";
inline constexpr const char* kCharacterLightSide1Event = "evt_light_character_side1";
inline constexpr const char* kLightAnimationStartEvent = "evt_light_anim_start";
inline constexpr const char* kLightResetEvent = "evt_light_reset";
inline constexpr const char* kStageLightEvent = "evt_light_stage";
inline constexpr const char* kWinnerLightEvent = "evt_light_character_win";
inline constexpr const char* kMusicStartEvent = "gamesys_battle_bgm_start";
inline constexpr const char* kMusicEndEvent = "gamesys_battle_bgm_end";
inline constexpr const char* kSpecialStartEvent = "evt_surgeblow_start";
inline constexpr const char* kSpecialStartSilentEvent = "evt_surgeblow_start_novoice";
inline constexpr const char* kSpecialEndEvent = "evt_surgeblow_end";
inline constexpr const char* kSpecialVoiceEvent = "evt_surgeblow_voice";
// Raised on the hub by the scene when a side's gauge skill becomes ready.
// The object carrying the battle's effect-action runner, and the runner's two methods called by name.
inline constexpr const char* kActionRunnerObject = "BattleActionRunner";
inline constexpr const char* kPrepareActionsMethod = "PrepareAll";
inline constexpr const char* kReleaseActionsMethod = "ReleaseAll";
inline constexpr const char* kGaugeSkillReadyEvent = "scene_gauge_skill_ready";

// Scenes and objects.
inline constexpr const char* kBattleScene = "Battle";
inline constexpr const char* kStageScene = "BattleStage";
inline constexpr const char* kSubSceneLoaderObject = "BattleSubSceneLoader";
inline constexpr const char* kStageAnimationObject = "StageAnimation";
inline constexpr const char* kViewRootObject = "BattleViewRoot";
inline constexpr const char* kHudPanel = "BattleHudPanel";
// The online match screen's object kept across the scene change into an online battle; the scene
// destroys it when it leaves through the exit wait.
inline constexpr const char* kOnlineTransitionObject = "OnlineMatchTransition";
// Mode behaviour kinds 4 and 3 are found on these objects when nothing registered them.
inline constexpr const char* kPresentationBehaviourObject = "BattlePresentation";
inline constexpr const char* kBattleBehaviourObject = "BattleBehaviours";
inline constexpr const char* kPooledEffectTag = "PooledEffect";

// Cues.
inline constexpr const char* kRoundCue = "se_round";
inline constexpr const char* kRoundOneCue = "se_round_1";
inline constexpr const char* kRoundTwoCue = "se_round_2";
inline constexpr const char* kDojoCues[3] = {"se_dojo_fighter_1", "se_dojo_fighter_2", "se_dojo_fighter_3"};
inline constexpr const char* kSkillReadyCue = "se_skill_ready";
inline constexpr const char* kKnockOutCue = "se_ko";
inline constexpr const char* kTimeUpCue = "se_timeup";
inline constexpr const char* kDoubleKnockOutCue = "se_double_ko";
inline constexpr const char* kWinCue = "se_win";
inline constexpr const char* kLoseCue = "se_lose";
inline constexpr const char* kDrawCue = "se_draw";
inline constexpr const char* kCardUseCue = "se_card_use";
inline constexpr const char* kSpecialCardCue = "se_special_card";
inline constexpr const char* kCardSelectCue = "se_card_select";
inline constexpr const char* kSpecialCardSelectCue = "se_special_card_select";
// The combo cue: this prefix and the hit count in kComboCueFormat.
inline constexpr const char* kComboCuePrefix = "se_combo_";
inline constexpr const char* kComboCueFormat = "%02d";
inline constexpr const char* kFixedCue = "se_battle_fixed";
inline constexpr const char* kSpecialStartVoiceCue = "voice_surgeblow_start";
inline constexpr const char* kSpecialVoiceCue = "voice_surgeblow";
// Played 1.5 s after a round banner, by name.
inline constexpr const char* kBannerFollowUpMethod = "PlayFixedCue";
inline constexpr float kBannerFollowUpDelay = 1.5f;

// Texts.
inline constexpr const char* kPlayerNameFormat = "Player%d";
inline constexpr const char* kWinnerLightIdFormat = "%03d";
// Synthetic cards of a fighter without master cards.
inline constexpr const char* kSyntheticCardNameFormat = "card_%d";
inline constexpr const char* kSyntheticCardArt = "card_default";
inline constexpr const char* kSyntheticCardType = "Attack";
inline constexpr const char* kDefaultDeckSizeParameter = "DefaultDeckSize";

}  // namespace BattleSceneNames
