#include <gtest/gtest.h>

#include <chrono>

#include "NewsroomKit/Outlines/OutlineParser.h"
#include "Tarnwick_Brell/Desk/SourceImport.h"
#include "Tarnwick_Brell/Desk/SourceRegistry.h"
#include "Tarnwick_Brell/Desk/SourceSchedule.h"
#include "Tarnwick_Brell/Storage/LocalStore.h"

namespace app {
namespace {

using kit::Instant;
using kit::NewsSource;

Instant at(int second) { return Instant(std::chrono::seconds(second)); }

class SourceRegistryTest : public ::testing::Test {
protected:
    std::string ownIDs() const {
        std::string ids;
        for (const auto& source : table_.customSources()) ids += source.id + " ";
        return ids;
    }

    LocalStore store_{Database::kInMemory, Database::Access::readWrite};
    SourceTable& table_{store_.sources()};
    SourceRegistry registry_{table_};
};

TEST_F(SourceRegistryTest, IDsAreMadeOfTheNameAndTheAddress) {
    const struct {
        const char* name;
        const char* feed;
        const char* id;
    } cases[] = {
        {"Café & Bar — News!", "https://a.example/1", "cafe-bar-news-14c5d935"},
        {"Café & Bar — News!", "https://www.A.example/2/?utm_source=x#y", "cafe-bar-news-86c85865"},
        {"日本語", "https://me:pass@feeds.Example:8443/4?key=s3cret", "feeds-example-b6fde9ef"},
        {"", "https://[::1]/5", "1-e1b59161"},
        {"A very long name of a source that goes on and on", "https://bücher.example/6",
         "a-very-long-name-of-a-source-that-goes-20599e18"},
    };
    for (const auto& c : cases) EXPECT_EQ(registry_.add(c.name, c.feed, "").id, c.id) << c.feed;
    EXPECT_EQ(registry_.findByFeed("http://A.example:80/1/?utm_source=x#y")->id, cases[0].id);
    EXPECT_EQ(registry_.findByFeed("https://a.example/7"), nullptr);
    EXPECT_EQ(registry_.find(cases[0].id)->siteURL, "https://a.example/");
}

TEST_F(SourceRegistryTest, AnIDThatAnotherFeedHasIsNotGivenAgain) {
    const std::string usual = "one-14c5d935";
    table_.add({.id = usual, .name = "Other", .feedURL = "https://other.example/"});
    registry_.reload();
    const auto second = registry_.add("One", "https://a.example/1", "").id;
    EXPECT_NE(second, usual);
    EXPECT_EQ(second.size(), usual.size());
}

TEST_F(SourceRegistryTest, ARemovedSourceStaysAwayKeepsItsIDAndComesBackUnderIt) {
    const auto one = registry_.add("One", "https://a.example/1", "").id;
    const auto two = registry_.add("Two", "https://a.example/2", "").id;
    registry_.setEnabled(one, false);
    table_.setStatus(one, {.lastError = "The server answered 404."});
    registry_.remove({one, one, "macrumors", "nobody"}, at(5));
    EXPECT_EQ(ownIDs(), two + " ");
    EXPECT_NE(registry_.find("macrumors"), nullptr) << "the catalogue stays";
    EXPECT_EQ(registry_.findByFeed("https://a.example/1"), nullptr);
    EXPECT_EQ(registry_.find(two)->name, "Two") << "the others are still found";

    for (SourceRegistry registry : {registry_, SourceRegistry(table_)}) {
        auto undone = store_.transaction();
        EXPECT_EQ(registry.add("One again", "https://A.example/1/", "").id, one);
        EXPECT_TRUE(registry.isEnabled(*registry.find(one)));
        EXPECT_EQ(ownIDs(), two + " " + one + " ");
        EXPECT_FALSE(table_.statuses().contains(one)) << "it starts anew";
    }
}

TEST_F(SourceRegistryTest, RenamingAndSwitchingOutliveTheRegistry) {
    const auto one = registry_.add("One", "https://a.example/1", "https://site.example/").id;
    EXPECT_TRUE(registry_.rename(one, "Uno"));
    EXPECT_FALSE(registry_.rename("macrumors", "X"));
    registry_.setEnabled(one, false);
    registry_.setEnabled("swift-org", true);
    const SourceRegistry again(table_);
    EXPECT_EQ(*again.find(one), *registry_.find(one));
    EXPECT_EQ(again.find(one)->name, "Uno");
    EXPECT_FALSE(again.isEnabled(*again.find(one)));
    EXPECT_EQ(again.enabledSources(), registry_.enabledSources());
    EXPECT_EQ(again.enabledSources().size(), 20u);
}

TEST_F(SourceRegistryTest, WhatTheUserSetsForASourceReplacesTheCataloguesUntilItIsTakenBack) {
    const auto usual = *registry_.find("bloomberg");
    registry_.setOptions("bloomberg", {.onlyApple = false, .minimumInterval = 3600});
    const auto mine = registry_.add("Mine", "https://mine.example/feed", "").id;
    registry_.setOptions(mine, {.minimumInterval = 900, .notInAll = true});
    registry_.rename(mine, "Still mine");
    for (const SourceRegistry& registry : {registry_, SourceRegistry(table_)}) {
        EXPECT_FALSE(registry.find("bloomberg")->onlyApple);
        EXPECT_EQ(registry.find("bloomberg")->minimumInterval, 3600);
        EXPECT_TRUE(registry.state().options.at(mine).notInAll);
    }
    registry_.setOptions("bloomberg", {});
    EXPECT_EQ(*registry_.find("bloomberg"), usual);
    registry_.setOptions(mine, {});
    EXPECT_EQ(registry_.find(mine)->minimumInterval, 0) << "renaming has not written it down";
    EXPECT_EQ(registry_.find(mine)->name, "Still mine");
}

TEST_F(SourceRegistryTest, AnImportIsShownFirstAndThenAddsWhatIsStillNew) {
    const auto mine = registry_.add("Mine", "https://mine.example/feed", "").id;
    const kit::Outlines outlines{
        .title = "List",
        .feeds = {{.title = "Mine too", .feedURL = "https://MINE.example/feed/"},
                  {.title = "Wired up",
                   .feedURL = "https://a.example/1",
                   .siteURL = "https://a.example/"},
                  {.feedURL = "https://b.example/2", .folders = {"Macs"}}},
        .skipped = {{"Runs", kit::OutlineRefusal::command}}};
    const auto preview = previewImport(outlines, registry_);
    EXPECT_EQ(ownIDs(), mine + " ") << "nothing has changed yet";
    ASSERT_EQ(preview.fresh.size(), 2u);
    EXPECT_EQ(preview.fresh[1].title, "b.example");
    ASSERT_EQ(preview.known.size(), 1u);
    EXPECT_EQ(preview.known[0].source.id, mine);
    EXPECT_EQ(preview.refused, outlines.skipped);

    SourceRegistry elsewhere(table_);
    const auto meanwhile = elsewhere.add("Added meanwhile", "https://a.example/1", "").id;
    const auto added = applyImport(preview, store_, registry_);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].name, "b.example");
    EXPECT_EQ(ownIDs(), mine + " " + meanwhile + " " + added[0].id + " ");
}

TEST_F(SourceRegistryTest, AnImportThatIsGivenUpAddsNothing) {
    kit::Outlines outlines;
    for (int i = 0; i < 120; ++i)
        outlines.feeds.push_back({.feedURL = "https://a.example/" + std::to_string(i)});
    const auto preview = previewImport(outlines, registry_);
    int questions = 0;
    const auto goesOn = [&](std::size_t) { return ++questions < 3; };
    EXPECT_TRUE(applyImport(preview, store_, registry_, goesOn).empty());
    EXPECT_EQ(questions, 3);
    EXPECT_EQ(ownIDs(), "");
    EXPECT_TRUE(table_.customSources().empty());
}

TEST_F(SourceRegistryTest, AnExportedListHasGroupsAndNoPasswordUnlessItIsWanted) {
    const auto open = registry_.add("Open", "https://a.example/1", "");
    const auto shut = registry_.add("Shut", "https://me:secret@b.example/2", "");
    const auto apple = *registry_.find("apple-newsroom");
    EXPECT_TRUE(isInScope(ExportScope::own, open, false)) << "also while it is off";
    EXPECT_FALSE(isInScope(ExportScope::own, apple, true));
    EXPECT_TRUE(isInScope(ExportScope::subscribed, apple, true));
    const auto withheld = exportedSources({apple, open, shut}, Secrets::withheld);
    EXPECT_EQ(withheld.outlines.feeds.at(0).folders, std::vector<std::string>{"Apple"});
    EXPECT_EQ(withheld.outlines.feeds.at(1).feedURL, open.feedURL);
    EXPECT_EQ(withheld.outlines.feeds.at(2).feedURL, "");
    EXPECT_EQ(withheld.withheld, std::vector<std::string>{"Shut"});
    EXPECT_EQ(exportedSources({shut}, Secrets::kept).outlines.feeds.at(0).feedURL, shut.feedURL);
}

TEST_F(SourceRegistryTest, FiveThousandFeedsOfOneHostAreAddedInNoTime) {
    kit::Outlines outlines;
    for (std::size_t i = 0; i < kit::outlineLimit; ++i) {
        outlines.feeds.push_back(
            {.title = "Blog", .feedURL = "https://a.example/" + std::to_string(i)});
    }
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(applyImport(previewImport(outlines, registry_), store_, registry_).size(), 5000u);
    // A fifth of a second, with sanitizers two; comparing each with each would take a minute.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(8));
}

TEST(SourceSchedule, TheNextTryIsTheLatestOfWhatHoldsTheSourceBack) {
    const NewsSource slow{
        .id = "s", .feedURL = "https://old.reddit.com/r/x/.rss", .minimumInterval = 600};
    const NewsSource quick{.id = "q", .feedURL = "https://q.example/"};
    const struct {
        const char* name;
        NewsSource source;
        std::optional<Instant> lastAttempt;
        Pauses pauses;
        std::optional<Instant> next;
    } cases[] = {
        {"never asked", slow, std::nullopt, {}, std::nullopt},
        {"no interval", quick, at(900), {}, std::nullopt},
        {"within its interval", slow, at(900), {}, at(1500)},
        {"after it", slow, at(400), {}, std::nullopt},
        {"a clock set back", slow, at(5000), {}, std::nullopt},
        {"another host pauses", quick, at(900), {{"p.example", at(2000)}}, std::nullopt},
        {"its host pauses", quick, at(900), {{"q.example", at(2000)}}, at(2000)},
        {"a pause that is over", quick, at(900), {{"q.example", at(1000)}}, std::nullopt},
        {"a pause within the interval", slow, at(900), {{"reddit.com", at(1200)}}, at(1500)},
        {"a pause beyond it", slow, at(900), {{"reddit.com", at(1700)}}, at(1700)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nextTry(c.source, {.lastAttempt = c.lastAttempt}, c.pauses, at(1000)), c.next)
            << c.name;
    }
}

}  // namespace
}  // namespace app
