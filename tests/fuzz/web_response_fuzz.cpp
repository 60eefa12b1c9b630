// A custom-backend reply: header lines, a blank line, then the body, read as the typed response of the
// authentication envelope. Any bytes either read (and the payload and update read back the same) or fail
// with a JSON error, a record error or the nesting bound; nothing else escapes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/backend/transport/web_request_client.h"
#include "game/backend/transport/web_response.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find("\n\n");
    const std::string_view head =
        split == std::string_view::npos ? std::string_view() : input.substr(0, split);
    const std::string_view body = split == std::string_view::npos ? input : input.substr(split + 2);
    std::map<std::string, std::string> headers;
    for (std::size_t at = 0; at < head.size();) {
        const std::size_t end = std::min(head.find('\n', at), head.size());
        const std::string_view line = head.substr(at, end - at);
        if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            headers.emplace(std::string(line.substr(0, colon)), std::string(line.substr(colon + 1)));
        }
        at = end + 1;
    }
    using Reply = ApiEnvelope<AuthenticationReply>;
    try {
        const WebResponse<Reply> response(200, std::string(body), headers);
        if (response.Headers != headers || response.Text != body) std::abort();
        if (const auto& update = response.get_Data().get_Update()) {
            const auto written = platform::backend::RecordJson::Write(*update);
            if (platform::backend::RecordJson::Write(
                    platform::backend::RecordJson::Read<PlayerUpdateRecord>(written)) != written)
                std::abort();
        }
    } catch (const nlohmann::ordered_json::exception&) {
    } catch (const platform::backend::RecordJsonError&) {
    } catch (const std::length_error&) {
    }
    return 0;
}
