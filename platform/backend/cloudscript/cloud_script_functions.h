#pragma once
// The cloud-script functions of the local backend: C++ handlers registered by name, taking the
// parameter JSON and answering result JSON, or a script error with a stack trace.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace platform::backend {

class PlayerDatabase;
class TitleData;

// Asks the platform store whether it made this transaction for this product with this receipt.
using ReceiptValidator = std::function<bool(const std::string& productId, const std::string& transactionId,
                                            const std::string& receipt)>;

// What a function may reach: the calling player's state, the title data and the store's receipt check.
struct CloudScriptContext {
    const std::string& PlayerId;
    PlayerDatabase& Database;
    const TitleData& Title;
    int Revision;
    const ReceiptValidator* Receipts = nullptr;
    // The account carries the developer right (a local-backend setting).
    bool Developer = false;
};

// Thrown by a function to answer a script error.
class CloudScriptFailure : public std::runtime_error {
public:
    CloudScriptFailure(std::string error, const std::string& message, std::string stackTrace)
        : std::runtime_error(message), error_(std::move(error)), stackTrace_(std::move(stackTrace)) {}
    const std::string& error() const { return error_; }
    const std::string& stackTrace() const { return stackTrace_; }

private:
    std::string error_;
    std::string stackTrace_;
};

class CloudScriptFunctions {
public:
    using Function =
        std::function<nlohmann::ordered_json(CloudScriptContext&, const nlohmann::ordered_json&)>;

    // Replaces a function of the same name.
    void Add(const std::string& name, Function function) { functions_[name] = std::move(function); }
    const Function* Find(const std::string& name) const {
        const auto it = functions_.find(name);
        return it == functions_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Function> functions_;
};

// Each area of the title adds its functions here; the local backend calls it once.
void RegisterTitleFunctions(CloudScriptFunctions& functions);

}  // namespace platform::backend
