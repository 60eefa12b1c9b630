// Attack and attack-hit files of any shape are refused untouched or read whole: never a crash, a
// read or write outside the buffer, or a refused file that was rewritten. The first byte (part of
// the header word that readers ignore) picks the kind: even an attack file, odd an attack-hit file.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "combat/attack/attack_data.h"
#include "combat/attack/attack_hit_data.h"

namespace {

// An exact-size copy, so that any access past the end is caught.
std::shared_ptr<uint8_t[]> copyOf(const uint8_t* data, size_t size) {
    std::shared_ptr<uint8_t[]> bytes(new uint8_t[size]);
    std::memcpy(bytes.get(), data, size);
    return bytes;
}

volatile size_t sink = 0;

void touch(const char* text) {
    if (text) sink = sink + std::strlen(text);
}

void forEachText(const PlayerAttackData& r, void (*visit)(const char*)) {
    for (const char* text : {r.hitEventName, r.guardEventName, r.airHitEventName, r.groundHitEventName,
                             r.extraName1, r.extraName2, r.hitEvent(), r.guardEvent()}) {
        visit(text);
    }
    for (const char* text : r.reactionName) visit(text);
}

void forEachText(const PlayerAttackHitData& r, void (*visit)(const char*)) {
    for (const char* text :
         {r.extraName, r.followHitName, r.followAttackName, r.follow2HitName, r.follow2AttackName,
          r.spawnEventName, PlayerAttackHitDataFileHandle::getPartName(r.part)}) {
        visit(text);
    }
}

template <class Handle, class Find>
void readFile(const uint8_t* data, size_t size, Find find) {
    std::shared_ptr<uint8_t[]> bytes = copyOf(data, size);
    Handle file;
    if (!file.attach(bytes, size)) {
        if (std::memcmp(bytes.get(), data, size) != 0) __builtin_trap();
        return;
    }
    for (uint32_t i = 0; i < file.recordCount(); ++i) {
        const auto* record = file.record(i);
        if (record->index != i) __builtin_trap();
        touch(record->name);
        // The first record of a name is the one found.
        if (record->name) {
            uint32_t index = file.recordCount();
            const auto* found = find(file, record->name, &index);
            if (!found || index > i || std::strcmp(found->name, record->name) != 0) __builtin_trap();
        }
        forEachText(*record, touch);
    }
    file.release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    if (data[0] % 2 == 0) {
        readFile<PlayerAttackDataFileHandle>(
            data, size,
            [](const auto& file, const char* name, uint32_t* index) { return file.findAttack(name, index); });
    } else {
        readFile<PlayerAttackHitDataFileHandle>(
            data, size,
            [](const auto& file, const char* name, uint32_t* index) { return file.findHit(name, index); });
    }
    return 0;
}
