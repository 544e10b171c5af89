#include "NewsroomKit/Log/Log.h"

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace kit {
namespace {

/// Collects what is logged while it lives.
class Collected {
public:
    explicit Collected(std::string_view levels) {
        setLog(LogLevels::parse(levels), [this](const LogLine& line) { lines.push_back(line); });
    }
    ~Collected() { setLog({}, {}); }

    std::vector<LogLine> lines;
};

TEST(Log, ALevelHoldsForAllCategoriesOrForTheOneThatItNames) {
    const auto levels = LogLevels::parse("warning,http=debug,feeds=off");
    EXPECT_EQ(levels.of(LogCategory::desk), LogLevel::warning);
    EXPECT_EQ(levels.of(LogCategory::http), LogLevel::debug);
    EXPECT_EQ(levels.of(LogCategory::feeds), LogLevel::off);
    EXPECT_EQ(LogLevels::parse("http=debug").of(LogCategory::desk), LogLevel::info);
    for (const auto* text : {"", "loud", "http=", "=debug", "web=debug", "info,,debug", "INFO"}) {
        EXPECT_THROW(LogLevels::parse(text), std::invalid_argument) << text;
    }
}

TEST(Log, OnlyLinesOfALevelThatIsOnAreWritten) {
    Collected collected("off,http=warning,desk=debug");
    log(LogCategory::http, LogLevel::error, "refused");
    log(LogCategory::http, LogLevel::info, "answered");
    log(LogCategory::desk, LogLevel::debug, "{} stories", 3);
    log(LogCategory::storage, LogLevel::error, "full");
    ASSERT_EQ(collected.lines.size(), 2U);
    EXPECT_EQ(collected.lines[0].text, "refused");
    EXPECT_EQ(collected.lines[1].text, "3 stories");
}

TEST(Log, ALineHasNoSecretsNoLineBreaksAndABoundedLength) {
    Collected collected("info");
    log(LogCategory::http, LogLevel::info, "asked {}",
        "https://reader:word@feeds.example/news?token=0123456789abcdef0123");
    log(LogCategory::http, LogLevel::info, "{}", "two\nlines\x1b[31m");
    std::string thousands;
    for (int i = 0; i < 2'000; ++i) thousands += "é";
    log(LogCategory::http, LogLevel::info, "a{}", thousands);
    EXPECT_EQ(collected.lines[0].text.find("word"), std::string::npos);
    EXPECT_EQ(collected.lines[0].text.find("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(collected.lines[1].text, "two lines [31m");
    const auto& cut = collected.lines[2].text;
    EXPECT_LE(cut.size(), 2'003U);
    EXPECT_TRUE(cut.ends_with("é…")) << cut.substr(cut.size() - 8);
}

TEST(Log, ALineReadsBackAsItWasWritten) {
    const LogLine line{.time = *parseISO8601("2026-11-22T08:30:00.123Z"),
                       .level = LogLevel::warning,
                       .category = LogCategory::feeds,
                       .text = "a source = 2 items"};
    const auto read = parseLogLine(logLineText(line));
    ASSERT_TRUE(read);
    EXPECT_EQ(logLineText(*read), "2026-11-22T08:30:00.123Z warning feeds a source = 2 items");
    for (const auto* text :
         {"", "2026-11-22T08:30:00Z", "yesterday info http x", "2026-11-22T08:30:00Z info web x"}) {
        EXPECT_FALSE(parseLogLine(text)) << text;
    }
}

TEST(Log, ThreadsWriteWholeLinesOneAtATime) {
    Collected collected("info");
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([] {
            for (int k = 0; k < 200; ++k) log(LogCategory::desk, LogLevel::info, "line {}", k);
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(collected.lines.size(), 800U);
}

}  // namespace
}  // namespace kit
