"""The driver's contract, as a script outside the repository meets it."""

import json
import os
import plistlib
import subprocess
import tempfile
import unittest
from pathlib import Path

from PIL import Image

PROGRAM = Path(os.environ["BRONTELS_BUILD"]) / "bin/brontels-drive"


def nodes(node):
    yield node
    for child in node["children"]:
        yield from nodes(child)


class Contract(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def drive(self, *commands, options=(), save="save"):
        """The answers, of which the first is the launch's."""
        script = "".join(f"{command}\n" for command in commands).encode(errors="surrogateescape")
        output = subprocess.check_output([PROGRAM, "--save-dir", self.folder / save, *options], input=script)
        answers = [json.loads(line) for line in output.decode().splitlines()]
        self.assertEqual(len(answers), len(commands) + 1)
        return answers

    def test_each_answer_tells_the_state_and_the_events_since_the_last(self):
        launch, step, back, answer, delivery = self.drive("step 5", "back", "answer 10001 1", "step 1")
        self.assertEqual(launch.keys(), {"scene", "frame", "objects", "events"})
        self.assertEqual((launch["scene"], launch["frame"], step["frame"], back["frame"]), ("ZQVTopScene", 0, 5, 5))
        for event in ["log", "BaseScene: init"], ["java", "sendAnalyticsScene", "TopView"], ["music", "mode_bgm.mp3"]:
            self.assertIn(event, launch["events"])
        self.assertEqual((back["events"][-1][:2], back["events"][-1][-1]), (["java", "showDialog"], 10001))
        self.assertEqual((step["events"], answer["events"]), ([], []))
        self.assertIn(["java", "runExit"], delivery["events"])

    def test_the_tree_shows_where_to_touch(self):
        tree = self.drive("tree")[1]["tree"]
        common = {"class", "tag", "z", "x", "y", "box", "visible", "opacity", "color", "children"}
        self.assertEqual((tree.keys(), tree["box"]), (common, [0, 0, 320, 480]))
        self.assertIn(("Label", "1.3.6"), [(node["class"], node.get("text")) for node in nodes(tree)])
        (button,) = [n for n in nodes(tree) if any(c.get("frame") == "cmm_icon_howto_u.png" for c in n["children"])]
        self.assertEqual((button["x"], button["y"], button["box"], button["enabled"]), (60, 0, [60, 62, 44, 42], True))

        *_, slid_off, tapped = self.drive("down 80 80", "move 300 300", "up 300 300", "tap 80.5 80")
        self.assertEqual((slid_off["frame"], slid_off["events"]), (0, []))
        self.assertEqual((tapped["frame"], tapped["scene"]), (2, "ZQVHowtoScene"))
        self.assertIn(["effect", "cmm_select.mp3"], tapped["events"])

    def test_scenes_open_and_are_drawn_across_a_lost_context(self):
        first, second = self.folder / "a shot.png", self.folder / "b.png"
        answers = self.drive(f"shot {first}", "lose-context", f"shot {second}", "battle 10 102", "story 311", "hub")
        self.assertEqual([answer["scene"] for answer in answers[-3:]], ["ZQVGameScene", "ScenarioScene", "ModeScene"])
        self.assertGreater(answers[1]["drawCalls"], 0)
        with Image.open(first) as picture:
            self.assertEqual(picture.size, (640, 960))
        self.assertEqual(first.read_bytes(), second.read_bytes())

    def test_a_bad_command_is_an_error_and_changes_nothing(self):
        bad = ["", "jump", "\udcff", "step", "step -1", "step 1.5", "step 1 2", "tap 1", "tap nan 1", "answer 1 2"]
        bad += ["battle 1 6", "battle 101 1", "story 21", "story 106", "shot", f"shot {self.folder}/none/a.png"]
        _, before, *refusals, after = self.drive("tree", *bad, "tree")
        for command, refusal in zip(bad, refusals):
            self.assertEqual(refusal.keys(), {"error"}, command)
        self.assertEqual(before, after)
        self.assertIn("error", self.drive("background", "hub")[-1])

    def test_the_same_arguments_give_the_same_run_and_another_seed_another(self):
        script = ["battle 201 1", "step 200", "down 160 240", "step 40", "up 160 240", "step 60", "tree"]
        first, same, other = (self.drive(*script, options=["--seed", n], save=s) for n, s in zip("778", "abc"))
        self.assertTrue(first == same)
        self.assertTrue(first != other)

    def test_the_end_of_input_is_a_kill_and_only_the_background_banks_time(self):
        self.drive("step 120", "background", "step 600", "foreground", "step 600")
        save = plistlib.loads((self.folder / "save/data_1.plist").read_bytes())
        self.assertAlmostEqual(float(save["timeData_playSec"]), 2, places=3)

    def test_the_options(self):
        launch, back = self.drive("back", options=["--lang", "ja", "--now", "1234567890"])
        self.assertIn("1234567890", str(launch["events"]))
        self.assertFalse(back["events"][-1][2].isascii())
        self.assertIn(["missing", "localized_en"], self.drive(options=["--assets", self.folder])[0]["events"])

        for options in ["--lang", "fr"], ["--seed", "x"], ["--assets", self.folder / "none"], ["stray"]:
            result = subprocess.run([PROGRAM, "--save-dir", self.folder, *options], input=b"", capture_output=True)
            self.assertEqual((result.returncode, result.stdout, result.stderr.count(b"\n")), (2, b"", 1), options)
