#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "PressRoom/Server/Conditional.h"
#include "tests/NewsroomKit/HTTP/NameLookup.h"
#include "tests/support/TestServer.h"

namespace kit::test {
namespace {

using namespace std::chrono_literals;
using pressroom::Response;
using Certificate = pressroom::Server::Certificate;
using Framing = pressroom::Delivery::Framing;

HTTPClient::Configuration withTimeouts(std::chrono::milliseconds request,
                                       std::chrono::milliseconds resource) {
    auto configuration = impatient();
    configuration.requestTimeout = request;
    configuration.resourceTimeout = resource;
    return configuration;
}

TEST(NetworkFaults, eachHasASentenceForTheUser) {
    struct Case {
        const char* name;
        Response response;
        std::string outcome;
    };
    const std::vector<Case> cases{
        {"closed instead of an answer",
         {.delivery = {.hangsUp = true}},
         "The connection was lost."},
        {"closed in the middle",
         {.body = "news and more", .delivery = {.closeAfter = 4}},
         "The connection was lost."},
        {"closed in the middle of a chunked body",
         {.body = "news", .delivery = {.framing = Framing::chunked, .closeAfter = 4}},
         "The connection was lost."},
        {"announced more than there is",
         {.body = "news", .delivery = {.announcedLength = 100}},
         "The connection was lost."},
        {"announced less than there is",
         {.body = "news and more", .delivery = {.announcedLength = 4}},
         "fresh: news"},
        {"closed in the middle of the head",
         {.delivery = {.rawBytes = "HTTP/1.1 200 OK\r\nContent-Ty"}},
         "The connection was lost."},
        {"closed in the middle of a head that says enough",
         {.delivery = {.rawBytes = "HTTP/1.1 304 Not Modified\r\nServer: a\r\n"}},
         "The connection was lost."},
        {"closed after an interim answer",
         {.delivery = {.rawBytes = "HTTP/1.1 100 Continue\r\n\r\n"}},
         "The connection was lost."},
        {"closed in the middle of the trailers",
         {.delivery = {.rawBytes = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                   "4\r\nnews\r\n0\r\nX-Check: 1\r\n"}},
         "The connection was lost."},
        {"a body without a head",
         {.delivery = {.rawBytes = "<rss/>"}},
         "The server didn't answer with HTTP."},
        {"another protocol",
         {.delivery = {.rawBytes = "SSH-2.0-OpenSSH_9.2\r\n"}},
         "The server didn't answer with HTTP."},
        {"an unknown version",
         {.delivery = {.rawBytes = "HTTP/9.9 200 OK\r\n\r\nnews"}},
         "The server didn't answer with HTTP."},
        {"damaged gzip",
         {.headers = {{"Content-Encoding", "gzip"}}, .body = "this is not gzip at all"},
         "The server's answer can't be decoded."},
        {"length that is no number",
         {.delivery = {.rawBytes = "HTTP/1.1 200 OK\r\nContent-Length: lots\r\n\r\nnews"}},
         "The server's answer is invalid."},
    };
    TestServer harness;
    for (const auto& [name, response, outcome] : cases) {
        harness.script.on("feeds.example", "/", {response});
        EXPECT_EQ(harness.outcome("https://feeds.example/"), outcome) << name;
    }
}

TEST(NetworkFaults, aSilentServerTimesOutAfterTheIdleLimitOfEachAttempt) {
    TestServer harness(withTimeouts(200ms, 10s));
    harness.script.on("feeds.example", "/", {{.delivery = {.neverAnswers = true}}});
    const auto done = harness.exchange("https://feeds.example/");
    EXPECT_EQ(outcomeText(done.result), "The server took too long to answer.");
    EXPECT_EQ(done.record.attempts, 2);
    EXPECT_GE(done.record.elapsed, 400ms);
    EXPECT_LT(done.record.elapsed, 5s);
}

TEST(NetworkFaults, aPauseInTheBodyTimesOutToo) {
    TestServer harness(withTimeouts(200ms, 10s));
    harness.script.on("feeds.example", "/",
                      {{.body = "news", .delivery = {.trickleBytes = 1, .trickleInterval = 5s}}});
    const auto done = harness.exchange("https://feeds.example/");
    EXPECT_EQ(outcomeText(done.result), "The server took too long to answer.");
    EXPECT_LT(done.record.elapsed, 4s);
}

TEST(NetworkFaults, aSlowBodyIsPatientlyReadWhileBytesKeepComing) {
    TestServer harness(withTimeouts(1s, 10s));
    harness.script.on("feeds.example", "/",
                      {{.body = std::string(15, 'x'),
                        .delivery = {.trickleBytes = 1, .trickleInterval = 100ms}}});
    const auto done = harness.exchange("https://feeds.example/");
    EXPECT_EQ(outcomeText(done.result), "fresh: " + std::string(15, 'x'));
    EXPECT_GE(done.record.elapsed, 1s);
}

TEST(NetworkFaults, anEndlessTrickleEndsAtTheTotalLimit) {
    TestServer harness(withTimeouts(5s, 300ms));
    harness.script.on(
        "feeds.example", "/",
        {{.body = std::string(900, 'x'),
          .delivery = {.framing = Framing::chunked, .trickleBytes = 1, .trickleInterval = 20ms}}});
    const auto done = harness.exchange("https://feeds.example/");
    EXPECT_EQ(outcomeText(done.result), "The server took too long to answer.");
    EXPECT_GE(done.record.elapsed, 600ms);
    EXPECT_LT(done.record.elapsed, 5s);
}

TEST(NetworkFaults, aRefusedConnectionIsTriedTwice) {
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor taken(io, {boost::asio::ip::address_v4::loopback(), 0});
    const auto port = taken.local_endpoint().port();
    taken.close();
    CurlTransport transport({});
    HTTPClient client(transport, impatient());
    // A host that refuses at one address, and has another that leads nowhere, is no sign that
    // this computer is offline.
    for (const auto host : {std::string_view("127.0.0.1"), kHalfReachableHost}) {
        const auto url = "https://" + std::string(host) + ":" + std::to_string(port) + "/";
        const auto done = exchange(client, url);
        EXPECT_EQ(outcomeText(done.result), "The server can't be reached.") << host;
        EXPECT_EQ(done.record.attempts, 2) << host;
    }
}

TEST(NetworkFaults, aComputerWithoutAWayToTheServerIsOffline) {
    CurlTransport transport({});
    HTTPClient client(transport, impatient());
    const auto done = exchange(client, "https://" + std::string(kUnreachableHost) + "/");
    EXPECT_EQ(outcomeText(done.result), "This computer is offline.");
    EXPECT_EQ(done.record.attempts, 1);
}

TEST(Redirects, areFollowedOnlyToHTTPSAndNotForever) {
    const auto to = [](const char* location) {
        return Response{.status = 302, .headers = {{"Location", location}}};
    };
    struct Case {
        const char* location;
        std::string outcome;
    };
    const std::vector<Case> cases{
        {"https://other.example/b", "fresh: news"},
        {"//other.example/b", "fresh: news"},
        {"/loop", "The server redirected too many times."},
        {"http://other.example/b", "The address isn't secure (https)."},
        {"file:///etc/passwd", "The address isn't secure (https)."},
        {"gopher://other.example/", "The address isn't secure (https)."},
        {"https://", "The address can't be read."},
    };
    TestServer harness;
    harness.script.on("feeds.example", "/loop", {to("/loop")});
    harness.script.on("other.example", "/b", {{.body = "news"}});
    for (const auto& [location, outcome] : cases) {
        harness.script.on("feeds.example", "/a", {to(location)});
        EXPECT_EQ(harness.outcome("https://feeds.example/a"), outcome) << location;
    }
    EXPECT_EQ(harness.server.hits("feeds.example", "/loop"), 10U);
}

TEST(Redirects, takeNoCredentialsAndNoCookiesToAnotherHost) {
    TestServer harness;
    harness.script.on("feeds.example", "/",
                      {{.status = 302,
                        .headers = {{"Location", "https://other.example/"},
                                    {"Set-Cookie", "session=1; Domain=example"}}}});
    harness.script.on("other.example", "/", {{.body = "news"}});
    ASSERT_EQ(harness.outcome("https://reader:secret@feeds.example/"), "fresh: news");
    ASSERT_EQ(harness.outcome("https://feeds.example/"), "fresh: news");
    EXPECT_NE(harness.script.requests("feeds.example", "/").at(0).header("authorization"),
              std::nullopt);
    for (const auto& request : harness.script.requests("other.example", "/")) {
        EXPECT_EQ(request.header("authorization"), std::nullopt);
        EXPECT_EQ(request.header("cookie"), std::nullopt);
    }
}

TEST(Redirects, reportAPermanentMoveAsFarAsItIsPermanent) {
    struct Case {
        int first;
        int second;
        std::optional<std::string> movedTo;
    };
    const std::vector<Case> cases{
        {301, 200, "https://feeds.example/b"},
        {308, 301, "https://new.example/c"},
        {301, 302, "https://feeds.example/b"},
        {302, 301, std::nullopt},
        {307, 200, std::nullopt},
        {301, 404, std::nullopt},
    };
    for (const auto& [first, second, movedTo] : cases) {
        TestServer harness;
        harness.script.on("feeds.example", "/a",
                          {{.status = first, .headers = {{"Location", "b"}}}});
        Response onward{.status = second, .body = "news"};
        if (second >= 300 && second < 400) {
            onward.headers = {{"Location", "https://new.example/c"}};
        }
        harness.script.on("feeds.example", "/b", {onward});
        harness.script.on("new.example", "/c", {{.body = "news"}});
        EXPECT_EQ(harness.exchange("https://feeds.example/a").record.movedTo, movedTo)
            << first << " " << second;
    }
}

/// For servers on loopback: 127.0.0.1 plays a public address, all others are private.
bool isAnywhereElse(std::string_view ip) { return ip != "127.0.0.1"; }

TEST(Redirects, leadFromAPublicAddressToAPrivateOneNeither) {
    pressroom::ScriptedHandler script;
    pressroom::Server outside(script.handler());
    pressroom::Server inside(script.handler(), {.address = "127.0.0.2"});
    const auto publicURL = "https://127.0.0.1:" + std::to_string(outside.port());
    const auto privateURL = "https://127.0.0.2:" + std::to_string(inside.port());
    const auto to = [](const std::string& location) {
        return Response{.status = 302, .headers = {{"Location", location}}};
    };
    script.on("127.0.0.1", "/in", {to(privateURL + "/secret")});
    script.on("127.0.0.1", "/news", {{.body = "news"}});
    script.on("127.0.0.2", "/secret", {{.body = "secret"}});
    script.on("127.0.0.2", "/within", {to(privateURL + "/secret")});
    script.on("127.0.0.2", "/out", {to(publicURL + "/news")});

    TemporaryFolder folder;
    // Both servers made an authority of their own; the file names them both.
    const auto authorities = folder.path() / "authorities.pem";
    outside.writeAuthority(authorities);
    std::ofstream(authorities, std::ios::app) << inside.authorityPEM();
    CurlTransport transport({.caFile = authorities, .isPrivate = isAnywhereElse});
    HTTPClient client(transport, impatient());
    const auto outcome = [&](const std::string& url) {
        return outcomeText(exchange(client, url).result);
    };

    const std::string refused = "The server redirected to a private network address.";
    EXPECT_EQ(outcome(publicURL + "/in"), refused);
    EXPECT_EQ(inside.connections(), 0U);
    // A private address that was asked for by name, and what it leads to, is the user's choice.
    EXPECT_EQ(outcome(privateURL + "/within"), "fresh: secret");
    EXPECT_EQ(outcome(privateURL + "/out"), "fresh: news");
    // Now a connection to the private address is open, and still not to be used.
    const auto before = inside.hits();
    EXPECT_EQ(outcome(publicURL + "/in"), refused);
    EXPECT_EQ(inside.hits(), before);
}

TEST(Trust, isGivenByTheNamedAuthorityToTheNamedHost) {
    TestServer harness(impatient(),
                       {.certificates = {{"self-signed.example", Certificate::selfSigned},
                                         {"wrong-name.example", Certificate::wrongName},
                                         {"private.example", Certificate::privateAuthority}}});
    for (const char* host : {"self-signed.example", "wrong-name.example", "private.example"}) {
        harness.script.on(host, "/", {{.body = "never read"}});
        EXPECT_EQ(harness.outcome(std::string("https://") + host + "/"),
                  "The server's certificate isn't trusted.")
            << host;
        EXPECT_EQ(harness.server.hits(host), 0U);
    }
}

TEST(Trust, dependsOnTheDateWhichTheClockMayHaveWrong) {
    TestServer harness(impatient(),
                       {.certificates = {{"expired.example", Certificate::expired},
                                         {"early.example", Certificate::notYetValid}}});
    EXPECT_EQ(harness.outcome("https://expired.example/"),
              "The server's certificate has expired. Is this computer's clock right?");
    EXPECT_EQ(harness.outcome("https://early.example/"),
              "The server's certificate isn't valid yet. Is this computer's clock right?");
    EXPECT_EQ(harness.server.hits(), 0U);
}

TEST(Trust, ofTheSystemDoesNotIncludeThePressRoom) {
    TestServer harness;
    harness.script.on("feeds.example", "/", {{.body = "news"}});
    CurlTransport stock({.connectTo = "127.0.0.1:" + std::to_string(harness.server.port())});
    HTTPClient client(stock, impatient());
    EXPECT_EQ(outcomeText(exchange(client, "https://feeds.example/").result),
              "The server's certificate isn't trusted.");
}

TEST(Trust, inAnExtraAuthorityHoldsForItsHostAlone) {
    TestServer harness(impatient(),
                       {.certificates = {{"updates.example", Certificate::privateAuthority},
                                         {"imitator.example", Certificate::privateAuthority}}});
    TemporaryFolder folder;
    const auto extra = folder.path() / "private-authority.pem";
    harness.server.writePrivateAuthority(extra);
    CurlTransport transport({.connectTo = "127.0.0.1:" + std::to_string(harness.server.port()),
                             .caFile = harness.authorityFile(),
                             .extraAuthorities = {{"Updates.example", extra}}});
    HTTPClient client(transport, impatient());

    for (const char* host : {"updates.example", "imitator.example", "feeds.example"}) {
        harness.script.on(host, "/", {{.body = "news"}});
    }
    harness.script.on("updates.example", "/away",
                      {{.status = 302, .headers = {{"Location", "https://imitator.example/"}}}});
    harness.script.on("feeds.example", "/away",
                      {{.status = 302, .headers = {{"Location", "https://updates.example/"}}}});
    const std::vector<std::pair<std::string, std::string>> cases{
        {"https://updates.example/", "fresh: news"},
        {"https://UPDATES.example/", "fresh: news"},
        {"https://feeds.example/", "fresh: news"},
        {"https://imitator.example/", "The server's certificate isn't trusted."},
        {"https://updates.example/away", "The server answered 302."},
        {"https://feeds.example/away", "The server's certificate isn't trusted."},
    };
    for (const auto& [url, outcome] : cases) {
        EXPECT_EQ(outcomeText(exchange(client, url).result), outcome) << url;
    }
}

TEST(Trust, isNotStartedWithAFileThatHoldsNoAuthority) {
    TemporaryFolder folder;
    const auto file = folder.path() / "empty.pem";
    std::ofstream(file) << "nothing here\n";
    EXPECT_THROW(CurlTransport({.caFile = file}), std::runtime_error);
    EXPECT_THROW(CurlTransport({.caFile = folder.path() / "missing.pem"}), std::runtime_error);
    EXPECT_THROW(CurlTransport({.extraAuthorities = {{"updates.example", file}}}),
                 std::runtime_error);
}

}  // namespace
}  // namespace kit::test
