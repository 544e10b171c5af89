#include <gtest/gtest.h>

#include <chrono>

#include "NewsroomKit/Links/LinkHistory.h"
#include "NewsroomKit/Links/RedirectLink.h"
#include "NewsroomKit/Links/RedirectPage.h"

namespace kit {
namespace {

using namespace std::chrono_literals;

TEST(RedirectLinks, TheOlderIdentifierHoldsTheAddress) {
    struct Case {
        const char* link;
        const char* address;  // empty: none
    };
    const Case cases[] = {
        // 0x08 0x13 0x22 0x1a "https://paper.example/a/b1", 0xd2 0x01 0x00
        {"https://news.google.com/rss/articles/"
         "CBMiGmh0dHBzOi8vcGFwZXIuZXhhbXBsZS9hL2Ix0gEA?oc=5",
         "https://paper.example/a/b1"},
        // The same, followed by the readable field "*!" that the length leaves out.
        {"https://news.google.com/articles/CBMiGmh0dHBzOi8vcGFwZXIuZXhhbXBsZS9hL2IxKiE",
         "https://paper.example/a/b1"},
        {"https://news.google.com/read/CBMiSkFVX3lxTE1vcGFxdWU", ""},
        {"https://news.google.com/articles/", ""},
        {"https://news.google.com/articles/a%20b", ""},
        {"https://elsewhere.example/articles/CBMiGmh0dHBzOi8vcGFwZXIuZXhhbXBsZS9hL2Ix0gEA", ""},
    };
    for (const auto& c : cases) {
        const auto identifier = redirectIdentifier(c.link);
        const auto address = identifier ? addressInIdentifier(*identifier) : std::nullopt;
        EXPECT_EQ(address.value_or(""), c.address) << c.link;
    }
}

TEST(RedirectLinks, OnlyAnArticlesAddressIsAnAnswer) {
    struct Case {
        const char* address;
        const char* link;  // empty: refused
    };
    const Case cases[] = {
        {"HTTP://Paper.Example:80/a/?utm_source=x#top", "https://paper.example/a"},
        {"https://paper.example/?p=12", "https://paper.example/?p=12"},
        {"https://paper.example/", ""},
        {"https://news.google.com/rss/articles/CBMi", ""},
        {"https://consent.google.com/m?continue=https://paper.example/a", ""},
        {"https://user:word@paper.example/a", ""},
        {"https://127.0.0.1/a", ""},
        {"https://[::1]/a", ""},
        {"https://localhost/a", ""},
        {"javascript:alert(1)//paper.example/a", ""},
        {"ftp://paper.example/a", ""},
        {"paper.example/a", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(articleLinkOf(c.address).value_or(""), c.link) << c.address;
    EXPECT_FALSE(articleLinkOf("https://paper.example/" + std::string(5000, 'a')));
}

TEST(RedirectPages, NameTheArticleOrCarryASignature) {
    const auto page = readRedirectPage(
        "<html><head><link rel='canonical' href='https://news.google.com/articles/x'>"
        "<c-wiz data-n-au='https://paper.example/a/?fbclid=1'></c-wiz>"
        "<link rel=canonical href=https://paper.example/b>"
        "<div data-n-a-id='CBMi_1' data-n-a-sg='Sig-2' data-n-a-ts='1700000000'></div>");
    EXPECT_EQ(page.articles,
              (std::vector<std::string>{"https://paper.example/a", "https://paper.example/b"}));
    EXPECT_EQ(page.signature, (RedirectSignature{"CBMi_1", "Sig-2", "1700000000"}));
    EXPECT_FALSE(page.asksForConsent);
    EXPECT_TRUE(
        readRedirectPage("<form action=\"https://consent.google.com/save\">").asksForConsent);
}

TEST(RedirectPages, HostilePagesGiveNothing) {
    for (const std::string html :
         {"<div data-n-a-id='a' data-n-a-sg='b\"],[' data-n-a-ts='1'>",
          "<div data-n-a-id='a' data-n-a-sg='b' data-n-a-ts='99999999999999999999'>",
          "<div data-n-a-id='a' data-n-a-sg='b'>", "<div data-n-au='javascript:alert(1)'>",
          "<a href='https://paper.example/a'>", "", "\xff\xfe<<<<"}) {
        const auto page = readRedirectPage(html);
        EXPECT_TRUE(page.articles.empty() && !page.signature) << html;
    }
    std::string many;
    while (many.size() < 4'000'000) many += "<div data-n-au='https://paper.example/a/b'><\"<";
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_LE(readRedirectPage(many).articles.size(), 16u);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 5s);
}

TEST(BatchRequests, CarryTheSignatureAsAForm) {
    const auto body = batchRequestBody({"CBMi_1", "Sig-2", "1700000000"});
    EXPECT_TRUE(body.starts_with("f.req=%5B%5B%5B%22Fbv4je%22%2C%22%5B")) << body;
    EXPECT_NE(body.find("CBMi_1"), std::string::npos);
    EXPECT_NE(body.find("1700000000%2C%5C%22Sig-2"), std::string::npos) << body;
}

TEST(BatchRequests, OnlyTheProceduresOwnAnswerCounts) {
    const auto answer = [](const std::string& packed) {
        return ")]}'\n\n[[\"wrb.fr\",\"Fbv4je\",\"" + packed + "\",null],[\"di\",12]]\n25\n[]";
    };
    EXPECT_EQ(articleInBatchAnswer(answer(R"([\"garturlres\",\"https://paper.example/a/\",1])")),
              "https://paper.example/a");
    for (const auto& hostile :
         {answer(R"([\"garturlres\",\"https://news.google.com/articles/x\",1])"),
          answer(R"([\"garturlres\",\"http://169.254.1.1/a\",1])"), answer(R"([\"garturlres\",7])"),
          answer("["), answer("null"), std::string(")]}'\n\n[[\"wrb.fr\",\"Fbv4je\",null]]"),
          std::string("[["), std::string("<html>[consent]</html>"), std::string(100'000, '['),
          std::string()}) {
        EXPECT_FALSE(articleInBatchAnswer(hostile)) << hostile.substr(0, 100);
    }
}

TEST(LinkHistory, SpacesRequestsAndPauses) {
    const Instant start = std::chrono::sys_days(std::chrono::year{2026} / 3 / 1);
    LinkHistory history;
    EXPECT_EQ(history.nextRequest(start), start);
    Instant now = start;
    for (int sent = 0; sent < 60; ++sent) {
        history.addRequest(now);
        if (sent < 59) {
            EXPECT_EQ(history.nextRequest(now), now + 3s);
        }
        now += 3s;
    }
    EXPECT_EQ(history.nextRequest(now), start + 1h) << "60 were sent within the hour";
    EXPECT_EQ(history.nextRequest(start + 2h), start + 2h);

    history.pause(now);
    EXPECT_EQ(history.nextRequest(now + 59min), now + 1h);
    EXPECT_EQ(history.nextRequest(now - 1h), now - 1h) << "recorded while the clock was wrong";

    history.addFailure("a", now);
    EXPECT_TRUE(history.hasFailed("a", now + 23h));
    EXPECT_FALSE(history.hasFailed("a", now + 24h));
    EXPECT_FALSE(history.hasFailed("b", now));
    EXPECT_EQ(decode<LinkHistory>(encode(history)), history);
}

}  // namespace
}  // namespace kit
