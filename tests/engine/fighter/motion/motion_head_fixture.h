#pragma once
// Motion-head data for the motion tests, built by the data builder and attached the way the resource
// manager attaches a loaded record.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fighter/motion/motion_head_data.h"
#include "tools/datatool/mhd_writer.h"

namespace motion_test {

inline std::shared_ptr<CharacterMotHeadDataFileHandle> attachBytes(const std::vector<uint8_t>& bytes) {
    auto file = std::make_shared<CharacterMotHeadDataFileHandle>();
    std::shared_ptr<uint8_t[]> copy;
    if (!bytes.empty()) {
        copy.reset(new uint8_t[bytes.size()]);
        std::memcpy(copy.get(), bytes.data(), bytes.size());
    }
    const bool attached = file->attach(copy, bytes.size());
    file->setState(attached ? vesk::ResourceData::kLoaded : vesk::ResourceData::kFailed);
    return file;
}

inline CharacterMotHeadResourceHandle handleOf(const datatool::MhdSource& source) {
    return CharacterMotHeadResourceHandle(attachBytes(datatool::writeMotionHead(source)));
}

inline datatool::MhdHeader header(const std::string& name,
                                  datatool::MhdHandlers handlers = datatool::MhdHandlers::kBoth,
                                  uint16_t length = 10) {
    datatool::MhdHeader out;
    out.name = name;
    out.handlers = handlers;
    out.length = length;
    return out;
}

// A script file with the given headers.
inline CharacterMotHeadResourceHandle scriptHandle(const std::string& text,
                                                   std::vector<datatool::MhdHeader> headers = {}) {
    datatool::MhdSource source;
    source.text = text;
    source.headers = std::move(headers);
    return handleOf(source);
}

// Runs Lua code at top level (test set-up of the script's tables).
inline void runLua(lua_State* L, const std::string& code) {
    ASSERT_EQ(luaL_dostring(L, code.c_str()), LUA_OK) << lua_tostring(L, -1);
    lua_settop(L, 0);
}

// The script's LOG table since the last call, joined with ", ", and emptied.
inline std::string takeLog(lua_State* L) {
    lua_settop(L, 0);
    luaL_dostring(L, "local s = table.concat(LOG, ', ') LOG = {} return s");
    std::string out = lua_tostring(L, -1) ? lua_tostring(L, -1) : "?";
    lua_settop(L, 0);
    return out;
}

}  // namespace motion_test
