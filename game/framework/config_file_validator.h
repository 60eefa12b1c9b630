#pragma once

// Reads the tool configuration from its fixed path and validates it by its fields' ConfigCheck marks.
//
// Validation walks the registered public fields of types that declare the checked interface
// (ConfigFileValidator::DeclareChecked); an unmarked field is validated as a nested record, a marked one
// by its kind. Any other type ends the walk. The first failing field raises ConfigValidationError naming
// its path ("/outer/field").

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/framework/config_check_attribute.h"
#include "platform/core/type_registry.h"

class ConfigValidationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The configuration the file holds: five checked fields.
struct ToolConfiguration {
    std::string projectName;      // not null
    std::string branch;           // not null
    std::string packageName;      // "com.example.game"
    std::string outputDirectory;  // an existing directory
    std::string titleId;          // not empty

    static void RegisterType(platform::TypeRegistry& registry);
};

class ConfigFileValidator {
public:
    using ErrorCallback = std::function<void(const std::string&)>;

    static constexpr const char* kConfigPath = "config/tool_config.json";
    static constexpr const char* kCheckedInterface = "IConfigChecked";
    static constexpr std::size_t kMaxFileBytes = 1u << 20;
    // Longer texts never match a pattern.
    static constexpr std::size_t kMaxPatternText = 1024;

    // Null without a word when there is no file; null after handing the message to onError when it cannot
    // be read, parsed or validated.
    static std::unique_ptr<ToolConfiguration> Load(const ErrorCallback& onError);
    // The same over a text, for callers that have one.
    static std::unique_ptr<ToolConfiguration> Parse(std::string_view text, const ErrorCallback& onError);

    // Raises ConfigValidationError on the first failing field.
    static void Validate(const ToolConfiguration& configuration);
    static void Validate(const platform::TypeInfo& type, const void* record, const std::string& path);

    // Marks a registered record type as validated: it declares the checked interface.
    template <class T>
    static platform::TypeBuilder<T>& DeclareChecked(platform::TypeBuilder<T>& type) {
        AddressOf()[std::type_index(typeid(T))] = [](const std::any& value) -> const void* {
            return std::any_cast<T>(&value);
        };
        return type.metadata("implements", kCheckedInterface);
    }

private:
    using Addresser = const void* (*)(const std::any&);
    static std::unordered_map<std::type_index, Addresser>& AddressOf();
    static bool Implements(const platform::TypeInfo& type, std::string_view interfaceName);
};
