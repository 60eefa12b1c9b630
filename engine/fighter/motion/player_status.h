#pragma once
// The fighter's status store: numbered booleans, integers and floats through which the motion
// scripts, the extension functions, the hit reactions and the fighter's own update talk to each
// other. Bits 12-15 of a status id give its kind, the other bits its index.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

// Numbered values of three types with override maps on top. An override wins on reads at once and
// becomes the stored value at the next commit.
template <class Bit, class Int, class Float>
class CharacterStatusBase {
public:
    CharacterStatusBase(size_t bitCount, size_t intCount, size_t floatCount)
        : bits_(bitCount, Bit{}), ints_(intCount, Int{}), floats_(floatCount, Float{}) {}
    virtual ~CharacterStatusBase() = default;

    // Back to the store's start values; the base knows of none beyond all-clear.
    virtual void reset() { clear(); }

    // Every value cleared, every override dropped.
    void clear() {
        bits_.assign(bits_.size(), Bit{});
        ints_.assign(ints_.size(), Int{});
        floats_.assign(floats_.size(), Float{});
        bitOverrides_.clear();
        intOverrides_.clear();
        floatOverrides_.clear();
    }

    // Writes every override into its array and drops them; an override beyond its array is dropped.
    void commitOverrides() {
        commit(bits_, bitOverrides_);
        commit(ints_, intOverrides_);
        commit(floats_, floatOverrides_);
    }

    size_t bitCount() const { return bits_.size(); }
    size_t intCount() const { return ints_.size(); }
    size_t floatCount() const { return floats_.size(); }

protected:
    // An index beyond the array reads element 0 (an empty array reads the type's zero); an override
    // of the index wins over the stored value.
    template <class T, class Array>
    static T read(const Array& values, const std::map<uint32_t, T>& overrides, uint32_t index) {
        if (index >= values.size()) index = 0;
        // Mostly nothing is overridden: no search of the empty map.
        if (!overrides.empty()) {
            if (auto found = overrides.find(index); found != overrides.end()) return found->second;
        }
        return index < values.size() ? static_cast<T>(values[index]) : T{};
    }

    std::vector<Bit> bits_;
    std::map<uint32_t, Bit> bitOverrides_;
    std::vector<Int> ints_;
    std::map<uint32_t, Int> intOverrides_;
    std::vector<Float> floats_;
    std::map<uint32_t, Float> floatOverrides_;

private:
    template <class Array, class T>
    static void commit(Array& values, std::map<uint32_t, T>& overrides) {
        for (const auto& [index, value] : overrides) {
            if (index < values.size()) values[index] = value;
        }
        overrides.clear();
    }
};

class CharacterStatus : public CharacterStatusBase<bool, int32_t, float> {
public:
    using CharacterStatusBase::CharacterStatusBase;
};

class PlayerStatus : public CharacterStatus {
public:
    static constexpr size_t kBitCount = 36;
    static constexpr size_t kIntCount = 9;
    static constexpr size_t kFloatCount = 2;

    // Id kinds (bits 12-15 of an id).
    static constexpr uint32_t kKindMask = 0xF000;
    static constexpr uint32_t kIndexMask = 0xFFFF0FFF;
    static constexpr uint32_t kKindBit = 0x0000;
    static constexpr uint32_t kKindInt = 0x1000;
    static constexpr uint32_t kKindInt2 = 0x2000;
    static constexpr uint32_t kKindFloat = 0x3000;
    // Ints of the second kind follow the first kind's in the int array.
    static constexpr uint32_t kInt2Offset = 5;

    // What decodeStatusId answers: the array an id lives in, and its index there.
    enum class Slot : int32_t { Bit = 0, Int = 1, Float = 2 };
    struct Decoded {
        Slot slot = Slot::Bit;
        uint32_t index = 0;
        bool operator==(const Decoded&) const = default;
    };

    // Ids the engine itself reads or writes.
    static constexpr uint32_t kComboHold = 0;
    static constexpr uint32_t kAirborneHit = 1;
    static constexpr uint32_t kAirborne = 2;
    static constexpr uint32_t kDown = 3;
    static constexpr uint32_t kFalling = 5;
    static constexpr uint32_t kFriction = 7;
    static constexpr uint32_t kDamageFirst = 8;
    static constexpr uint32_t kDamageLast = 11;
    static constexpr uint32_t kHeld = 12;
    static constexpr uint32_t kHolding = 13;
    static constexpr uint32_t kVictim = 14;
    static constexpr uint32_t kGuardLoop = 16;
    static constexpr uint32_t kAutoGuard = 17;
    static constexpr uint32_t kTimeStop = 18;
    static constexpr uint32_t kSurgeBlow = 35;
    static constexpr uint32_t kGuardValue0 = 0x1000;
    static constexpr uint32_t kGuardMode = 0x1003;
    static constexpr uint32_t kWallPushLock = 0x1004;
    static constexpr uint32_t kRecoveryOffset = 0x2000;
    static constexpr uint32_t kAdvantageBase = 0x2001;
    // The fighter's state number as the battle camera reads it: only the motion scripts write it
    // (a throw sets 10 or more to keep the camera steady), 0 until one does.
    static constexpr uint32_t kCameraState = 0x2002;
    static constexpr uint32_t kStunFrames = 0x3000;

    // Sized, cleared and given the defaults.
    PlayerStatus();

    // Every value cleared, then the defaults.
    void reset() override;

    // The kind of an id as the motion-script API sees it: both int kinds in the one int array;
    // kinds 4 to 15 decode to (Bit, 0).
    virtual Decoded decodeStatusId(uint32_t id) const;

    // The kind bits of an id are not looked at by the readers: checkStatus(0x3007) reads bit 7.
    // Inline: the fighter, its camera and the CPU opponent ask about 70 times a step.
    bool checkStatus(uint32_t id) const { return read<bool>(bits_, bitOverrides_, indexOf(id)); }
    int32_t getInt(uint32_t id) const;
    // Ids 0x2000 + n: int index n + 5.
    int32_t getInt2(uint32_t id) const;
    float getFloat(uint32_t id) const;

    // Writes the stored value for an id of the matching kind within its array; others are ignored.
    void setBit(uint32_t id, bool value);
    void setInt(uint32_t id, int32_t value);
    void setFloat(uint32_t id, float value);

private:
    void applyDefaults();

    static uint32_t kindOf(uint32_t id) { return id & kKindMask; }
    static uint32_t indexOf(uint32_t id) { return id & kIndexMask; }
};
