#pragma once
// The wire contract between the client and the title's server logic, in one place: function names,
// parameter member names, item classes, currency codes, data and custom-data keys. Client, cloud-script
// functions and test fixtures read them from here.
namespace platform::backend::title_contract {

// The one cloud-script function charged against the throttle limiters (health sync of the fighters).
inline constexpr const char* kThrottledFunction = "syncFighterHealth";

// Read-only user data: the device token of the last push registration.
inline constexpr const char* kPushDeviceTokenKey = "pushDeviceToken";

}  // namespace platform::backend::title_contract
