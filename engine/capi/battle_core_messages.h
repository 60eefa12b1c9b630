/* The records that cross the engine's edge beside the entry points of battle_core.h: the host
   message ids, the player set-up record of message 1 and its card entries, the payloads of the
   other messages, and the records that the player queries and events hand out. Host and engine
   both read this one header, so they agree on every byte. Little-endian, int32 fields aligned to
   4 bytes; text addresses are 64-bit fields (0: none), zero-terminated UTF-8, valid during the
   call only: the engine copies what it keeps. */
#ifndef BATTLE_CORE_MESSAGES_H
#define BATTLE_CORE_MESSAGES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Host message ids of BattleCoreEngineSendEvent. */
enum {
    BATTLE_MESSAGE_SET_PLAYER = 1,                /* BattlePlayerSetupRecord */
    BATTLE_MESSAGE_START = 2,                     /* no payload */
    BATTLE_MESSAGE_SET_BATTLE_PARAMS = 6,         /* BattleIntPairPayload */
    BATTLE_MESSAGE_SET_STAGE = 7,                 /* BattleIntPairPayload: stage id, parameter */
    BATTLE_MESSAGE_VIEWER_CHANGE_MOTION = 8,      /* BattleValueTextPayload: player, motion name */
    BATTLE_MESSAGE_VIEWER_SET_MODEL_VISIBLE = 10, /* BattleIntPairPayload: player, visible */
    BATTLE_MESSAGE_GAME_PARAMETERS = 11,          /* BattleTextPayload: game parameter JSON */
    /* The pointer argument itself is the flag (1 or null), size 0. The engine reads it as its hold
       request: the battle frame is held while it is set. */
    BATTLE_MESSAGE_SET_AUTO_PLAY = 12,
    BATTLE_MESSAGE_REQUEST_RETIRE = 13, /* no payload */
    /* The scene has set up its characters; the battle sequencer waits for it before the rounds. */
    BATTLE_MESSAGE_NOTIFY_SCENE_READY = 14,
    BATTLE_MESSAGE_SET_PLAYER_MODE = 15,        /* BattleIntPairPayload: player, value */
    BATTLE_MESSAGE_ADD_PLAYER_CARD = 16,        /* BattleIntTriplePayload: player, card id, flag */
    BATTLE_MESSAGE_SET_PLAYER_SWITCH = 17,      /* BattleIntPairPayload: player, value */
    BATTLE_MESSAGE_DEBUG_COMMAND = 0x10000,     /* BattleValueTextPayload; no engine handler */
    BATTLE_MESSAGE_QUERY_DEBUG_STATE = 0x10001, /* BattleDebugStateRequest; no engine handler */
    BATTLE_MESSAGE_DEBUG_SWITCH_6 = 0x10006,    /* the pointer argument is the value, size 0 */
    BATTLE_MESSAGE_DEBUG_SWITCH_7 = 0x10007     /* likewise */
};

enum {
    BATTLE_SETUP_CARD_COUNT = 9,
    BATTLE_SETUP_EXTRA_COUNT = 17,
    BATTLE_DEBUG_STATE_SIZE = 27,
    BATTLE_DEBUG_STATE_REQUEST_KIND = 11,
    BATTLE_BUFF_SLOT_COUNT = 4,
    BATTLE_ITEM_BONE_NAME_SIZE = 10
};

/* One card of a player's deck. What the engine makes of each field is in its comment. */
typedef struct BattleCardSetupEntry {
    int32_t CardId; /* the card's id; 0 ends the deck */
    int32_t Padding4;
    uint64_t Parameter;     /* text: the card's name (at most 15 bytes are kept) */
    int32_t CooldownFrames; /* the card's cost in card points */
    int32_t Reserved20;     /* the card's attribute (low byte) */
    int32_t Rarity;         /* which card damage table applies (low byte) */
    int32_t CardValue;      /* the card's flag (low byte) */
    int32_t CardType;       /* the card's category (low byte; 255 none) */
    int32_t Reserved36;     /* the buff the card's attacks add to the fighter they hit */
} BattleCardSetupEntry;

/* Message 1: one player's set-up, 512 bytes. */
typedef struct BattlePlayerSetupRecord {
    int32_t PlayerIndex;        /* compared with the local player index: local or remote record */
    int32_t CharacterId;        /* the fighter's engine character id */
    int32_t FighterParam;       /* the model variant (costume number of the model's name) */
    int32_t FighterClass;       /* the fighter's attribute (low byte, signed) */
    int32_t CpuManagementGroup; /* CPU AI management group, used for the remote player */
    int32_t CpuActionSet;       /* CPU AI action set, used for the remote player */
    int32_t Grade;              /* the record type; PlayerGetCostumeId answers it */
    int32_t Reserved28;         /* the buff value */
    float Hp;                   /* current HP */
    float MaxHp;                /* maximum HP; PlayerGetMaxHp answers it */
    int32_t Param40;            /* the special damage bonus */
    int32_t Level;              /* the team value */
    int32_t Param48;            /* the skill slot count (clamped to 1..9) */
    int32_t Padding52;
    uint64_t FighterKey; /* text: the fighter's name */
    uint64_t UnitJson1;  /* text: JSON effect list of the record stats (mastery tree) */
    uint64_t UnitJson2;  /* text: JSON effect list of the second table */
    BattleCardSetupEntry Cards[BATTLE_SETUP_CARD_COUNT]; /* the deck in dealing order */
    int32_t Extra[BATTLE_SETUP_EXTRA_COUNT];             /* the customize items */
    int32_t Padding508;
} BattlePlayerSetupRecord;

/* Messages 6, 7, 10, 15, 17. */
typedef struct BattleIntPairPayload {
    int32_t First;
    int32_t Second;
} BattleIntPairPayload;

/* Message 16. */
typedef struct BattleIntTriplePayload {
    int32_t First;
    int32_t Second;
    int32_t Third;
} BattleIntTriplePayload;

/* Messages 8 and 0x10000: an int and a text. */
typedef struct BattleValueTextPayload {
    int32_t Value;
    int32_t Padding4;
    uint64_t Text;
} BattleValueTextPayload;

/* Message 11: a text and its length in bytes. */
typedef struct BattleTextPayload {
    uint64_t Text;
    int32_t Length;
    int32_t Padding12;
} BattleTextPayload;

/* Message 0x10001: where the engine would write its debug state. */
typedef struct BattleDebugStateRequest {
    uint64_t Buffer;
    int32_t Size;
    int32_t Kind; /* BATTLE_DEBUG_STATE_REQUEST_KIND */
} BattleDebugStateRequest;

/* BattleCorePlayerGetBoneTransforms: one bone. */
typedef struct BattleBoneTransform {
    float Position[4]; /* x, y, z, 0 */
    float Rotation[4]; /* quaternion x, y, z, w */
    float Scale[4];    /* x, y, z, 0 */
} BattleBoneTransform;

/* BattleCorePlayerGetSkillInfo and BattleCorePlayerGetRecordList: one hand slot. */
typedef struct BattleSkillInfo {
    int32_t Id;     /* 0: empty slot */
    int32_t Charge; /* capped at Cost */
    int32_t Cost;
    int32_t Kind;    /* the card's category, widened */
    int32_t State;   /* -1 when the slot cannot be used, else the combination hint */
    int32_t Flag;    /* which card damage table applies, widened */
    float Remaining; /* time left of a running special */
} BattleSkillInfo;

/* BattleCorePlayerGetBuffInfo: one buff slot (0..3). */
typedef struct BattleBuffInfo {
    int32_t Id;    /* the buff type; 0 none */
    int32_t Value; /* its icon */
    int32_t Time1; /* frames elapsed */
    int32_t Time2; /* frames it lasts */
} BattleBuffInfo;

/* Payload of the "gamesys_instance_item" event. */
typedef struct BattleItemAttachment {
    float Position[4];
    float Rotation[4];
    float Scale[4];
    int32_t Handle;
    char BoneName[BATTLE_ITEM_BONE_NAME_SIZE];
    char Padding62[2];
} BattleItemAttachment;

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
#define BATTLE_MESSAGES_STATIC_ASSERT static_assert
#else
#define BATTLE_MESSAGES_STATIC_ASSERT _Static_assert
#endif

BATTLE_MESSAGES_STATIC_ASSERT(sizeof(BattleCardSetupEntry) == 40, "card entry size");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattleCardSetupEntry, Parameter) == 8, "card parameter");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattleCardSetupEntry, CooldownFrames) == 16, "card cooldown");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattleCardSetupEntry, Reserved20) == 20, "card reserved 20");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattleCardSetupEntry, Rarity) == 24, "card rarity");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattleCardSetupEntry, CardValue) == 28, "card value");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattleCardSetupEntry, CardType) == 32, "card type");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattleCardSetupEntry, Reserved36) == 36, "card reserved 36");

BATTLE_MESSAGES_STATIC_ASSERT(sizeof(BattlePlayerSetupRecord) == 512, "set-up record size");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattlePlayerSetupRecord, CharacterId) == 4, "character id");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattlePlayerSetupRecord, FighterParam) == 8, "fighter param");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattlePlayerSetupRecord, FighterClass) == 12, "fighter class");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattlePlayerSetupRecord, CpuManagementGroup) == 16, "cpu group");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattlePlayerSetupRecord, CpuActionSet) == 20, "cpu action set");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattlePlayerSetupRecord, Grade) == 24, "grade");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattlePlayerSetupRecord, Reserved28) == 28, "reserved 28");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattlePlayerSetupRecord, Hp) == 32, "hp");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattlePlayerSetupRecord, MaxHp) == 36, "max hp");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattlePlayerSetupRecord, Param40) == 40, "param 40");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattlePlayerSetupRecord, Level) == 44, "level");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattlePlayerSetupRecord, Param48) == 48, "param 48");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattlePlayerSetupRecord, FighterKey) == 56, "fighter key");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattlePlayerSetupRecord, UnitJson1) == 64, "unit json 1");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattlePlayerSetupRecord, UnitJson2) == 72, "unit json 2");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattlePlayerSetupRecord, Cards) == 80, "cards");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattlePlayerSetupRecord, Extra) == 440, "extra");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattlePlayerSetupRecord, Padding508) == 508, "tail");

BATTLE_MESSAGES_STATIC_ASSERT(sizeof(BattleIntPairPayload) == 8, "int pair");
BATTLE_MESSAGES_STATIC_ASSERT(sizeof(BattleIntTriplePayload) == 12, "int triple");
BATTLE_MESSAGES_STATIC_ASSERT(sizeof(BattleValueTextPayload) == 16, "value text");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattleValueTextPayload, Text) == 8, "value text address");
BATTLE_MESSAGES_STATIC_ASSERT(sizeof(BattleTextPayload) == 16, "text payload");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattleTextPayload, Length) == 8, "text length");
BATTLE_MESSAGES_STATIC_ASSERT(sizeof(BattleDebugStateRequest) == 16, "debug state request");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattleDebugStateRequest, Size) == 8, "debug state size");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattleDebugStateRequest, Kind) == 12, "debug state kind");

BATTLE_MESSAGES_STATIC_ASSERT(sizeof(BattleBoneTransform) == 48, "bone transform");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattleBoneTransform, Rotation) == 16, "bone rotation");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattleBoneTransform, Scale) == 32, "bone scale");
BATTLE_MESSAGES_STATIC_ASSERT(sizeof(BattleSkillInfo) == 28, "skill info");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattleSkillInfo, State) == 16, "skill state");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattleSkillInfo, Remaining) == 24, "skill remaining");
BATTLE_MESSAGES_STATIC_ASSERT(sizeof(BattleBuffInfo) == 16, "buff info");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattleBuffInfo, Time2) == 12, "buff time 2");
BATTLE_MESSAGES_STATIC_ASSERT(sizeof(BattleItemAttachment) == 64, "item attachment");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattleItemAttachment, Handle) == 48, "item handle");
BATTLE_MESSAGES_STATIC_ASSERT(offsetof(BattleItemAttachment, BoneName) == 52, "item bone name");

#undef BATTLE_MESSAGES_STATIC_ASSERT

#endif /* BATTLE_CORE_MESSAGES_H */
