// The effect actions in a real battle: the scene demo's sample battle (seed 7, player 0's touches,
// player 1's preset record) over the real engine, with the sample action table bound. The engine's
// named events reach the actions through the bridge and the hub; the effects spawn at the fighters'
// bones and positions; the battle's event digest stays the committed one. Like the demo, it is the
// process's one battle (ctest runs each case alone): a second battle in one process, effects or not,
// starts from the engine library's state of the first and gives another digest, so a run of the whole
// suite in one process (the shuffled run) fights only the first case it meets.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "apps/scene_demo_boot.h"
#include "apps/scene_event_digest.h"
#include "game/battle/battle_voice_player.h"
#include "game/battle/character_voice_table.h"
#include "game/battle_fx/effects/battle_effect_types.h"
#include "game/data/master_data_store.h"
#include "game/framework/to_object_pool.h"
#include "game/battle_fx/effects/battle_particle_effect.h"
#include "game/battle_fx/effects/bone_follow_effect.h"
#include "game/framework/to_poolable_object.h"
#include "game/services/battle_event_hub.h"
#include "platform/audio/audio_system.h"
#include "platform/core/document_loader.h"
#include "platform/core/transform.h"
#include "platform/input/input_script.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Ref;

const std::filesystem::path kSource = BATTLE_SOURCE_DIR;

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class EffectsInBattleTest : public platform::testing::RuntimeTest {
protected:
    // What an earlier battle of this process may have left: the battle starts as in a fresh demo run.
    EffectsInBattleTest() {
        MasterDataStore::ResetInstance();
        BattleSceneController::ResetCardTable();
        BattleVoicePlayer::Reset();
        TOObjectPool::Reset();
        ServiceLocator::Clear();
    }
    void TearDown() override {
        BattleNativeBridge::set_EventObserver(nullptr);
        RuntimeTest::TearDown();
        BattleNativeBridge::Shutdown();
        ServiceLocator::Clear();
        AssetBundleLoader::Reset();
    }
    // Boots the scene demo with the effects bound and fights its sample battle to the result. Before
    // the battle starts `ready` sees the scene; `afterFrame` runs after each battle frame. The battle's
    // event digest is checked against the committed one.
    // True once a battle was fought in this process.
    static bool FoughtBefore() {
        static int battles = 0;
        return battles++ > 0;
    }

    void FightSampleBattle(const std::function<void(const Ref<BattleSceneController>&)>& ready,
                           const std::function<void(const Ref<BattleSceneController>&, int64_t)>& afterFrame) {
        const SceneDemoBoot::Folders folders{BATTLE_DATA_DIR, (kSource / "data/resources").string(),
                                             (kSource / "data/battle_scene").string(),
                                             (kSource / "data/cpuai/resources").string(), dataDir.path()};
        platform::RuntimeOptions options = SceneDemoBoot::RuntimeOptionsFor(folders);
        options.resourceMounts.push_back({"BattleFx", kSource / "data/battle_fx"});
        restart(options);
        const auto frame = [this] { tick(1, 1.0f / 60.0f); };
        RegisterBattleEffectTypes(platform::TypeRegistry::instance());
        SceneDemoBoot::Failure failure;
        const std::optional<SceneDemoBoot::Scene> booted = SceneDemoBoot::Boot(folders, 7, frame, failure);
        ASSERT_TRUE(booted) << failure.message;
        const std::string effects = "battle_effects.json";
        platform::DocumentLoader::LoadScene(
            platform::DocumentLoader::Parse(Read(kSource / "data/battle_fx/effects" / effects), effects), effects);

        std::shared_ptr<FighterAutoController> replay =
            FighterAutoController::FromJson(Read(kSource / "data/battle_scene/striker_preset.auto.json"));
        ASSERT_TRUE(replay);
        replay->set_Mode(FighterAutoController::kReplay);
        const std::optional<SceneDemoBoot::Match> made =
            SceneDemoBoot::MakeTestMatch(*booted->manager, 60.0f, replay, folders.cpuTables, failure);
        ASSERT_TRUE(made) << failure.message;

        SceneEventDigest events;
        events.observe(true);
        const Ref<BattleSceneController>& scene = booted->scene;
        ready(scene);
        booted->manager->StartBattle(false, false, nullptr);
        ASSERT_TRUE(SceneDemoBoot::WaitWhileLoading(scene, frame));
        platform::InputScriptPlayer touches(
            platform::InputScript::Parse(Read(kSource / "data/battle_scene/player0.touches")));
        bool handedOver = false;
        for (int64_t i = 0; i < 20000; ++i) {
            events.event.frame = i;
            touches.Step();
            frame();
            afterFrame(scene, i);
            if (booted->manager->get_PendingResult()) handedOver = true;
            if (handedOver && std::strcmp(scene->get_StateName(), "ResultIdle") == 0) {
                booted->manager->EndBattle(false, false, nullptr);
                frame();
                break;
            }
        }
        ASSERT_TRUE(handedOver);
        platform::Object::Destroy(&scene->gameObject());
        frame();
        BattleNativeBridge::set_EventObserver(nullptr);
        // Presentation only listens: the engine's event stream is the committed one.
        std::string golden = Read(kSource / "tests/apps/golden/scene_battle.digest");
        while (!golden.empty() && (golden.back() == '\n' || golden.back() == '\r')) golden.pop_back();
        EXPECT_EQ(events.digest.text(), golden);
    }
};

TEST_F(EffectsInBattleTest, EngineEventsSpawnEffectsAtTheFightersAndLeaveTheDigestAsItWas) {
    if (FoughtBefore()) GTEST_SKIP() << "one sample battle per process";
    // Where each damage event's fighter stood, and each effect instance's most recent use.
    int damageEvents = 0;
    bool auraAtBones = true;
    int aurasChecked = 0;
    std::optional<BattleEventSubscription> watch;
    std::map<int, int> usesByInstance;
    std::set<std::string> kinds;
    int mostLive = 0;
    const auto ready = [&](const Ref<BattleSceneController>&) {
        watch.emplace(BattleEventHub::get_Instance().Subscribe("evt_damage", [&](int, const void*, int) { ++damageEvents; }));
    };
    FightSampleBattle(ready, [&](const Ref<BattleSceneController>& scene, int64_t) {
        int live = 0;
        for (const Ref<BattleParticleEffect>& effect : platform::Object::FindObjectsOfType<BattleParticleEffect>()) {
            if (!effect->gameObject().activeInHierarchy()) continue;
            ++live;
            const auto pooled = effect->gameObject().GetComponent<TOPoolableObject>();
            kinds.insert(effect->gameObject().name());
            if (pooled) usesByInstance[pooled->GetInstanceID()] = pooled->useCount();
            // A following aura sits between its fighter's bones 0 and 1 (x negated).
            if (const auto follower = effect->gameObject().GetComponent<BoneFollowEffect>();
                follower && !follower->get_FollowingDone()) {
                const auto* records = scene->GetBoneTransforms(follower->player);
                const platform::Vector3 at = effect->transform().position();
                ++aurasChecked;
                if (!records || records->size() < 2) {
                    auraAtBones = false;
                } else {
                    const auto& first = (*records)[0].position;
                    const auto& second = (*records)[1].position;
                    const float x = -(first[0] + second[0]) * 0.5f;
                    const float y = (first[1] + second[1]) * 0.5f;
                    if (std::fabs(at.x - x) > 1e-4f || std::fabs(at.y - y) > 1e-4f) auraAtBones = false;
                }
            }
        }
        mostLive = std::max(mostLive, live);
    });

    EXPECT_GT(damageEvents, 0);
    EXPECT_GT(mostLive, 0);
    EXPECT_TRUE(kinds.contains("DamageAura(Clone)") || kinds.contains("DamageAura")) << kinds.size();
    EXPECT_GT(aurasChecked, 0);
    EXPECT_TRUE(auraAtBones);
    int spawned = 0;
    for (const auto& [id, uses] : usesByInstance) spawned += uses;
    EXPECT_GE(spawned, damageEvents);
}

// The sample motions post no defeat voice (no event sequence of theirs forwards one), so the battle's
// defeat events are posted through the hub as a sequence's would be, twice a second to both fighters,
// standing and knocked out, from the first voice heard on. Both the voice handlers and the action table's voice trigger hear them;
// each fighter's defeat voice is heard once in the battle.
TEST_F(EffectsInBattleTest, TheDefeatVoicePlaysOncePerFighterInTheSampleBattle) {
    if (FoughtBefore()) GTEST_SKIP() << "one sample battle per process";
    using platform::audio::AudioSystem;
    const std::string deadEvent = BattleVoicePlayer::kVoiceEvents[std::size_t{BattleVoicePlayer::kOnceVoiceKind}];
    const std::string koEvent = BattleVoicePlayer::kVoiceEvents[4];
    std::string defeatCue;
    std::array<int, 2> posted{};
    std::array<int, 2> defeatPlays{};
    std::array<bool, 2> postedWhileDown{};
    int koEvents = 0;
    bool heard = false;
    std::optional<BattleEventSubscription> watch;
    FightSampleBattle(
        [&](const Ref<BattleSceneController>& scene) {
            watch.emplace(BattleEventHub::get_Instance().Subscribe(koEvent, [&](int, const void*, int) { ++koEvents; }));
            // The audio kit's bank of the sample fighter holds its voice set's cues.
            const auto* table = dynamic_cast<const CharacterVoiceTable*>(scene->VoiceTable.get());
            ASSERT_NE(table, nullptr);
            const CharacterVoiceSet* set = table->FindByName("002");
            ASSERT_NE(set, nullptr);
            std::vector<std::string> cues;
            for (const CharacterVoiceEntry& entry : set->Entries) cues.push_back(entry.CueName);
            const std::vector<const CharacterVoiceEntry*> defeat = set->FindAllByKind(BattleVoicePlayer::kOnceVoiceKind);
            ASSERT_EQ(defeat.size(), 1u);
            defeatCue = defeat[0]->CueName;
            AudioSystem::RegisterSheetFile(std::string(BattleVoicePlayer::kSheetPrefix) + "002" +
                                               BattleVoicePlayer::kSheetFileSuffix,
                                           cues);
        },
        [&](const Ref<BattleSceneController>& scene, int64_t frame) {
            // Character voices play through the voice source once another play found it.
            if (heard && frame % 30 == 0) {
                for (int player = 0; player < 2; ++player) {
                    const int32_t variant = -1;
                    BattleEventHub::get_Instance().Dispatch(deadEvent, player, &variant, sizeof variant);
                    ++posted[static_cast<std::size_t>(player)];
                    if (scene->IsPlayerDown(player)) postedWhileDown[static_cast<std::size_t>(player)] = true;
                }
            }
            // A voice's play follows the voice limit group of its player.
            int group = -1;
            for (const std::string& call : AudioSystem::calls()) {
                if (call.rfind("Play ", 0) == 0) heard = true;
                if (call.rfind("VoiceLimitGroup ", 0) == 0) group = std::stoi(call.substr(16));
                if (call.ends_with(" " + defeatCue) && call.rfind("Play ", 0) == 0 && (group == 0 || group == 1))
                    ++defeatPlays[static_cast<std::size_t>(group)];
            }
            AudioSystem::ClearCalls();
        });
    ASSERT_FALSE(defeatCue.empty());
    EXPECT_EQ(koEvents, 0) << "the defeat cue is also the knock-out voice's";
    EXPECT_GT(posted[0], 2);
    EXPECT_GT(posted[1], 2);
    EXPECT_TRUE(postedWhileDown[0] || postedWhileDown[1]) << "the battle ends by a knock-out";
    EXPECT_EQ(defeatPlays[0], 1);
    EXPECT_EQ(defeatPlays[1], 1);
}

}  // namespace
