#!/usr/bin/env python3
"""Looking after sources: adding, changing, exchanging lists with other readers, the console."""
import shutil
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from harness import Desk, PressRoom

FILES = "https://files.press-room.example/"
SECRET = FILES + "private.xml?token=s3cr3tS3cr3tS3cr3t99"


def feed(title, *links):
    items = "".join(f"<item><title>Apple story {number}</title><link>{link}</link>"
                    f"<pubDate>Mon, 02 Nov 2026 1{number}:00:00 GMT</pubDate></item>"
                    for number, link in enumerate(links))
    return f"<rss><channel><title>{title}</title>{items}</channel></rss>"


def own(desk):
    return {source["id"]: source for source in desk.json("sources") if source["kind"] == "custom"}


class Sources(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = Path(tempfile.mkdtemp())
        for name, title in {"one": "Café Wire", "two": "Second \x1b[31m&amp; last"}.items():
            (cls.folder / f"{name}.xml").write_text(
                feed(title.replace("\x1b", ""), *(f"https://{name}.example/{i}" for i in range(7))))
        (cls.folder / "show.xml").write_text(feed("Show", *["https://show.example/"] * 4))
        (cls.folder / "private.xml").write_text(feed("Members", "https://members.example/1"))
        (cls.folder / "page.html").write_text(
            "<html><title>A page - Files</title>"
            "<!--<link rel='alternate' type='application/rss+xml' href='/two.xml'>-->"
            "<link rel='alternate' type='application/rss+xml' href='one.xml'>")
        cls.room = PressRoom("--files", cls.folder)

    @classmethod
    def tearDownClass(cls):
        cls.room.close()
        shutil.rmtree(cls.folder)

    def setUp(self):
        self.desk = Desk(self.room.network)
        self.addCleanup(self.desk.close)

    def test_a_check_shows_what_an_address_would_bring_and_adds_nothing(self):
        text = self.desk.run("sources", "check", FILES + "page.html").stdout
        self.assertIn("Café Wire\n", text)
        self.assertIn("stories  7, the newest of 2026-11-02 16:00 UTC\n", text)
        self.assertIn("Apple story 4\n", text)
        found = self.desk.json("sources", "check", FILES + "page.html")
        self.assertEqual((found["feedURL"], found["storyCount"]), (FILES + "one.xml", 7))
        self.assertNotIn("s3cr3t", self.desk.run("sources", "check", SECRET).stdout)
        show = self.desk.run("sources", "check", FILES + "show.xml").stdout
        self.assertIn("stories  1, 3 more share its link, the newest of", show)
        self.assertFalse((self.desk.folder / "library.sqlite").exists(), "checking makes no files")
        self.assertIn("already one of your sources",
                      self.desk.run("sources", "check", "sixcolors.com", status=1).stderr)

    def test_own_sources_are_renamed_and_removed_and_come_back_under_their_id(self):
        one, two = (source["id"] for source in self.desk.json("sources", "add", FILES + "one.xml", FILES + "two.xml"))
        self.assertEqual(list(own(self.desk)), [one, two])
        self.assertEqual(self.desk.run("sources", "rename", one, "  The\tCafé ").stdout,
                         "Café Wire is now named The Café.\n")
        self.desk.run("refresh", "--source", one)
        self.assertEqual({s["sourceName"] for s in self.desk.json("wire", "--source", one)}, {"The Café"})

        for words, status, text in (
                (("remove", one, "macrumors"), 1, "MacRumors belongs to the catalogue; disable it instead."),
                (("remove", one, "nobody"), 2, "no source with the id nobody"),
                (("rename", "macrumors", "X"), 1, "belongs to the catalogue"),
                (("rename", one, " "), 2, "needs a name"),
                (("disable", one, "nobody"), 2, "no source with the id nobody")):
            self.assertIn(text, self.desk.run("sources", *words, status=status).stderr)
        self.assertEqual(len(own(self.desk)), 2, "all are removed or none")
        self.desk.run("sources", "disable", one, "macrumors")
        removed = self.desk.json("sources", "remove", one, one, two)
        self.assertEqual([source["name"] for source in removed], ["The Café", "Second [31m& last"])
        self.assertEqual(own(self.desk), {})
        self.assertEqual(len(self.desk.json("wire", "--limit", 100)), 7, "what it brought stays")

        back = self.desk.json("sources", "add", FILES + "one.xml")[0]
        self.assertEqual((back["id"], back["name"]), (one, "Café Wire"))
        self.assertTrue(own(self.desk)[one]["enabled"])
        self.assertEqual(own(self.desk)[one]["status"], {"storyCount": 0})

    def test_how_a_source_is_fetched_and_shown_can_be_set_and_set_back(self):
        one = self.desk.json("sources", "add", FILES + "one.xml")[0]["id"]
        before = own(self.desk)[one]
        self.assertEqual(
            self.desk.run("sources", "set", one, "--only-apple", "yes", "--in-all", "no", "--interval", "90").stdout,
            "Café Wire: only stories about Apple, not in All, at most every 90 min.\n")
        now = own(self.desk)[one]
        self.assertEqual((now["onlyApple"], now["notInAll"], now["minimumInterval"]), (True, True, 5400))
        for words, text in ((("--interval", "-5"), "whole number"), (("--in-all", "usual"), "usual"), ((), "Name what")):
            self.assertIn(text, self.desk.run("sources", "set", one, *words, status=2).stderr)
        self.assertEqual(own(self.desk)[one], now)
        self.desk.run("sources", "set", one, "--only-apple", "usual", "--in-all", "yes", "--interval", "usual")
        self.assertEqual(own(self.desk)[one], before)

    def test_a_list_is_previewed_imported_and_exported_again(self):
        one = self.desk.json("sources", "add", FILES + "one.xml")[0]["id"]
        body = "".join(f'<outline text="{text}" xmlUrl="{url}"/>' for text, url in (
            ("Mine", FILES + "one.xml#x"), ("News &amp; more", FILES + "two.xml"), ("Colors", "https://sixcolors.com/feed"),
            ("Plain", "http://plain.example/"), ("Runs", "|sh -c evil"), ("", SECRET.replace("&", "&amp;"))))
        text = f'<opml version="2.0"><head><title>Old reader</title></head><body><outline text="News">{body}' \
               f'</outline></body></opml>'
        before = self.desk.json("sources")
        preview = self.desk.json("sources", "import", "-", "--preview", stdin=text.encode())
        self.assertEqual(preview["title"], "Old reader")
        self.assertEqual([feed["name"] for feed in preview["added"]], ["News & more", "files.press-room.example"])
        self.assertIn(one, [feed["id"] for feed in preview["known"]])
        self.assertEqual([(entry["text"], entry["reason"]) for entry in preview["refused"]],
                         [("Plain", "not https"), ("Runs", "a command, not an address")])
        shown = self.desk.run("sources", "import", "-", "--preview", stdin=text.encode()).stdout
        self.assertIn("Would be added: 2 sources.", shown)
        self.assertNotIn("s3cr3t", shown)
        self.assertEqual(self.desk.json("sources"), before, "a preview changes nothing")

        list_file = self.desk.folder / "list.opml"
        list_file.write_text(text)
        told = self.desk.run("sources", "import", list_file).stdout
        self.assertIn("Added: 2 sources.", told)
        self.assertRegex(told, r"Plain +not https")
        self.assertEqual(self.desk.json("sources", "import", list_file)["added"], [])
        self.assertIn(SECRET, [source["feedURL"] for source in own(self.desk).values()])

        masked = self.desk.run("sources", "export", "--own")
        self.assertIn("Left out the address of files.press-room.example", masked.stderr)
        self.assertNotIn("s3cr3t", masked.stdout)
        everything = self.desk.run("sources", "export", "--with-secrets").stdout
        addresses = [o.get("xmlUrl") for o in ElementTree.fromstring(everything).iter("outline") if o.get("xmlUrl")]
        self.assertEqual(len(addresses), 19 + 3)
        elsewhere = Desk(self.room.network)
        self.addCleanup(elsewhere.close)
        again = elsewhere.json("sources", "import", "-", stdin=everything.encode())
        self.assertEqual((len(again["added"]), len(again["known"]), again["refused"]), (3, 19, []))
        self.assertEqual({s["feedURL"] for s in own(elsewhere).values()}, {s["feedURL"] for s in own(self.desk).values()})

    def test_a_name_that_is_an_address_with_a_password_shows_it_nowhere(self):
        secret = "https://user:hunter3hunter3@keys.press-room.example/feed?token=TOPSECRETTOPSECRET"
        text = (f"<opml><body><outline text='{secret}' xmlUrl='{secret}' htmlUrl='{secret}'/></body></opml>")
        shown = self.desk.run("sources", "import", "-", stdin=text.encode())
        listed = [self.desk.run("sources", *words) for words in ((), ("--status",), ("export", "--own"))]
        for result in (shown, *listed):
            self.assertNotRegex(result.stdout + result.stderr, "(?i)hunter3|topsecret")
        self.assertIn(secret, self.desk.run("sources", "export", "--own", "--with-secrets").stdout)

    def test_a_list_that_is_none_is_refused_with_the_reason(self):
        many = "".join(f"<outline text='a' xmlUrl='https://a.example/{i}'/>" for i in range(5001))
        for content, reason in {
            b"<html><body>Log in</body></html>": "not a list of feeds",
            b"<opml><body><outline text='x'": "damaged or incomplete",
            f"<opml><body>{many}</body></opml>".encode(): "more than 5,000 entries",
            b" " * 5_000_001: "larger than 5 MB",
        }.items():
            self.assertIn(reason, self.desk.run("sources", "import", "-", stdin=content, status=1).stderr)
        self.assertIn("can't be read", self.desk.run("sources", "import", "/nowhere.opml", status=1).stderr)
        self.assertIn("can't be read", self.desk.run("sources", "import", self.desk.folder, status=1).stderr)
        begin = time.monotonic()
        full = f"<opml><body>{many.removesuffix(many[many.rindex('<outline'):])}</body></opml>"
        self.assertIn("Added: 5000 sources.", self.desk.run("sources", "import", "-", stdin=full.encode()).stdout)
        self.assertLess(time.monotonic() - begin, 8)

    def test_times_are_local_or_by_utc_where_they_are_shown_and_typed(self):
        one = self.desk.json("sources", "add", FILES + "one.xml")[0]["id"]
        self.desk.run("refresh", "--source", one)
        # The newest story is of 16:00 UTC, eleven o'clock five hours west of Greenwich.
        for words, newest, since, found in (((), "11:00 EST", "11:30:00", 0), (("--utc",), "16:00 UTC", "11:30:00", 1),
                                            ((), "11:00 EST", "16:30:00Z", 0), ((), "11:00 EST", "15:30:00Z", 1)):
            def run(*command):
                return self.desk.run(*words, *command, environment={"TZ": "EST5"}).stdout
            with self.subTest(words=words, since=since):
                self.assertIn(f"the newest of 2026-11-02 {newest}\n", run("sources", "check", FILES + "two.xml"))
                count = int(run("wire", "--count", "--source", one, "--since", f"2026-11-02T{since}").split()[0])
                self.assertEqual(count > 0, found > 0)

    def test_the_console_tells_how_each_source_fares(self):
        one = self.desk.json("sources", "add", FILES + "one.xml")[0]["id"]
        gone = self.desk.json("sources", "add", "--unchecked", FILES + "gone.xml")[0]["id"]
        self.desk.run("refresh", "--source", one, "--source", gone, "--source", "reuters")
        rows = {row["id"]: row for row in self.desk.json("sources", "--status")}
        good, bad = rows[one], rows[gone]
        self.assertEqual(good["status"]["storyCount"], 7)
        self.assertEqual(good["health"]["newestStory"], "2026-11-02T16:00:00Z")
        self.assertGreater(good["health"]["bytes"], 100)
        self.assertGreaterEqual(good["health"]["latency"], 0)
        self.assertNotIn("nextTry", good)
        self.assertEqual(bad["status"]["lastError"], "The server answered 404.")
        self.assertEqual(bad["health"]["failingSince"], bad["status"]["lastAttempt"])
        self.assertGreater(rows["reuters"]["nextTry"], rows["reuters"]["status"]["lastAttempt"])
        text = self.desk.run("sources", "--status").stdout
        self.assertRegex(text, r"(?m)^Café Wire +now +now +\d+ ms +\S+ K?B +7 +\S.* next pass$")
        self.assertRegex(text, r"(?m)^Reuters .* in 10 min$")
        self.assertRegex(text, r"(?m)^    Failing since .* UTC: The server answered 404\.$")
        self.assertRegex(text, r"21 sources are on, 1 of them failing; 26 off\.\n$")


if __name__ == "__main__":
    unittest.main()
