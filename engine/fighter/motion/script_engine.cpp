#include "fighter/motion/script_engine.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "base/sys/memory_manager.h"
#include "base/debug_trace.h"
#include "fighter/motion/chunk_digest.h"
#include "fighter/motion/motion_script_api.h"
#include "fighter/motion/pattern_work.h"

using Engine = CharacterMotHead::ScriptEngine;

namespace {

constexpr std::size_t kPoolChunkAlignment = 4;
constexpr std::size_t kLargeAlignment = 8;
constexpr std::size_t kInitialAlignment = 8;
constexpr int kBaseParamFields = 30;
constexpr auto kBusyPoll = std::chrono::microseconds(100);

// ---- allocator -------------------------------------------------------------------------------------

// The allocator the state is created with, before the pool takes over.
void* initialAlloc(void*, void* pointer, std::size_t, std::size_t newSize) {
    if (newSize == 0) {
        vesk::MemoryManager::freeAligned(pointer);
        return nullptr;
    }
    return vesk::MemoryManager::reallocAligned(pointer, newSize, kInitialAlignment);
}

void* readPointer(const uint8_t* at) {
    void* value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

void writePointer(uint8_t* at, void* value) {
    std::memcpy(at, &value, sizeof value);
}

bool inChunk(const Engine::Pool& pool, const void* pointer) {
    const auto address = reinterpret_cast<uintptr_t>(pointer);
    const uint8_t* chunk = pool.newestChunk;
    std::size_t size = pool.newestChunkSize;
    while (chunk) {
        const auto start = reinterpret_cast<uintptr_t>(chunk);
        if (address >= start && address < start + (size - Engine::kChunkTrailerSize)) return true;
        const uint8_t* trailer = chunk + size - Engine::kChunkTrailerSize;
        std::memcpy(&size, trailer + sizeof(void*), sizeof size);
        chunk = static_cast<const uint8_t*>(readPointer(trailer));
    }
    return false;
}

uint8_t* largeHeader(void* pointer) {
    return static_cast<uint8_t*>(pointer) - Engine::kLargeHeaderSize;
}

bool isLarge(void* pointer) {
    uint32_t magic;
    std::memcpy(&magic, largeHeader(pointer), sizeof magic);
    return magic == Engine::kLargeMagic;
}

uint64_t largeCapacity(void* pointer) {
    uint64_t capacity;
    std::memcpy(&capacity, largeHeader(pointer) + 8, sizeof capacity);
    return capacity;
}

bool growPool(Engine::Pool& pool) {
    uint32_t count = pool.blocksPerChunk;
    std::size_t size = pool.blockSize * count + Engine::kChunkTrailerSize;
    auto* chunk = static_cast<uint8_t*>(vesk::MemoryManager::allocAligned(size, kPoolChunkAlignment));
    if (!chunk && count >= 5) {
        pool.blocksPerChunk = count /= 2;
        size = pool.blockSize * count + Engine::kChunkTrailerSize;
        chunk = static_cast<uint8_t*>(vesk::MemoryManager::allocAligned(size, kPoolChunkAlignment));
    }
    if (!chunk) return false;
    if (pool.blocksPerChunkCap == 0) {
        pool.blocksPerChunk = count * 2;
    } else if (count < pool.blocksPerChunkCap) {
        pool.blocksPerChunk = std::min(pool.blocksPerChunkCap, count * 2);
    }
    // Linked so that the lowest block is handed out first.
    for (uint32_t i = count; i-- > 0;) {
        uint8_t* block = chunk + std::size_t{i} * pool.blockSize;
        writePointer(block, pool.freeList);
        pool.freeList = block;
    }
    uint8_t* trailer = chunk + size - Engine::kChunkTrailerSize;
    writePointer(trailer, pool.newestChunk);
    std::memcpy(trailer + sizeof(void*), &pool.newestChunkSize, sizeof pool.newestChunkSize);
    pool.newestChunk = chunk;
    pool.newestChunkSize = size;
    return true;
}

void* allocLarge(std::size_t size) {
    const std::size_t total = (size + 79) & ~std::size_t{63};
    auto* header = static_cast<uint8_t*>(vesk::MemoryManager::allocAligned(total, kLargeAlignment));
    if (!header) return nullptr;
    const uint32_t magic = Engine::kLargeMagic;
    const uint64_t capacity = (total - Engine::kLargeHeaderSize) & ~uint64_t{15};
    std::memcpy(header, &magic, sizeof magic);
    std::memcpy(header + 8, &capacity, sizeof capacity);
    return header + Engine::kLargeHeaderSize;
}

void* allocBlock(Engine::Pool& pool, std::size_t size) {
    if (size <= pool.blockSize && (pool.freeList || growPool(pool))) {
        auto* block = static_cast<uint8_t*>(pool.freeList);
        pool.freeList = readPointer(block);
        return block;
    }
    if (pool.medium && size > pool.blockSize) return allocBlock(*pool.medium, size);
    return allocLarge(size);
}

// The pool whose chunk holds the block: pool, its medium pool, or null.
Engine::Pool* poolHolding(Engine::Pool& pool, const void* pointer) {
    if (inChunk(pool, pointer)) return &pool;
    if (pool.medium && inChunk(*pool.medium, pointer)) return pool.medium.get();
    return nullptr;
}

void freeBlock(Engine::Pool& pool, void* pointer, std::size_t oldSize) {
    if (!pointer) return;
    if (Engine::Pool* holder = poolHolding(pool, pointer)) {
        writePointer(static_cast<uint8_t*>(pointer), holder->freeList);
        holder->freeList = pointer;
    } else if (isLarge(pointer)) {
        const uint32_t freed = Engine::kFreedMagic;
        std::memcpy(largeHeader(pointer), &freed, sizeof freed);
        vesk::MemoryManager::freeAligned(largeHeader(pointer));
    } else if (pool.previousAlloc) {
        pool.previousAlloc(pool.previousUser, pointer, oldSize, 0);
    }
}

void* reallocBlock(Engine::Pool& pool, void* pointer, std::size_t oldSize, std::size_t newSize) {
    const Engine::Pool* holder = poolHolding(pool, pointer);
    const bool pooled = holder != nullptr;
    if (!pooled && !isLarge(pointer)) {
        // A block of the allocator the state was created with.
        if (!pool.previousAlloc) return nullptr;
        void* fresh = allocBlock(pool, newSize);
        // A shrink never fails: the old block is big enough.
        if (!fresh) return newSize <= oldSize ? pointer : nullptr;
        std::memcpy(fresh, pointer, std::min(oldSize, newSize));
        pool.previousAlloc(pool.previousUser, pointer, oldSize, 0);
        return fresh;
    }
    const uint64_t capacity = pooled ? holder->blockSize : largeCapacity(pointer);
    if (capacity >= newSize) return pointer;
    void* fresh = allocBlock(pool, newSize);
    if (!fresh) return nullptr;
    std::memcpy(fresh, pointer, std::min(oldSize, newSize));
    freeBlock(pool, pointer, oldSize);
    return fresh;
}

void freeChunks(Engine::Pool& pool) {
    if (pool.medium) freeChunks(*pool.medium);
    uint8_t* chunk = pool.newestChunk;
    std::size_t size = pool.newestChunkSize;
    while (chunk) {
        const uint8_t* trailer = chunk + size - Engine::kChunkTrailerSize;
        uint8_t* previous = static_cast<uint8_t*>(readPointer(trailer));
        std::memcpy(&size, trailer + sizeof(void*), sizeof size);
        vesk::MemoryManager::freeAligned(chunk);
        chunk = previous;
    }
    pool.newestChunk = nullptr;
    pool.newestChunkSize = 0;
    pool.freeList = nullptr;
}

// ---- hardened library functions --------------------------------------------------------------------
// Plain C-style Lua functions: they hold no C++ object, so raising errors from them is safe.

int emptyFunction(lua_State*) {
    return 0;
}

// load(chunk [, chunkname [, mode [, env]]]) with the mode forced to text.
int textOnlyLoad(lua_State* L) {
    if (lua_gettop(L) < 3) lua_settop(L, 3);
    lua_pushliteral(L, "t");
    lua_replace(L, 3);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// setmetatable without finalizers: a looping __gc could not be stopped by the instruction budget.
int setmetatableWithoutFinalizer(lua_State* L) {
    if (lua_type(L, 2) == LUA_TTABLE) {
        lua_pushliteral(L, "__gc");
        lua_pushnil(L);
        lua_rawset(L, 2);
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// The collector belongs to the engine: scripts may only read it.
int readOnlyCollectgarbage(lua_State* L) {
    const char* option = luaL_optstring(L, 1, "collect");
    if (std::strcmp(option, "count") == 0 || std::strcmp(option, "isrunning") == 0) {
        lua_pushvalue(L, lua_upvalueindex(1));
        lua_insert(L, 1);
        lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
        return lua_gettop(L);
    }
    lua_pushinteger(L, 0);
    return 1;
}

enum class PatternCall { kFind, kMatch, kGmatch, kGsub };

bool hasPatternSpecials(const char* pattern, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        if (std::strchr("^$*+?.([%-", pattern[i])) return true;
    }
    return false;
}

// string.find/match/gmatch/gsub with bounded work: a pattern match runs inside one C function where
// the instruction budget cannot stop it, so a match whose worst case does not fit is refused.
int boundedPatternCall(lua_State* L) {
    const auto kind = static_cast<PatternCall>(lua_tointeger(L, lua_upvalueindex(2)));
    std::size_t subjectLength = 0;
    std::size_t patternLength = 0;
    const char* subject = lua_tolstring(L, 1, &subjectLength);
    const char* pattern = lua_tolstring(L, 2, &patternLength);
    const bool plain = kind == PatternCall::kFind &&
                       (lua_toboolean(L, 4) || (pattern && !hasPatternSpecials(pattern, patternLength)));
    if (subject && pattern && !plain) {
        if (subjectLength > Engine::kMaxPatternSubject) {
            return luaL_error(L, "pattern subject too long (%d bytes, at most %d)",
                              static_cast<int>(subjectLength), static_cast<int>(Engine::kMaxPatternSubject));
        }
        const double work = MotionLua::patternWorkBound(std::string_view(subject, subjectLength),
                                                        std::string_view(pattern, patternLength),
                                                        kind != PatternCall::kGmatch);
        if (work > MotionLua::kPatternWorkBudget) {
            char reason[160];  // no destructor: luaL_error long-jumps
            std::snprintf(reason, sizeof reason,
                          "pattern too costly for its subject (up to %.3g match steps on %d bytes, at most %.3g)",
                          work, static_cast<int>(subjectLength), MotionLua::kPatternWorkBudget);
            return luaL_error(L, "%s", reason);
        }
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// string.rep of an empty text (and separator) is empty, however many times: stock Lua would still
// loop that many times inside one C function.
int boundedRep(lua_State* L) {
    std::size_t length = 0;
    std::size_t separator = 0;
    luaL_checklstring(L, 1, &length);
    luaL_optlstring(L, 3, "", &separator);
    if (length + separator == 0) {
        lua_pushliteral(L, "");
        return 1;
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// table.move copies element by element inside one C function: its count is bounded.
int boundedMove(lua_State* L) {
    const lua_Integer first = luaL_checkinteger(L, 2);
    const lua_Integer last = luaL_checkinteger(L, 3);
    if (last >= first &&
        (first <= 0 ? last > first + Engine::kMaxTableMove : last - first > Engine::kMaxTableMove)) {
        return luaL_error(L, "table.move of too many elements (at most %d)",
                          static_cast<int>(Engine::kMaxTableMove));
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

void wrapGlobal(lua_State* L, int table, const char* name, lua_CFunction wrapper, int extraUpvalue = -1) {
    lua_pushstring(L, name);
    lua_rawget(L, table);
    int upvalues = 1;
    if (extraUpvalue >= 0) {
        lua_pushinteger(L, extraUpvalue);
        ++upvalues;
    }
    lua_pushcclosure(L, wrapper, upvalues);
    lua_pushstring(L, name);
    lua_insert(L, -2);
    lua_rawset(L, table);
}

int baseParamWrite(lua_State* L) {
    const char* key = lua_tostring(L, 2);
    return luaL_error(L, "BaseParam.%sには書き込み出来ません", key ? key : luaL_typename(L, 2));
}

void pushGlobals(lua_State* L) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
}

// globals[name], raw.
void pushGlobal(lua_State* L, const char* name) {
    pushGlobals(L);
    lua_pushstring(L, name);
    lua_rawget(L, -2);
    lua_remove(L, -2);
}

// globals[name] = value at the top (popped), raw.
void setGlobal(lua_State* L, const char* name) {
    pushGlobals(L);
    lua_pushstring(L, name);
    lua_pushvalue(L, -3);
    lua_rawset(L, -3);
    lua_pop(L, 2);
}

// table[field], raw; nil when table is not a table.
void pushField(lua_State* L, int table, const char* field) {
    table = lua_absindex(L, table);
    if (lua_type(L, table) != LUA_TTABLE) {
        lua_pushnil(L);
        return;
    }
    lua_pushstring(L, field);
    lua_rawget(L, table);
}

// ---- protected operations --------------------------------------------------------------------------
// Each body runs inside lua_pcall with its operation record as light userdata at index 1. A body
// returns nothing, or one value: the error of a call it made itself in protected mode, which the
// engine then records. Bodies hold no C++ object that a Lua error could skip.

struct SetupOp {
    Engine* engine;
    Engine::Pool* pool;
    int globalvarRef;
    int localvarRef;
    std::array<int, Engine::kScriptSlots>* scriptSlots;
};

int setupBody(lua_State* L) {
    auto* op = static_cast<SetupOp*>(lua_touserdata(L, 1));
    luaL_requiref(L, "_G", luaopen_base, 1);
    lua_pop(L, 1);
    luaL_requiref(L, LUA_MATHLIBNAME, luaopen_math, 1);
    lua_pop(L, 1);
    luaL_requiref(L, LUA_STRLIBNAME, luaopen_string, 1);
    lua_pop(L, 1);
    luaL_requiref(L, LUA_TABLIBNAME, luaopen_table, 1);
    lua_pop(L, 1);

    // The pool takes over from here; what Lua already holds stays with the first allocator.
    op->pool->previousAlloc = lua_getallocf(L, &op->pool->previousUser);
    const std::size_t held = static_cast<std::size_t>(lua_gc(L, LUA_GCCOUNT, 0)) * 1024 +
                             static_cast<std::size_t>(lua_gc(L, LUA_GCCOUNTB, 0));
    op->pool->inUse.store(held, std::memory_order_relaxed);
    lua_setallocf(L, &Engine::allocator_for_lua, op->pool);

    pushGlobals(L);
    const int globals = lua_gettop(L);
    lua_pushliteral(L, "dofile");
    lua_pushnil(L);
    lua_rawset(L, globals);
    lua_pushliteral(L, "loadfile");
    lua_pushnil(L);
    lua_rawset(L, globals);
    wrapGlobal(L, globals, "load", textOnlyLoad);
    wrapGlobal(L, globals, "setmetatable", setmetatableWithoutFinalizer);
    wrapGlobal(L, globals, "collectgarbage", readOnlyCollectgarbage);
    pushField(L, globals, LUA_STRLIBNAME);
    const int strings = lua_gettop(L);
    if (lua_type(L, strings) == LUA_TTABLE) {
        wrapGlobal(L, strings, "find", boundedPatternCall, static_cast<int>(PatternCall::kFind));
        wrapGlobal(L, strings, "match", boundedPatternCall, static_cast<int>(PatternCall::kMatch));
        wrapGlobal(L, strings, "gmatch", boundedPatternCall, static_cast<int>(PatternCall::kGmatch));
        wrapGlobal(L, strings, "gsub", boundedPatternCall, static_cast<int>(PatternCall::kGsub));
        wrapGlobal(L, strings, "rep", boundedRep);
    }
    pushField(L, globals, LUA_TABLIBNAME);
    if (lua_type(L, -1) == LUA_TTABLE) wrapGlobal(L, lua_gettop(L), "move", boundedMove);
    lua_settop(L, globals - 1);

    MotionScriptApi::registerFunctions(L);

    // BaseParam: readable, not writable.
    lua_newtable(L);
    lua_newtable(L);
    lua_createtable(L, 0, kBaseParamFields);
    lua_setfield(L, -2, "__index");
    lua_pushcfunction(L, baseParamWrite);
    lua_setfield(L, -2, "__newindex");
    lua_pushboolean(L, 1);
    lua_setfield(L, -2, "__metatable");
    lua_setmetatable(L, -2);
    setGlobal(L, "BaseParam");

    lua_pushliteral(L, "globalvar");
    op->globalvarRef = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_pushliteral(L, "localvar");
    op->localvarRef = luaL_ref(L, LUA_REGISTRYINDEX);

    // The script slots always hold a value (false = empty), so filling one never allocates.
    for (int& slot : *op->scriptSlots) {
        lua_pushboolean(L, 0);
        slot = luaL_ref(L, LUA_REGISTRYINDEX);
    }

    lua_gc(L, LUA_GCCOLLECT, 0);
    lua_gc(L, LUA_GCSETPAUSE, Engine::kGcPause);
    lua_gc(L, LUA_GCSETSTEPMUL, Engine::kGcStepMultiplier);
    return 0;
}

// The compiled form of a text chunk, dumped from our own compile with its debug information, so
// that loading it gives the function the text gives: the same code, constants, lines and source.
struct CompiledChunk {
    std::string text;
    std::string chunkName;
    std::string dump;
};

// Text chunks compiled in this process: every fighter of a character loads the same script, and
// compiling it costs about a million instructions. An entry is found by its whole text and chunk
// name, never by an address or a digest alone.
class CompiledChunks {
public:
    static constexpr std::size_t kEntries = 8;

    static CompiledChunks& instance() {
        static CompiledChunks chunks;
        return chunks;
    }

    std::shared_ptr<const CompiledChunk> find(std::string_view text, std::string_view chunkName) const {
        std::lock_guard lock(mutex_);
        for (const auto& entry : entries_) {
            if (entry->text == text && entry->chunkName == chunkName) {
                ++finds_;
                return entry;
            }
        }
        return nullptr;
    }

    void add(std::shared_ptr<const CompiledChunk> entry) {
        std::lock_guard lock(mutex_);
        for (const auto& held : entries_) {
            if (held->text == entry->text && held->chunkName == entry->chunkName) return;
        }
        if (entries_.size() >= kEntries) entries_.erase(entries_.begin());
        entries_.push_back(std::move(entry));
    }

    void clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
        finds_ = 0;
    }

    std::size_t finds() const {
        std::lock_guard lock(mutex_);
        return finds_;
    }

    std::size_t size() const {
        std::lock_guard lock(mutex_);
        return entries_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<const CompiledChunk>> entries_;
    mutable std::size_t finds_ = 0;
};

struct ChunkOp {
    const CharacterMotHeadDataFileHandle* file;
    const char* chunkName;
    const char* mode;
    // Loaded instead of the text when set (the text's own compile, dumped).
    const std::string* compiled = nullptr;
    // The text's compile is dumped here when set; cleared when the dump fails.
    std::string* dump = nullptr;
};

// lua_dump's writer into a string; no exception leaves it, as Lua's frames are below it.
int appendDump(lua_State*, const void* data, std::size_t size, void* out) {
    try {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
        return 0;
    } catch (...) {
        return 1;
    }
}

// Loads and runs the chunk of a data file, leaving its first result on the stack.
void runChunkBody(lua_State* L, const ChunkOp& op) {
    if (op.file->isConverted()) {
        // A data table: built through the C API, nothing runs.
        op.file->pushTable(L);
        return;
    }
    if (op.compiled) {
        if (luaL_loadbufferx(L, op.compiled->data(), op.compiled->size(), op.chunkName, "b") != LUA_OK)
            lua_error(L);
    } else {
        const std::string_view text = op.file->chunk();
        if (luaL_loadbufferx(L, text.data(), text.size(), op.chunkName, op.mode) != LUA_OK) lua_error(L);
        // Without stripping: a run of the dump reports the lines and source a run of the text does.
        if (op.dump && lua_dump(L, &appendDump, op.dump, 0) != 0) op.dump->clear();
    }
    lua_call(L, 0, 1);
}

int chunkBody(lua_State* L) {
    runChunkBody(L, *static_cast<ChunkOp*>(lua_touserdata(L, 1)));
    return 0;
}

// Calls script.hdrOnTick___common_script__, protected.
int initialisationBody(lua_State* L) {
    pushGlobal(L, Engine::kScriptGlobal);
    pushField(L, -1, Engine::kCommonTick);
    if (lua_type(L, -1) != LUA_TFUNCTION) return 0;
    return lua_pcall(L, 0, 0, 0) == LUA_OK ? 0 : 1;
}

struct StoreOp {
    const char* name;
};

// globals[name] = script; script = nil; the two common handlers get an empty function when missing.
int storeBody(lua_State* L) {
    auto* op = static_cast<StoreOp*>(lua_touserdata(L, 1));
    lua_settop(L, 1);
    pushGlobal(L, Engine::kScriptGlobal);
    setGlobal(L, op->name);
    if (std::strcmp(op->name, Engine::kScriptGlobal) != 0) {
        lua_pushnil(L);
        setGlobal(L, Engine::kScriptGlobal);
    }
    pushGlobal(L, op->name);
    if (lua_type(L, -1) == LUA_TTABLE) {
        for (const char* handler : {Engine::kCommonEnter, Engine::kCommonExit}) {
            pushField(L, -1, handler);
            const bool present = lua_type(L, -1) == LUA_TFUNCTION;
            lua_pop(L, 1);
            if (present) continue;
            lua_pushstring(L, handler);
            lua_pushcfunction(L, emptyFunction);
            lua_rawset(L, -3);
        }
    }
    return 0;
}

struct TableBuildOp {
    ChunkOp table;
    bool built;
};

// Runs the data table's chunk and hands script and table to script.subfunc_CreateMotheadFromTable_.
int tableBuildBody(lua_State* L) {
    auto* op = static_cast<TableBuildOp*>(lua_touserdata(L, 1));
    runChunkBody(L, op->table);
    const int table = lua_gettop(L);
    pushGlobal(L, Engine::kScriptGlobal);
    const int script = lua_gettop(L);
    pushField(L, script, Engine::kBuildFromTable);
    if (lua_type(L, -1) != LUA_TFUNCTION) return 0;
    lua_pushvalue(L, script);
    lua_pushvalue(L, table);
    if (lua_pcall(L, 2, 0, 0) != LUA_OK) return 1;
    op->built = true;
    return 0;
}

struct NameOp {
    const char* name;
};

int unloadBody(lua_State* L) {
    auto* op = static_cast<NameOp*>(lua_touserdata(L, 1));
    lua_pushnil(L);
    setGlobal(L, op->name);
    lua_gc(L, LUA_GCCOLLECT, 0);
    return 0;
}

struct ReinitOp {
    const char* name;
    int globalvarRef;
    int localvarRef;
};

int reinitialiseBody(lua_State* L) {
    auto* op = static_cast<ReinitOp*>(lua_touserdata(L, 1));
    pushGlobal(L, op->name);
    const int table = lua_gettop(L);
    if (lua_type(L, table) != LUA_TTABLE) return 0;
    for (int ref : {op->globalvarRef, op->localvarRef}) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
        lua_pushnil(L);
        lua_rawset(L, table);
    }
    pushField(L, table, Engine::kCommonTick);
    if (lua_type(L, -1) != LUA_TFUNCTION) return 0;
    const bool asScript = std::strcmp(op->name, Engine::kScriptGlobal) != 0;
    if (asScript) {
        lua_pushvalue(L, table);
        setGlobal(L, Engine::kScriptGlobal);
    }
    const int status = lua_pcall(L, 0, 0, 0);
    if (asScript) {
        lua_pushnil(L);
        setGlobal(L, Engine::kScriptGlobal);
    }
    return status == LUA_OK ? 0 : 1;
}

// Calls the function below its nargs arguments at the top of the stack with the script table at
// index table referenced by the context. In a script slot the table stays until
// Engine::emptyScriptSlot after the operation, and an error ends the body, for run() to record;
// without one (a call nested deeper than the slots) the call takes a reference of its own and runs
// protected here, handing its error back as the body's result.
int callWithScript(lua_State* L, int table, int nargs, CharacterMotHead::CallContext& context, int slot) {
    lua_pushvalue(L, table);
    if (slot != LUA_NOREF) {
        lua_rawseti(L, LUA_REGISTRYINDEX, slot);
        context.scriptRef = slot;
        lua_call(L, nargs, 0);
        return 0;
    }
    context.scriptRef = luaL_ref(L, LUA_REGISTRYINDEX);
    const int results = lua_pcall(L, nargs, 0, 0) == LUA_OK ? 0 : 1;
    const int error = lua_gettop(L);
    luaL_unref(L, LUA_REGISTRYINDEX, context.scriptRef);
    context.scriptRef = LUA_NOREF;
    lua_settop(L, error);
    return results;
}

struct HandlerOp {
    CharacterMotHead::CallContext* context;
    const char* scriptName;
    int slot;
};

int handlerBody(lua_State* L) {
    auto* op = static_cast<HandlerOp*>(lua_touserdata(L, 1));
    pushGlobal(L, op->scriptName);
    const int table = lua_gettop(L);
    pushField(L, table, op->context->handlerName.data());
    if (lua_type(L, -1) != LUA_TFUNCTION) return 0;
    return callWithScript(L, table, 0, *op->context, op->slot);
}

struct FrameOp {
    CharacterMotHead::CallContext* context;
    const char* scriptName;
    int globalvarRef;
    float speed;
    int slot;
};

int frameFunctionBody(lua_State* L) {
    auto* op = static_cast<FrameOp*>(lua_touserdata(L, 1));
    pushGlobal(L, op->scriptName);
    const int table = lua_gettop(L);
    if (lua_type(L, table) != LUA_TTABLE) return 0;
    lua_rawgeti(L, LUA_REGISTRYINDEX, op->globalvarRef);
    lua_rawget(L, table);
    const int globals = lua_gettop(L);
    if (lua_type(L, globals) != LUA_TTABLE) return 0;
    lua_rawgeti(L, globals, 1);
    const int type = lua_type(L, -1);
    if (type == LUA_TSTRING || type == LUA_TNUMBER) {
        // "prefix/name" or "name": resolved once to the subroutine, which then replaces the name.
        std::size_t length = 0;
        const char* text = lua_tolstring(L, -1, &length);
        const char* slash = static_cast<const char*>(std::memchr(text, '/', length));
        if (slash) {
            lua_pushlstring(L, text, static_cast<std::size_t>(slash - text));
            pushGlobals(L);
            lua_insert(L, -2);
            lua_rawget(L, -2);
            lua_remove(L, -2);
        } else {
            lua_pushvalue(L, table);
        }
        const char* name = slash ? slash + 1 : text;
        const std::size_t nameLength = slash ? length - static_cast<std::size_t>(slash + 1 - text) : length;
        lua_pushliteral(L, "subfunc_");
        lua_pushlstring(L, name, nameLength);
        lua_concat(L, 2);
        if (lua_type(L, -2) == LUA_TTABLE) {
            lua_rawget(L, -2);
        } else {
            lua_pop(L, 1);
            lua_pushnil(L);
        }
        if (lua_type(L, -1) == LUA_TFUNCTION) {
            lua_pushvalue(L, -1);
            lua_rawseti(L, globals, 1);
        }
    }
    if (lua_type(L, -1) != LUA_TFUNCTION) return 0;
    lua_pushnumber(L, static_cast<lua_Number>(op->speed));
    // A call without a state does not reference its table; an error ends the body.
    if (op->context->state == nullptr) {
        lua_call(L, 1, 0);
        return 0;
    }
    return callWithScript(L, table, 1, *op->context, op->slot);
}

struct LocalsOp {
    const char* scriptName;
    int localvarRef;
    lua_Integer id;
};

int clearLocalsBody(lua_State* L) {
    auto* op = static_cast<LocalsOp*>(lua_touserdata(L, 1));
    pushGlobal(L, op->scriptName);
    if (lua_type(L, -1) != LUA_TTABLE) return 0;
    lua_rawgeti(L, LUA_REGISTRYINDEX, op->localvarRef);
    lua_rawget(L, -2);
    if (lua_type(L, -1) != LUA_TTABLE) return 0;
    lua_pushnil(L);
    lua_rawseti(L, -2, op->id);
    return 0;
}

struct NameKeysOp {
    // The names to keep and where their registry slots go.
    std::vector<std::pair<std::string_view, int*>> pending;
};

int nameKeysBody(lua_State* L) {
    auto* op = static_cast<NameKeysOp*>(lua_touserdata(L, 1));
    for (const auto& [name, ref] : op->pending) {
        lua_pushlstring(L, name.data(), name.size());
        *ref = luaL_ref(L, LUA_REGISTRYINDEX);
    }
    return 0;
}

int gcStepBody(lua_State* L) {
    lua_gc(L, LUA_GCSTEP, 1);
    return 0;
}

// One collection step at the worker's step multiplier, protected.
void collectionStep(lua_State* L) {
    const int multiplier = lua_gc(L, LUA_GCSETSTEPMUL, Engine::kWorkerStepMultiplier);
    lua_pushcfunction(L, gcStepBody);
    if (lua_pcall(L, 0, 0, 0) != LUA_OK) lua_pop(L, 1);
    lua_gc(L, LUA_GCSETSTEPMUL, multiplier);
}

int panicHandler(lua_State* L) {
    const char* message = lua_tostring(L, -1);
    std::fprintf(stderr, "unprotected Lua error: %s\n", message ? message : "(no message)");
    return 0;
}

// The chunk's load mode: text, or precompiled only for chunks whose digest is trusted.
const char* chunkMode(const CharacterMotHeadDataFileHandle& file) {
#if BATTLE_TRUSTED_BINARY_CHUNKS
    if (file.isPrecompiledChunk()) {
        const std::string_view chunk = file.chunk();
        if (ChunkDigest::isTrusted(ChunkDigest::sha256(chunk.data(), chunk.size()))) return "b";
    }
#else
    (void)file;
#endif
    return "t";
}

// The global name of the state's script table.
const char* scriptNameOf(const CharacterMotHead::CallContext& context) {
    if (context.state && !context.state->scriptName.empty()) return context.state->scriptName.c_str();
    if (context.state && context.motHead && !context.motHead->defaultScriptName().empty()) {
        return context.motHead->defaultScriptName().c_str();
    }
    return Engine::kScriptGlobal;
}

}  // namespace

// ---- error helpers ---------------------------------------------------------------------------------

void Engine::ErrorText::format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    set = true;
}

int Engine::raise(lua_State* L, const ErrorText& error) {
    lua_pushstring(L, error.text);
    return lua_error(L);
}

int Engine::runBody(lua_State* L, ErrorText& error, int (*body)(lua_State*, ErrorText&)) {
    try {
        return body(L, error);
    } catch (const std::exception& exception) {
        error.format("%s", exception.what());
    } catch (...) {
        error.format("unexpected exception");
    }
    return 0;
}

// ---- call scope ------------------------------------------------------------------------------------

// Around every call into the state: holds the engine mutex while a collection step is pending,
// makes the call context the running one (restoring the outer one afterwards, so nested calls keep
// theirs) and starts the instruction budget of an outermost call.
class Engine::CallScope {
public:
    // A step call (a handler or the frame function) runs on the step budget; loads, initialisation
    // and the other calls outside a step on a larger one.
    CallScope(ScriptEngine& engine, CallContext* context, bool stepCall = false)
        : engine_(engine), L_(engine.luaState()) {
        locked_ = engine_.isBusy();
        if (locked_) engine_.mutex_.lock();
        previous_ = engine_.context_;
        engine_.context_ = context;
        if (engine_.callDepth_++ == 0) {
            engine_.instructionsRun_ = 0;
            engine_.budgetExhausted_ = false;
            engine_.callLimit_ =
                stepCall ? engine_.instructionLimit_ : engine_.instructionLimit_ * kLoadBudgetFactor;
            lua_sethook(L_, &ScriptEngine::countHook, LUA_MASKCOUNT, kHookInterval);
        }
    }
    ~CallScope() {
        engine_.context_ = previous_;
        if (--engine_.callDepth_ == 0) {
            // A stopped runaway leaves the hook firing at every instruction: back to normal.
            lua_sethook(L_, &ScriptEngine::countHook, LUA_MASKCOUNT, kHookInterval);
        }
        if (locked_) engine_.mutex_.unlock();
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    ScriptEngine& engine_;
    lua_State* L_;
    CallContext* previous_ = nullptr;
    bool locked_ = false;
};

// ---- engine ----------------------------------------------------------------------------------------

Engine::ScriptEngine() : pool_(std::make_unique<Pool>()) {
    pool_->medium = std::make_unique<Pool>();
    pool_->medium->blockSize = kMediumBlockSize;
    pool_->medium->blocksPerChunk = kMediumBlocksPerChunk;
    pool_->medium->blocksPerChunkCap = kMediumBlocksPerChunkCap;
    mutex_.init();
    worker_ = GCer::getInstance();
    createState();
}

Engine::~ScriptEngine() {
    close();
}

bool Engine::createState() {
    lua_State* L = lua_newstate(&initialAlloc, nullptr);
    if (!L) return false;
    *static_cast<ScriptEngine**>(lua_getextraspace(L)) = this;
    lua_atpanic(L, &panicHandler);
    if (state_ && *state_) lua_close(*state_);
    state_ = std::make_unique<lua_State*>(L);

    SetupOp op{this, pool_.get(), LUA_NOREF, LUA_NOREF, &scriptSlots_};
    lua_pushcfunction(L, &setupBody);
    lua_pushlightuserdata(L, &op);
    if (lua_pcall(L, 1, 0, 0) != LUA_OK) {
        recordError("set-up");
        lua_close(L);
        *state_ = nullptr;
        state_.reset();
        freeChunks(*pool_);
        return false;
    }
    globalvarRef_ = op.globalvarRef;
    localvarRef_ = op.localvarRef;
    lua_sethook(L, &ScriptEngine::countHook, LUA_MASKCOUNT, kHookInterval);
    return true;
}

void Engine::close() {
    waitForGarbageStep();
    mutex_.lock();
    mutex_.unlock();
    worker_.reset();
    if (state_) {
        if (*state_) lua_close(*state_);
        state_.reset();
    }
    freeChunks(*pool_);
    pool_->inUse.store(0, std::memory_order_relaxed);
    globalvarRef_ = localvarRef_ = -1;
    loadedNames_.clear();
    keyHints_.fill(KeyHint{});
    nameKeys_.clear();
}

CharacterMotHead::CallContext* Engine::currentContext(lua_State* L) {
    const ScriptEngine* engine = fromState(L);
    return engine && engine->luaState() == L ? engine->context_ : nullptr;
}

int Engine::scriptSlot() const {
    return callDepth_ >= 1 && callDepth_ <= kScriptSlots ? scriptSlots_[callDepth_ - 1] : LUA_NOREF;
}

void Engine::emptyScriptSlot(CallContext& context, int slot) {
    if (slot == LUA_NOREF || context.scriptRef != slot) return;
    // The slot's key is there already: the store cannot allocate, so it needs no protection.
    lua_State* L = luaState();
    lua_pushboolean(L, 0);
    lua_rawseti(L, LUA_REGISTRYINDEX, slot);
    context.scriptRef = LUA_NOREF;
}

Engine* Engine::fromState(lua_State* L) {
    return L ? *static_cast<ScriptEngine**>(lua_getextraspace(L)) : nullptr;
}

void Engine::countHook(lua_State* L, lua_Debug*) {
    ScriptEngine* engine = fromState(L);
    // Only calls from the engine run on a budget.
    if (!engine || engine->callDepth_ == 0) return;
    engine->instructionsRun_ += kHookInterval;
    if (engine->instructionsRun_ <= engine->callLimit_) return;
    engine->budgetExhausted_ = true;
    // From now on every instruction fails, so no pcall inside the script can swallow the stop.
    lua_sethook(L, &ScriptEngine::countHook, LUA_MASKCOUNT, 1);
    luaL_error(L, "%s", kRunawayMessage);
}

int Engine::run(int (*body)(lua_State*), void* argument, const char* what) {
    lua_State* L = luaState();
    if (!L) return LUA_ERRRUN;
    const int base = lua_gettop(L);
    lua_pushcfunction(L, body);
    lua_pushlightuserdata(L, argument);
    const int status = lua_pcall(L, 1, 1, 0);
    const bool failed = !lua_isnil(L, -1);
    if (failed) recordError(what);
    lua_settop(L, base);
    if (status != LUA_OK) return status;
    return failed ? LUA_ERRRUN : LUA_OK;
}

void Engine::recordError(const char* what) {
    lua_State* L = luaState();
    const char* message = L ? lua_tostring(L, -1) : nullptr;
    reportError(what, message ? message : "(error object is not a string)");
}

void Engine::reportError(const char* what, const char* message) {
    ++errorCount_;
    try {
        lastError_.assign(what ? what : "");
        lastError_.append(": ");
        lastError_.append(message ? message : "");
    } catch (...) {
        lastError_.clear();
    }
}

int Engine::protectedCall(int nargs, int nresults) {
    lua_State* L = luaState();
    if (!L) return LUA_ERRRUN;
    const int status = lua_pcall(L, nargs, nresults, 0);
    if (status != LUA_OK) {
        recordError("call");
        lua_pop(L, 1);
    }
    return status;
}

void Engine::waitForGarbageStep() const {
    // Inside a call the state is this thread's already: a pending step waits for the engine mutex,
    // and no step can be requested meanwhile.
    if (callDepth_ > 0) return;
    // A hand-off still in the queue is taken back: the steps are only a head start on the
    // collector, and a starved worker would keep the wait going for ever.
    if (isBusy() && worker_ && worker_->withdraw(&busy_)) busy_.store(0, std::memory_order_release);
    while (isBusy()) std::this_thread::sleep_for(kBusyPoll);
}

bool Engine::runChunk(const CharacterMotHeadDataFileHandle& file, const char* chunkName) {
    ChunkOp op{&file, chunkName, chunkMode(file)};
    // Only text is compiled here and kept: a precompiled file loads as it is.
    const bool text = !file.isConverted() && std::strcmp(op.mode, "t") == 0;
    std::shared_ptr<const CompiledChunk> compiled;
    std::shared_ptr<CompiledChunk> fresh;
    if (text) {
        try {
            compiled = CompiledChunks::instance().find(file.chunk(), chunkName);
            if (compiled) {
                op.compiled = &compiled->dump;
            } else {
                fresh = std::make_shared<CompiledChunk>();
                op.dump = &fresh->dump;
            }
        } catch (...) {
            // Without memory for the entry the text compiles as ever.
        }
    }
    CallScope scope(*this, nullptr);
    const bool ran = run(&chunkBody, &op, chunkName) == LUA_OK;
    // A text that compiled is kept, whether or not its run failed: the compile is all the entry holds.
    if (fresh && !fresh->dump.empty()) {
        try {
            fresh->text.assign(file.chunk());
            fresh->chunkName.assign(chunkName);
            CompiledChunks::instance().add(std::move(fresh));
        } catch (...) {
        }
    }
    return ran;
}

std::size_t Engine::compiledChunkCount() {
    return CompiledChunks::instance().size();
}

std::size_t Engine::compiledChunkFinds() {
    return CompiledChunks::instance().finds();
}

void Engine::forgetCompiledChunks() {
    CompiledChunks::instance().clear();
}

int Engine::initialisationCall(PlayerStatus* status, CharacterMotHead* motHead) {
    CallContext context;
    context.status = status;
    context.motHead = motHead;
    context.engine = this;
    context.handlerName = kCommonTick;
    CallScope scope(*this, &context);
    return run(&initialisationBody, nullptr, kCommonTick);
}

void Engine::finishLoad(const std::string& name, const CharacterMotHeadDataFileHandle& file,
                        PlayerStatus* status, CharacterMotHead* motHead) {
    // A failing initialisation function still leaves the script stored and recorded.
    initialisationCall(status, motHead);
    StoreOp op{name.c_str()};
    {
        CallScope scope(*this, nullptr);
        run(&storeBody, &op, name.c_str());
    }
    rememberName(name);
    keepNameKeys(name, file);
}

void Engine::keepNameKeys(const std::string& scriptName, const CharacterMotHeadDataFileHandle& file) {
    NameKeysOp op;
    try {
        const auto keep = [&](std::string_view name) {
            if (nameKeys_.size() >= kMaxNameKeys && nameKeys_.find(name) == nameKeys_.end()) return;
            const auto [entry, inserted] = nameKeys_.try_emplace(std::string(name), LUA_NOREF);
            if (entry->second == LUA_NOREF) op.pending.emplace_back(entry->first, &entry->second);
        };
        for (const char* name : {kScriptGlobal, kCommonEnter, kCommonTick, kCommonExit}) keep(name);
        keep(scriptName);
        for (int32_t i = 0; i < file.recordCount(); ++i) {
            if (const CharacterMotHeadDataFileHandle::HeaderRecord* record = file.record(i)) {
                keep(record->enterHandler);
                keep(record->tickHandler);
                keep(record->exitHandler);
            }
        }
    } catch (...) {
        // Names without a key take the protected path; the ones noted so far still get theirs.
    }
    if (op.pending.empty()) return;
    CallScope scope(*this, nullptr);
    run(&nameKeysBody, &op, "keys");
}

int Engine::nameKey(std::string_view name) const {
    KeyHint& hint = keyHints_[(reinterpret_cast<uintptr_t>(name.data()) >> 3) % kKeyHints];
    if (hint.text == name.data() && *hint.name == name) return hint.ref;
    const auto found = nameKeys_.find(name);
    if (found == nameKeys_.end()) return LUA_NOREF;
    // Only a kept string is remembered: a slot still to be filled would stay empty in the hint.
    if (found->second != LUA_NOREF) hint = {name.data(), &found->first, found->second};
    return found->second;
}

void Engine::callRecorded(int base, int nargs, const char* what) {
    lua_State* L = luaState();
    // A nil error object is no error, as run() sees it.
    if (lua_pcall(L, nargs, 0, 0) != LUA_OK && !lua_isnil(L, -1)) recordError(what);
    lua_settop(L, base);
}

// Every call below is raw access with kept keys and stores into existing registry slots: none of it
// allocates or raises, so it runs outside a protected call; only the script's function runs protected.

int Engine::pushKeyedField(int scriptKey, int fieldKey, int* fieldType) {
    lua_State* L = luaState();
    pushGlobals(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, scriptKey);
    if (lua_rawget(L, -2) != LUA_TTABLE) return 0;
    const int table = lua_gettop(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, fieldKey);
    *fieldType = lua_rawget(L, table);
    return table;
}

void Engine::fillScriptSlot(int table, CallContext& context, int slot) {
    lua_State* L = luaState();
    lua_pushvalue(L, table);
    lua_rawseti(L, LUA_REGISTRYINDEX, slot);
    context.scriptRef = slot;
}

void Engine::callKeyedHandler(CallContext& context, int scriptKey, int handlerKey, int slot) {
    lua_State* L = luaState();
    const int base = lua_gettop(L);
    int type = LUA_TNIL;
    const int table = pushKeyedField(scriptKey, handlerKey, &type);
    if (table != 0 && type == LUA_TFUNCTION) {
        fillScriptSlot(table, context, slot);
        callRecorded(base, 0, context.handlerName.data());
        return;
    }
    lua_settop(L, base);
}

// A frame entry is a function to call, or a name or number that stands for one.
static bool isFrameEntry(int type) {
    return type == LUA_TFUNCTION || type == LUA_TSTRING || type == LUA_TNUMBER;
}

int Engine::pushKeyedFrameEntry(int scriptKey, int* table) {
    lua_State* L = luaState();
    int type = LUA_TNIL;
    *table = pushKeyedField(scriptKey, globalvarRef_, &type);
    if (*table == 0 || type != LUA_TTABLE) return LUA_TNIL;
    return lua_rawgeti(L, -1, 1);
}

bool Engine::invokeHandlerWithoutFrameEntry(CallContext& context) {
    if (!luaState() || callDepth_ != 0 || scriptSlots_[0] == LUA_NOREF || globalvarRef_ < 0) return false;
    const char* scriptName = scriptNameOf(context);
    const int scriptKey = nameKey(scriptName);
    const int handlerKey = nameKey(context.handlerName);
    if (scriptKey == LUA_NOREF || handlerKey == LUA_NOREF || isHandlerStopped(scriptName, context.handlerName))
        return false;
    const bool frameStopped = isHandlerStopped(scriptName, kFrameFuncHandler);
    CallScope scope(*this, &context, true);
    const int slot = scriptSlot();
    lua_State* L = luaState();
    const int base = lua_gettop(L);
    // Up to the handler's call everything is raw access with kept keys, as in the two calls apart.
    pushGlobals(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, scriptKey);
    if (lua_rawget(L, -2) == LUA_TTABLE) {
        const int table = lua_gettop(L);
        if (!frameStopped) {
            lua_rawgeti(L, LUA_REGISTRYINDEX, globalvarRef_);
            if (lua_rawget(L, table) == LUA_TTABLE) {
                const int entry = lua_rawgeti(L, -1, 1);
                if (isFrameEntry(entry)) {
                    lua_settop(L, base);
                    return false;
                }
            }
            lua_settop(L, table);
        }
        lua_rawgeti(L, LUA_REGISTRYINDEX, handlerKey);
        if (lua_rawget(L, table) == LUA_TFUNCTION) {
            fillScriptSlot(table, context, slot);
            callRecorded(base, 0, context.handlerName.data());
        }
    }
    lua_settop(L, base);
    emptyScriptSlot(context, slot);
    context.scriptRef = LUA_NOREF;
    stopIfRunaway(scriptName, context.handlerName);
    return true;
}

bool Engine::callKeyedFrameFunction(CallContext& context, int scriptKey, int slot, float speed) {
    lua_State* L = luaState();
    const int base = lua_gettop(L);
    int table = 0;
    const int type = pushKeyedFrameEntry(scriptKey, &table);
    if (type != LUA_TFUNCTION) {
        lua_settop(L, base);
        return !isFrameEntry(type);
    }
    lua_pushnumber(L, static_cast<lua_Number>(speed));
    if (context.state != nullptr) fillScriptSlot(table, context, slot);
    callRecorded(base, 1, kFrameFuncHandler);
    return true;
}

bool Engine::load(const std::string& name, const CharacterMotHeadResourceHandle& data, PlayerStatus* status,
                  CharacterMotHead* motHead) {
    if (!luaState()) return false;
    waitForGarbageStep();
    const CharacterMotHeadDataFileHandle* file = data.loaded();
    if (!file) return false;
    if (!runChunk(*file, kScriptChunkName)) return false;
    finishLoad(name, *file, status, motHead);
    return true;
}

bool Engine::loadWithTable(const std::string& name, const CharacterMotHeadResourceHandle& table,
                           const CharacterMotHeadResourceHandle& script, PlayerStatus* status,
                           CharacterMotHead* motHead) {
    const CharacterMotHeadDataFileHandle* scriptFile = script.loaded();
    if (!scriptFile) return load(name, table, status, motHead);
    if (!luaState()) return false;
    waitForGarbageStep();
    if (!runChunk(*scriptFile, kScriptChunkName)) return false;
    const CharacterMotHeadDataFileHandle* tableFile = table.loaded();
    if (!tableFile) return false;
    TableBuildOp op{{tableFile, kTableChunkName, chunkMode(*tableFile)}, false};
    {
        CallScope scope(*this, nullptr);
        run(&tableBuildBody, &op, kBuildFromTable);
    }
    if (!op.built) return false;
    finishLoad(name, *tableFile, status, motHead);
    return true;
}

void Engine::unload(const std::string& name) {
    if (!luaState()) return;
    waitForGarbageStep();
    NameOp op{name.c_str()};
    {
        CallScope scope(*this, nullptr);
        run(&unloadBody, &op, "unload");
    }
    forgetName(name);
}

void Engine::reinitialize(const std::string& name, PlayerStatus* status, CharacterMotHead* motHead) {
    if (!luaState()) return;
    if (std::find(loadedNames_.begin(), loadedNames_.end(), name) == loadedNames_.end()) return;
    waitForGarbageStep();
    CallContext context;
    context.status = status;
    context.motHead = motHead;
    context.engine = this;
    context.handlerName = kCommonTick;
    ReinitOp op{name.c_str(), globalvarRef_, localvarRef_};
    CallScope scope(*this, &context);
    run(&reinitialiseBody, &op, kCommonTick);
}

void Engine::invokeHandler(CallContext& context) {
    if (!luaState()) return;
    HandlerOp op{&context, scriptNameOf(context), LUA_NOREF};
    if (isHandlerStopped(op.scriptName, context.handlerName)) {
        context.scriptRef = LUA_NOREF;  // as a call of an absent handler leaves it
        return;
    }
    CallScope scope(*this, &context, true);
    op.slot = scriptSlot();
    const int scriptKey = nameKey(op.scriptName);
    const int handlerKey = nameKey(context.handlerName);
    if (op.slot != LUA_NOREF && scriptKey != LUA_NOREF && handlerKey != LUA_NOREF) {
        callKeyedHandler(context, scriptKey, handlerKey, op.slot);
    } else {
        run(&handlerBody, &op, context.handlerName.data());
    }
    emptyScriptSlot(context, op.slot);
    context.scriptRef = LUA_NOREF;  // also when no handler ran
    stopIfRunaway(op.scriptName, context.handlerName);
}

bool Engine::hasKeyedFrameEntry(int scriptKey) {
    // Held as a call scope holds it: the worker may be stepping the state.
    std::unique_lock hold(mutex_, std::defer_lock);
    if (isBusy()) hold.lock();
    lua_State* L = luaState();
    const int base = lua_gettop(L);
    int table = 0;
    const int type = pushKeyedFrameEntry(scriptKey, &table);
    lua_settop(L, base);
    return isFrameEntry(type);
}

void Engine::invokeFrameFunction(CallContext& context, float speed) {
    if (!luaState()) return;
    FrameOp op{&context, scriptNameOf(context), globalvarRef_, speed, LUA_NOREF};
    if (isHandlerStopped(op.scriptName, kFrameFuncHandler)) return;
    const int scriptKey = nameKey(op.scriptName);
    // Scripts mostly register no frame function. Finding none on the keyed path runs no Lua and
    // raises nothing, so outside any call it needs no call scope: the budget, the hook count and the
    // running context the scope would set are set again by the next call before anything reads them.
    if (callDepth_ == 0 && scriptSlots_[0] != LUA_NOREF && scriptKey != LUA_NOREF && globalvarRef_ >= 0 &&
        !hasKeyedFrameEntry(scriptKey))
        return;
    CallScope scope(*this, &context, true);
    op.slot = scriptSlot();
    if (op.slot == LUA_NOREF || scriptKey == LUA_NOREF || globalvarRef_ < 0 ||
        !callKeyedFrameFunction(context, scriptKey, op.slot, speed)) {
        run(&frameFunctionBody, &op, kFrameFuncHandler);
    }
    emptyScriptSlot(context, op.slot);
    stopIfRunaway(op.scriptName, kFrameFuncHandler);
}

bool Engine::isStoppedAmongOthers(std::string_view script, std::string_view handler) const {
    for (const StoppedHandler& stopped : stoppedHandlers_) {
        if (stopped.script == script && stopped.handler == handler) return true;
    }
    return false;
}

void Engine::stopIfRunaway(std::string_view script, std::string_view handler) {
    if (!budgetExhausted_ || isHandlerStopped(script, handler)) return;
    try {
        stoppedHandlers_.push_back({std::string(script), std::string(handler), callLimit_});
        const std::string trace = "motion script handler " + std::string(script) + "." + std::string(handler) +
                                  " ran out of its instruction budget: it no longer runs";
        BattleCore::debugTrace(trace.c_str());
    } catch (...) {
        // Without memory to note it the handler stays; the budget still stops it each time.
    }
}

void Engine::clearLocals(const State& state) {
    if (!luaState() || state.id == kKilledId) return;
    const char* scriptName = state.scriptName.empty() ? kScriptGlobal : state.scriptName.c_str();
    LocalsOp op{scriptName, localvarRef_, state.id};
    CallScope scope(*this, nullptr);
    run(&clearLocalsBody, &op, "clearLocals");
}

void Engine::requestGarbageStep() {
    lua_State* L = luaState();
    // Never while a call runs: the worker would step the state under the running script.
    if (!L || callDepth_ > 0) return;
    if (!worker_ || !worker_->isRunning()) {
        // Without a worker the step runs here.
        collectionStep(L);
        return;
    }
    if (pendingSteps_ < kStarvedSteps) ++pendingSteps_;
    // Only this thread sets the flag, so no lock is needed to read it and hand off.
    if (busy_.load(std::memory_order_acquire) & 1) {
        // The worker has not finished the last hand-off for a long while: collect here, unless it
        // holds the state right now.
        if (pendingSteps_ >= kStarvedSteps && mutex_.tryLock()) {
            for (uint32_t i = 0; i < pendingSteps_; ++i) collectionStep(L);
            pendingSteps_ = 0;
            mutex_.unlock();
        }
        return;
    }
    if (pendingSteps_ < kStepsPerHandOff) return;
    busy_.store(1, std::memory_order_release);
    worker_->enqueue(L, &busy_, &mutex_, pendingSteps_);
    pendingSteps_ = 0;
}

uint32_t Engine::nextSubStateId() {
    uint32_t id = subStateCounter_ + 1;
    if (id > kMaxSubStateId) id = 1;
    subStateCounter_ = id;
    return id;
}

void Engine::rememberName(const std::string& name) {
    if (std::find(loadedNames_.begin(), loadedNames_.end(), name) == loadedNames_.end())
        loadedNames_.push_back(name);
}

void Engine::forgetName(const std::string& name) {
    loadedNames_.erase(std::remove(loadedNames_.begin(), loadedNames_.end(), name), loadedNames_.end());
}

void* Engine::allocator_for_lua(void* user, void* pointer, std::size_t oldSize, std::size_t newSize) {
    Pool& pool = *static_cast<Pool*>(user);
    const std::size_t held = pointer ? oldSize : 0;
    const std::size_t inUse = pool.inUse.load(std::memory_order_relaxed);
    if (newSize == 0) {
        freeBlock(pool, pointer, oldSize);
        pool.inUse.store(inUse - std::min(held, inUse), std::memory_order_relaxed);
        return nullptr;
    }
    // Past the limit Lua gets null and raises its memory error in the running protected call.
    if (newSize > held && inUse + (newSize - held) > pool.limit) return nullptr;
    void* result = pointer ? reallocBlock(pool, pointer, oldSize, newSize) : allocBlock(pool, newSize);
    if (result) pool.inUse.store(inUse - std::min(held, inUse) + newSize, std::memory_order_relaxed);
    return result;
}

void Engine::releasePool(Pool& pool) {
    freeChunks(pool);
}

// ---- worker ----------------------------------------------------------------------------------------

namespace {
std::mutex g_workerLock;
std::weak_ptr<Engine::GCer> g_worker;
}  // namespace

std::shared_ptr<Engine::GCer> Engine::GCer::getInstance() {
    std::lock_guard lock(g_workerLock);
    if (std::shared_ptr<GCer> worker = g_worker.lock()) return worker;
    auto worker = std::make_shared<GCer>();
    g_worker = worker;
    return worker;
}

Engine::GCer::GCer() : queue_(kQueueReserve) {
    KV::ThreadParams params;
    params.entry = &GCer::threadfunc;
    params.argument = this;
    params.priority = kThreadPriority;
    params.stackSize = kThreadStackSize;
    params.name = kThreadName;
    started_ = thread_.start(params) == KV::kResultOk;
}

Engine::GCer::~GCer() {
    if (started_) {
        {
            std::lock_guard lock(queueMutex_);
            push(WorkItem{});
        }
        wake_.notify_one();
        thread_.join();
    }
    std::lock_guard lock(g_workerLock);
    if (g_worker.expired()) g_worker.reset();
}

void Engine::GCer::enqueue(lua_State* state, std::atomic<int32_t>* busy, KV::Mutex* mutex, uint32_t steps) {
    bool wake = false;
    {
        std::lock_guard lock(queueMutex_);
        push(WorkItem{state, busy, mutex, steps});
        // One signal per sleep: the fighters of a step hand off together, and the worker takes
        // every queued item before it waits again.
        wake = waiting_;
        waiting_ = false;
    }
    if (wake) {
        wakeUps_.fetch_add(1, std::memory_order_relaxed);
        wake_.notify_one();
    }
}

bool Engine::GCer::withdraw(const std::atomic<int32_t>* busy) {
    std::lock_guard lock(queueMutex_);
    for (std::size_t i = 0; i < queueCount_; ++i) {
        if (queue_[(queueHead_ + i) % queue_.size()].busy != busy) continue;
        // Close the gap, keeping the order of the rest.
        for (std::size_t j = i; j + 1 < queueCount_; ++j)
            queue_[(queueHead_ + j) % queue_.size()] = queue_[(queueHead_ + j + 1) % queue_.size()];
        --queueCount_;
        return true;
    }
    return false;
}

std::size_t Engine::GCer::queued() const {
    std::lock_guard lock(queueMutex_);
    return queueCount_;
}

void* Engine::GCer::threadfunc(void* argument) {
    auto* self = static_cast<GCer*>(argument);
    for (;;) {
        WorkItem item;
        {
            std::unique_lock lock(self->queueMutex_);
            while (self->queueCount_ == 0) {
                self->waiting_ = true;
                self->wake_.wait(lock);
            }
            self->waiting_ = false;
            item = self->pop();
        }
        if (!item.state) return nullptr;
        if (item.busy && (item.busy->load(std::memory_order_acquire) & 1) == 0) continue;
        self->step(item);
    }
}

void Engine::GCer::push(const WorkItem& item) {
    if (queueCount_ == queue_.size()) {
        // Full: unroll the ring into a larger one, oldest first.
        std::vector<WorkItem> larger(queue_.size() * 2 + 1);
        for (std::size_t i = 0; i < queueCount_; ++i) larger[i] = queue_[(queueHead_ + i) % queue_.size()];
        queue_ = std::move(larger);
        queueHead_ = 0;
    }
    queue_[(queueHead_ + queueCount_) % queue_.size()] = item;
    ++queueCount_;
}

Engine::GCer::WorkItem Engine::GCer::pop() {
    const WorkItem item = queue_[queueHead_];
    queueHead_ = (queueHead_ + 1) % queue_.size();
    --queueCount_;
    return item;
}

void Engine::GCer::step(const WorkItem& item) {
    // The engine mutex is let go between the steps, so a main-thread call waits one step at most.
    for (uint32_t i = 1; i < item.steps; ++i) {
        if (item.mutex) item.mutex->lock();
        collectionStep(item.state);
        if (item.mutex) item.mutex->unlock();
    }
    if (item.mutex) item.mutex->lock();
    collectionStep(item.state);
    if (item.busy) item.busy->store(0, std::memory_order_release);
    if (item.mutex) item.mutex->unlock();
}
