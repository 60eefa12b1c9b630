/*
 * Keeps the hub's two tables, the chains by event name and the permanent names, and does the work
 * that does not depend on a callback's argument types. The templates in the header check and build
 * chains, then come here to find, store and erase entries or to raise a mismatch. An entry may
 * hold a null chain, so a name can be present without listeners.
 */
#include "game/framework/message_hub.h"

#include <algorithm>
#include <map>

#include "game/framework/debug_log.h"
#include "platform/core/debug.h"
#include "platform/core/type_name.h"

struct MessageHub::Tables {
    // Ordered, and searchable by string_view so that a broadcast allocates nothing.
    std::map<std::string, ChainPtr, std::less<>> events;
    std::vector<std::string> permanentNames;
};

MessageHub::Tables& MessageHub::GetTables() {
    static Tables tables;
    return tables;
}

// Null means the name is absent; a pointer to a null chain means it was entered without listeners.
// The pointer stays valid while other names come and go, but not once this entry is erased.
const MessageHub::ChainPtr* MessageHub::Find(std::string_view name) {
    auto& events = GetTables().events;
    const auto it = events.find(name);
    return it == events.end() ? nullptr : &it->second;
}

MessageHub::ChainPtr& MessageHub::FindOrEnter(std::string_view name) {
    auto& events = GetTables().events;
    auto it = events.find(name);
    if (it == events.end()) {
        // The name is copied into a string only here, when it is new to the table.
        it = events.emplace(std::string(name), nullptr).first;
    }
    return it->second;
}

// Replaces the table's reference only; a broadcast still running the previous chain holds its own
// and finishes on it.
void MessageHub::Store(std::string_view name, ChainPtr chain) {
    FindOrEnter(name) = std::move(chain);
}

int MessageHub::GetListenerCount(std::string_view name) {
    const ChainPtr* chain = Find(name);
    return chain && *chain ? static_cast<int>((*chain)->Count()) : 0;
}

void MessageHub::MarkPermanent(std::string_view name) {
    // The name needs no entry yet, and marking it twice is harmless because Cleanup only looks for
    // a match.
    GetTables().permanentNames.emplace_back(name);
}

// Permanent names lose an empty entry too, but stay in permanentNames, so listeners added later
// still survive Cleanup.
void MessageHub::RemoveEmptyEvent(std::string_view name) {
    auto& events = GetTables().events;
    const auto it = events.find(name);
    if (it != events.end() && (!it->second || it->second->Count() == 0)) {
        events.erase(it);
    }
}

void MessageHub::Cleanup() {
    Tables& tables = GetTables();
    const auto& permanent = tables.permanentNames;
    std::erase_if(tables.events, [&permanent](const auto& entry) {
        return std::find(permanent.begin(), permanent.end(), entry.first) == permanent.end();
    });
}

void MessageHub::Reset() {
    Tables& tables = GetTables();
    tables.events.clear();
    tables.permanentNames.clear();
}

void MessageHub::DumpEventTable() {
    platform::Debug::Log("MessageHub event table:");
    for (const auto& [name, chain] : GetTables().events) {
        platform::Debug::Log("  " + name + " -> " +
                             (chain ? chain->TypeName() : std::string("(no listeners)")));
    }
    platform::Debug::Log("MessageHub event table end");
}

void MessageHub::TraceEvent(std::string_view name) {
    platform::Debug::Log("[" + DebugLog::LocalTimeOfDay() + "] MessageHub event " + std::string(name));
}

// Returned rather than thrown, so the throw itself stays in the Broadcast template.
MessageHubBroadcastException MessageHub::CreateBroadcastException(std::string_view name) {
    return MessageHubBroadcastException("Broadcasting event \"" + std::string(name) +
                                        "\" failed: its listeners take other arguments.");
}

// No arguments give plain "MessageCallback"; two give "MessageCallback<A, B>", with A and B as
// platform::TypeName spells them. The separator starts as the opening bracket and becomes a comma
// after the first argument.
std::string MessageHub::BuildTypeName(std::initializer_list<const std::type_info*> arguments) {
    std::string name = "MessageCallback";
    if (arguments.size() == 0) {
        return name;
    }
    const char* separator = "<";
    for (const std::type_info* argument : arguments) {
        name += separator;
        name += platform::TypeName(*argument);
        separator = ", ";
    }
    return name + ">";
}

// Raised before AddListener builds a new chain, so the stored listeners are unchanged.
void MessageHub::ThrowAddMismatch(std::string_view name, const ChainBase& stored,
                                  const std::string& offered) {
    throw MessageHubListenerException("Adding a listener to event \"" + std::string(name) +
                                      "\" failed: it holds listeners of type " + stored.TypeName() +
                                      ", the new one is of type " + offered + ".");
}

void MessageHub::ThrowRemoveMismatch(std::string_view name, const ChainBase& stored,
                                     const std::string& offered) {
    throw MessageHubListenerException("Removing a listener from event \"" + std::string(name) +
                                      "\" failed: it holds listeners of type " + stored.TypeName() +
                                      ", the one to remove is of type " + offered + ".");
}
