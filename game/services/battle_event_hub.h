#pragma once
// Routes named battle events (from the engine's event flush, or raised by scripts) to the listeners
// filed under the name. One hub per application, created on first use and never reset. Main thread
// only.
//
// A dispatch walks the key's list as it was when the dispatch began: a listener filed by a handler is
// called from the next dispatch on, one withdrawn by a handler is not called any more. Each key's list
// is shared with the dispatches walking it and copied only when it changes under one of them, so a
// dispatch allocates nothing.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/battle_effect_action.h"
#include "game/services/battle_event_handler.h"
#include "game/services/battle_event_listener.h"
#include "game/services/battle_event_subscription.h"
#include "game/services/event_assign_info.h"
#include "platform/core/object.h"

class BattleEventHub {
public:
    // The ids run from 0 up to this one, then start again at 0.
    static constexpr int kLastId = 2147483646;
    // Byte of the engine's debug status record that asks for the key listing.
    static constexpr std::size_t kDumpFlagOffset = 17;
    static constexpr const char* kUnknownKeyLog = "BattleEventHub: nothing is filed under ";
    static constexpr const char* kDumpHeading = "BattleEventHub: event keys {";
    static constexpr const char* kDumpPrefix = "  ";
    static constexpr const char* kDumpClosing = "}";
    static constexpr const char* kNullListener = "BattleEventHub: a listener entry is null";

    // One (event key, action) pair of SubscribeListeners.
    struct ListenerEntry {
        std::string key;
        platform::Ref<BattleEffectAction> listener;
    };

    static BattleEventHub& get_Instance();
    BattleEventHub() = default;
    BattleEventHub(const BattleEventHub&) = delete;
    BattleEventHub& operator=(const BattleEventHub&) = delete;

    // A listener is made for each handler; every binding of one call is filed under one id. A binding
    // without a handler, or a null listener, is std::invalid_argument and nothing is filed.
    BattleEventSubscription Subscribe(const std::string& key, BattleEventHandler handler);
    BattleEventSubscription SubscribeAll(const std::vector<BattleEventBinding>& bindings);
    BattleEventSubscription SubscribeListener(const std::string& key,
                                              const platform::Ref<BattleEffectAction>& listener);
    BattleEventSubscription SubscribeListeners(const std::vector<ListenerEntry>& entries);

    // Calls the live listeners filed under the key, in filing order; a destroyed one is skipped and
    // stays filed. An unknown key does nothing. A listener's exception ends the dispatch and reaches
    // the caller.
    void Dispatch(std::string_view key, int value, const void* data, int size);
    // An unknown key writes one information line.
    void Unsubscribe(int id, std::string_view key);
    void UnsubscribeAll(int id);
    // Lists the keys (in first-filed order) when the engine's debug status asks for it.
    void DumpDebugState() const;
    void DumpDebugState(std::span<const std::uint8_t> status) const;

    // Entries filed under the key, destroyed listeners included.
    int ListenerCount(std::string_view key) const;
    // The id the next subscription gets.
    int get_NextId() const { return idCounter_; }
    // Tools and tests: sets the id the next subscription gets (0 to kLastId).
    void set_NextId(int id);

private:
    using List = std::vector<EventAssignInfo>;
    using SharedList = std::shared_ptr<List>;

    void AddListener(int id, const std::string& key, const platform::Ref<BattleEffectAction>& listener);
    BattleEventSubscription Finish(std::vector<std::string> keys);
    // The key's list, ready to change: copied first when a dispatch walks it.
    static List& Writable(SharedList& list);
    static bool StillFiled(const List& list, const EventAssignInfo& entry);

    std::map<std::string, SharedList, std::less<>> listeners_;
    std::vector<std::string> keyOrder_;
    int idCounter_ = 0;
};
