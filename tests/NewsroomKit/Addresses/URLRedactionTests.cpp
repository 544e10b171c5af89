#include <gtest/gtest.h>

#include "NewsroomKit/Addresses/URLRedaction.h"

namespace kit {
namespace {

TEST(URLRedaction, SecretsGiveWayToDotsAndTheRestOfTheTextStays) {
    struct Case {
        const char* text;
        const char* masked;
    };
    const Case cases[] = {
        // User information.
        {"https://reader:hunter2@feeds.example/a", "https://…@feeds.example/a"},
        {"https://reader@feeds.example", "https://…@feeds.example"},
        {"https://a:b@c@feeds.example/@name", "https://…@feeds.example/@name"},
        {"reader:hunter2@feeds.example/a", "…@feeds.example/a"},
        // Names of values.
        {"https://a.example/f?token=1&page=2&API_KEY=b#x",
         "https://a.example/f?token=…&page=2&API_KEY=…#x"},
        {"https://a.example/f?accessToken=1;X-Amz-Signature=2",
         "https://a.example/f?accessToken=…;X-Amz-Signature=…"},
        {"https://a.example/f?accesstoken=1&%74oken=2&user[pass]=3",
         "https://a.example/f?accesstoken=…&%74oken=…&user[pass]=…"},
        {"https://a.example/f?a=1&amp;sid=2", "https://a.example/f?a=1&amp;sid=…"},
        {"https://a.example/f;jsessionid=12?b=1", "https://a.example/f;jsessionid=…?b=1"},
        {"https://a.example/#access_token=1&state=2", "https://a.example/#access_token=…&state=2"},
        {"GET /feed?auth=abc failed", "GET /feed?auth=… failed"},
        // Random values and pieces of paths.
        {"https://a.example/rss?u=9f86d081884c7d65", "https://a.example/rss?u=…"},
        {"https://a.example/rss?9f86d081884c7d65", "https://a.example/rss?…"},
        {"https://a.example/rss/k3J9x0Q2mZ7vB1tR8w.xml", "https://a.example/rss/…"},
        {"https://a.example/p/Xk9-dE3_fGh1Jk2LmN4p/feed", "https://a.example/p/…/feed"},
        {"https://a.example/p/550e8400-e29b-41d4-a716-446655440000", "https://a.example/p/…"},
        {"https://a.example/p/%39f86d081884c7d659a2f", "https://a.example/p/…"},
        {"feeds.example/private/9f86d081884c7d659a2feaa0", "feeds.example/private/…"},
        {"https://a.example/n/123456789012345678901", "https://a.example/n/…"},
        // Addresses within addresses and within sentences.
        {"https://a.example/?u=https%3A%2F%2Fx%3Ay%40b.example%2F", "https://a.example/?u=…"},
        {"https://a.example/?u=https://x:y@b.example/",
         "https://a.example/?u=https://…@b.example/"},
        {"https://a.example/,https://x:y@b.example/", "https://a.example/,https://…@b.example/"},
        {"Failed (https://a.example/?key=1), twice.", "Failed (https://a.example/?key=…), twice."},
        {"<a href=\"feed:https://x:y@a.example/\">é</a>",
         "<a href=\"feed:https://…@a.example/\">é</a>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(maskedSecrets(c.text), c.masked);
        EXPECT_TRUE(carriesSecret(c.text)) << c.text;
        EXPECT_EQ(maskedSecrets(c.masked), c.masked) << "masking twice";
    }
}

TEST(URLRedaction, WhatAnyoneMayKnowStays) {
    const char* const texts[] = {
        "https://a.example/2026/11/20/apple-releases-ios-27-1-beta-2/",
        "https://a.example/2026-11-20/M6-MacBook-Pro-vs-M5-MacBook-Pro-Review.html",
        "https://a.example/iPhone18ProMaxHandsOnReviewVideo",
        "https://a.example/appleinsiderdotcom/donaudampfschifffahrtsgesellschaft",
        "https://a.example/@desk/why-the-fold-folds-417d97952d42",
        "https://a.example/ios-417d97952d42",
        "https://k3j9x0q2mz7vb1tr8w.a.example/k3J9x0Q2mZ7",
        "https://a.example/us-lisbon-robotics-quillwork-idUKKBN14R08F",
        "https://a.example/news/Wirtschaftspruefer-Schwangerschafts-Apps-7224187.html",
        "https://social.example/@desk/115571234567890123",
        "https://a.example/status/1861234567890123456?s=20",
        "https://a.example/?p=20261120123456&author=9to5&keyword=mac&tokens=&monkey=3",
        "https://www.youtube.com/feeds/videos.xml?channel_id=UCk3J9x0Q2mZ7vB1tR8w_-Aa",
        "https://www.youtube.com/channel/UCk3J9x0Q2mZ7vB1tR8w_-Aa",
        "https://www.youtube.com/feeds/videos.xml?playlist_id=PLk3J9x0Q2mZ7vB1tR8w5Aa",
        "https://www.youtube.com/watch?v=k3J9x0Q2mZ7",
        "https://a.example/token/key/session?",
        "https://a.example/?token=",
        "https://a.example/?q=Apple+site:bloomberg.example+when:7d&hl=en-US&ceid=US:en",
        "mail desk@a.example and/or call, token: 9f86d081884c7d65",
        "://",
        "https://",
        "https://@",
        "?",
        "/",
        "\xff/\xfe?=\x80",
        "",
    };
    for (const char* text : texts) {
        EXPECT_EQ(maskedSecrets(text), text);
        EXPECT_FALSE(carriesSecret(text)) << text;
    }
}

TEST(LoginMasking, OnlyUserNamesAndPasswordsGiveWay) {
    const struct {
        const char* text;
        const char* masked;
    } cases[] = {
        {"https://reader:hunter2@a.example/b?token=1", "https://…@a.example/b?token=1"},
        {"https://reader@a.example", "https://…@a.example"},
        {"http://a:b@c@a.example#x@y", "http://…@a.example#x@y"},
        {"https://a:b%2F@[::1]:8443/", "https://…@[::1]:8443/"},
        {"{\"link\":\"https://a:b@c.example/\",\"url\":\"https://d:e@f.example\"}",
         "{\"link\":\"https://…@c.example/\",\"url\":\"https://…@f.example\"}"},
        {"https://a:b@c.example/,https://d:e@f.example/",
         "https://…@c.example/,https://…@f.example/"},
        {"See https://a.example mail@b.example", "See https://a.example mail@b.example"},
        {"https://social.example/@mika/9f86d081884c7d65",
         "https://social.example/@mika/9f86d081884c7d65"},
        {"https://a.example?to=b@c.example", "https://a.example?to=b@c.example"},
        {"https://@a.example/", "https://@a.example/"},
        {"://", "://"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(maskedLogins(c.text), c.masked);
        EXPECT_EQ(maskedLogins(c.masked), c.masked) << "masking twice";
    }
}

}  // namespace
}  // namespace kit
