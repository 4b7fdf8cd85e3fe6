"""Makes the README's pictures by playing the game through the driver.

    /usr/bin/python3 tools/showcase.py build/release/bin/brontels-drive docs/pictures
"""

import json
import plistlib
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image

FIELD = "160 100"  # Somewhere to hold a finger, clear of every button.
GIF_STEP = 3  # Game frames a picture: 20 pictures a second.


def veteran(exp, weapon, costume):
    """A save with every hammer, and every present already given."""
    save = {"playerData_exp": exp, "playerData_weaponId": weapon, "playerData_wearId": costume}
    save |= {"moneyData_amount": 48200, "timeData_loginCnt": 9, "timeData_lastLoginTime": 1700049600}
    for flag in "isOpen", "isBought":
        save |= {f"weaponData_{row}_{flag}": 1 for row in range(1, weapon + 1)}
        save[f"_{costume}_{flag}"] = 1
    save[f"weaponData_{weapon + 1}_isOpen"] = 1
    return {key: str(value) for key, value in save.items()}


class Game:
    """One run of the driver on a save of its own."""

    def __init__(self, program, save=None, language="en"):
        self.folder = tempfile.TemporaryDirectory()
        if save:
            Path(self.folder.name, "data_1.plist").write_bytes(plistlib.dumps(save))
        arguments = [program, "--save-dir", self.folder.name, "--lang", language]
        self.process = subprocess.Popen(arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.process.stdout.readline()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.communicate()
        self.folder.cleanup()

    def play(self, script):
        for command in script.split(";"):
            print(command, file=self.process.stdin)
            if error := json.loads(self.process.stdout.readline()).get("error"):
                sys.exit(f"{command}: {error}")

    def picture(self):
        path = Path(self.folder.name, "shot.png")
        self.play(f"shot {path}")
        return Image.open(path).convert("RGB")

    def film(self, frames):
        for _ in range(frames // GIF_STEP):
            self.play(f"step {GIF_STEP}")
            yield self.picture().resize((320, 480), Image.NEAREST)


def swings(count, hold=50):
    return f"down {FIELD};step {hold};up {FIELD};step 30;" * count


def main(program, folder):
    winding_up = f"down {FIELD};step 60"
    stills = {
        "title": (None, "en", "step 5"),
        "boss": (veteran(900000, 13, 2), "en", f"battle 11 10;step 60;{swings(6)}{winding_up}"),
        "forge": (veteran(60000, 12, 1), "en", "hub;step 30;tap 98 76;step 30;tap 160 243;step 90"),
        "story": (veteran(3000, 5, 1), "ja", "story 4;step 600"),
    }
    for name, (save, language, script) in stills.items():
        with Game(program, save, language) as game:
            game.play(script)
            game.picture().save(Path(folder, f"{name}.png"), optimize=True)

    with Game(program, veteran(3000, 8, 1)) as game:
        game.play("battle 3 4;step 90")
        film = []
        for hold in 60, 6, 6, 75, 6, 60, 6, 6, 75:
            game.play(f"down {FIELD}")
            film += game.film(hold)
            game.play(f"up {FIELD}")
            film += game.film(21 if hold < 30 else 42)
    film[0].save(
        Path(folder, "battle.gif"), save_all=True, append_images=film[1:], duration=GIF_STEP * 1000 // 60, loop=0
    )


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
