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


def veteran(quests, exp, weapon, costume=1):
    """The save of a player with so many quests behind him, who has bought every hammer up to this one."""
    save = {"playerData_exp": exp, "playerData_weaponId": weapon, "playerData_wearId": costume}
    save |= {"moneyData_amount": 48200, "timeData_loginCnt": 9, "timeData_lastLoginTime": 1700049600}
    save |= {f"skillData_{skill}_level": 3 * quests for skill in range(1, 6)}
    for flag in "isOpen", "isBought":
        save |= {f"weaponData_{row}_{flag}": 1 for row in range(1, weapon + 1)}
        save[f"_{costume}_{flag}"] = 1
    save[f"weaponData_{weapon + 1}_isOpen"] = 1
    for quest in range(1, quests + 1):
        save |= {f"questData{quest}_{stage}_starCnt": 4 for stage in range(1, 6)}
    return {key: str(value) for key, value in save.items()}


def is_in_view(node, frame):
    x, _, width, _ = node["box"]
    return (
        node.get("frame", "").startswith(frame)
        and x + width < 320
        or any(is_in_view(child, frame) for child in node["children"])
    )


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
            answer = json.loads(self.process.stdout.readline())
            if "error" in answer:
                sys.exit(f"{command}: {answer['error']}")
        return answer

    def fight_up_to(self, frame):
        for _ in range(200):
            if is_in_view(self.play(f"down {FIELD};step 30;up {FIELD};step 20;tree")["tree"], frame):
                return
        sys.exit(f"The hero never reached {frame}")

    def picture(self):
        path = Path(self.folder.name, "shot.png")
        self.play(f"shot {path}")
        return Image.open(path).convert("RGB")

    def film(self, frames):
        for _ in range(frames // GIF_STEP):
            self.play(f"step {GIF_STEP}")
            yield self.picture().resize((320, 480), Image.NEAREST)


def main(program, folder):
    def keep(name, game, script):
        game.play(script)
        game.picture().save(Path(folder, f"{name}.png"), optimize=True)

    with Game(program) as game:
        keep("title", game, "step 5")
    with Game(program, veteran(10, 90000000, 19, costume=2)) as game:
        game.play("battle 11 10;step 60")
        game.fight_up_to("game_enemy_11_12")
        keep("boss", game, f"step 10;down {FIELD};step 70;up {FIELD};step 13")
    with Game(program, veteran(8, 60000, 12)) as game:
        keep("forge", game, "hub;step 30;tap 98 76;step 30;tap 160 213;step 90")
    with Game(program, veteran(4, 3000, 5), "ja") as game:
        keep("story", game, "story 4;step 600")

    with Game(program, veteran(5, 6000, 9)) as game:
        game.play("battle 3 4;step 90")
        film = []
        for hold in 45, 6, 60, 6, 6, 60, 45:
            game.play(f"down {FIELD}")
            film += game.film(hold)
            game.play(f"up {FIELD}")
            film += game.film(21 if hold < 30 else 36)
    film[0].save(
        Path(folder, "battle.gif"), save_all=True, append_images=film[1:], duration=GIF_STEP * 1000 // 60, loop=0
    )


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
