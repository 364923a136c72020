/*
 * Parses TOML text or files and checks the typed values, the defaults, the error texts and the
 * list of unread keys. A Config hands out sections, and reader functions turn a section into a
 * settings struct, checking types and ranges on the way. Reading a key also marks it as known, so
 * unread keys can be asked for only after the readers have run. Listen addresses are parsed
 * separately from plain text.
 */
#include "server/ops/Config.h"
#include "server/ops/HttpSettings.h"
#include "server/ops/ServerInfoValues.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

using namespace Quibblix::Server;

namespace {

// Only ConfigError is caught, so another kind of exception fails the test by itself. The text
// returned when nothing was thrown matches no expected message, so a missing error shows up as a
// mismatch.
std::string ErrorOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const ConfigError& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

TEST(Config, ReadsTypedValuesWithDefaultsForWhatIsMissing)
{
    const Config config = Config::Parse(R"(
        [server_info]
        client_version_minimum = "0.0.9"
        continue_button_decrease_wait_time_sec = 3
        [http]
        max_body_bytes = 2048
        idle_timeout_sec = 1.5
    )");
    const ServerInfoValues info = ReadServerInfoValues(config.Section("server_info"));
    EXPECT_EQ(info.ClientVersionMinimum, u"0.0.9");
    // This key is not in the text, so a non-empty value can only be the default.
    EXPECT_FALSE(info.ClientVersionLatest.isEmpty());
    EXPECT_EQ(info.ContinueButtonDecreaseWaitTimeSec, 3.0f);
    EXPECT_EQ(info.RecommendedPartyPollTimeMilisec, 1000);
    const HttpLimits limits = ReadHttpLimits(config.Section("http"));
    EXPECT_EQ(limits.MaxBodyBytes, 2048u);
    EXPECT_EQ(limits.IdleTimeout, std::chrono::milliseconds(1500));
    EXPECT_EQ(limits.MaxHeaderBytes, HttpLimits().MaxHeaderBytes);
    // A table nobody wrote reads as defaults.
    EXPECT_EQ(config.Section("bots").Integer("count", 3, 0, 10), 3);
}

TEST(Config, NamesTheKeyOfAWrongValue)
{
    struct Case {
        const char* text;
        std::function<void(const Config&)> read;
        const char* error;
    };
    // A flag does not accept the integer 1. NaN needs care because its comparisons are false, so a
    // check for too small or too large would let it through. In the last case the lower bound
    // comes from another key: the recommended time of 2000 raises the minimum for the maximum to
    // 2000, and 1000 is refused.
    const Case cases[] = {
        {"[http]\nmax_body_bytes = \"big\"", [](const Config& c) { ReadHttpLimits(c.Section("http")); },
         "http.max_body_bytes: expected an integer from 1024 to 67108864"},
        {"[http]\nmax_body_bytes = 1", [](const Config& c) { ReadHttpLimits(c.Section("http")); },
         "http.max_body_bytes: expected an integer from 1024 to 67108864"},
        {"[http]\nidle_timeout_sec = nan", [](const Config& c) { ReadHttpLimits(c.Section("http")); },
         "http.idle_timeout_sec: expected a number from 0.1 to 3600"},
        {"[bots]\nenabled = 1", [](const Config& c) { c.Section("bots").Flag("enabled", true); },
         "bots.enabled: expected true or false"},
        {"[news]\nfile = 3", [](const Config& c) { c.Section("news").Text("file", ""); }, "news.file: expected a text"},
        {"limits = 3", [](const Config& c) { c.Section("limits"); }, "limits: expected a table"},
        {"[server_info]\nrecommended_party_poll_time_ms = 2000\nmax_party_poll_time_ms = 1000",
         [](const Config& c) { ReadServerInfoValues(c.Section("server_info")); },
         "server_info.max_party_poll_time_ms: expected an integer from 2000 to 600000"},
    };
    for (const Case& c : cases) {
        const Config config = Config::Parse(c.text);
        // Parsing stays outside, since these texts are valid TOML. The section lookup runs inside
        // ErrorOf because it can be what throws, as with limits = 3.
        EXPECT_EQ(ErrorOf([&] { c.read(config); }), c.error) << c.text;
    }
    // A result of 0 from rfind with start 0 means that the message begins with this prefix. The
    // parser's own wording after it is left open.
    EXPECT_EQ(ErrorOf([] { Config::Parse("[http\nx = 1"); }).rfind("line 1: ", 0), 0u);
}

TEST(Config, ReportsTheKeysNobodyRead)
{
    const Config config = Config::Parse(R"(
        [http]
        max_body_bytes = 2048
        max_bodyy_bytes = 1
        [limits.Login]
        burst = 3
    )");
    // This reads the correctly spelled key and never asks for the misspelled one. The limits table
    // is not read at all, so its nested key is reported with its full dotted path.
    ReadHttpLimits(config.Section("http"));
    EXPECT_EQ(config.UnreadKeys(), (std::vector<std::string>{"http.max_bodyy_bytes", "limits.Login.burst"}));
}

TEST(Config, LoadsAFileAndNamesItInItsErrors)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("server.toml")).toStdString();
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // Load opens the file.
    std::ofstream(path) << "[http]\nmax_body_bytes = 4096\n";
    EXPECT_EQ(ReadHttpLimits(Config::Load(path).Section("http")).MaxBodyBytes, 4096u);
    // Opening the stream again empties the file first. The doubled equals sign is on the second
    // line, hence the 2 after the path.
    std::ofstream(path) << "[http]\nmax_body_bytes = = 4096\n";
    EXPECT_EQ(ErrorOf([&] { Config::Load(path); }).rfind(path + ":2: ", 0), 0u);
}

TEST(ListenAddress, ReadsAddressAndPort)
{
    EXPECT_EQ(ParseListenAddress("127.0.0.1:7000").port(), 7000);
    EXPECT_EQ(ParseListenAddress("[::1]:0").address().to_string(), "::1");
    EXPECT_EQ(ParseListenAddress("0.0.0.0:443").address().to_string(), "0.0.0.0");
    // These lack a port, leave it empty, exceed 65535, use a host name, have a stray character
    // after the digits or lack the address. Host names are not resolved.
    for (const char* bad : {"127.0.0.1", "127.0.0.1:", "127.0.0.1:70000", "localhost:7000", "127.0.0.1:7x", ":7000"})
        EXPECT_THROW(ParseListenAddress(bad), std::invalid_argument) << bad;
}
