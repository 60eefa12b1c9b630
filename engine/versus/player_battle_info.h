#pragma once
// One player's record before and between fights: who plays, with which character, hit points,
// deck and bonuses, and how the fighter is driven. Filled from the host's player-setup message or
// from the versus peer's payload; the part that travels to the peer is built from it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "fighter/character_resource_set.h"
#include "fighter/effect_list_parser.h"
#include "fighter/player_setup_layout.h"
#include "fighter/skill_info.h"

class BattleCoreExtInterface;
class CpuAIDataResource;
class PlayerCharacter;
class PlayerInterfaceImpl;

namespace BattleCore {
class CharacterInput;
}

// The host's player-setup record (message 1), copied out of the message.
struct PlayerSetupRecord {
    static constexpr size_t kSize = sizeof(BattlePlayerSetupRecord);

    // A copy of the payload; none when the payload is missing or shorter than a whole record.
    static std::optional<PlayerSetupRecord> fromPayload(const void* data, size_t size);

    int32_t playerIndex() const { return fields.PlayerIndex; }
    int32_t cpuManagementGroup() const { return fields.CpuManagementGroup; }
    int32_t cpuActionSet() const { return fields.CpuActionSet; }

    BattlePlayerSetupRecord fields{};
};

class PlayerBattleInfo {
public:
    using PlayerInterfaceImpl = ::PlayerInterfaceImpl;

    // Input kinds: how the fighter is driven.
    static constexpr int32_t kInputHost = 0;
    static constexpr int32_t kInputCpu = 1;
    static constexpr int32_t kInputVersusSender = 2;
    static constexpr int32_t kInputVersusReceiver = 3;
    static constexpr int32_t kInputHostAlt = 4;
    static constexpr int32_t kInputCpuAlt = 5;

    // A CPU management group naming no group: the CPU side then reads host player 1's input.
    static constexpr int32_t kNoCpuGroup = -1;

    static constexpr int kSkillCount = PlayerSetupLayout::kSkillCount;
    static constexpr int kCustomizeItemCount = PlayerSetupLayout::kCustomizeItemCount;
    static constexpr int32_t kMinSkillSlots = 1;
    static constexpr int32_t kMaxSkillSlots = 9;

    // Bounds of the texts read through the host's pointers: a longer name is cut, a longer effect
    // text counts as missing. A text the host forgot to terminate is never read beyond them.
    static constexpr size_t kMaxNameLength = 255;
    static constexpr size_t kMaxEffectTextLength = 64 * 1024;

    // What a versus payload must hold to be applied. Character resources are named with three
    // digits; a cost below 1 would make a skill ready at once.
    static constexpr int32_t kCharacterIdLimit = 1000;
    static constexpr int32_t kMaxSkillCost = 1000000;

    using StatPair = PlayerSetupLayout::StatPair;
    using RecordStats = SkillInfo::RecordStats;
    using SecondEffectValues = EffectSlots;
    using VersusPayload = PlayerSetupLayout::VersusPayload;

    // The outcome of applying a versus payload; anything but Applied left the record unchanged.
    enum class PacketResult {
        Applied,
        TooShort,
        CharacterOutOfRange,
        HitPointsInvalid,  // not finite, max HP not above 0, or HP outside (0, max HP]
        StatsNotFinite,
        SkillInvalid,  // a skill with an unknown category or a cost outside 1..kMaxSkillCost
    };

    // How the fighter is to be driven, decided from the input kind when the fighter is created.
    struct InputPlan {
        enum class Source { None, Host, Cpu, Random, VersusSender, VersusReceiver };

        Source source = Source::None;
        // The host input the source reads, or wraps for the CPU, random and versus-sender sources.
        int32_t hostPlayer = 0;
        // Random only: a random source stays switched off for management group 0.
        bool randomEnabled = true;
        // The delay given to the wrapped host input; -1 leaves it.
        int32_t hostInputDelay = -1;
        // The fighter's input delay once it holds the input; -1 leaves it.
        int32_t fighterInputDelay = -1;
        // The fighter's playerControlled: 1 or 0; -1 leaves it.
        int32_t playerControlled = -1;
        // CPU only: the AI the CPU input runs.
        int32_t cpuManagementGroup = 0;
        int32_t cpuActionSet = 0;
    };

    // Initial values; the random seed is drawn from recordRandom.
    PlayerBattleInfo();
    ~PlayerBattleInfo();
    // Fighters and the query interface keep pointers into the record: it is never copied.
    PlayerBattleInfo(const PlayerBattleInfo&) = delete;
    PlayerBattleInfo& operator=(const PlayerBattleInfo&) = delete;

    // Takes the record's fields from the host's set-up. The player index and the CPU fields are
    // the network game manager's to read. The skill slot count is clamped as a peer's is; the
    // texts are read through the host's pointers only when they are set, and within the bounds.
    void applySetup(const PlayerSetupRecord& record);

    // The part of the record that travels to the peer, with the sending side's stage.
    VersusPayload buildPacket(int32_t stageId, int32_t stageSubId) const;
    // Why a peer's payload cannot be applied; Applied when it can.
    static PacketResult checkPacket(const VersusPayload& payload);
    // Takes the fields of a peer's payload after checking it (the first kSize bytes count); a
    // refused payload leaves the record as it was.
    PacketResult applyPacket(const void* data, size_t size);

    // The deck in the order the given seed deals it: the skills before the first id 0 are shuffled
    // unless the shuffle flag is off; the rest stay in place.
    SkillDeck dealDeck(int32_t seed) const;
    // The deck a new fighter receives: dealt with the record's seed, costs changed by the record
    // stats.
    SkillDeck deckForFighter() const;
    // Before each further round: advances the seed, then deals with the new one (costs as they
    // came). The fighter's random generator takes the new seed.
    SkillDeck dealForRound();

    // The input source for the player's fighter. The CPU data decides between a CPU and a random
    // source; without it a CPU kind falls back to the random source.
    InputPlan planInput(int32_t playerIndex, const CpuAIDataResource* cpuData) const;
    // Builds the planned source. Host sources, and the host input the CPU, random and sender
    // sources wrap, come from the host interface (null without one). fighter is the CPU input's
    // owner. Null for no source.
    static std::shared_ptr<BattleCore::CharacterInput> createInput(const InputPlan& plan,
                                                                   BattleCoreExtInterface* host,
                                                                   PlayerCharacter* fighter = nullptr);

    // Starts (or confirms) the load of the character in the model variant with the customize
    // items; false without a character.
    bool loadCharacterResources();
    // The character set and, when one exists, the common resource set have loaded.
    bool isLoaded();
    void releaseResources();
    // The fighter for the player index, set up from the record and bound to its resources, with the
    // record's buff; null without a character or before the resources have loaded. Host inputs come
    // from the engine's interface object; the common set's CPU tables decide between CPU and random
    // input. The battle and the viewer make their fighters alike.
    std::shared_ptr<PlayerCharacter> createCharacter(int32_t playerIndex);

    // Never null while the record exists.
    PlayerInterfaceImpl* getPlayerInterface() const { return queryInterface_.get(); }

    int32_t inputKind = kInputHost;
    int32_t cpuManagementGroup = 0;  // -1: none
    int32_t cpuActionSet = 0;
    int32_t characterId = -1;  // -1: no character
    int8_t attribute = 0;
    int32_t recordType = 1;  // 3 or more: the fighter has a special gauge
    int32_t modelVariant = 0;
    int32_t buffValue = 0;
    int32_t teamValue = 1;
    std::string name;
    float hp = 400.0f;
    float maxHp = 400.0f;
    int32_t skillSlotCount = 3;
    int32_t randomSeed = 0;
    int32_t specialDamageBonus = 0;  // percent, while the special move is ready
    bool shuffleFlag = true;
    int32_t fixedHand = 0;
    bool refillHp = false;
    RecordStats recordStats{};
    SecondEffectValues secondEffectValues{};
    SkillDeck skills{};
    std::array<int32_t, kCustomizeItemCount> customizeItems{};
    CharacterResourceSet characterResources;

private:
    std::unique_ptr<PlayerInterfaceImpl> queryInterface_;
};
