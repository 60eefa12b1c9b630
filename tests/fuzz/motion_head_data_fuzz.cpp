// Motion-head data of any bytes is refused or indexed whole: never a crash or a read outside the data.
// What attaches is looked up by every record name, its JSON table is built in a Lua state, and its
// script is loaded into a motion head whose root then shifts through every header.
#include <cstdint>
#include <cstring>
#include <lua.hpp>
#include <memory>
#include <string>

#include "fighter/motion/character_mot_head.h"
#include "fighter/motion/motion_head_data.h"
#include "fighter/motion/script_engine.h"

namespace {

int pushTable(lua_State* L) {
    static_cast<const CharacterMotHeadDataFileHandle*>(lua_touserdata(L, 1))->pushTable(L);
    return 1;
}

CharacterMotHead& motionHead() {
    static CharacterMotHead* head = [] {
        auto* made = new CharacterMotHead(4);
        made->setDefaultScriptName("main");
        made->engine().setInstructionLimit(100000);
        made->engine().setMemoryLimit(made->engine().memoryInUse() + (8u << 20));
        return made;
    }();
    return *head;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact-size copy, so that any access past the end is caught.
    std::shared_ptr<uint8_t[]> bytes(new uint8_t[size]);
    if (size > 0) std::memcpy(bytes.get(), data, size);
    auto file = std::make_shared<CharacterMotHeadDataFileHandle>();
    if (!file->attach(bytes, size)) return 0;
    file->setState(vesk::ResourceData::kLoaded);

    volatile float sum = 0.0f;
    for (int32_t i = 0; i < file->recordCount(); ++i) {
        const CharacterMotHeadDataFileHandle::HeaderRecord* record = file->record(i);
        if (record->name) sum = sum + static_cast<float>(file->findHeader(record->name)->index);
        for (const auto& line : record->lines) {
            if (line.motion) sum = sum + static_cast<float>(std::strlen(line.motion));
            sum = sum + line.start + line.end + line.speed + line.weight;
        }
    }

    if (file->isConverted()) {
        lua_State* L = luaL_newstate();
        lua_pushcfunction(L, pushTable);
        lua_pushlightuserdata(L, file.get());
        lua_pcall(L, 1, 1, 0);
        lua_close(L);
        return 0;
    }

    CharacterMotHead& head = motionHead();
    const CharacterMotHeadResourceHandle handle(file);
    head.loadScript("main", handle, nullptr);
    CharacterMotHead::UpdateArgs args;
    float position[3] = {};
    float rotation[3] = {};
    args.position = position;
    args.rotation = rotation;
    for (int32_t i = 0; i < file->recordCount() && i < 16; ++i) {
        if (const char* name = file->record(i)->name) head.shiftRoot(name, 0.0f, 0.0f, -1.0f);
        head.update(args, nullptr, 1.0f);
    }
    head.reset(nullptr);
    head.engine().unload("main");
    return 0;
}
