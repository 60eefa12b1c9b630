#pragma once

// The validation mark of a configuration field, kept as metadata of the field's registered type:
//
//     ConfigCheckAttribute::Mark(registry.add<Paths>("Paths").field("root", &Paths::root), "root",
//                                ConfigCheckAttribute::kExistingDirectory);

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/type_registry.h"

class ConfigCheckAttribute {
public:
    static constexpr int kNotNull = 1;
    static constexpr int kNotEmpty = 2;
    static constexpr int kIdentifier = 3;
    static constexpr int kVersion = 4;
    static constexpr int kWebAddress = 5;
    static constexpr int kPackageName = 6;
    static constexpr int kExistingDirectory = 7;
    static constexpr int kHexDigest = 8;

    explicit ConfigCheckAttribute(int kind) : kind_(kind) {}
    int get_Kind() const { return kind_; }
    void set_Kind(int kind) { kind_ = kind; }

    template <class T>
    static platform::TypeBuilder<T>& Mark(platform::TypeBuilder<T>& type, std::string_view field, int kind) {
        return type.metadata(MetadataKey(field), std::to_string(kind));
    }
    template <class T>
    static platform::TypeBuilder<T>& Mark(platform::TypeBuilder<T>&& type, std::string_view field, int kind) {
        return Mark(type, field, kind);
    }

    // The mark of a field of the type or of a base; none when the field is unmarked.
    static std::optional<ConfigCheckAttribute> Find(const platform::TypeInfo& type, std::string_view field);

private:
    static std::string MetadataKey(std::string_view field) { return "ConfigCheck:" + std::string(field); }

    int kind_;
};
