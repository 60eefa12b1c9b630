#include "versus/network_path.h"

namespace ORVO {

namespace {
const char kPlaceholder[] = "TEST";
}

// The placeholder carries no data, so its size is 0.
const void* LobbylessPath::GetPeerData(int32_t /*index*/, int32_t* size) {
    if (size != nullptr) *size = 0;
    return kPlaceholder;
}

const void* LobbylessPath::PollData(int32_t* flag, int32_t* size) {
    if (flag != nullptr) *flag = 0;
    if (size != nullptr) *size = 0;
    return kPlaceholder;
}

}  // namespace ORVO
