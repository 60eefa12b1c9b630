#pragma once

// The process-wide switchboard of the script side: listeners subscribe to an event name, broadcasters
// publish the name with zero to four typed values, and neither knows the other.
//
// Each name holds one chain of listeners of a single callback type, fixed by its first listener; adding,
// removing or broadcasting with another type under that name is a programming error and throws. Chains
// are immutable: a broadcast runs the chain it found, so listeners added or removed meanwhile take effect
// from the following broadcast. Main thread only.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "game/framework/delegate.h"

// The hub's callback types: MessageCallback<> takes nothing, MessageCallback<T, U> two values, and so on.
template <class... Ts>
using MessageCallback = Delegate<const Ts&...>;

class MessageHubListenerException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MessageHubBroadcastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MessageHub {
public:
    static constexpr std::size_t kMaxArguments = 4;

    MessageHub() = delete;

    // Appends the listener to the name's chain. An empty listener enters the name without a listener.
    template <class... Ts>
    static void AddListener(std::string_view name,
                            const std::type_identity_t<MessageCallback<Ts...>>& listener);

    // Takes out the most recent registration of the listener; the entry goes when its chain empties.
    template <class... Ts>
    static void RemoveListener(std::string_view name,
                               const std::type_identity_t<MessageCallback<Ts...>>& listener);

    // Calls every listener of the name in order; a name nobody listens to is silent.
    template <class... Ts>
    static void Broadcast(std::string_view name, const std::type_identity_t<Ts>&... values);

    static int GetListenerCount(std::string_view name);

    // Names marked permanent keep their listeners through Cleanup.
    static void MarkPermanent(std::string_view name);

    // Drops every entry whose name is not permanent; run at each scene change.
    static void Cleanup();

    // Writes the event table to the log.
    static void DumpEventTable();

    // Writes one line with the local time (from the runtime clock) and the name to the log: a debugging
    // aid to drop in where an event is raised.
    static void TraceEvent(std::string_view name);

    template <class... Ts>
    static void CheckListenerAdding(std::string_view name, const MessageCallback<Ts...>& listener);
    template <class... Ts>
    static bool CheckListenerRemoving(std::string_view name, const MessageCallback<Ts...>& listener);
    static void RemoveEmptyEvent(std::string_view name);

    // Runs at the start of every typed broadcast; a place to hang tracing.
    static void OnBroadcasting(std::string_view /*name*/) {}

    static MessageHubBroadcastException CreateBroadcastException(std::string_view name);

    // Empties both tables, permanent names included: for tests and a restart of the script side.
    static void Reset();

private:
    // A chain type-erased for the table; `Chain<Ts...>` holds the listeners.
    class ChainBase {
    public:
        virtual ~ChainBase() = default;
        virtual const std::type_info& Signature() const = 0;
        virtual const std::string& TypeName() const = 0;
        virtual std::size_t Count() const = 0;
    };

    template <class... Ts>
    class Chain final : public ChainBase {
    public:
        std::vector<MessageCallback<Ts...>> listeners;

        const std::type_info& Signature() const override { return typeid(Chain); }
        const std::string& TypeName() const override { return CallbackTypeName(); }
        std::size_t Count() const override { return listeners.size(); }

        static const std::string& CallbackTypeName() {
            static const std::string name = BuildTypeName({&typeid(Ts)...});
            return name;
        }
    };

    // A null chain is an entry without listeners (and so without a type).
    using ChainPtr = std::shared_ptr<const ChainBase>;

    template <class... Ts>
    static const Chain<Ts...>* AsChain(const ChainPtr& chain) {
        return chain && chain->Signature() == typeid(Chain<Ts...>)
                   ? static_cast<const Chain<Ts...>*>(chain.get())
                   : nullptr;
    }

    struct Tables;
    static Tables& GetTables();

    // The stored chain of a name; null when the name is absent.
    static const ChainPtr* Find(std::string_view name);
    static ChainPtr& FindOrEnter(std::string_view name);
    static void Store(std::string_view name, ChainPtr chain);

    static std::string BuildTypeName(std::initializer_list<const std::type_info*> arguments);
    [[noreturn]] static void ThrowAddMismatch(std::string_view name, const ChainBase& stored,
                                              const std::string& offered);
    [[noreturn]] static void ThrowRemoveMismatch(std::string_view name, const ChainBase& stored,
                                                 const std::string& offered);
};

template <class... Ts>
void MessageHub::CheckListenerAdding(std::string_view name, const MessageCallback<Ts...>& /*listener*/) {
    static_assert(sizeof...(Ts) <= kMaxArguments, "the hub carries at most four values");
    const ChainPtr& stored = FindOrEnter(name);
    if (!stored || AsChain<Ts...>(stored)) {
        return;
    }
    ThrowAddMismatch(name, *stored, Chain<Ts...>::CallbackTypeName());
}

template <class... Ts>
bool MessageHub::CheckListenerRemoving(std::string_view name, const MessageCallback<Ts...>& /*listener*/) {
    static_assert(sizeof...(Ts) <= kMaxArguments, "the hub carries at most four values");
    const ChainPtr* stored = Find(name);
    if (!stored || !*stored) {
        return false;
    }
    if (AsChain<Ts...>(*stored)) {
        return true;
    }
    ThrowRemoveMismatch(name, **stored, Chain<Ts...>::CallbackTypeName());
}

template <class... Ts>
void MessageHub::AddListener(std::string_view name,
                             const std::type_identity_t<MessageCallback<Ts...>>& listener) {
    CheckListenerAdding<Ts...>(name, listener);
    if (!listener) {
        return;
    }
    const Chain<Ts...>* stored = AsChain<Ts...>(*Find(name));
    auto next = std::make_shared<Chain<Ts...>>();
    if (stored) {
        next->listeners = stored->listeners;
    }
    next->listeners.push_back(listener);
    Store(name, std::move(next));
}

template <class... Ts>
void MessageHub::RemoveListener(std::string_view name,
                                const std::type_identity_t<MessageCallback<Ts...>>& listener) {
    if (!CheckListenerRemoving<Ts...>(name, listener)) {
        return;
    }
    const Chain<Ts...>* stored = AsChain<Ts...>(*Find(name));
    const auto& listeners = stored->listeners;
    for (std::size_t i = listeners.size(); i-- > 0;) {
        if (listeners[i] == listener) {
            ChainPtr next;
            if (listeners.size() > 1) {
                auto remaining = std::make_shared<Chain<Ts...>>();
                remaining->listeners = listeners;
                remaining->listeners.erase(remaining->listeners.begin() + static_cast<std::ptrdiff_t>(i));
                next = std::move(remaining);
            }
            Store(name, std::move(next));
            break;
        }
    }
    RemoveEmptyEvent(name);
}

template <class... Ts>
void MessageHub::Broadcast(std::string_view name, const std::type_identity_t<Ts>&... values) {
    static_assert(sizeof...(Ts) <= kMaxArguments, "the hub carries at most four values");
    if constexpr (sizeof...(Ts) > 0) {
        OnBroadcasting(name);
    }
    const ChainPtr* entry = Find(name);
    if (!entry) {
        return;
    }
    // Holding the chain keeps it alive while its listeners change the table.
    const ChainPtr chain = *entry;
    const Chain<Ts...>* typed = AsChain<Ts...>(chain);
    if (!typed) {
        throw CreateBroadcastException(name);
    }
    for (const auto& listener : typed->listeners) {
        listener(values...);
    }
}
