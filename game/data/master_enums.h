#pragma once

// The enumerations of the master data. Tables name them by their enumerator names; each has a name table
// for MasterDataConvert. Only the numbers other code relies on are fixed (see each enumeration).

#include <array>
#include <string_view>
#include <utility>

template <class E>
struct EnumNames;

#define MASTER_ENUM_NAMES(E, ...)                                                   \
    template <>                                                                     \
    struct EnumNames<E> {                                                           \
        static constexpr std::string_view kTypeName = #E;                           \
        static constexpr std::pair<std::string_view, E> kEntries[] = {__VA_ARGS__}; \
    }

// The key of FighterClasses; 0 is what a fighter whose class does not parse gets.
enum class FighterClass { None = 0, Striker = 1, Grappler = 2, Defender = 3, Technician = 4 };
MASTER_ENUM_NAMES(FighterClass, {"None", FighterClass::None}, {"Striker", FighterClass::Striker},
                  {"Grappler", FighterClass::Grappler}, {"Defender", FighterClass::Defender},
                  {"Technician", FighterClass::Technician});

// The tree views count kinds 1 and 2 apart.
enum class MasteryNodeKind { Stat = 0, Skill = 1, Special = 2, Passive = 3 };
MASTER_ENUM_NAMES(MasteryNodeKind, {"Stat", MasteryNodeKind::Stat}, {"Skill", MasteryNodeKind::Skill},
                  {"Special", MasteryNodeKind::Special}, {"Passive", MasteryNodeKind::Passive});

// 0: a node of the main tree; 1: an option attached to a main-tree node.
enum class MasteryTarget { Main = 0, Option = 1 };
MASTER_ENUM_NAMES(MasteryTarget, {"Main", MasteryTarget::Main}, {"Option", MasteryTarget::Option});

// Stats 0 and 52 scale the fighter's stat lists; screens test 4 and 46.
enum class StatType {
    Power = 0,
    Health = 1,
    Defense = 2,
    Speed = 3,
    Critical = 4,
    Cooldown = 10,
    Regeneration = 46,
    SpecialPower = 52,
};
MASTER_ENUM_NAMES(StatType, {"Power", StatType::Power}, {"Health", StatType::Health},
                  {"Defense", StatType::Defense}, {"Speed", StatType::Speed},
                  {"Critical", StatType::Critical}, {"Cooldown", StatType::Cooldown},
                  {"Regeneration", StatType::Regeneration}, {"SpecialPower", StatType::SpecialPower});

// How a mastery's value applies and shows: 0 a number, 2 a multiplier shown as a percentage, 1 and 3
// plain counts.
enum class BonusKind { Flat = 0, Add = 1, Multiplier = 2, Count = 3, Unlock = 4 };
MASTER_ENUM_NAMES(BonusKind, {"Flat", BonusKind::Flat}, {"Add", BonusKind::Add},
                  {"Multiplier", BonusKind::Multiplier}, {"Count", BonusKind::Count},
                  {"Unlock", BonusKind::Unlock});

enum class CardType { Attack = 0, Defense = 1, Special = 2, Support = 3 };
MASTER_ENUM_NAMES(CardType, {"Attack", CardType::Attack}, {"Defense", CardType::Defense},
                  {"Special", CardType::Special}, {"Support", CardType::Support});

// Screens treat 0, 1, 3 and 4 apart.
enum class EquipmentCategory { Weapon = 0, Armor = 1, Accessory = 2, Chest = 3, Currency = 4 };
MASTER_ENUM_NAMES(EquipmentCategory, {"Weapon", EquipmentCategory::Weapon},
                  {"Armor", EquipmentCategory::Armor}, {"Accessory", EquipmentCategory::Accessory},
                  {"Chest", EquipmentCategory::Chest}, {"Currency", EquipmentCategory::Currency});

enum class InboxMessageKind { Text = 0, Reward = 1, Offer = 2, Friend = 3 };
MASTER_ENUM_NAMES(InboxMessageKind, {"Text", InboxMessageKind::Text}, {"Reward", InboxMessageKind::Reward},
                  {"Offer", InboxMessageKind::Offer}, {"Friend", InboxMessageKind::Friend});

// Type 1 needs a single step.
enum class AchievementType { None = 0, Single = 1, Counter = 2 };
MASTER_ENUM_NAMES(AchievementType, {"None", AchievementType::None}, {"Single", AchievementType::Single},
                  {"Counter", AchievementType::Counter});

enum class CatalogLinkKind { None = 0, Store = 1, Bundle = 2, Event = 3 };
MASTER_ENUM_NAMES(CatalogLinkKind, {"None", CatalogLinkKind::None}, {"Store", CatalogLinkKind::Store},
                  {"Bundle", CatalogLinkKind::Bundle}, {"Event", CatalogLinkKind::Event});

// The values a progress tier lists.
enum class RewardTier { Bronze = 0, Silver = 1, Gold = 2, Platinum = 3 };
MASTER_ENUM_NAMES(RewardTier, {"Bronze", RewardTier::Bronze}, {"Silver", RewardTier::Silver},
                  {"Gold", RewardTier::Gold}, {"Platinum", RewardTier::Platinum});

// The value an enumeration entry maps its id to.
enum class EntryKind { None = 0, Rookie = 1, Pro = 2, Champion = 3 };
MASTER_ENUM_NAMES(EntryKind, {"None", EntryKind::None}, {"Rookie", EntryKind::Rookie},
                  {"Pro", EntryKind::Pro}, {"Champion", EntryKind::Champion});

#undef MASTER_ENUM_NAMES
