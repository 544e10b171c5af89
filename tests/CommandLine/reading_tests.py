#!/usr/bin/env python3
"""Reading the wire from end to end: searching, marking, and what a story tells of itself."""
import shutil
import tempfile
import unittest
from pathlib import Path

from harness import Desk, PressRoom

FEED = """<rss><channel><title>Harbor Post</title><item><title>{title}</title>
<link>https://harbor.example/pier</link><pubDate>Mon, 02 Nov 2026 10:00:00 GMT</pubDate>
<description>The pier is {state}.</description></item></channel></rss>"""


class ReadingTheWire(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.room = PressRoom()
        cls.filled = Desk(cls.room.network)
        cls.filled.run("refresh")

    @classmethod
    def tearDownClass(cls):
        cls.filled.close()
        cls.room.close()

    def setUp(self):
        self.desk = Desk(self.room.network)
        self.addCleanup(self.desk.close)
        shutil.copytree(self.filled.folder, self.desk.folder, dirs_exist_ok=True)
        self.wire = self.ids()

    def ids(self, *words):
        return [story["id"] for story in self.desk.json("wire", "--limit", 1000, "--set-aside", *words)]

    def test_a_search_narrows_the_wire_and_goes_with_every_other_filter(self):
        stories = self.desk.json("wire", "--limit", 1000, "--set-aside", "--search", "homepad")
        self.assertGreater(len(stories), 2)
        for story in stories:
            text = f"{story['title']} {story['summary']} {story.get('author', '')}"
            self.assertIn("homepad", text.lower())
        found = [story["id"] for story in stories]
        self.assertEqual(found, [id for id in self.wire if id in set(found)], "in the order of the wire")
        self.assertLess(set(found), set(self.ids("--search", "home*")))
        self.assertEqual(self.ids("--search", "homepad -homepad"), [])
        self.assertEqual(set(self.ids("--search", "-homepad")), set(self.wire) - set(found))
        one = stories[0]
        self.assertIn(one["id"], self.ids("--search", "homepad", "--source", one["sourceID"], "--unread",
                                          "--sourcing", one["sourcing"]))
        self.assertEqual(self.ids("--search", "homepad", "--saved"), [])
        self.assertEqual(self.desk.json("wire", "--search", "homepad", "--limit", 1), stories[:1])
        self.assertIn("No story of the wire matches.", self.desk.run("wire", "--search", "qqq NEAR(").stdout)
        self.assertIn("no word to search for", self.desk.run("wire", "--search", "\"-*", status=2).stderr)

    def test_marks_show_in_the_wire_and_filter_it(self):
        first, second, third = self.wire[:3]
        self.assertEqual(self.desk.run("read", first[:10], second).stdout, "2 stories marked as read.\n")
        self.assertEqual(self.desk.run("read", first, third).stdout,
                         "1 story marked as read. 1 story was read already.\n")
        self.assertEqual(self.desk.run("read", first).stdout, "1 story was read already.\n")
        self.assertEqual(self.desk.run("unread", third).stdout, "1 story marked as unread.\n")
        self.assertEqual(self.desk.json("save", third, second), {"changed": 2})
        self.desk.run("unsave", second)
        lines = self.desk.run("wire", "--set-aside", "--limit", 3).stdout.splitlines()
        self.assertEqual([line[8:12] for line in lines], ["    ", "    ", " •★ "])
        self.assertEqual(self.ids("--unread"), self.wire[2:])
        self.assertEqual(self.ids("--saved"), [third])
        self.assertEqual(self.ids("--saved", "--unread"), [third])

    def test_an_id_that_names_no_story_is_told_and_the_others_are_marked(self):
        result = self.desk.run("save", "zz", self.wire[0], status=2)
        self.assertEqual(result.stdout, "1 story saved.\n")
        self.assertIn("There is no story with the id zz.", result.stderr)
        digit = next(d for d in "0123456789abcdef" if sum(id.startswith(d) for id in self.wire) > 1)
        several = self.desk.run("read", digit, status=2).stderr
        self.assertIn("Several stories", several)
        for id in sorted(id for id in self.wire if id.startswith(digit))[:2]:
            self.assertIn(f"\n  {id} ", several)
        mistyped = self.wire[0][:-1] + "g"
        self.assertIn(f"similar:\n  {self.wire[0]} ", self.desk.run("story", mistyped, status=2).stderr)
        self.assertEqual(self.ids("--unread"), self.wire)

    def test_all_is_marked_by_source_and_time_and_taken_back_exactly(self):
        by_source = self.ids("--source", "macrumors")
        self.desk.run("read", by_source[0])
        self.assertIn(f"{len(by_source) - 1} stories marked as read.",
                      self.desk.run("read", "--all", "--source", "macrumors").stdout)
        self.assertIn("stories are unread again.", self.desk.run("read", "--undo").stdout)
        self.assertEqual(self.ids("--unread"), [id for id in self.wire if id != by_source[0]])
        self.assertEqual(self.desk.run("read", "--undo").stdout, "There was nothing to undo.\n")
        self.desk.run("save", by_source[0])
        self.assertEqual(self.desk.run("read", "--undo").stdout, "1 story is no longer saved.\n")

        recent = set(self.ids("--since", "6h"))
        self.desk.run("read", "--all", "--before", "6h")
        self.assertEqual(set(self.ids("--unread")), recent - {by_source[0]})
        self.assertEqual(self.desk.json("read", "--all")["changed"], len(recent - {by_source[0]}))
        self.assertEqual(self.desk.run("read", "--all").stdout, "No story was unread.\n")

    def test_marking_asks_for_one_thing_at_a_time(self):
        for words, reason in {
            ("read",): "either --all or --undo",
            ("read", "abc", "--all"): "either --all or --undo",
            ("read", "--all", "--undo"): "either --all or --undo",
            ("read", "abc", "--before", "6h"): "--all",
            ("read", "--all", "--before", "soon"): "is not a time",
            ("read", "--all", "--source", "nobody"): "no source with the id nobody",
            ("save",): "ID",
        }.items():
            with self.subTest(words):
                self.assertIn(reason, self.desk.run(*words, status=2).stderr)
        self.assertEqual(self.ids("--unread"), self.wire)


class OneStory(unittest.TestCase):
    def test_a_story_tells_its_marks_its_arrival_and_its_earlier_headlines(self):
        folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, folder)
        room = PressRoom("--files", folder)
        self.addCleanup(room.close)
        desk = Desk(room.network)
        self.addCleanup(desk.close)
        feed = folder / "harbor.xml"
        feed.write_text(FEED.format(title="Pier opens", state="open"))
        desk.run("settings", "storyRetentionDays", "0")
        source = desk.json("sources", "add", "files.press-room.example/harbor.xml")[0]["id"]
        for title, state in (("Pier opens", "open"), ("Pier opens late", "open"), ("Pier stays shut", "shut")):
            feed.write_text(FEED.format(title=title, state=state))
            desk.run("refresh", "--unconditional", "--source", source)
        id = desk.json("wire")[0]["id"]
        desk.run("save", id)
        story = desk.json("story", id)
        self.assertEqual([wording["title"] for wording in story["earlierTitles"]], ["Pier opens", "Pier opens late"])
        self.assertLess(story["earlierTitles"][0]["replacedAt"], story["earlierTitles"][1]["replacedAt"])
        self.assertEqual((story["title"], story["summary"]), ("Pier stays shut", "The pier is shut."))
        self.assertEqual(story["arrival"], "seeded")
        self.assertGreater(story["savedAt"], story["firstSeen"])
        self.assertNotIn("readAt", story)
        text = desk.run("story", id).stdout
        self.assertRegex(text, r"Until \d{4}-\d\d-\d\d \d\d:\d\d UTC: “Pier opens”")
        self.assertRegex(text, r"Read +no\nSaved +\d{4}")
        self.assertIn("with the first fetch of its source", text)
        self.assertEqual(desk.json("wire", "--search", "open"), [], "the index follows the wording")
        self.assertEqual(len(desk.json("wire", "--search", "shut -open")), 1)

    def test_a_password_in_a_storys_link_is_masked_wherever_it_is_shown(self):
        folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, folder)
        room = PressRoom("--files", folder)
        self.addCleanup(room.close)
        desk = Desk(room.network)
        self.addCleanup(desk.close)
        feed = FEED.format(title="Pier opens", state="open").replace("//harbor", "//keeper:lantern9@harbor")
        (folder / "harbor.xml").write_text(feed.replace(
            "</item>", "<enclosure type='image/png' url='https://keeper:lantern9@harbor.example/a.png'/></item>"))
        desk.run("settings", "storyRetentionDays", "0")
        source = desk.json("sources", "add", "files.press-room.example/harbor.xml")[0]["id"]
        desk.run("refresh", "--source", source)
        id = desk.json("wire")[0]["id"]
        self.assertEqual(desk.json("wire")[0]["link"], "https://…@harbor.example/pier")
        self.assertEqual(desk.json("story", id)["imageURL"], "https://…@harbor.example/a.png")
        self.assertIn("https://…@harbor.example/pier", desk.run("story", id).stdout)
        desk.run("beat", "new", "Pier", "--any", "pier")
        for words in (("wire",), ("story", id), ("beat", "test", "Pier", "--days", "999"),
                      ("wire", "--json"), ("story", id, "--json"), ("beat", "test", "Pier", "--json"),
                      ("trace", id, "--json"), ("trace", id), ("archive", "credits", id)):
            shown = desk.run(*words, status=None)
            self.assertNotIn("lantern9", shown.stdout + shown.stderr, words)


if __name__ == "__main__":
    unittest.main()
