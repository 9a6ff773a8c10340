"""The media plan, and the run that makes every picture, sound and movie it lists."""

import math
import os

from .catalogue import game_titles
from .pictures import (draw_anim, draw_cabinet, draw_comic, draw_cpanel, draw_flyer, draw_head, draw_ingame_screen,
                       draw_icon, draw_marquee, draw_move_anim, draw_name, draw_placeholder, draw_skins, draw_stage,
                       draw_still, draw_title_screen, stage_pictures)
from .sound import game_sound, intro_sound, move_sound, stage_music, voice_sound
from .swf import circle_edges, star_edges, write_swf
from .textfiles import CheckError
from .video import make_video

# Which files each character, game and stage gets. The gaps are deliberate, so the demo
# shows the fall-backs too (placeholder pictures, options that stay off, animations with holes).

# stem -> still format(s), comic?, outfits, head shot?, animation numbers
CHARACTER_MEDIA = {
    "axel": dict(still=("jpg", "gif"), comic="jpg", outfits=range(1, 9), head="gif", anims=range(0, 12)),
    "mira": dict(still=("jpg",), comic="gif", outfits=range(1, 5), head="jpg", anims=(0, 1, 2)),
    "tank": dict(still=("jpg",), comic="jpg", outfits=(), head="jpg", anims=(0, 1)),
    "lotus": dict(still=("gif",), comic="jpg", outfits=(1, 2), head="gif", anims=(0, 1, 2, 3)),
    "gravel": dict(still=("jpg",), comic=None, outfits=(), head="jpg", anims=(0,)),
    "sora": dict(still=("jpg",), comic="jpg", outfits=range(1, 9), head="jpg", anims=(0, 1, 2, 3, 4)),
    "dravik": dict(still=("gif",), comic="gif", outfits=(1,), head="jpg", anims=(0, 1)),
    "isolde": dict(still=("jpg",), comic="jpg", outfits=(1, 2, 3), head="gif", anims=(0, 2)),
    "juno": dict(still=("jpg",), comic=None, outfits=(), head="jpg", anims=(0,)),
    "vexis": dict(still=("gif",), comic=None, outfits=(), head="gif", anims=(0,)),
    "nova": dict(still=("jpg",), comic="jpg", outfits=range(1, 5), head="jpg", anims=(0, 1, 2, 3)),
    "bolt9": dict(still=("gif",), comic="gif", outfits=(1, 2), head="gif", anims=(0, 1)),
    "zara": dict(still=("jpg",), comic="jpg", outfits=(), head="jpg", anims=(0, 1, 2, 5)),
    # No animation 0: the viewer shows the placeholder and steps on to animation 2.
    "gorath": dict(still=("jpg",), comic=None, outfits=(), head=None, anims=(2,)),
    "novao": dict(still=("jpg",), comic=None, outfits=(), head="jpg", anims=(0,)),
    "xal": dict(still=("gif",), comic="jpg", outfits=(), head="jpg", anims=(0, 1)),
}
NO_CHARACTER_SOUND = {"gravel", "novao"}

# (stem, move name): animation?, sound?
MOVE_MEDIA = {
    ("axel", "Thunder Fist"): (True, True),
    ("axel", "Rising Storm"): (True, True),
    ("axel", "Storm Breaker"): (True, False),
    ("mira", "Ice Lance"): (True, True),
    ("lotus", "Petal Storm"): (True, True),
    ("sora", "Wind Cutter"): (True, True),
    ("sora", "Moon Slash"): (False, True),
    ("nova", "Photon Kick"): (True, True),
    ("bolt9", "Arc Burst"): (True, True),
    ("zara", "Quill Volley"): (True, False),
}

# rom -> (title formats, in-game formats). Clones missing here borrow their parent's screens.
SCREENS = {
    "sfury": (("jpg", "gif"), ("gif",)),
    "sfury2": (("jpg",), ("jpg",)),
    "sfury2h": (("gif",), ("jpg",)),
    "furysaga": (("jpg",), ("jpg",)),
    "bsaga": (("jpg",), ("gif",)),
    "bsaga2": (("jpg",), ("jpg",)),
    "bsagaz": (("jpg",), ("jpg",)),
    "sclash": (("jpg",), ("jpg",)),
    "sclashod": (("jpg",), ("gif",)),
    "sclashg": (("gif",), ("jpg",)),
}

# rom -> extra pictures (cabinet, cpanel, flyer, marquee) and whether it has an icon.
EXTRAS = {
    "sfury": (("cabinets", "flyers"), True),
    "sfury2": (("cabinets", "cpanels", "flyers", "marquees"), True),
    "bsaga2": (("cabinets", "cpanels", "flyers", "marquees"), True),
    "furysaga": (("flyers",), False),
    "sclash": (("marquees",), True),
}
GAME_SOUNDS = ["sfury", "sfury2", "furysaga", "bsaga", "bsaga2", "bsagaz", "sclash", "sclashg"]
STAGE_GIFS = {"alley", "mill", "keep", "ring", "sclashgnova", "bsagazsora"}
# Games with a video snap, made from their own in-game screen (a .jpg) and sound. Star Clash
# (Location Test) has none of its own and plays its parent's.
VIDEOS = ["sfury2", "bsaga2", "sclash"]
EXTRA_DRAWERS = {"cabinets": draw_cabinet, "cpanels": draw_cpanel, "flyers": draw_flyer, "marquees": draw_marquee}


def make_movies(root):
    star = star_edges(1600)
    ring = circle_edges(1200)
    # The default intro: a star flies in and grows while two discs circle it.
    frames = []
    for i in range(36):
        t = i / 35.0
        frames.append([
            (1, 1, 200 + 130 * math.cos(t * 6.28), 150 + 90 * math.sin(t * 6.28), 0.5, 0),
            (2, 2, 200 - 130 * math.cos(t * 6.28), 150 - 90 * math.sin(t * 6.28), 0.5, 0),
            (3, 3, -60 + 260 * min(1.0, t * 1.6), 150, 0.3 + 0.9 * min(1.0, t * 1.6), t * 3.14),
        ])
    intro_shapes = [(1, "#40e0ff", "#ffffff", ring), (2, "#ff40c0", "#ffffff", ring),
                    (3, "#ffd020", "#c02010", star)]
    write_swf(os.path.join(root, "flash", "intro.swf"), "#180830", intro_shapes, frames)
    # A bouncing ball and a spinning star for the Flash tab.
    frames = [[(1, 1, 60 + i * 12, 240 - abs(math.sin(i / 24.0 * 3 * 3.14)) * 180, 1.0, 0)]
              for i in range(24)]
    write_swf(os.path.join(root, "flash", "bounce.swf"), "#103060",
              [(1, "#ff6020", "#ffffff", ring)], frames)
    frames = [[(1, 1, 200, 150, 1.0 + 0.3 * math.sin(i / 4.0), i * 0.26)] for i in range(24)]
    write_swf(os.path.join(root, "flash", "spinning star.swf"), "#301010",
              [(1, "#ffd020", "#ff4020", star)], frames)
    # The Steel Dojo skin brings its own intro: a sliding gold bar over steel.
    bar = ((-3000, -400), [("l", 6000, 0), ("l", 0, 800), ("l", -6000, 0), ("l", 0, -800)])
    frames = [[(1, 1, -150 + i * 14, 150, 1.0, 0), (2, 2, 200, 150, 0.4 + i * 0.02, -i * 0.2)]
              for i in range(30)]
    write_swf(os.path.join(root, "skins", "Steel Dojo", "intro.swf"), "#3a3632",
              [(1, "#f0a030", "#201810", bar), (2, "#c0c8d0", "#202020", star)], frames)


# Emptied before a full run so that nothing dropped from the plan lingers; roms/ is kept by hand.
GENERATED = ["data", "screens", "pics", "anims", "soundfx", "skins", "flash", "videos"]


def make_media(root):
    titles = game_titles()
    join = os.path.join
    draw_placeholder(join(root, "screens", "na.jpg"))
    for rom, (title_formats, ingame_formats) in sorted(SCREENS.items()):
        for ext in title_formats:
            draw_title_screen(rom, join(root, "screens", "title", "%s.%s" % (rom, ext)))
        for ext in ingame_formats:
            draw_ingame_screen(rom, join(root, "screens", "ingame", "%s.%s" % (rom, ext)))
    for rom, (kinds, icon) in sorted(EXTRAS.items()):
        for kind in kinds:
            EXTRA_DRAWERS[kind](rom, join(root, "screens", kind, rom + ".png"))
        if icon:
            draw_icon(rom, join(root, "screens", "icons", rom + ".ico"))
    for parent in GAME_SOUNDS:
        if titles[parent][2] != parent:
            raise CheckError("game sound for %s, which is a clone" % parent)
        game_sound(parent, join(root, "soundfx", parent + ".mp3"))

    for parent, picture, stage, stem in stage_pictures():
        ext = "gif" if (picture in STAGE_GIFS or parent + picture in STAGE_GIFS) else "jpg"
        draw_stage(parent, picture, stage, stem, join(root, "screens", "stages", "%s%s.%s" % (parent, picture, ext)))
        if picture not in ("rooftop", "gorath"):  # two stages stay silent
            stage_music(parent, picture, join(root, "soundfx", "%s%s.mp3" % (parent, picture)))

    for stem, media in sorted(CHARACTER_MEDIA.items()):
        for ext in media["still"]:
            # Where both formats exist the .gif wins; a different pose makes that visible.
            pose = "victory" if ext == "gif" and len(media["still"]) > 1 else "stance"
            draw_still(stem, join(root, "pics", "%s.%s" % (stem, ext)), pose=pose)
        if media["comic"]:
            draw_comic(stem, join(root, "pics", "%scomic.%s" % (stem, media["comic"])))
        for n in media["outfits"]:
            ext = "gif" if n % 3 == 0 else "jpg"
            draw_still(stem, join(root, "pics", "%s%d.%s" % (stem, n, ext)), palette=n, size=(120, 180))
        if media["head"]:
            draw_head(stem, join(root, "pics", "%shead.%s" % (stem, media["head"])))
        draw_name(stem, join(root, "pics", stem + "name.gif"))
        for n in media["anims"]:
            draw_anim(stem, n, join(root, "anims", (stem if n == 0 else "%s%d" % (stem, n)) + ".gif"))
        if stem not in NO_CHARACTER_SOUND:
            voice_sound(stem, join(root, "soundfx", stem + ".mp3"))
    for (stem, move), (anim, sound) in sorted(MOVE_MEDIA.items()):
        if anim:
            draw_move_anim(stem, move, join(root, "anims", move + stem + ".gif"))
        if sound:
            move_sound(stem, move, join(root, "soundfx", move + stem + ".mp3"))

    intro_sound(join(root, "soundfx", "intro.mp3"))
    draw_skins(root)
    make_movies(root)
    make_videos(root)


def make_videos(root):
    join = os.path.join
    titles = game_titles()
    for rom in VIDEOS:
        if "jpg" not in SCREENS.get(rom, ((), ()))[1]:
            raise CheckError("video for %s, which has no in-game screen of its own in .jpg" % rom)
        parent = titles[rom][2]
        sound = join(root, "soundfx", parent + ".mp3") if parent in GAME_SOUNDS else None
        make_video(join(root, "screens", "ingame", rom + ".jpg"), sound, join(root, "videos", rom + ".mp4"))
