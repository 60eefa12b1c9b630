/*
 * Loads the tool configuration from its file, fills a record through the type registry and checks
 * the record against the marks on its fields. Loading reads the text and hands it to parsing,
 * which builds the record, validates it and turns exceptions into a call of the error callback and
 * a null result. Validation walks the registered fields and recurses into nested records, stopping
 * at the first violation by throwing. The type must be registered beforehand, because both the
 * field list and the marks come from the registry.
 */
#include "game/framework/config_file_validator.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "game/framework/json_field_reader.h"
#include "platform/core/document_loader.h"

namespace {

// The fixed texts of validation.
constexpr const char* kSeparator = "/";
constexpr const char* kHead = "Configuration field ";
constexpr const char* kListHead = "Configuration list ";
constexpr const char* kTail = "; fix the configuration file and try again.";
constexpr const char* kListText = " must hold at least one entry";
constexpr const char* kMissingDirectory = "Configuration directory does not exist: ";

// Gives the middle of a message, between the field's path and the closing advice. Directories and
// digests do not come through here; their messages are put together where they are checked.
const char* KindText(int kind) {
    switch (kind) {
        case ConfigCheckAttribute::kNotNull:
            return " must be set";
        case ConfigCheckAttribute::kNotEmpty:
            return " must not be empty";
        case ConfigCheckAttribute::kIdentifier:
            return " must be an identifier (letters, digits, underscores)";
        case ConfigCheckAttribute::kVersion:
            return " must be a version (major.minor.patch)";
        case ConfigCheckAttribute::kWebAddress:
            return " must be an http or https address";
        case ConfigCheckAttribute::kPackageName:
            return " must be a package name (com.example.game)";
        default:
            return " is invalid";
    }
}

// The five patterns, in kind order 3, 4, 5, 6, 8.
const std::regex& Pattern(int kind) {
    static const std::regex identifier(R"(^[A-Za-z_][A-Za-z0-9_]*$)");
    static const std::regex version(R"(^[0-9]+\.[0-9]+\.[0-9]+$)");
    static const std::regex webAddress(R"(^https?://[A-Za-z0-9.-]+(:[0-9]+)?(/[^\s]*)?$)");
    // At least one dot is required: "com.game" matches, "game" does not, and neither does a part
    // that starts with a digit.
    static const std::regex packageName(R"(^[a-z][a-z0-9_]*(\.[a-z][a-z0-9_]*)+$)");
    static const std::regex hexDigest(R"(^[0-9a-f]{32}$)", std::regex::icase);
    switch (kind) {
        case ConfigCheckAttribute::kIdentifier:
            return identifier;
        case ConfigCheckAttribute::kVersion:
            return version;
        case ConfigCheckAttribute::kWebAddress:
            return webAddress;
        case ConfigCheckAttribute::kPackageName:
            return packageName;
        default:
            return hexDigest;
    }
}

// An overlong text counts as a mismatch, so it gets the same message as a malformed one.
bool Matches(const std::string& text, int kind) {
    // The matcher recurses per character: a bound keeps hostile texts off the stack.
    return text.size() <= ConfigFileValidator::kMaxPatternText && std::regex_match(text, Pattern(kind));
}

[[noreturn]] void Fail(const std::string& message) {
    throw ConfigValidationError(message + kTail);
}

}  // namespace

void ToolConfiguration::RegisterType(platform::TypeRegistry& registry) {
    platform::TypeBuilder<ToolConfiguration> type = registry.add<ToolConfiguration>("ToolConfiguration");
    type.field("projectName", &ToolConfiguration::projectName)
        .field("branch", &ToolConfiguration::branch)
        .field("packageName", &ToolConfiguration::packageName)
        .field("outputDirectory", &ToolConfiguration::outputDirectory)
        .field("titleId", &ToolConfiguration::titleId);
    // The names must equal those given to field() above, since validation looks a mark up by the
    // registered field name. A field left without a mark is not checked as a text.
    ConfigCheckAttribute::Mark(type, "projectName", ConfigCheckAttribute::kNotNull);
    ConfigCheckAttribute::Mark(type, "branch", ConfigCheckAttribute::kNotNull);
    ConfigCheckAttribute::Mark(type, "packageName", ConfigCheckAttribute::kPackageName);
    ConfigCheckAttribute::Mark(type, "outputDirectory", ConfigCheckAttribute::kExistingDirectory);
    ConfigCheckAttribute::Mark(type, "titleId", ConfigCheckAttribute::kNotEmpty);
    ConfigFileValidator::DeclareChecked(type);
}

// Maps a value's type to the function that finds the record inside a std::any. A nested record is
// validated only if its type has an entry here.
std::unordered_map<std::type_index, ConfigFileValidator::Addresser>& ConfigFileValidator::AddressOf() {
    static std::unordered_map<std::type_index, Addresser> table;
    return table;
}

bool ConfigFileValidator::Implements(const platform::TypeInfo& type, std::string_view interfaceName) {
    const std::string* names = type.metadata("implements");
    if (!names) return false;
    std::stringstream list(*names);
    std::string name;
    // Names are compared exactly, blanks included: in "A, B" the second name is " B" and does not
    // equal "B".
    while (std::getline(list, name, ',')) {
        if (name == interfaceName) return true;
    }
    return false;
}

// Null means either no file or a failed load; only the failed load calls the error callback.
std::unique_ptr<ToolConfiguration> ConfigFileValidator::Load(const ErrorCallback& onError) {
    std::error_code ignored;
    // The error_code overload does not throw; a path that cannot be examined counts as missing.
    if (!std::filesystem::exists(kConfigPath, ignored)) return nullptr;
    std::string text;
    try {
        std::ifstream file(kConfigPath, std::ios::binary);
        if (!file) throw std::runtime_error(std::string("cannot open ") + kConfigPath);
        // Checked before reading, so an oversized file is not pulled into memory.
        if (std::filesystem::file_size(kConfigPath) > kMaxFileBytes)
            throw std::runtime_error(std::string(kConfigPath) + " is larger than 1 MiB");
        std::ostringstream whole;
        whole << file.rdbuf();
        text = whole.str();
    } catch (const std::exception& error) {
        if (onError) onError(error.what());
        return nullptr;
    }
    return Parse(text, onError);
}

std::unique_ptr<ToolConfiguration> ConfigFileValidator::Parse(std::string_view text,
                                                              const ErrorCallback& onError) {
    try {
        auto configuration = std::make_unique<ToolConfiguration>();
        const platform::Json json = platform::DocumentLoader::Parse(text, kConfigPath);
        JsonFieldReader::FillRecord(typeid(ToolConfiguration), configuration.get(), json, kConfigPath);
        // Validating before the return means a violation discards the filled record, and the
        // caller gets null instead of a partly valid configuration.
        Validate(*configuration);
        return configuration;
    } catch (const std::exception& error) {
        if (onError) onError(error.what());
        return nullptr;
    }
}

void ConfigFileValidator::Validate(const ToolConfiguration& configuration) {
    const platform::TypeInfo* type = platform::TypeRegistry::instance().find<ToolConfiguration>();
    // Without a registered type there is nothing to walk, and the configuration passes unchecked.
    if (type) Validate(*type, &configuration, "");
}

// Checks one record, with `path` naming where it sits. The root passes an empty path, so its field
// reads "/packageName", and a field of a nested record reads "/outer/inner". A bad package name at
// the root gives "Configuration field /packageName must be a package name (com.example.game); fix
// the configuration file and try again."
void ConfigFileValidator::Validate(const platform::TypeInfo& type, const void* record,
                                   const std::string& path) {
    // A type that does not list the interface passes whole, even if its fields carry marks.
    if (!Implements(type, kCheckedInterface)) return;
    for (const platform::FieldInfo* field : type.fields()) {
        if (!field->matches(platform::kInstance | platform::kPublic) || !field->get) continue;
        const std::any value = field->get(record);
        const std::string fieldPath = path + kSeparator + field->name;
        const std::optional<ConfigCheckAttribute> mark = ConfigCheckAttribute::Find(type, field->name);
        if (!mark) {
            const platform::TypeInfo* nested =
                platform::TypeRegistry::instance().find(std::type_index(value.type()));
            const auto addresser = AddressOf().find(std::type_index(value.type()));
            // Both lookups must succeed; an unmarked plain text, for example, has nothing to
            // descend into and passes. The nested record is read through `value`, which outlives
            // the recursive call.
            if (nested && addresser != AddressOf().end())
                Validate(*nested, addresser->second(value), fieldPath);
            continue;
        }
        // On a list, a mark of whatever kind means "not empty"; the entries themselves are not
        // checked.
        if (const auto* list = std::any_cast<std::vector<std::string>>(&value)) {
            if (list->empty()) Fail(kListHead + fieldPath + kListText);
            continue;
        }
        const auto* text = std::any_cast<std::string>(&value);
        // A mark on any other type, such as a number, is a mistake in the registration and not in
        // the file, so the message leaves out the advice to fix the file.
        if (!text)
            throw ConfigValidationError("Configuration field " + fieldPath + " is marked but is not a text");
        const int kind = mark->get_Kind();
        switch (kind) {
            case ConfigCheckAttribute::kNotNull:
                break;  // a text read from the file is never null
            case ConfigCheckAttribute::kNotEmpty:
                if (text->empty()) Fail(kHead + fieldPath + KindText(kind));
                break;
            case ConfigCheckAttribute::kIdentifier:
            case ConfigCheckAttribute::kVersion:
            case ConfigCheckAttribute::kWebAddress:
            case ConfigCheckAttribute::kPackageName:
                if (!Matches(*text, kind)) Fail(kHead + fieldPath + KindText(kind));
                break;
            case ConfigCheckAttribute::kExistingDirectory: {
                std::error_code ignored;
                // The empty text is refused first. A relative path is resolved against the
                // process's working directory, and a path that cannot be examined counts as
                // missing.
                if (text->empty() || !std::filesystem::is_directory(*text, ignored))
                    Fail(kMissingDirectory + *text);
                break;
            }
            case ConfigCheckAttribute::kHexDigest:
                if (!Matches(*text, kind)) Fail(kHead + fieldPath + " must be a 32-digit hexadecimal digest");
                break;
            // Kind 0, from a mark whose number could not be read, ends up here too. Only this call
            // returns: an enclosing record goes on with its next field.
            default:
                return;  // an unknown kind ends this record's checks
        }
    }
}
