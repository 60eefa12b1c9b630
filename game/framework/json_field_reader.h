#pragma once

// Writes JSON values into registered fields outside documents, as the engine's JSON utility does: unknown
// fields are ignored, references to scene objects or assets are not followed (left unset).

#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/core/field_codec.h"
#include "platform/core/type_registry.h"

class JsonFieldReader {
public:
    // The record's registered fields from a JSON object (DocumentError on a malformed or mistyped value).
    static void FillRecord(const std::type_info& type, void* record, const platform::Json& json,
                           std::string_view name);
    // One field of `owner` (an Object* for object types, the record itself for records).
    static void WriteField(const platform::FieldInfo& field, void* owner, const platform::Json& value,
                           std::string_view name);
};
