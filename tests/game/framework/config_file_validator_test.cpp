/*
 * Checks that a configuration file is read, parsed and validated by the marks on its registered
 * fields, and that failures are reported. File tests run Load in a temporary working directory and
 * collect its messages; a missing file and a bad file both give null, but the bad one also hands
 * over a message. Record tests call Validate directly on types registered in the fixture and look
 * at the exception text. The type registry is shared by the process, and types have to be
 * registered in it before they are looked up.
 */
#include "game/framework/config_file_validator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/framework/object_fields.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Runs each test inside a directory of its own, where the fixed configuration path is relative to.
class ConfigFileValidatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ToolConfiguration::RegisterType(platform::TypeRegistry::instance());
        // The old directory is saved before the switch. "out" is then created inside the temporary
        // one, because the valid configuration names it as its output directory.
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
        std::filesystem::create_directories("out");
    }
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow.
    void TearDown() override { std::filesystem::current_path(previous_); }

    static void WriteConfig(const std::string& text) {
        std::filesystem::create_directories(
            std::filesystem::path(ConfigFileValidator::kConfigPath).parent_path());
        // The temporary stream closes at the end of this statement, so the text is written out
        // before Load opens the file.
        std::ofstream(ConfigFileValidator::kConfigPath) << text;
    }
    std::unique_ptr<ToolConfiguration> Load() {
        return ConfigFileValidator::Load([this](const std::string& message) { errors.push_back(message); });
    }

    std::vector<std::string> errors;

private:
    platform::testing::TempDir dir_;
    std::filesystem::path previous_;
};

// Passes with an empty "branch", so not every text field has to be filled.
constexpr const char* kGood =
    R"({"projectName": "Battle", "branch": "", "packageName": "com.example.battle", "outputDirectory": "out",
        "titleId": "A1B2"})";

TEST_F(ConfigFileValidatorTest, MissingFileGivesNullWithoutAMessage) {
    EXPECT_EQ(Load(), nullptr);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ConfigFileValidatorTest, ValidFileLoads) {
    WriteConfig(kGood);
    const auto configuration = Load();
    ASSERT_NE(configuration, nullptr);
    EXPECT_EQ(configuration->packageName, "com.example.battle");
    EXPECT_THAT(errors, IsEmpty());
}

// One bad file. The name becomes part of the test's name, so it is limited to letters, digits and
// underscores; each fragment must occur in the reported message.
struct BadConfig {
    const char* what;
    std::string text;
    std::vector<std::string> fragments;
};

// Adds the parameter through WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class ConfigFileValidatorFailures : public ConfigFileValidatorTest,
                                    public ::testing::WithParamInterface<BadConfig> {};

TEST_P(ConfigFileValidatorFailures, FailingFileHandsOneMessageAndGivesNull) {
    WriteConfig(GetParam().text);
    EXPECT_EQ(Load(), nullptr);
    // Has to be an ASSERT, since the loop below reads errors[0].
    ASSERT_EQ(errors.size(), 1u);
    for (const std::string& fragment : GetParam().fragments) EXPECT_THAT(errors[0], HasSubstr(fragment));
}

// The first three texts are valid JSON with one bad value each: an empty title id, a package name
// with a space, and a directory that SetUp never creates. "NotJson" breaks off after the colon and
// its message names the file; "WrongValueType" has a number where text is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigFileValidatorFailures,
    ::testing::Values(
        BadConfig{"EmptyKind2",
                  R"({"packageName": "com.example.battle", "outputDirectory": "out", "titleId": ""})",
                  {"/titleId", "must not be empty", "fix the configuration file"}},
        BadConfig{"PackagePattern",
                  R"({"packageName": "Battle Game", "outputDirectory": "out", "titleId": "x"})",
                  {"/packageName", "package name"}},
        BadConfig{"MissingDirectory",
                  R"({"packageName": "com.example.battle", "outputDirectory": "nowhere", "titleId": "x"})",
                  {"does not exist: nowhere"}},
        BadConfig{"NotJson", "{\"titleId\": ", {ConfigFileValidator::kConfigPath}},
        BadConfig{"WrongValueType", R"({"titleId": 5})", {"titleId"}}),
    [](const ::testing::TestParamInfo<BadConfig>& info) { return info.param.what; });

// Records for the nested and list cases.
struct Inner {
    std::string name;
    std::vector<std::string> tags;
    int count = 0;
    std::string digest;
};

struct Outer {
    std::string title = "t";
    Inner inner;
    Inner skipped;  // not checked: the outer type's fields only
};

struct Unchecked {
    std::string name;
};

class NestedValidationTest : public ::testing::Test {
protected:
    // Marks apply to named fields, so the fields are registered first. Inner's count and Outer's
    // inner carry no mark, and Outer's skipped is not registered at all.
    void SetUp() override {
        auto& registry = platform::TypeRegistry::instance();
        auto inner = registry.add<Inner>("Inner");
        inner.field("name", &Inner::name)
            .field("tags", &Inner::tags)
            .field("count", &Inner::count)
            .field("digest", &Inner::digest);
        ConfigCheckAttribute::Mark(inner, "name", ConfigCheckAttribute::kIdentifier);
        ConfigCheckAttribute::Mark(inner, "tags", ConfigCheckAttribute::kNotNull);
        ConfigCheckAttribute::Mark(inner, "digest", ConfigCheckAttribute::kHexDigest);
        ConfigFileValidator::DeclareChecked(inner);
        auto outer = registry.add<Outer>("Outer");
        outer.field("title", &Outer::title).field("inner", &Outer::inner);
        ConfigCheckAttribute::Mark(outer, "title", ConfigCheckAttribute::kNotEmpty);
        ConfigFileValidator::DeclareChecked(outer);
        // Has a marked field but is never passed to DeclareChecked, which is the difference one of
        // the tests below depends on.
        auto unchecked = registry.add<Unchecked>("Unchecked");
        unchecked.field("name", &Unchecked::name);
        ConfigCheckAttribute::Mark(unchecked, "name", ConfigCheckAttribute::kNotEmpty);
        // A record that passes: the digest has 32 digits in mixed case. Each failing test then
        // spoils a single field, so the message can be traced to it.
        outerValue.inner = {"player_1", {"a"}, 3, "0123456789ABCDEF0123456789abcdef"};
    }
    // Turns the outcome into text: the exception's message on failure, an empty string on success.
    std::string ValidateOuter() {
        try {
            ConfigFileValidator::Validate(*platform::TypeRegistry::instance().find<Outer>(), &outerValue, "");
        } catch (const ConfigValidationError& error) {
            return error.what();
        }
        return "";
    }
    Outer outerValue;
};

TEST_F(NestedValidationTest, ValidRecordPasses) {
    EXPECT_EQ(ValidateOuter(), "");
}

TEST_F(NestedValidationTest, FailingFieldInsideAnUnmarkedFieldIsNamedWithTheOuterField) {
    // Starts with a digit, which the identifier check rejects, while "player_1" with its digit at
    // the end passes.
    outerValue.inner.name = "9lives";
    EXPECT_THAT(ValidateOuter(), HasSubstr("/inner/name"));
}

TEST_F(NestedValidationTest, EmptyMarkedListFailsWhateverItsKind) {
    // The list is marked kNotNull rather than kNotEmpty, yet being empty is enough to fail.
    outerValue.inner.tags.clear();
    EXPECT_THAT(ValidateOuter(), HasSubstr("Configuration list /inner/tags"));
}

TEST_F(NestedValidationTest, HexDigestIgnoresCaseAndNamesTheField) {
    outerValue.inner.digest = "0123";
    EXPECT_THAT(ValidateOuter(), HasSubstr("/inner/digest must be a 32-digit hexadecimal digest"));
}

TEST_F(NestedValidationTest, OverlongTextNeverMatchesAPattern) {
    // One character over the limit and made of letters alone, so the length is what makes it fail.
    outerValue.inner.name = std::string(ConfigFileValidator::kMaxPatternText + 1, 'a');
    EXPECT_THAT(ValidateOuter(), HasSubstr("/inner/name"));
}

TEST_F(NestedValidationTest, TypeWithoutTheInterfaceIsNotChecked) {
    // The name is empty although marked kNotEmpty, so this would throw if the type were checked.
    const Unchecked value;
    EXPECT_NO_THROW(
        ConfigFileValidator::Validate(*platform::TypeRegistry::instance().find<Unchecked>(), &value, ""));
}

TEST_F(NestedValidationTest, ObjectFieldsReadsRecordsByName) {
    EXPECT_EQ(std::any_cast<std::string>(ObjectFields::GetPropertyValue(outerValue.inner, "name")),
              "player_1");
    EXPECT_THROW(ObjectFields::GetPropertyValue(outerValue.inner, "missing"), std::invalid_argument);

    ObjectFields::FieldMap fields = ObjectFields::ToDictionary(outerValue.inner);
    ASSERT_EQ(fields.size(), 4u);
    // The number is delivered as text, whereas the list keeps its own type; any_cast throws if the
    // requested type is not the exact one held.
    EXPECT_EQ(std::any_cast<std::string>(fields["count"]), "3");
    EXPECT_EQ(std::any_cast<std::vector<std::string>>(fields["tags"]), std::vector<std::string>{"a"});
    EXPECT_EQ(ObjectFields::ToDictionary(outerValue).size(), 1u);  // the nested record is skipped
    // The map passed in already holds the same names, and a duplicate is an error rather than an
    // overwrite. It is moved from, so it is not read after this.
    EXPECT_THROW(ObjectFields::ToDictionary(outerValue.inner, std::move(fields)), std::invalid_argument);

    // Names come back in the order in which SetUp registered them.
    EXPECT_EQ(ObjectFields::GetFieldNames(outerValue.inner),
              (std::vector<std::string>{"name", "tags", "count", "digest"}));
}

}  // namespace
