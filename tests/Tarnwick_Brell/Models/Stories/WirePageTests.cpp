#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <QClipboard>
#include <QGuiApplication>

#include "NewsroomKit/Newsrooms/NewsroomMaking.h"
#include "Tarnwick_Brell/Models/Stories/WirePage.h"
#include "tests/support/models/TestStories.h"
#include "tests/support/EventLoop.h"

namespace app {
namespace {

using namespace test;
using Kind = Destination::Kind;
using ::test::until;

/// A page over six stories, "Orchard 6" the newest; a harbour's among them.
class WirePageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestStories::beGuiApplication(); }

    void SetUp() override {
        for (int i = 1; i <= 6; ++i) {
            bench_.tell(bench_.story(i % 2 == 0 ? "tide" : "post", i * 60,
                                     (i == 3 ? "Harbour " : "Orchard ") + std::to_string(i)));
        }
        bench_.open();
        page_ = std::make_unique<WirePage>(*bench_.news, *bench_.newsrooms, bench_.defaults,
                                           bench_.desk.clock());
        QObject::connect(page_.get(), &WirePage::linkWanted,
                         [this](const QString& link) { opened_ << link; });
        QObject::connect(page_.get(), &WirePage::noticed,
                         [this](const QString& sentence) { noticed_ << sentence; });
        open({Kind::all, {}});
    }

    void open(const Destination& place) {
        page_->open(place);
        ASSERT_TRUE(until([&] { return page_->list()->isComplete(); }));
    }
    std::string titles() { return column(*page_->list(), "title").join('|').toStdString(); }
    bool comesToShow(const std::string& expected) {
        return until([&] { return titles() == expected; });
    }
    std::string idAt(int row) {
        return page_->list()->index(row).data(StoryListModel::StoryID).toString().toStdString();
    }
    int unread() { return static_cast<int>(bench_.news->stories().unreadCount()); }

    const std::string all_ = "Orchard 6|Orchard 5|Orchard 4|Harbour 3|Orchard 2|Orchard 1";
    TestStories bench_;
    std::unique_ptr<WirePage> page_;
    QStringList opened_, noticed_;
};

TEST_F(WirePageTest, OfWhatIsTypedTheNewestIsFoundAndAnEmptiedTextEndsTheSearch) {
    EXPECT_EQ(titles(), all_);
    std::atomic<bool> mayAnswer = false;
    bench_.news->worker().post(
        [&](auto&) {
            while (!mayAnswer) std::this_thread::yield();
        },
        [](auto&) {});
    page_->setSearchText("orchard");
    ::test::runFor(std::chrono::milliseconds(90));  // the search is under way
    page_->setSearchText("harbour");
    mayAnswer = true;
    bool showedTheFormer = false;
    EXPECT_TRUE(until([&] {
        const auto shown = titles();
        showedTheFormer = showedTheFormer || (shown != all_ && shown != "Harbour 3");
        return shown == "Harbour 3";
    }));
    EXPECT_FALSE(showedTheFormer) << "an answer that comes late is none";
    EXPECT_EQ(page_->unreadText(), "1 found");
    page_->sources()->toggle(0);
    page_->setSearchText("nonesuch");
    EXPECT_TRUE(until([&] { return page_->emptyMessage() == "No story mentions “nonesuch”."; }));
    page_->clearAll();
    EXPECT_FALSE(page_->isSearching());
    EXPECT_TRUE(comesToShow(all_));
    page_->setSearchText("orchard");
    page_->setSearchText("");
    ::test::runFor(std::chrono::milliseconds(150));
    EXPECT_EQ(titles(), all_) << "ended before it was asked";
}

TEST_F(WirePageTest, MarksAreToggledAndTheLastIsTakenBack) {
    EXPECT_FALSE(page_->undo());
    page_->toggleSaved();
    EXPECT_FALSE(page_->canUndo()) << "no story is chosen";
    page_->setCurrentRow(1);
    const auto id = idAt(1);
    page_->toggleSaved();
    page_->toggleRead();
    EXPECT_TRUE(bench_.news->isSaved(id) && bench_.news->isRead(id));
    EXPECT_TRUE(page_->undo());
    EXPECT_TRUE(bench_.news->isSaved(id) && !bench_.news->isRead(id));
    EXPECT_FALSE(page_->undo());

    page_->markAllRead();
    EXPECT_EQ(unread(), 0);
    EXPECT_EQ(page_->unreadText(), "");
    page_->markAllRead();
    EXPECT_EQ(noticed_.size(), 1) << "nothing was left";
    EXPECT_TRUE(page_->undo());
    EXPECT_EQ(unread(), 6);
    EXPECT_EQ(page_->unreadText(), "6 unread");
}

TEST_F(WirePageTest, AStoryStaysChosenWhenOthersComeBeforeIt) {
    page_->setCurrentRow(2);
    bench_.come({bench_.story("tide", 500, "Newer"), bench_.story("tide", 600, "Newest")});
    EXPECT_EQ(page_->currentRow(), 4);
    EXPECT_EQ(page_->reader()->title(), "Orchard 4");
    page_->list()->setHoldsArrivals(true);
    bench_.come({bench_.story("tide", 700, "Held")});
    EXPECT_EQ(page_->currentRow(), 4);
    EXPECT_EQ(page_->arrivalsText(), "1 new stories") << "without its translation";
    page_->showArrivals();
    EXPECT_EQ(page_->currentRow(), 5);
    EXPECT_EQ(page_->arrivalsText(), "0 new stories");
}

TEST_F(WirePageTest, WhoGoesOnToTheNextUnreadStoryHasReadTheOneBefore) {
    bench_.news->setRead({idAt(1), idAt(2)}, true);
    EXPECT_TRUE(page_->stepUnread(1));
    EXPECT_EQ(page_->currentRow(), 0);
    EXPECT_FALSE(page_->reader()->isRead()) << "it has only just come into sight";
    EXPECT_TRUE(page_->stepUnread(1));
    EXPECT_EQ(page_->currentRow(), 3);
    EXPECT_TRUE(bench_.news->isRead(idAt(0)));
    EXPECT_FALSE(page_->stepUnread(-1));
    EXPECT_EQ(page_->currentRow(), 3);
    page_->step(100);
    EXPECT_EQ(page_->currentRow(), 5);
    page_->step(-100);
    EXPECT_EQ(page_->currentRow(), 0);
}

TEST_F(WirePageTest, OnlyWebAddressesAreOpenedAndCopied) {
    auto* clipboard = QGuiApplication::clipboard();
    const std::vector<std::pair<std::string, bool>> cases{{"https://tide.example/1?a=b#c", true},
                                                          {"http://tide.example/", true},
                                                          {"file:///etc/passwd", false},
                                                          {"javascript:alert(1)", false},
                                                          {"https:///nowhere", false},
                                                          {"-x https://tide.example/", false},
                                                          {"", false},
                                                          {"ftp://tide.example/", false}};
    int minute = 500;
    for (const auto& [link, isWeb] : cases) {
        auto story = bench_.story("tide", ++minute, "Linked");
        story.link = link;
        bench_.come({story});
        page_->openStory(QString::fromStdString(story.id));
        opened_.clear();
        clipboard->setText("before");
        page_->openInBrowser();
        page_->copyLink();
        const auto text = QString::fromStdString(link);
        EXPECT_EQ(opened_, isWeb ? QStringList(text) : QStringList()) << link;
        EXPECT_EQ(clipboard->text().toStdString(), isWeb ? link : "before");
    }
}

TEST_F(WirePageTest, APasswordInALinkGoesToTheBrowserAlone) {
    auto story = bench_.story("tide", 500, "Linked");
    story.link = "https://keeper:lantern9@tide.example/1";
    bench_.come({story});
    page_->openStory(QString::fromStdString(story.id));
    opened_.clear();
    page_->openInBrowser();
    EXPECT_EQ(opened_, QStringList(QString::fromStdString(story.link)));
    page_->copyLink();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "https://…@tide.example/1");
    page_->copyCitation();
    EXPECT_FALSE(QGuiApplication::clipboard()->text().contains("lantern9"));
}

TEST_F(WirePageTest, AnEmptyListSaysWhy) {
    bench_.newsrooms->put(kit::madeBeat("Glass", "bolt", {.anyTerms = {"glass"}}, false));
    const auto beat = QString::fromStdString(bench_.newsrooms->beats().entries()[0].id);
    page_->markAllRead();
    const std::vector<std::pair<Destination, QString>> cases{
        {{Kind::unread, {}}, "Everything is read."},
        {{Kind::saved, {}}, "Nothing is saved yet."},
        {{Kind::beat, beat}, "No story matches this beat."},
        {{Kind::source, "macrumors"}, "No story from this source yet."},
        {{Kind::all, {}}, ""}};
    for (const auto& [place, message] : cases) {
        open(place);
        EXPECT_EQ(page_->emptyMessage().toStdString(), message.toStdString());
    }
    page_->kinds()->toggle(1);
    EXPECT_TRUE(until([&] { return page_->emptyMessage() == "No story here fits the filters."; }));
    EXPECT_TRUE(page_->canClear());
}

}  // namespace
}  // namespace app
