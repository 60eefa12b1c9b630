#pragma once
// The list sync's functions: two maintenance functions that answer an empty record, two fetches that
// answer the world's lists, and two uploads that take a batch (a list under the batch member) and keep,
// per player, how many entries they have received.
#include <nlohmann/json.hpp>

#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

class ListSyncFunctions {
public:
    static constexpr const char* kFirstList = "friendEntries";
    static constexpr const char* kSecondList = "ratingEntries";
    static constexpr const char* kReceivedKey = "received";
    static constexpr const char* kNotAnObject = "the parameter is not an object";
    static constexpr const char* kBadBatch = "parameter is missing or not a list: ";

    static void Register(CloudScriptFunctions& functions);
};

}  // namespace platform::backend
