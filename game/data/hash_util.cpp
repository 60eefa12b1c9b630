#include "game/data/hash_util.h"

#include "game/data/i_account_service.h"
#include "game/data/unix_time.h"
#include "game/framework/load_time_profiler.h"
#include "platform/core/md5.h"

std::string HashUtil::Md5Hex(std::string_view text) {
    LoadTimeProfiler::Begin(kProfilerBlock);
    const platform::Md5::Digest digest = platform::Md5::Of(text);
    std::string hex = platform::Md5::ToHex(digest);
    LoadTimeProfiler::End(kProfilerBlock);
    return hex;
}

std::string HashUtil::SignPayload(std::string_view payload) {
    const std::string now = std::to_string(UnixTime::NowMilliseconds());
    const std::string id = ServiceLocator::Get<IAccountService>().PlayFabId();
    return Md5Hex(id + now + std::string(payload));
}
