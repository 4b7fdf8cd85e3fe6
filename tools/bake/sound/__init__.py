"""Music and sound effects: each score under assets/sound/ is synthesised into an mp3 of the same name."""

import numpy as np

from .. import files
from ..errors import BakeError
from . import mix, mp3, score

LOUDEST_SAMPLE = 0.9  # encoding can add a little


def bake(assets_dir, out_dir, source):
    band = assets_dir / "sound" / "band.txt"
    if source.parent.name == "music":
        samples = mix.mix_piece(score.read_piece(source, band))
    else:
        samples = mix.mix_effect(score.read_effect(source, band))
    if np.abs(samples).max() > LOUDEST_SAMPLE:
        raise BakeError("made as loud as the other pieces, this one would clip; soften its loudest hits", source)
    return [files.write(out_dir / f"{source.stem}.mp3", mp3.encode(samples))]
