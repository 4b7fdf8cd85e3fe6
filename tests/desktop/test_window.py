"""The real desktop program, in a real window on a display of its own."""

import os
import plistlib
import re
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import ImageChops, ImageGrab

BUILD = Path(os.environ["BRONTELS_BUILD"])
PROGRAM = BUILD / "bin/brontels"
PATIENCE = 60  # seconds; generous, since it is only ever used up by a failure

# On the title, in design pixels from the bottom left.
SOUND_BUTTON, RECORDS_BUTTON = (32, 83), (132, 83)
LEFT_BUTTON, RIGHT_BUTTON = (96, 190), (224, 190)


class Case(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = {
            "HOME": str(self.home),
            "SDL_AUDIODRIVER": "dummy",
            # The window system's libraries leak by themselves; the game's own leaks show in the headless tests.
            "ASAN_OPTIONS": "detect_leaks=0",
        }


class WithoutAWindow(Case):
    def run_game(self, *arguments, program=PROGRAM):
        return subprocess.run(
            [program, *arguments], env=self.environment, capture_output=True, text=True, timeout=PATIENCE
        )

    def assert_refused(self, result, reason):
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, rf"\Abrontels: .*{reason}.*\n\Z")

    def test_help_and_bad_arguments(self):
        result = self.run_game("--help")
        self.assertEqual(result.returncode, 0)
        self.assertIn("--save-dir", result.stdout)
        for arguments in (["--lang", "fr"], ["--fast"], ["stray"], ["--save-dir"]):
            self.assert_refused(self.run_game(*arguments), arguments[-1])

    def test_no_display_and_no_assets_are_one_line_each_and_touch_no_save(self):
        self.environment["DISPLAY"] = ":4095"
        self.assert_refused(self.run_game(), "no display")
        del self.environment["DISPLAY"]
        self.assert_refused(self.run_game(), "no display")
        self.assertFalse((self.home / ".local").exists())

        (self.home / "bin").mkdir()
        self.assert_refused(self.run_game(program=shutil.copy(PROGRAM, self.home / "bin")), "assets")


class InAWindow(Case):
    def setUp(self):
        super().setUp()
        server = ["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"]
        xvfb = self.enterContext(subprocess.Popen(server, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL))
        self.addCleanup(xvfb.terminate)
        self.display = self.environment["DISPLAY"] = f":{int(xvfb.stdout.readline())}"
        self.log = self.home / "log"

    def xdotool(self, *arguments):
        command = ["xdotool", *map(str, arguments)]
        return subprocess.check_output(
            command, env={**os.environ, "DISPLAY": self.display}, text=True, timeout=PATIENCE
        )

    def start(self, *arguments, program=PROGRAM):
        with self.log.open("w") as log:
            self.game = self.enterContext(subprocess.Popen([program, *arguments], env=self.environment, stderr=log))
        self.addCleanup(self.game.kill)
        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--class", "brontels").split()[0]
        self.wait_for("a whole picture", lambda: self.picture().getbbox() == (0, 0, 640, 960))

    def geometry(self):
        values = dict(re.findall(r"(\w+)=(-?\d+)", self.xdotool("getwindowgeometry", "--shell", self.window)))
        return [int(values[name]) for name in ("X", "Y", "WIDTH", "HEIGHT")]

    def picture(self):
        x, y, width, height = self.geometry()
        return ImageGrab.grab((x, y, x + width, y + height), xdisplay=self.display)

    def click(self, point):
        _, _, width, height = self.geometry()
        scale = min(width / 320, height / 480)
        x, y = width / 2 + (point[0] - 160) * scale, height / 2 - (point[1] - 240) * scale
        self.xdotool("mousemove", "--window", self.window, round(x), round(y), "click", 1)

    def wait_for(self, what, condition):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            if time.monotonic() > deadline or self.game.poll() is not None:
                self.assertTrue(condition(), f"Waited in vain for {what}:\n{self.log.read_text()}")
            time.sleep(0.05)

    def wait_for_log(self, text, times=1):
        self.wait_for(text, lambda: self.log.read_text().count(text) >= times)

    def test_playing_with_the_mouse_and_the_keys(self):
        self.start()
        title = self.picture()

        def shows_title():
            return ImageChops.difference(self.picture(), title).getbbox() is None

        # A dialog covers the game, takes its clicks, and goes with Enter.
        self.click(RECORDS_BUTTON)
        self.wait_for("the records", lambda: not shows_title())
        self.click(SOUND_BUTTON)
        self.xdotool("key", "Return")
        self.wait_for("the title", shows_title)

        # The exit dialog is declined by key and by mouse.
        for times, decline in enumerate((lambda: self.xdotool("key", "Escape"), lambda: self.click(RIGHT_BUTTON)), 1):
            self.xdotool("key", "Escape")
            self.wait_for_log("Platform: showDialog", times)
            decline()
            self.wait_for_log("onResultDialog(10001, false)", times)

        # In a wide window the game sits between black borders, and the mouse still finds its buttons.
        self.xdotool("windowmove", self.window, 0, 0, "windowsize", "--sync", self.window, 1000, 480)
        self.wait_for("the borders", lambda: self.picture().getbbox() == (340, 0, 660, 480))
        self.click(SOUND_BUTTON)
        self.xdotool("key", "Escape")
        self.wait_for_log("Platform: showDialog", 3)
        self.click(LEFT_BUTTON)
        self.assertEqual(self.game.wait(PATIENCE), 0)
        save = plistlib.loads((self.home / ".local/share/brontels/data_1_bk.plist").read_bytes())
        self.assertEqual(save["appData_isSound"], "0")

    def test_losing_the_focus_is_going_to_the_background(self):
        self.start("--save-dir", self.home / "save")
        self.xdotool("windowunmap", "--sync", self.window)
        self.wait_for_log("stopAnimation(1)")
        self.assertTrue((self.home / "save/data_1_bk.plist").exists())
        self.xdotool("windowmap", "--sync", self.window)
        self.wait_for_log("startAnimation(1)")

    def test_an_installed_game_follows_the_locale_and_saves_when_it_is_closed(self):
        subprocess.run([os.environ["CMAKE"], "--install", BUILD, "--prefix", self.home / "usr"], stdout=subprocess.PIPE)
        for installed in ("applications/brontels.desktop", "icons/hicolor/256x256/apps/brontels.png"):
            self.assertTrue((self.home / "usr/share" / installed).exists())

        # A damaged save makes the launch ask for a dialog before it has any pictures to draw one with.
        folder = self.home / "data/brontels"
        folder.mkdir(parents=True)
        (folder / "data_1.plist").write_text("damaged")
        self.environment |= {"XDG_DATA_HOME": str(folder.parent), "LANG": "ja_JP.UTF-8"}
        self.start(program=self.home / "usr/bin/brontels")
        self.xdotool("key", "Return")
        self.wait_for_log("onResultDialog(0, false)")
        self.assertIn("セーブデータを読みこめませんでした", self.log.read_text())
        self.assertNotIn("Missing", self.log.read_text())

        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE), 0)
        self.assertTrue((folder / "data_1_bk.plist").exists())
