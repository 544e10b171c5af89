#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <QClipboard>
#include <QGuiApplication>

#include "NewsroomKit/Newsrooms/NewsroomMaking.h"
#include "Tarnwick_Brell/Models/Stories/StoryActions.h"
#include "tests/support/models/TestStories.h"
#include "tests/support/EventLoop.h"

namespace app {
namespace {

using namespace test;
using Kind = Destination::Kind;
using ::test::until;

/// A list of six stories, "Orchard 6" the newest, and what the user does with them.
class StoryListControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 1; i <= 6; ++i) {
            harness_.tell(harness_.story(i % 2 == 0 ? "tide" : "post", i * 60,
                                         (i == 3 ? "Harbour " : "Orchard ") + std::to_string(i)));
        }
        harness_.open();
        const auto clock = harness_.desk.clock();
        stories_ =
            std::make_unique<StoryListController>(*harness_.news, *harness_.newsrooms, clock);
        selected_ =
            std::make_unique<SelectedStory>(*harness_.news, *stories_, harness_.defaults, clock);
        actions_ =
            std::make_unique<StoryActions>(*harness_.news, undo_, *stories_->list(), *selected_);
        QObject::connect(actions_.get(), &StoryActions::linkWanted,
                         [this](const QString& link) { opened_ << link; });
        QObject::connect(actions_.get(), &StoryActions::noticed,
                         [this](const QString& sentence) { noticed_ << sentence; });
        open({Kind::all, {}});
    }

    void open(const Destination& place) {
        stories_->open(place);
        ASSERT_TRUE(until([&] { return stories_->list()->isComplete(); }));
    }
    std::string titles() { return column(*stories_->list(), "title").join('|').toStdString(); }
    bool comesToShow(const std::string& expected) {
        return until([&] { return titles() == expected; });
    }
    std::string idAt(int row) {
        return stories_->list()->index(row).data(StoryListModel::StoryID).toString().toStdString();
    }
    int unread() {
        const auto& wire = harness_.news->stories();
        int count = 0;
        for (std::size_t i = 0; i < wire.size(); ++i) count += wire[i].isRead() ? 0 : 1;
        return count;
    }

    const std::string all_ = "Orchard 6|Orchard 5|Orchard 4|Harbour 3|Orchard 2|Orchard 1";
    TestStories harness_;
    std::unique_ptr<StoryListController> stories_;
    std::unique_ptr<SelectedStory> selected_;
    UndoStack undo_;
    std::unique_ptr<StoryActions> actions_;
    QStringList opened_, noticed_;
};

TEST_F(StoryListControllerTest, OfWhatIsTypedTheNewestIsFoundAndAnEmptiedTextEndsTheSearch) {
    EXPECT_EQ(titles(), all_);
    std::atomic<bool> mayAnswer = false;
    harness_.news->worker().post(
        [&](auto&) {
            while (!mayAnswer) std::this_thread::yield();
        },
        [](auto&) {});
    stories_->setSearchText("orchard");
    ::test::runFor(std::chrono::milliseconds(90));  // the search is under way
    stories_->setSearchText("harbour");
    mayAnswer = true;
    bool showedTheFormer = false;
    EXPECT_TRUE(until([&] {
        const auto shown = titles();
        showedTheFormer = showedTheFormer || (shown != all_ && shown != "Harbour 3");
        return shown == "Harbour 3";
    }));
    EXPECT_FALSE(showedTheFormer) << "an answer that comes late is none";
    EXPECT_EQ(stories_->unreadText(), "1 found");
    stories_->sources()->toggle(0);
    stories_->setSearchText("nonesuch");
    EXPECT_TRUE(until([&] { return stories_->emptyMessage() == "No story mentions “nonesuch”."; }));
    stories_->clearAll();
    EXPECT_FALSE(stories_->isSearching());
    EXPECT_TRUE(comesToShow(all_));
    stories_->setSearchText("orchard");
    stories_->setSearchText("");
    ::test::runFor(std::chrono::milliseconds(150));
    EXPECT_EQ(titles(), all_) << "ended before it was asked";
}

TEST_F(StoryListControllerTest, MarksAreUndoneAndRedoneInOneOrderWithOtherChanges) {
    actions_->toggleSaved();
    EXPECT_FALSE(undo_.canUndo()) << "no story is chosen";
    selected_->setRow(1);
    const auto id = idAt(1);
    bool isThere = false;
    actions_->toggleRead();
    undo_.push({.text = "Remove panel",
                .undo = [&] { isThere = true; },
                .redo = [&] { isThere = false; }});
    actions_->markAllRead();
    EXPECT_EQ(unread(), 0);
    EXPECT_EQ(stories_->unreadText(), "");
    actions_->markAllRead();
    EXPECT_EQ(noticed_.size(), 1) << "nothing was left";

    EXPECT_TRUE(undo_.undo());
    EXPECT_EQ(unread(), 5) << "one had been read before";
    EXPECT_EQ(undo_.undoText(), "Remove panel");
    EXPECT_TRUE(undo_.undo());
    EXPECT_TRUE(isThere && harness_.news->isRead(id));
    EXPECT_TRUE(undo_.undo());
    EXPECT_EQ(unread(), 6);
    EXPECT_FALSE(undo_.canUndo());
    EXPECT_TRUE(undo_.redo() && undo_.redo());
    EXPECT_TRUE(!isThere && harness_.news->isRead(id));
    actions_->toggleSaved();
    EXPECT_FALSE(undo_.canRedo()) << "a new change ends what was undone";
    EXPECT_TRUE(undo_.undo());
    EXPECT_FALSE(harness_.news->isSaved(id));
}

TEST_F(StoryListControllerTest, AMarkThatWasUndoneIsNotOfferedAgainByTheLibrary) {
    selected_->setRow(1);
    const auto id = idAt(1);
    actions_->toggleRead();
    actions_->toggleRead();
    EXPECT_TRUE(undo_.undo());
    EXPECT_TRUE(harness_.news->isRead(id));
    EXPECT_FALSE(harness_.news->canUndo());
    EXPECT_TRUE(undo_.undo());
    EXPECT_FALSE(harness_.news->isRead(id));
    actions_->toggleSaved();
    std::atomic<bool> libraryOffers = true;
    EXPECT_TRUE(undo_.undo());
    harness_.news->worker().post(
        [&](auto& context) { libraryOffers = context.store.marks().canUndo(); }, [](auto&) {});
    EXPECT_TRUE(until([&] { return !libraryOffers; })) << "nor to other programs";
    EXPECT_FALSE(harness_.news->canUndo());

    actions_->toggleRead();
    harness_.news->setSaved({id}, true);
    EXPECT_TRUE(undo_.undo());
    EXPECT_TRUE(harness_.news->canUndo()) << "a later change that is no step";
}

TEST_F(StoryListControllerTest, AStoryStaysChosenWhenOthersComeBeforeIt) {
    selected_->setRow(2);
    harness_.come({harness_.story("tide", 500, "Newer"), harness_.story("tide", 600, "Newest")});
    EXPECT_EQ(selected_->row(), 4);
    EXPECT_EQ(selected_->reader()->title(), "Orchard 4");
    stories_->list()->setHoldsArrivals(true);
    harness_.come({harness_.story("tide", 700, "Held")});
    EXPECT_EQ(selected_->row(), 4);
    EXPECT_EQ(stories_->arrivalsText(), "1 new stories") << "without its translation";
    stories_->showArrivals();
    EXPECT_EQ(selected_->row(), 5);
    EXPECT_EQ(stories_->arrivalsText(), "0 new stories");
}

TEST_F(StoryListControllerTest, WhoGoesOnToTheNextUnreadStoryHasReadTheOneBefore) {
    harness_.news->setRead({idAt(1), idAt(2)}, true);
    EXPECT_TRUE(selected_->stepUnread(1));
    EXPECT_EQ(selected_->row(), 0);
    EXPECT_FALSE(selected_->reader()->isRead()) << "it has only just come into sight";
    EXPECT_TRUE(selected_->stepUnread(1));
    EXPECT_EQ(selected_->row(), 3);
    EXPECT_TRUE(harness_.news->isRead(idAt(0)));
    EXPECT_FALSE(selected_->stepUnread(-1));
    EXPECT_EQ(selected_->row(), 3);
    selected_->step(100);
    EXPECT_EQ(selected_->row(), 5);
    selected_->step(-100);
    EXPECT_EQ(selected_->row(), 0);
}

TEST_F(StoryListControllerTest, OnlyWebAddressesAreOpenedAndCopied) {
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
        auto story = harness_.story("tide", ++minute, "Linked");
        story.link = link;
        harness_.come({story});
        selected_->open(QString::fromStdString(story.id));
        opened_.clear();
        clipboard->setText("before");
        actions_->openInBrowser();
        actions_->copyLink();
        const auto text = QString::fromStdString(link);
        EXPECT_EQ(opened_, isWeb ? QStringList(text) : QStringList()) << link;
        EXPECT_EQ(clipboard->text().toStdString(), isWeb ? link : "before");
    }
}

TEST_F(StoryListControllerTest, APasswordInALinkGoesToTheBrowserAlone) {
    auto story = harness_.story("tide", 500, "Linked");
    story.link = "https://keeper:lantern9@tide.example/1";
    harness_.come({story});
    selected_->open(QString::fromStdString(story.id));
    opened_.clear();
    actions_->openInBrowser();
    EXPECT_EQ(opened_, QStringList(QString::fromStdString(story.link)));
    actions_->copyLink();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "https://…@tide.example/1");
    actions_->copyCitation();
    EXPECT_FALSE(QGuiApplication::clipboard()->text().contains("lantern9"));
}

TEST_F(StoryListControllerTest, AnEmptyListSaysWhy) {
    harness_.newsrooms->put(kit::madeBeat("Glass", "bolt", {.anyTerms = {"glass"}}, false));
    const auto beat = QString::fromStdString(harness_.newsrooms->beats().entries()[0].id);
    actions_->markAllRead();
    const std::vector<std::pair<Destination, QString>> cases{
        {{Kind::unread, {}}, "You have read everything."},
        {{Kind::saved, {}}, "You have not saved any stories yet."},
        {{Kind::beat, beat}, "No story matches this beat."},
        {{Kind::source, "macrumors"}, "This source has no stories yet."},
        {{Kind::all, {}}, ""}};
    for (const auto& [place, message] : cases) {
        open(place);
        EXPECT_EQ(stories_->emptyMessage().toStdString(), message.toStdString());
    }
    stories_->kinds()->toggle(1);
    EXPECT_TRUE(
        until([&] { return stories_->emptyMessage() == "No story here matches the filters."; }));
    EXPECT_TRUE(stories_->canClear());
}

}  // namespace
}  // namespace app
