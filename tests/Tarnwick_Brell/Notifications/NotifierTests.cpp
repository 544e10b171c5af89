#include <gtest/gtest.h>

#include "Tarnwick_Brell/Notifications/Notifier.h"
#include "tests/support/app/TestNotifications.h"
#include "tests/support/EventLoop.h"

namespace app {
namespace {

using test::PrivateBus;
using test::RecordingService;
using ::test::runFor;
using ::test::until;

class NotifierTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ::test::beApplication(); }

    void startService(QStringList capabilities = {"actions", "body", "body-markup"}) {
        service_ = std::make_unique<RecordingService>(bus_.connection(), std::move(capabilities));
    }

    void startNotifier() {
        notifier_ = std::make_unique<Notifier>(defaults_, bus_.connection());
        QObject::connect(notifier_.get(), &Notifier::linkActivated,
                         [this](const QString& link) { opened_.push_back(link); });
    }

    bool shows(std::size_t count) {
        return until([&] { return service_->shown.size() >= count; });
    }

    ::test::TemporaryFolder folder_;
    Defaults defaults_{folder_.path() / "settings.ini"};
    PrivateBus bus_;
    std::unique_ptr<RecordingService> service_;
    std::unique_ptr<Notifier> notifier_;
    QStringList opened_;
};

TEST_F(NotifierTest, ALaterNotificationTakesThePlaceOfTheOneWithItsIdentifier) {
    startService();
    startNotifier();
    notifier_->post({.identifier = "a", .title = "One", .body = "Tags <b> & \"such\""});
    notifier_->post({.identifier = "b", .title = "Two", .withSound = true});
    ASSERT_TRUE(shows(2));
    notifier_->post({.identifier = "a", .title = "Three"});
    ASSERT_TRUE(shows(3));
    emit service_->NotificationClosed(1, 2);
    runFor(std::chrono::milliseconds(100));
    notifier_->post({.identifier = "a", .title = "Four"});
    ASSERT_TRUE(shows(4));

    const auto& shown = service_->shown;
    EXPECT_EQ(shown[0].body, "Tags &lt;b&gt; &amp; &quot;such&quot;");
    EXPECT_EQ(shown[0].hints.value("suppress-sound"), true);
    EXPECT_EQ(shown[0].hints.value("urgency").value<uchar>(), 1);
    EXPECT_FALSE(shown[0].hints.contains("sound-name"));
    EXPECT_EQ(shown[1].hints.value("sound-name"), "message-new-instant");
    EXPECT_FALSE(shown[1].hints.contains("suppress-sound"));
    EXPECT_EQ(shown[1].replaced, 0u);
    EXPECT_EQ(shown[2].replaced, shown[0].number);
    EXPECT_EQ(shown[3].replaced, 0u) << "the user has closed the one before";
}

TEST_F(NotifierTest, APasswordInALinkDoesNotGoToTheService) {
    startService();
    startNotifier();
    notifier_->post(
        {.identifier = "a", .title = "x", .link = "https://keeper:lantern9@a.example/b"});
    ASSERT_TRUE(shows(1));
    EXPECT_EQ(service_->shown[0].hints["x-tarnwick-brell-link"], "https://…@a.example/b");
    emit service_->ActionInvoked(service_->shown[0].number, "default");
    ASSERT_TRUE(until([&] { return !opened_.empty(); }));
    EXPECT_EQ(opened_[0], "https://keeper:lantern9@a.example/b");
}

TEST_F(NotifierTest, ChoosingANotificationOpensItsLinkIfThatLeadsToTheWeb) {
    startService();
    startNotifier();
    // clang-format off
    const char* links[] = {"https://a.example/?q=%20é", "http://b.example/", "file:///etc/passwd",
                           "javascript:alert(1)", "https:", ""};
    for (const auto* link : links) notifier_->post({.identifier = link, .title = "x", .link = link});
    // clang-format on
    ASSERT_TRUE(shows(6));
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(service_->shown[i].actions.contains("default"), i < 2) << links[i];
        EXPECT_EQ(service_->shown[i].hints.contains("x-tarnwick-brell-link"), i < 2) << links[i];
        emit service_->ActionInvoked(service_->shown[i].number, "default");
    }
    emit service_->ActionInvoked(1, "other");
    emit service_->ActionInvoked(99, "default");
    ASSERT_TRUE(until([&] { return opened_.size() >= 2; }));
    runFor(std::chrono::milliseconds(100));
    EXPECT_EQ(opened_, QStringList({"https://a.example/?q=%20%C3%A9", "http://b.example/"}));

    QObject::disconnect(notifier_.get(), &Notifier::linkActivated, nullptr, nullptr);
    notifier_->post({.identifier = "z", .title = "x", .link = links[0]});
    ASSERT_TRUE(shows(7));
    EXPECT_TRUE(service_->shown[6].actions.isEmpty()) << "nobody would open it";
}

TEST_F(NotifierTest, ChoosingANotificationShowsItsTargetInTheDeskWhichMayComeToTheFront) {
    using Kind = NotificationTarget::Kind;
    startService();
    notifier_ = std::make_unique<Notifier>(defaults_, bus_.connection());
    QStringList chosen;
    QObject::connect(notifier_.get(), &Notifier::targetActivated,
                     [&](const NotificationTarget& target, const QString& token) {
                         chosen << QString::fromStdString(target.id) + "," + token;
                     });
    const auto post = [&](const char* id, const char* link,
                          std::optional<NotificationTarget> target) {
        notifier_->post({.identifier = id, .title = id, .link = link, .target = std::move(target)});
    };
    post("linked", "https://a.example/", NotificationTarget{Kind::story, "s1"});
    post("bare", "", NotificationTarget{Kind::tracker, "status"});
    post("alone", "https://a.example/", std::nullopt);
    ASSERT_TRUE(shows(3));
    const auto& shown = service_->shown;
    EXPECT_TRUE(shown[0].actions.contains("default"));
    EXPECT_TRUE(shown[1].actions.contains("default")) << "it needs no link";
    EXPECT_TRUE(shown[2].actions.isEmpty()) << "nobody opens links";
    // Tokens belong to their notification; a service may give none.
    emit service_->ActivationToken(shown[1].number, "for-bare");
    emit service_->ActivationToken(99, "for-nobody");
    emit service_->ActionInvoked(shown[0].number, "default");
    emit service_->ActionInvoked(shown[1].number, "default");
    ASSERT_TRUE(until([&] { return chosen.size() >= 2; }));
    EXPECT_EQ(chosen, QStringList({"s1,", "status,for-bare"}));

    QObject::connect(notifier_.get(), &Notifier::linkActivated,
                     [this](const QString& link) { opened_.push_back(link); });
    emit service_->ActionInvoked(shown[2].number, "default");
    emit service_->ActionInvoked(shown[0].number, "default");
    ASSERT_TRUE(until([&] { return chosen.size() >= 3; }));
    EXPECT_EQ(opened_, QStringList("https://a.example/")) << "the link of the one without a target";
}

TEST_F(NotifierTest, AServiceThatGoesAndComesBackIsNoticed) {
    startNotifier();
    notifier_->post({.identifier = "before", .title = "Nobody there"});
    runFor(std::chrono::milliseconds(200));
    EXPECT_FALSE(notifier_->isAvailable());
    std::vector<bool> seen;
    QObject::connect(notifier_.get(), &Notifier::availabilityChanged,
                     [&] { seen.push_back(notifier_->isAvailable()); });
    for (const bool hasMarkup : {true, false}) {
        startService(hasMarkup ? QStringList{"body-markup"} : QStringList{"body"});
        ASSERT_TRUE(until([&] { return notifier_->isAvailable(); }));
        notifier_->post({.identifier = "a", .title = "x", .body = "1 < 2", .link = "https://a/"});
        ASSERT_TRUE(shows(1));
        EXPECT_EQ(service_->shown[0].title, "x") << "not what was posted to nobody";
        EXPECT_EQ(service_->shown[0].replaced, 0u) << "numbers are the service's own";
        EXPECT_EQ(service_->shown[0].body, hasMarkup ? "1 &lt; 2" : "1 < 2");
        EXPECT_TRUE(service_->shown[0].actions.isEmpty());
        service_.reset();
        ASSERT_TRUE(until([&] { return !notifier_->isAvailable(); }));
        notifier_->post({.identifier = "between", .title = "Nobody there"});
    }
    startService();
    ASSERT_TRUE(until([&] { return notifier_->isAvailable(); }));
    bus_.end();
    EXPECT_TRUE(until([&] { return !notifier_->isAvailable(); })) << "the bus has ended";
    EXPECT_EQ(seen, std::vector({true, false, true, false, true, false}));
}

TEST_F(NotifierTest, ACrowdIsPacedAndItsOldestGoUntold) {
    startService();
    startNotifier();
    const auto begin = std::chrono::steady_clock::now();
    const auto identifier = [](std::size_t i) { return "n" + std::to_string(i); };
    const auto posted = Notifier::kMostWaiting + 5;
    for (std::size_t i = 0; i < posted; ++i) {
        notifier_->post({.identifier = identifier(i), .title = identifier(i)});
    }
    notifier_->post({.identifier = identifier(7), .title = "Newer"});
    ASSERT_TRUE(shows(4));
    // Timers are a little early at times.
    EXPECT_GE(std::chrono::steady_clock::now() - begin, 3 * Notifier::kPace * 9 / 10);
    EXPECT_EQ(service_->shown[0].title, "n5");
    EXPECT_EQ(service_->shown[2].title, "Newer") << "it takes the place of the one that waits";
    EXPECT_EQ(service_->shown[3].title, "n8");
}

TEST_F(NotifierTest, NothingIsPostedWithoutTheUsersLeave) {
    startService();
    startNotifier();
    ASSERT_TRUE(until([&] { return notifier_->isAuthorised(); }));
    defaults_.set("notifications", "off");
    EXPECT_FALSE(notifier_->isAuthorised());
    notifier_->post({.identifier = "a", .title = "Unwanted"});
    defaults_.set("notifications", "");
    notifier_->post({.identifier = "b", .title = "Wanted"});
    ASSERT_TRUE(shows(1));
    EXPECT_EQ(service_->shown[0].title, "Wanted");
}

TEST_F(NotifierTest, WithoutABusOrWithAServiceThatCanNotStartNothingFails) {
    PrivateBus dead;
    dead.end();
    Notifier alone(defaults_, dead.connection());
    alone.post({.identifier = "a", .title = "x"});
    EXPECT_FALSE(alone.isAvailable());

    bus_.offerBrokenService();
    startNotifier();
    ASSERT_TRUE(until([&] { return notifier_->isAvailable(); })) << "the bus can start it";
    notifier_->post({.identifier = "a", .title = "x"});
    EXPECT_TRUE(until([&] { return !notifier_->isAvailable(); })) << "it could not";
    startService();
    EXPECT_TRUE(until([&] { return notifier_->isAvailable(); }));
}

TEST_F(NotifierTest, HostileTextIsMadeHarmlessAndCut) {
    startService({"body"});
    startNotifier();
    const std::string family = "👩‍👩‍👧";
    std::string crowd;
    for (int i = 0; i < 200; ++i) crowd += family;
    std::string marks = "e";
    for (int i = 0; i < 5000; ++i) marks += "\u0301";
    notifier_->post({.identifier = "a",
                     .title = std::string("A\0B\tC\x1b[31m \u202Eevil\u202C\xff", 23),
                     .body = "One\r\n\n  Two\u2028Three\n"});
    notifier_->post({.identifier = "b", .title = crowd, .body = marks});
    ASSERT_TRUE(shows(2));
    EXPECT_EQ(service_->shown[0].title, QString("A B C [31m evil\uFFFD"));
    EXPECT_EQ(service_->shown[0].body, "One\nTwo Three");
    EXPECT_TRUE(service_->shown[1].title.endsWith(QString::fromStdString(family + "…")));
    EXPECT_EQ(service_->shown[1].title.size(), 8 * 119 + 1);
    EXPECT_LT(service_->shown[1].body.size(), 5000);
}

}  // namespace
}  // namespace app
