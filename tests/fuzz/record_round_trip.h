#pragma once
// A backend record read from any reply is written back and read again to the same text, or the reply is
// refused with RecordJsonError.
#include <cstdlib>

#include "platform/backend/record_json.h"

namespace fuzz {

template <class R>
void RecordRoundTrip(const platform::backend::RecordJson::Json& json) {
    using platform::backend::RecordJson;
    try {
        const auto written = RecordJson::Write(RecordJson::Read<R>(json));
        if (RecordJson::Write(RecordJson::Read<R>(written)) != written) std::abort();
    } catch (const platform::backend::RecordJsonError&) {
    }
}

}  // namespace fuzz
