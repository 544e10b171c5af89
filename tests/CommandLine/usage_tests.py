#!/usr/bin/env python3
"""What the command line says to wrong words, broken input and an output that is gone."""
import json
import os
import shlex
import signal
import subprocess
import unittest
from pathlib import Path

from harness import BIN, Desk

SUBCOMMANDS = ["refresh", "wire", "story", "read", "unread", "save", "unsave", "sources", "settings", "log", "library", "archive", "trace", "top", "scoops", "races", "ledger", "timeline", "coverage", "correct", "text", "inspect"]


class Usage(unittest.TestCase):
    def setUp(self):
        self.desk = Desk()
        self.addCleanup(self.desk.close)

    def test_wrong_words_end_with_status_two_and_a_reason(self):
        for words, reason in {
            ("frobnicate",): "frobnicate",
            (): "subcommand",
            ("wire", "--frob"): "--frob",
            ("wire", "--limit", "many"): "--limit",
            ("wire", "--limit", "-1"): "--limit must be a whole number from 0 to 1000000000, not \"-1\"",
            ("wire", "--limit"): "--limit needs a value",
            ("wire", "--limit", "1", "--limit", "2"): "--limit can be given only once",
            ("wire", "--json=no"): "--json takes no value",
            ("wire", "--search", ""): "--search must not be empty",
            ("wire", "--search=", "--json"): "--search must not be empty",
            ("wire", "--source", "macrumors", "--source", ""): "--source must not be empty",
            ("wire", "more"): "\"more\" is one word too many",
            ("sources", "frob"): "no subcommand brell sources frob",
            ("beat", "change", "x", "--alerts", "loud"): "--alerts must be on or off",
            ("wire", "--since", "yesterday"): "is not a time",
            ("wire", "--source", "nobody"): "no source with the id nobody",
            ("wire", "--connect-to", ""): "not HOST:PORT",
            ("wire", "--connect-to", "127.0.0.1:99999"): "not HOST:PORT",
            ("wire", "--sourcing", "gossip"): "no sourcing named gossip",
            ("wire", "--demo", "--ca-file", "/x"): "--demo",
            ("refresh", "--source", "nobody"): "no source with the id nobody",
            ("refresh", "--conditional", "--unconditional"): "--conditional can't be given with --unconditional",
            ("sources", "enable", "nobody"): "no source with the id nobody",
            ("settings", "nothing"): "no setting named nothing",
            ("settings", "refreshMinutes", "soon"): "not a whole number",
            ("settings", "updateCatalogueAuthority", "/nowhere"): "not a file",
            ("inspect", "nothing"): "no kind named nothing",
            ("story",): "ID is missing",
            ("story", "zz"): "no story with the id zz",
            ("wire", "--beat", "nothing"): "no beat named nothing",
            ("newsroom", "show", "nothing"): "no newsroom named nothing",
            ("newsroom", "show", "Tody"): "Did you mean Today?",
            ("wire", "--source", "macrumor"): "Did you mean macrumors?",
            ("wrie",): "Did you mean wire?",
            ("sources", "list"): "no subcommand brell sources list",
            ("wire", "--exlude", "x"): "Did you mean --exclude?",
            ("settings", "refreshMinute"): "Did you mean refreshMinutes?",
            ("inspect", "stroy"): "Did you mean story?",
            ("settings", "refreshMinutes", "-5"): "a whole number from 2 to 1440",
            ("settings", "storyRetentionDays", "99999999999999"): "a whole number from 0 to 36500",
            ("save", "zz", "yy"): "brell: There is no story with the id yy",
        }.items():
            with self.subTest(words):
                result = self.desk.run(*words, status=2)
                self.assertIn(reason, result.stderr)
                self.assertRegex(result.stderr, r"\A(brell: .+\n( .*\n)*)+\Z")
                self.assertEqual(result.stdout, "")

    def test_work_that_cannot_be_done_ends_with_status_one(self):
        result = subprocess.run([BIN / "brell", "--data-dir", "/dev/null/x", "sources", "enable", "macrumors"],
                                capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout), (1, ""))
        self.assertIn("can't be made", result.stderr)
        for authority in ("/nowhere.pem", "/tmp"):
            unreadable = Desk(["--ca-file", authority])
            self.addCleanup(unreadable.close)
            self.assertIn(f"no certificate authority in {authority}", unreadable.run("refresh", status=1).stderr)

    def test_help_tells_every_subcommand_and_option(self):
        overview = self.desk.run("--help").stdout
        for name in SUBCOMMANDS:
            self.assertIn(name, overview)
            self.assertIn("--help", self.desk.run(name, "--help").stdout)
        self.assertRegex(self.desk.run("--version").stdout, r"brell \d+\.\d+")

    def test_an_output_that_is_gone_or_full_is_told(self):
        command = [BIN / "brell", "--data-dir", self.desk.folder, "inspect", "catalogue"]
        with open("/dev/full", "wb") as full:
            result = subprocess.run(command, input=b"{}\n", stdout=full, stderr=subprocess.PIPE)
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"could not be written", result.stderr)

    def test_a_reader_that_leaves_ends_it_silently_as_it_ends_other_programs(self):
        for words in (("inspect", "catalogue"), ("sources",), ("--help",)):
            read, write = os.pipe()
            os.close(read)
            result = subprocess.run([BIN / "brell", "--data-dir", self.desk.folder, *words], input=b"{}\n",
                                    stdout=write, stderr=subprocess.PIPE)
            os.close(write)
            self.assertEqual((result.returncode, result.stderr), (-signal.SIGPIPE, b""), words)

    def test_a_folder_that_cannot_hold_the_data_is_told_by_reading_commands_too(self):
        folder = self.desk.folder
        os.mkfifo(folder / "pipe")
        os.symlink("loop", folder / "loop")
        (folder / "file").write_text("")
        for place, reason in (("/dev/null", "it is a device"), (folder / "pipe", "it is a pipe"),
                              (folder / "loop", "form a loop"), (folder / "file", "it is a file")):
            for words in (["wire"], ["settings"], ["settings", "refreshMinutes", "7"]):
                result = subprocess.run([BIN / "brell", "--data-dir", place, *words], capture_output=True, text=True,
                                        timeout=20)
                self.assertEqual((result.returncode, result.stdout), (1, ""), place)
                self.assertIn(reason, result.stderr)

    def test_advice_names_the_library_that_was_meant(self):
        place = self.desk.folder / "a place"
        result = subprocess.run([BIN / "brell", "--data-dir", place, "wire"], capture_output=True, text=True)
        self.assertIn(f"brell --data-dir '{place}' refresh fetches", result.stdout)
        result = subprocess.run([BIN / "brell", "--data-dir", place, "wire", "--source", "x"], capture_output=True, text=True)
        self.assertIn(f"brell --data-dir '{place}' sources lists", result.stderr)
        result = subprocess.run([BIN / "brell", "wire", "--demo", "--source", "x"], capture_output=True, text=True,
                                env={**os.environ, "XDG_DATA_HOME": str(place), "XDG_CONFIG_HOME": str(place)})
        self.assertIn("brell --demo sources lists", result.stderr)

    def test_the_desktop_starts_the_desk_as_long_as_its_entry_says_so(self):
        config = self.desk.folder / 'c "o$n%f'
        environment = {"XDG_CONFIG_HOME": str(config)}
        setting = lambda *value: self.desk.run("settings", "startWithDesktop", *value, environment=environment).stdout
        self.assertEqual(setting(), "false\n")
        setting("on")
        self.assertEqual(setting(), "true\n")
        entry = config / "autostart" / "tarnwick-brell.desktop"
        line = next(line for line in entry.read_text().splitlines() if line.startswith("Exec="))
        program, *words = shlex.split(line[5:].replace("\\\\", "\\").replace("%%", "%"))
        self.assertEqual(Path(program).name, "tarnwick-brell")
        self.assertEqual(words, ["--data-dir", str(self.desk.folder)])
        text = entry.read_text()
        entry.write_text(text + "Hidden=true\n")
        self.assertEqual(setting(), "false\n", "switched off by the desktop")
        entry.write_text(text.replace("--data-dir", "--data-dir /elsewhere"))
        self.assertEqual(setting(), "false\n", "it starts another desk")
        setting("on")
        setting("")
        self.assertFalse(entry.exists())

    def test_settings_are_kept_and_go_back_to_their_defaults(self):
        self.desk.run("settings", "refreshMinutes", "12")
        self.assertEqual(self.desk.run("settings", "refreshMinutes").stdout, "12\n")
        settings = self.desk.json("settings")
        self.assertEqual(settings["refreshMinutes"], {
            "type": "number", "meaning": settings["refreshMinutes"]["meaning"], "default": 5, "value": 12,
            "isSet": True, "least": 2, "most": 1440})
        self.assertEqual((settings["alertSound"]["value"], settings["alertSound"]["isSet"]), (False, False))
        self.assertIn("iPhone18,3", settings["signingDevices"]["default"])
        self.assertEqual(settings["appearance"]["choices"], ["system", "light", "dark"])
        self.assertNotIn("value", settings["updateCatalogueAuthority"])
        self.assertEqual(self.desk.json("settings", "refreshMinutes"), 12)
        self.desk.run("settings", "refreshMinutes", "")
        self.assertEqual(self.desk.run("settings", "refreshMinutes").stdout, "5\n")
        self.assertIn("5 (default)", self.desk.run("settings").stdout)

    def test_the_programs_log_tells_of_failures_without_secrets(self):
        self.desk.run("sources", "add", "--unchecked", "https://reader:word@feeds.example/news?token=0123456789abcdef01")
        source = next(source["id"] for source in self.desk.json("sources") if "feeds.example" in source["feedURL"])
        failed = self.desk.run("refresh", "--source", source, "--connect-to", "127.0.0.1:1", "--log", "debug", status=1)
        self.assertRegex(failed.stderr, r"Z info http \S*feeds\.example/news: ")
        lines = self.desk.json("log", "--program")
        requests = [line["text"] for line in lines if line["category"] == "http"]
        self.assertIn("feeds.example/news: ", requests[-1])
        self.assertIn("a pass ended (sources: 1, new stories: 0, failed: ", lines[-1]["text"])
        for secret in ("word", "0123456789abcdef01"):
            self.assertNotIn(secret, json.dumps(lines) + failed.stderr)
        self.assertEqual(self.desk.json("log", "--program", "--level", "off"), [])
        for words, reason in {("log", "--level", "off"): "--program",
                              ("log", "--kind", "weather"): "weather",
                              ("log", "--search", "…"): "no word to search for",
                              ("log", "--program", "--level", "loud"): "\"loud\" is not a log level",
                              ("wire", "--log", "web=info"): "\"web\" is not a log category",
                              ("settings", "logLevels", "loud"): "not a level"}.items():
            with self.subTest(words):
                self.assertIn(reason, self.desk.run(*words, status=2).stderr)


class Inspect(unittest.TestCase):
    def setUp(self):
        self.desk = Desk()
        self.addCleanup(self.desk.close)

    def test_a_broken_line_is_answered_alone(self):
        answers = self.desk.inspect(
            "fold", {"text": "É"}, "not json", "[1]", "", '{"text": 1}', "{}", '{"text":"\udcff"}', {"text": "Ok"})
        self.assertEqual(answers[0], {"folded": "e"})
        self.assertEqual(answers[7], {"folded": "ok"})
        for answer in answers[1:7]:
            self.assertEqual(list(answer), ["error"])
        self.assertEqual(answers[4]["error"], "text: a text is expected")

    def test_absent_values_are_left_out_and_instants_are_seconds(self):
        self.assertEqual(self.desk.inspect("date", {"text": "Mon, 02 Nov 2026 10:00:00 GMT"}, {"text": "?"}),
                         [{"instant": 1793613600}, {}])
        self.assertEqual(self.desk.inspect("publisher", {"link": "https://a.example/", "feed": "https://a.example/f"}),
                         [{}])
        self.assertEqual(self.desk.inspect("label", {"title": "Apple shares rose", "summary": "", "isAppleSource": False}),
                         [{"kind": "coverage", "sourcing": "unlabeled", "stockNews": True, "marketReason": "Stock",
                           "appleTopic": True, "appleOnRecord": False}])

    def test_a_feed_read_by_path_or_text_becomes_stories(self):
        text = ("<rss><channel><item><title>Apple releases a thing</title><link>https://a.example/1</link>"
                "<pubDate>Mon, 02 Nov 2026 10:00:00 GMT</pubDate></item></channel></rss>")
        path = self.desk.folder / "feed.xml"
        path.write_text(text)
        by_text, by_path, page, missing, folder = self.desk.inspect(
            "feed", {"text": text}, {"path": str(path)}, {"text": "<html>"}, {"path": "/nowhere"},
            {"path": str(self.desk.folder)})
        self.assertEqual(by_text, by_path)
        self.assertEqual(by_text["entries"][0]["publishedAt"], 1793613600)
        self.assertEqual(page, {"error": "notAFeed", "description": "The address didn't return a feed."})
        self.assertIn("can't be read", missing["error"])
        self.assertIn("can't be read", folder["error"])

        source = self.desk.inspect("catalogue", {})[0]["sources"][6]
        made = self.desk.inspect("stories", {"text": text, "source": source, "now": "2026-11-03T00:00:00Z"})[0]
        again = self.desk.inspect("story", {"entry": by_text["entries"][0], "source": source, "now": 1793664000})[0]
        self.assertEqual(made["stories"], [again["story"]])
        self.assertEqual(again["story"]["sourcing"], "confirmed")
        self.assertEqual(self.desk.inspect("story", {"entry": dict(by_text["entries"][0], title=""),
                                                     "source": source, "now": 0}), [{}])
        query = {"anyTerms": ["thing"], "excludedTerms": [], "sourceIDs": [], "sourcings": [], "includesSetAside": False}
        self.assertEqual(self.desk.inspect("query", {"query": query, "stories": made["stories"]}),
                         [{"matches": [True], "terms": ["thing"]}])

    def test_newsrooms_are_packed_made_and_read(self):
        empty = {"anyTerms": [], "excludedTerms": [], "sourceIDs": [], "sourcings": [], "includesSetAside": False}
        own = dict(empty, anyTerms=["orchard"])
        options = {"alerts": False, "eventTerms": [], "stockRange": "1m", "pages": [],
                   "platforms": ["iOS", "iPadOS", "macOS", "watchOS", "tvOS", "visionOS"]}
        panel = {"id": "8b3d5f20-0000-4000-8000-00000000a7d1", "kind": "stream", "title": "Latest",
                 "frame": {"column": 0, "row": 4, "width": 3, "height": 2}, "options": {}}
        parts = {"id": panel["id"], "name": "N", "symbol": "star", "origin": "manual", "focus": empty,
                 "panels": [panel, dict(panel, query=own)]}
        stored = dict(parts, version=1)
        read_panel = dict(panel, id=panel["id"].upper(), options=options)
        read = dict(stored, id=panel["id"].upper(), panels=[read_panel, dict(read_panel, query=own)])
        for kind, given, answer in [
            ("grid", {"kinds": ["software", "clips", "brief", "software"]},
             {"frames": [{"kind": "brief", "column": 0, "row": 0, "width": 12, "height": 2},
                         {"kind": "software", "column": 0, "row": 2, "width": 12, "height": 4}]}),
            ("grid", {"kinds": ["brief", "weather"]}, {"error": 'kinds[1]: unknown value "weather"'}),
            ("newsroom", {"spec": stored}, {"spec": read, "rowsUsed": 6, "queries": [empty, own]}),
            ("newsroom", {"spec": parts}, {"error": "spec.version: the key is missing"}),
            ("newsroom-make", parts, {"spec": dict(read, symbol="square.grid.2x2")}),
            ("newsroom-make", dict(parts, version=7, prompt="p", panels=[]),
             {"spec": dict(read, symbol="square.grid.2x2", prompt="p", panels=[])}),
            ("newsroom-make", {}, {"error": "id: the key is missing"}),
        ]:
            with self.subTest(kind, given=given):
                self.assertEqual(self.desk.inspect(kind, given), [answer])


    def test_documents_of_trackers_take_dates_as_text_and_as_numbers(self):
        event = {"id": "1", "title": "Fair", "window": "w", "status": "s", "source": "o", "publisher": "p"}
        for starts in (1767225600, "2026-01-01T00:00:00Z"):
            answer, = self.desk.inspect("events", {"text": json.dumps({"events": [dict(event, starts=starts)]})})
            self.assertEqual(answer["events"][0].get("starts"), 1767225600, answer)
            release = {key: "x" for key in ("version", "stage", "build", "title", "url")}
            text = json.dumps({"systems": {"iOS": {"beta": dict(release, published=starts)}}})
            answer, = self.desk.inspect("releases", {"text": text, "knownBuilds": {}})
            self.assertEqual(answer["platforms"][0]["beta"].get("published"), 1767225600, answer)


if __name__ == "__main__":
    unittest.main()
