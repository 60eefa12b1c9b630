// The web request component's downloads over the loopback server: text and file results, the query,
// failures and results sent to a named object.
#include "game/framework/web_request_component.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "loopback_http_server.h"
#include "platform/core/game_object.h"
#include "platform/core/md5.h"
#include "tests/game/backend/tick_until.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_http::LoopbackHttpServer;
using testing_http::Request;
using testing_http::Response;

class Downloader : public WebRequestComponent {
public:
    std::string get_Path() const override { return "manifest.json"; }
    std::string get_BaseUrl() const override { return base; }
    std::string base;
};

Response Body(std::string body) {
    Response response;
    response.body = std::move(body);
    return response;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class WebRequestComponentTest : public platform::testing::RuntimeTest {
protected:
    void Settle() {
        EXPECT_TRUE(
            TickUntil([&] { tick(1, 0.0f); }, [&] { return successes.size() + failures.size() > 0; }));
        tick(2, 0.0f);  // nothing more arrives
    }
    WebRequestComponent::TextCallback OnSuccess() {
        return [this](const std::string& text) { successes.push_back(text); };
    }
    WebRequestComponent::TextCallback OnFailure() {
        return [this](const std::string& text) { failures.push_back(text); };
    }

    platform::Ref<Downloader> downloader =
        platform::GameObject::Create("Downloader")->AddComponent<Downloader>();
    platform::testing::TempDir folder;
    std::vector<std::string> successes;
    std::vector<std::string> failures;
};

TEST_F(WebRequestComponentTest, BuildQueryEncodesKeysAndValues) {
    struct Case {
        WebRequestComponent::Parameters parameters;
        std::string expected;
    };
    const Case cases[] = {
        {{}, ""},
        {{{"q", "a b&c"}}, "?q=a%20b%26c"},
        {{{"k=1", "v/2"}, {"x", ""}}, "?k%3D1=v%2F2&x="},
    };
    for (const Case& c : cases) EXPECT_EQ(WebRequestComponent::BuildQuery(c.parameters), c.expected);
    EXPECT_EQ(WebRequestComponent::MethodText(WebRequestMethod::Get), "GET");
}

TEST_F(WebRequestComponentTest, GetLogsTheAddressAndHandsTheTextOn) {
    LoopbackHttpServer server([](const Request&) { return Body("table text"); });
    downloader->base = server.url("/data/");
    platform::testing::LogCapture log;
    downloader->Get("Fighters.json", OnSuccess(), OnFailure());
    EXPECT_TRUE(log.contains(server.url("/data/Fighters.json")));
    Settle();
    EXPECT_EQ(successes, (std::vector<std::string>{"table text"}));
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(server.requests().at(0).method, "GET");
}

TEST_F(WebRequestComponentTest, AnUnreachablePortFailsOnceWithTheAddressAndLeavesNoFile) {
    std::string address;
    {
        LoopbackHttpServer closed([](const Request&) { return Body(""); });
        address = closed.url("/file.bin");
    }
    const auto target = folder.path() / "file.bin";
    downloader->DownloadToFile(address, target.string(), OnSuccess(), OnFailure());
    Settle();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find(address), std::string::npos);
    EXPECT_TRUE(successes.empty());
    EXPECT_FALSE(std::filesystem::exists(target));
}

// Bodies of 0 bytes, shorter than the buffer and 1 MiB arrive whole, with no temporary file left.
TEST_F(WebRequestComponentTest, FileDownloadsKeepTheirBytes) {
    std::string mebibyte(1 << 20, '\0');
    for (std::size_t i = 0; i < mebibyte.size(); ++i) mebibyte[i] = static_cast<char>((i * 131) ^ (i >> 7));
    for (const std::string& body : {std::string(), std::string("short"), mebibyte}) {
        SCOPED_TRACE(body.size());
        successes.clear();
        failures.clear();
        LoopbackHttpServer server([&](const Request&) { return Body(body); });
        const auto target = folder.path() / ("f" + std::to_string(body.size()));
        downloader->DownloadToFile(server.url("/f"), target.string(), OnSuccess(), OnFailure());
        Settle();
        ASSERT_EQ(successes, (std::vector<std::string>{target.string()}));
        EXPECT_EQ(platform::Md5::ToHex(platform::Md5::Of(ReadFile(target))),
                  platform::Md5::ToHex(platform::Md5::Of(body)));
        EXPECT_FALSE(std::filesystem::exists(target.string() + WebRequestComponent::kTemporarySuffix));
    }
}

TEST_F(WebRequestComponentTest, AFileInTheWayFailsTheMove) {
    LoopbackHttpServer server([](const Request&) { return Body("new"); });
    const auto target = folder.path() / "taken.bin";
    std::ofstream(target) << "old";
    downloader->DownloadToFile(server.url("/f"), target.string(), OnSuccess(), OnFailure());
    Settle();
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(ReadFile(target), "old");
}

TEST_F(WebRequestComponentTest, ResultsForAMissingObjectOrOneWithoutAReceiverFailNothing) {
    LoopbackHttpServer server([](const Request&) { return Body("x"); });
    downloader->base = server.url("/");
    platform::GameObject::Create("Deaf");
    downloader->GetToObject("a", nullptr, "Nobody", "OnData", "OnError");
    downloader->GetToObject("b", nullptr, "Deaf", "OnData", "OnError");
    downloader->RequestToObject(server.url("/c"), "Nobody", "OnData", "OnError", "get");
    EXPECT_TRUE(TickUntil([&] { tick(1, 0.0f); }, [&] { return server.requests().size() == 3; }));
    tick(5, 0.0f);
    EXPECT_EQ(server.requests().back().method, "GET");
}

TEST_F(WebRequestComponentTest, TheQueryArrivesEscaped) {
    LoopbackHttpServer server([](const Request&) { return Body("x"); });
    downloader->base = server.url("/");
    const WebRequestComponent::Parameters parameters{{"q", "a b&c"}};
    downloader->GetToObject("search", &parameters, "Nobody", "OnData", "OnError");
    EXPECT_TRUE(TickUntil([&] { tick(1, 0.0f); }, [&] { return !server.requests().empty(); }));
    EXPECT_EQ(server.requests().at(0).target, "/search?q=a%20b%26c");
}

}  // namespace
