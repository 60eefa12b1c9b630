// The bundle store's format: digests, name checks, the manifest, bundle files and the cache.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/asset_bundle.h"
#include "platform/core/bundle_cache.h"
#include "platform/core/bundle_manifest.h"
#include "platform/core/bundle_name.h"
#include "platform/core/bundle_store_writer.h"
#include "platform/core/sha256.h"
#include "platform/core/text_asset.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform {
namespace {

// Matching ignores the case of the hex digits but needs a full digest: a correct prefix is
// refused, and so are 64 characters that are not hex.
TEST(Sha256Test, KnownDigestsAndMatching) {
    EXPECT_EQ(Sha256::HexOf(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::HexOf("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_TRUE(Sha256::Matches("abc", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"));
    EXPECT_FALSE(Sha256::Matches("abd", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    EXPECT_FALSE(Sha256::Matches("abc", "ba7816bf"));
    EXPECT_FALSE(Sha256::Matches("abc", std::string(64, 'g')));
}

struct NameCase {
    const char* name;
    bool safe;
};

class BundleNameTest : public ::testing::TestWithParam<NameCase> {};

// The name is streamed into the message because all cases share this one expectation.
TEST_P(BundleNameTest, RefusesNamesThatCouldLeaveAFolderOrAUrlPath) {
    EXPECT_EQ(BundleName::IsSafe(GetParam().name), GetParam().safe) << GetParam().name;
}

// The refused names cover the empty name, dot segments, a leading slash, a backslash, a colon, an
// empty segment and control characters. "base.hd" shows that a dot inside a segment is fine.
INSTANTIATE_TEST_SUITE_P(Names, BundleNameTest,
                         ::testing::Values(NameCase{"ui", true}, NameCase{"fighters/002", true},
                                           NameCase{"base.hd", true}, NameCase{"", false},
                                           NameCase{"..", false}, NameCase{"ui/../../etc", false},
                                           NameCase{"/etc/passwd", false}, NameCase{"ui\\x", false},
                                           NameCase{"http://evil/x", false}, NameCase{"C:x", false},
                                           NameCase{"ui//x", false}, NameCase{"ui/./x", false},
                                           NameCase{"ui\nx", false}, NameCase{"ui\x7f", false}));

TEST(BundleNameTest, NulIsRefusedAndResolvedPathsStayUnderTheRoot) {
    // The explicit length of 4 keeps the NUL and the x after it. Built from the literal alone, the
    // string would end at the NUL and become the accepted name "ui".
    EXPECT_FALSE(BundleName::IsSafe(std::string("ui\0x", 4)));
    testing::TempDir root;
    const auto inside = BundleName::ResolveUnder(root.path(), "a/b");
    ASSERT_TRUE(inside.has_value());
    // The root is made canonical first because the answer is a resolved path, and the temporary
    // folder may itself be reached through a link.
    EXPECT_EQ(inside->lexically_relative(std::filesystem::weakly_canonical(root.path())), "a/b");
    // A link inside the root that points out of it is not followed out.
    std::filesystem::create_directory_symlink(std::filesystem::temp_directory_path(), root.path() / "out");
    // "out/x" is harmless as text, so a check of the name alone would let it through; the path has
    // to be resolved on disk to see where it leads.
    EXPECT_FALSE(BundleName::ResolveUnder(root.path(), "out/x").has_value());
}

// Has the length of a SHA-256 digest and, for letters a to f, its form. That is enough here, since
// parsing a manifest has no bundle bytes to compare it with.
std::string Digest(char c) {
    return std::string(64, c);
}

// Takes the entries as ready JSON, already separated by commas, so a case can place a fault inside
// one entry and keep the frame around it valid.
std::string ManifestText(const std::string& bundles) {
    return R"({"format":"bundle-manifest","bundles":[)" + bundles + "]}";
}

struct ManifestCase {
    const char* label;
    std::string text;
    const char* errorPart;  // null: accepted
};

class BundleManifestParseTest : public ::testing::TestWithParam<ManifestCase> {};

TEST_P(BundleManifestParseTest, AcceptsOnlyWellFormedManifests) {
    std::string error;
    const auto manifest = BundleManifest::Parse(GetParam().text, &error);
    // An accepted case prints the error text if it fails after all; a refused one must give null
    // and also name the expected reason.
    if (!GetParam().errorPart) {
        EXPECT_NE(manifest, nullptr) << error;
    } else {
        EXPECT_EQ(manifest, nullptr);
        EXPECT_NE(error.find(GetParam().errorPart), std::string::npos) << error;
    }
}

// The good manifest lets "a" depend on "b" before "b" is listed, so dependencies can be checked
// only once all entries are known. The refused ones are wrong in one place each, and the label
// becomes the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, BundleManifestParseTest,
    ::testing::Values(
        ManifestCase{"good",
                     ManifestText(R"({"name":"a","sha256":")" + Digest('a') + R"(","dependencies":["b"]},
                                           {"name":"b","sha256":")" +
                                  Digest('b') + "\"}"),
                     nullptr},
        ManifestCase{"notJson", "{", "not JSON"},
        ManifestCase{"wrongFormat", R"({"format":"x","bundles":[]})", "format"},
        ManifestCase{"traversal", ManifestText(R"({"name":"../x","sha256":")" + Digest('a') + "\"}"),
                     "refused"},
        ManifestCase{"scheme", ManifestText(R"({"name":"http://x","sha256":")" + Digest('a') + "\"}"),
                     "refused"},
        ManifestCase{"shortDigest", ManifestText(R"({"name":"a","sha256":"abc"})"), "SHA-256"},
        ManifestCase{"twice",
                     ManifestText(R"({"name":"a","sha256":")" + Digest('a') + R"("},{"name":"a","sha256":")" +
                                  Digest('a') + "\"}"),
                     "twice"},
        ManifestCase{"unlisted",
                     ManifestText(R"({"name":"a","sha256":")" + Digest('a') + R"(","dependencies":["z"]})"),
                     "unlisted"},
        ManifestCase{"self",
                     ManifestText(R"({"name":"a","sha256":")" + Digest('a') + R"(","dependencies":["a"]})"),
                     "itself"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(BundleManifestTest, DependencyLoopsEndAndVariantsAreListed) {
    std::string error;
    const auto manifest = BundleManifest::Parse(ManifestText(R"({"name":"a","sha256":")" + Digest('a') +
                                                             R"(","dependencies":["b"]},
                     {"name":"b","sha256":")" + Digest('b') + R"(","dependencies":["c.hd","a"]},
                     {"name":"c.hd","sha256":")" + Digest('c') +
                                                             R"(","dependencies":["b"]})"),
                                                &error);
    ASSERT_NE(manifest, nullptr) << error;
    // From "a" the walk finds "b", then "c.hd" through it. The way back to "a" is dropped because
    // it is the start, and the second "b" because it was already met.
    EXPECT_EQ(manifest->GetAllDependencies("a"), (std::vector<std::string>{"b", "c.hd"}));
    // Starting inside the loop gives "b" and then "a"; the bundle asked about does not appear in
    // its own list.
    EXPECT_EQ(manifest->GetAllDependencies("c.hd"), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(manifest->GetAllAssetBundlesWithVariant(), (std::vector<std::string>{"c.hd"}));
    EXPECT_EQ(manifest->GetBundleDigest("b"), Digest('b'));
    // An unlisted name answers with an empty text and not with an error, so callers have to test
    // for it.
    EXPECT_EQ(manifest->GetBundleDigest("zz"), "");
}

class AssetBundleTest : public testing::RuntimeTest {};

TEST_F(AssetBundleTest, TextAssetsLoadByNameAndTypeOnALaterFrame) {
    std::string error;
    const auto bundle = AssetBundle::LoadFromMemory(
        R"({"format":"asset-bundle","name":"ui","assets":[{"name":"title","kind":"text","text":"Hello"}]})",
        &error);
    ASSERT_NE(bundle, nullptr) << error;
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"title"}));
    // The type is part of the request, since a name alone does not say which class the caller
    // expects.
    auto request = bundle->LoadAssetAsync("title", typeid(TextAsset));
    // The bundle is already in memory, yet the request still waits for a tick, so callers see the
    // same order of events as with a slow load.
    EXPECT_FALSE(request.isDone());
    tick();
    ASSERT_TRUE(request.isDone());
    ASSERT_NE(dynamic_cast<TextAsset*>(request.asset()), nullptr);
    EXPECT_EQ(dynamic_cast<TextAsset*>(request.asset())->text(), "Hello");
    EXPECT_EQ(bundle->LoadAsset("title", typeid(BundleManifest)), nullptr) << "another type gives null";
    EXPECT_EQ(bundle->LoadAsset("missing", typeid(TextAsset)), nullptr);
    // Fetched before the unload. Passing false lets go of the bundle's contents but leaves objects
    // that were already handed out alive.
    Object* kept = bundle->LoadAsset("title", typeid(TextAsset));
    bundle->Unload(false);
    // The bundle object itself can still be asked after the unload; it just no longer knows its
    // assets.
    EXPECT_FALSE(bundle->Contains("title"));
    EXPECT_EQ(dynamic_cast<TextAsset*>(kept)->text(), "Hello") << "loaded objects outlive the unload";
}

TEST_F(AssetBundleTest, DamagedBundlesAreRefusedWithTheReason) {
    // Each pair holds the bytes and a part of the expected reason, from text that is not JSON at
    // all to two assets sharing one name.
    for (
        const auto& [bytes, part] : std::vector<std::pair<std::string, std::string>>{
            {"nope", "JSON"},
            {R"({"format":"asset-bundle","name":"x","assets":[{"name":"a","kind":"laser"}]})",
             "unknown kind"},
            {R"({"format":"asset-bundle","name":"x","assets":[{"kind":"text"}]})", "no name"},
            {R"({"format":"asset-bundle","name":"x","assets":[{"name":"a","kind":"text"},{"name":"a","kind":"text"}]})",
             "twice"}}) {
        std::string error;
        EXPECT_EQ(AssetBundle::LoadFromMemory(bytes, &error), nullptr) << bytes;
        EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

TEST(BundleCacheTest, StoresOnlyMatchingBytesUnderItsRoot) {
    testing::TempDir root;
    // The cache folder is not created here and lies one level below the temporary root, so a name
    // that climbed out with ".." would leave its file where the test can look for it.
    const BundleCache cache(root.path() / "cache");
    const std::string bytes = "bundle bytes";
    const std::string digest = Sha256::HexOf(bytes);
    std::string error;
    // The digest belongs to the other text, so the bytes must be hashed before anything is kept.
    EXPECT_FALSE(cache.Store("ui", digest, "other bytes", &error));
    // Bytes and digest agree this time, which leaves the name as the one reason to refuse.
    EXPECT_FALSE(cache.Store("../escape", digest, bytes, &error));
    EXPECT_FALSE(std::filesystem::exists(root.path() / ("escape." + digest + ".bundle")));
    ASSERT_TRUE(cache.Store("fighters/002", digest, bytes, &error)) << error;
    // A miss becomes an empty text here, so it fails the comparison and does not throw.
    EXPECT_EQ(cache.Load("fighters/002", digest).value_or(""), bytes);
    // A damaged entry is dropped, not answered.
    std::ofstream(*cache.PathOf("fighters/002", digest), std::ios::trunc) << "tampered";
    // The entry is checked against its digest again on loading, not just when stored. A mismatch
    // counts as a miss, and the file is removed so that a fresh copy can take its place.
    EXPECT_FALSE(cache.Load("fighters/002", digest).has_value());
    EXPECT_FALSE(std::filesystem::exists(*cache.PathOf("fighters/002", digest)));
}

TEST(BundleStoreWriterTest, TheManifestBundleListsEachBundleWithItsDigest) {
    const std::string manifestBundle = BundleStoreWriter::ManifestBundle("linux", {{"ui", "abc", {}}});
    std::string error;
    // The manifest travels inside an ordinary asset bundle, so the normal loader opens it and the
    // manifest is fetched by its asset name.
    const auto bundle = AssetBundle::LoadFromMemory(manifestBundle, &error);
    ASSERT_NE(bundle, nullptr) << error;
    auto* manifest =
        dynamic_cast<BundleManifest*>(bundle->LoadAsset("AssetBundleManifest", typeid(BundleManifest)));
    ASSERT_NE(manifest, nullptr);
    // The writer was given the bytes "abc" and no digest, so it must have hashed them itself.
    EXPECT_EQ(manifest->GetBundleDigest("ui"), Sha256::HexOf("abc"));
}

}  // namespace
}  // namespace platform
