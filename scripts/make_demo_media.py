#!/usr/bin/env python3
"""Writes the demo application folder: an invented catalogue with its pictures, sounds and movies.

Everything is made up for the demo; no name, picture or sound belongs to a real game. The catalogue
is described by the tables at the top; the rest of the script turns them into the text files of the
application folder, draws the pictures with ImageMagick (convert), synthesises the sounds in Python
and encodes them with lame, and writes the Flash movies byte by byte. The output depends only on
this script (and the tools' versions), so running it again rewrites the same files.

Usage: make_demo_media.py [--text-only] [demo folder]   (default: the demo folder beside scripts/)
--text-only rewrites only the catalogue text files and leaves the media alone.
"""

import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
import zlib

ARCADE = "Arcade Board"
HEXA = "Hexa System"
EMULATOR_TYPES = [ARCADE, HEXA]

# (type, emulator name, launch note)
EMULATORS = [
    (ARCADE, "DemoEmu", "Arcade Board games, rom name first"),
    (ARCADE, "DemoEmu Plus", "Arcade Board games in a window with sound"),
    (HEXA, "DemoEmu", "Hexa System cartridges"),
    (HEXA, "HexaDemo", "Hexa System games, fast mode"),
]

HOME_SYSTEMS = ["Orbit 16", "Pulsar CD", "Nova Portable"]

CATEGORIES = ["Street Fury", "Blade Saga", "Star Clash"]

# Category -> games: (title, rom, parent rom, emulator type, {home slot index: system})
# The crossover stands in two categories on purpose: the game details visit every match.
CROSSOVER = ("Fury vs Saga: Crossover", "furysaga", "furysaga", HEXA, {0: "Pulsar CD"})
GAMES = {
    "Street Fury": [
        ("Street Fury", "sfury", "sfury", ARCADE, {0: "Orbit 16"}),
        ("Street Fury Turbo", "sfuryt", "sfury", ARCADE, {}),
        ("Street Fury 2: Fists, Feet and Fire", "sfury2", "sfury2", ARCADE, {0: "Orbit 16", 2: "Pulsar CD"}),
        ("Street Fury 2 Hyper", "sfury2h", "sfury2", ARCADE, {}),
        CROSSOVER,
    ],
    "Blade Saga": [
        ("Blade Saga", "bsaga", "bsaga", HEXA, {0: "Pulsar CD"}),
        ("Blade Saga (Rev. B)", "bsagab", "bsaga", HEXA, {}),
        ("Blade Saga II: Crimson Moon", "bsaga2", "bsaga2", HEXA, {0: "Pulsar CD", 1: "Nova Portable"}),
        ("Blade Saga Zero", "bsagaz", "bsagaz", HEXA, {}),
        CROSSOVER,
    ],
    "Star Clash": [
        ("Star Clash", "sclash", "sclash", ARCADE, {0: "Orbit 16"}),
        ("Star Clash Overdrive", "sclashod", "sclash", ARCADE, {}),
        # A numbered set: the ROM search looks for its parent's file instead.
        ("Star Clash (Location Test)", "3", "sclash", ARCADE, {}),
        ("Star Clash Gaiden", "sclashg", "sclashg", HEXA, {14: "Nova Portable"}),
    ],
}

# Each game's look: (main colour, second colour, motif) used by the picture drawing.
GAME_LOOK = {
    "sfury": ("#d8402a", "#ffb030", "city"),
    "sfuryt": ("#d8402a", "#ffd040", "city"),
    "sfury2": ("#c0205a", "#ff8040", "city"),
    "sfury2h": ("#8020c0", "#ff60a0", "city"),
    "furysaga": ("#2060d0", "#ff5030", "versus"),
    "bsaga": ("#207050", "#e0d080", "moon"),
    "bsagab": ("#207050", "#e0d080", "moon"),
    "bsaga2": ("#801828", "#f0a0a0", "moon"),
    "bsagaz": ("#404070", "#c0c0ff", "moon"),
    "sclash": ("#102880", "#40e0ff", "space"),
    "sclashod": ("#3a1090", "#ff40ff", "space"),
    "3": ("#102880", "#40e0ff", "space"),
    "sclashg": ("#0a5060", "#a0ff60", "space"),
}

# Category -> characters: (display name, file stem, slots, colour, second colour)
ROSTERS = {
    "Street Fury": [
        ("Axel Brandt", "axel", ["sfury", "sfury2", "furysaga"], "#e04020", "#303848"),
        ("Mira Solace", "mira", ["sfury", "sfury2"], "#20a0e0", "#f0f0f0"),
        # Left out of the Hyper clone although its parent is listed.
        ("Tank Okoro", "tank", ["sfury", "sfury2", "-sfury2h"], "#608030", "#e0c080"),
        ("Lotus Vey", "lotus", ["sfury2", "furysaga"], "#e060c0", "#202020"),
        ("Boss Gravel", "gravel", ["npc", "sfury", "sfury2"], "#707070", "#c02020"),
    ],
    "Blade Saga": [
        ("Sora Tsubaki", "sora", ["bsaga", "bsaga2", "bsagaz", "furysaga"], "#3050c0", "#f0e0c0"),
        ("Dravik the Red", "dravik", ["bsaga", "bsaga2"], "#b02020", "#404040"),
        ("Isolde Marr", "isolde", ["bsaga2", "bsagaz"], "#40b0a0", "#f0f0ff"),
        ("Old Man Juno", "juno", ["bsaga", "-bsagab", "bsaga2"], "#a08040", "#e0e0e0"),
        ("Shade Lord Vexis", "vexis", ["npc", "bsaga", "bsaga2"], "#501070", "#30ff90"),
    ],
    "Star Clash": [
        ("Nova Ryder", "nova", ["sclash", "sclashg"], "#f08020", "#2040a0"),
        ("Bolt-9", "bolt9", ["sclash", "sclashg"], "#a0a8b8", "#ffe020"),
        ("Zara Quill", "zara", ["sclash"], "#20c060", "#602080"),
        ("Gorath", "gorath", ["sclashg"], "#806040", "#40ff40"),
        # A variant: its stem is Nova's plus "o", so it shows Nova's home stage.
        ("Nova Ryder (Omega)", "novao", ["sclashg"], "#404040", "#f08020"),
        ("Emperor Xal", "xal", ["npc", "sclash", "sclashg"], "#300050", "#ffd020"),
    ],
}

# Stage list files: rom -> [(stage name, picture name)]. A clone's own list wins over its parent's.
STAGE_LISTS = {
    "sfury": [("Harbor Docks", "docks"), ("Neon Alley", "alley"), ("Rooftop at Dusk", "rooftop")],
    "sfury2": [("Harbor Docks", "docks"), ("Night Market", "market"), ("Steel Mill", "mill"),
               ("Boss Gravel", "lair")],
    "sfury2h": [("Night Market", "market"), ("Steel Mill", "mill")],
    "furysaga": [("Crossroads Shrine", "shrine"), ("Burning Harbor", "harbor")],
    "bsaga": [("Bamboo Pass", "bamboo"), ("Moonlit Keep", "keep"), ("Temple Steps", "temple")],
    "bsaga2": [("Crimson Field", "field"), ("Lantern River", "river")],
    "sclash": [("Orbital Ring", "ring"), ("Asteroid Mine", "mine"), ("Throne of Xal", "throne")],
    "sclashod": [("Asteroid Mine", "mine"), ("Orbital Ring", "ring")],
}

# Games without a stage list show their fighters' home stages: parent rom + file stem.
HOME_STAGES = {
    "bsagaz": ["sora", "isolde"],
    "sclashg": ["nova", "bolt9", "gorath", "xal"],
}

# Moves: stem -> [(move name, command, slots)]; slots is "all" or {slot index: value}.
# As the editor writes them, a game-bound move copies the character's roster slot into the same place.
MOVES = {
    "axel": [
        ("Thunder Fist", "D, DF, F + P", "all"),
        ("Rising Storm", "F, D, DF + P", "all"),
        ("Cyclone Heel", "D, DB, B + K", {0: "sfury", 1: "sfury2"}),
        ("Storm Breaker", "D, DF, F, D, DF, F + P", {1: "sfury2"}),
        ("Hyper Blaze", "D, DB, B, D, DB, B + K", {1: "sfury2h"}),
        ("Crossover Rush", "D, D + P + K", {2: "furysaga"}),
    ],
    "mira": [
        ("Ice Lance", "Charge B, F + P", "all"),
        ("Frost Wheel", "Charge D, U + K", "all"),
        ("Glacier Dance", "Charge B, F, B, F + K", {1: "sfury2"}),
    ],
    "tank": [
        ("Iron Hug", "360 + P", "all"),
        ("Quake Stomp", "P + P + P", {0: "sfury"}),
        ("Boulder Drop", "720 + P", {1: "sfury2"}),
    ],
    "lotus": [
        ("Petal Storm", "D, DF, F + K", "all"),
        ("Lotus Step", "B, D, DB + K", {0: "sfury2"}),
        ("Thousand Blossoms", "D, DF, F, D, DF, F + K", {1: "furysaga"}),
    ],
    "gravel": [
        ("Rock Crusher", "Charge B, F + P", "all"),
    ],
    "sora": [
        ("Wind Cutter", "D, DF, F + S", "all"),
        ("Falling Petal", "F, D, DF + S", "all"),
        ("Moon Slash", "D, DB, B + S", {0: "bsaga", 1: "bsaga2"}),
        ("Zero Draw", "B, F + S + K", {2: "bsagaz"}),
        ("Saga Crossing", "D, D + S + K", {3: "furysaga"}),
    ],
    "dravik": [
        ("Red Cleaver", "Charge B, F + S", "all"),
        ("Bloodline Spin", "360 + S", {1: "bsaga2"}),
    ],
    "isolde": [
        ("Tide Lash", "D, DF, F + S", "all"),
        ("Moon Veil", "D, DB, B + K", {0: "bsaga2"}),
    ],
    "juno": [
        ("Walking Stick", "F, F + S", "all"),
        ("Old Bones", "B, B + K", {0: "bsaga"}),
    ],
    "nova": [
        ("Photon Kick", "D, DF, F + K", "all"),
        ("Star Dive", "In air D + K", "all"),
        ("Supernova", "D, DF, F, D, DF, F + P", {1: "sclashg"}),
    ],
    "bolt9": [
        ("Arc Burst", "Charge B, F + P", "all"),
        ("Reboot", "D, D, D + P", {0: "sclash"}),
    ],
    "zara": [
        ("Quill Volley", "D, DF, F + P", "all"),
        ("Feather Step", "F, D, DF + K", "all"),
    ],
    "gorath": [
        ("Rock Tide", "360 + P", "all"),
    ],
    "novao": [
        ("Photon Kick", "D, DF, F + K", "all"),
        ("Omega Burst", "D, DB, B + P + K", {0: "sclashg"}),
    ],
    # The bosses have moves of their own, though no player picks them.
    "vexis": [
        ("Shadow Step", "D, DB, B + K", "all"),
        ("Void Slash", "D, DF, F + P", {2: "bsaga2"}),
    ],
    "xal": [
        ("Throne Beam", "B, F + P", "all"),
        ("Gravity Crush", "D, D + P + K", {2: "sclashg"}),
    ],
}

SKINS = ["(Default)", "Neon Night", "Steel Dojo"]

# Plots, by parent rom: (headline, paragraphs). A game without an entry has no plot file.
PLOTS = {
    "sfury": ("The streets remember", [
        "Port Halden never sleeps. When the harbour gangs crown a new boss every winter, the city's "
        "fighters answer the only way they know: with a tournament in the rain.",
        "Axel Brandt, a dock worker with fists like anchors, enters to win back his brother's debt.",
    ]),
    "sfury2": ("Fists, feet and fire", [
        "A year after the first tournament, Boss Gravel has bought the Steel Mill and turned it into an "
        "arena. Eight fighters, one night market, and a trophy cast from melted gang rings.",
        "New fighters, a second round of specials and the dreaded Storm Breaker super move.",
    ]),
    "furysaga": ("Two worlds collide", [
        "A shrine gate opens above Port Halden and a swordswoman from the age of the Blade Saga steps "
        "through it. Street fighters and blade masters meet at the crossroads of time.",
    ]),
    "bsaga": ("Under a silver moon", [
        "The eight clans of the Moonlit Keep settle their feuds by the blade. When Shade Lord Vexis "
        "returns from exile, the young ronin Sora Tsubaki draws her sword for the first time.",
    ]),
    "bsaga2": ("Crimson Moon", [
        "The moon has turned red over Lantern River. Dravik the Red gathers an army; Isolde Marr, a "
        "priestess of the tides, seeks the one blade that can break the curse.",
    ]),
    "bsagaz": ("Before the first cut", [
        "Zero tells how Sora learned the sword under the watch of Isolde Marr, years before the saga began.",
    ]),
    "sclashg": ("The fall of the Ring", [
        "Years after Emperor Xal's defeat, the Orbital Ring drifts toward the mining colonies. Nova Ryder "
        "and a stranger who wears her face race the warlord Gorath to its core.",
    ]),
    "sclash": ("War among the stars", [
        "Emperor Xal holds the Orbital Ring and every mining colony beneath it. Pilot Nova Ryder, the "
        "battle droid Bolt-9 and the outlaw Zara Quill fight their way to his throne.",
    ]),
}

# Play guides, by parent rom: paragraphs of tips.
TIPS = {
    "sfury": ["Block low: most fighters open with a sweep.",
              "Axel's Thunder Fist beats jump-ins when you press it early."],
    "sfury2": ["Storm Breaker needs a full meter; save it for the last round.",
               "Tank cannot grab a jumping opponent: stay on the ground near him.",
               "At the Steel Mill, the conveyor pushes both fighters to the right."],
    "furysaga": ["Blade fighters out-range street fighters; close the distance with dashes."],
    "bsaga": ["A parried blade leaves the attacker open for a full second.",
              "Vexis teleports after his third slash: turn around."],
    "bsaga2": ["Dravik's charge cannot be parried: step back, then punish.",
               "At Lantern River, the lanterns mark where the water slows your dash."],
    "bsagaz": ["Sora's training sword is short: fight close and keep pressing."],
    "sclashg": ["Gorath's ground slam reaches the whole floor: jump when his arms go up.",
                "Nova Ryder (Omega) copies Nova's moves, but her Omega Burst is faster."],
    "sclash": ["Zero gravity: jumps are long, so anti-air early.",
               "Bolt-9 overheats after three Arc Bursts in a row."],
}

# General biographies: stem -> paragraphs; per-game ones: (stem, parent rom) -> paragraphs.
BIOS = {
    "axel": ["Dock worker from Port Halden. Fights to clear his brother's debt.",
             "Likes: rain, loud engines. Dislikes: debt collectors."],
    "mira": ["Figure skater turned street fighter; her ice techniques come from a secret family style."],
    "tank": ["Ex-wrestler who runs a gym for the harbour kids. Was banned from the Hyper tournament."],
    "lotus": ["A dancer whose kicks are as fast as falling petals."],
    "gravel": ["The boss of the harbour gangs. Owns the Steel Mill and most of the judges."],
    "sora": ["A young ronin of the Tsubaki clan, sworn to stop Shade Lord Vexis."],
    "dravik": ["General of the Red Army. Believes the crimson moon chose him."],
    "isolde": ["Priestess of the tides and Sora's first teacher."],
    "juno": ["Nobody knows how old Juno is. He fights with a walking stick and never loses his hat."],
    "vexis": ["An exiled lord who returned with a blade that drinks moonlight."],
    "nova": ["Ace pilot of the free colonies; her photon boots were built from a wrecked starfighter."],
    "bolt9": ["A mining droid that learned to fight. Speaks only in status reports."],
    "zara": ["Outlaw with a bounty on every moon. Her quills are tipped with stardust."],
    "gorath": ["A living asteroid from the outer rim, woken by the mining drills."],
    "novao": ["A clone of Nova Ryder grown in Xal's laboratories, loyal to no one."],
    "xal": ["Emperor of the Orbital Ring. Has never left his throne in a fight."],
}
GAME_BIOS = {
    ("axel", "sfury2"): ["Now a champion, Axel has to defend his title against his former friends."],
    ("axel", "furysaga"): ["Axel is the first to step through the shrine gate, to bring Sora home."],
    ("sora", "bsaga2"): ["Older and wiser, Sora rides to Lantern River to break the crimson curse."],
    ("sora", "furysaga"): ["Lost in the streets of Port Halden, Sora learns that not every fight needs a sword."],
    ("nova", "sclashg"): ["Between wars, Nova hunts a stolen copy of herself across the outer rim."],
}


# ---------------------------------------------------------------------------------------------
# Text files: every field quoted, records ended by CR LF.

def record(*fields):
    return ",".join('"%s"' % f for f in fields) + "\r\n"


def write_text(root, rel, text):
    path = os.path.join(root, *rel.split("/"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


def rtf_escape(text):
    return text.replace("\\", "\\\\").replace("{", "\\{").replace("}", "\\}")


def rtf(title, paragraphs, colour=(180, 30, 30)):
    """A small RTF document as a rich-text box saves one: a title in colour, then plain paragraphs."""
    r, g, b = colour
    lines = [
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}",
        "{\\colortbl ;\\red%d\\green%d\\blue%d;}" % (r, g, b),
        "\\viewkind4\\uc1\\pard\\cf1\\b\\f0\\fs28 %s\\cf0\\b0\\fs20\\par" % rtf_escape(title),
    ]
    for p in paragraphs:
        lines.append("\\par %s\\par" % rtf_escape(p))
    lines.append("}")
    return "\r\n".join(lines) + "\r\n"


def game_titles():
    seen = {}
    for cat in CATEGORIES:
        for g in GAMES[cat]:
            seen[g[1]] = g
    return seen


def display_name(stem):
    for cat in CATEGORIES:
        for c in ROSTERS[cat]:
            if c[1] == stem:
                return c[0]
    raise KeyError(stem)


def write_catalogue(root):
    write_text(root, "data/cats.txt", "".join(record(c) for c in CATEGORIES))
    write_text(root, "data/emutype.txt", "".join(record(t) for t in EMULATOR_TYPES))
    write_text(root, "data/emus.txt", "".join(record(*e) for e in EMULATORS))
    write_text(root, "data/hsemus.txt", "".join(record(h) for h in HOME_SYSTEMS))
    for cat in CATEGORIES:
        lines = []
        for title, rom, parent, etype, homes in GAMES[cat]:
            slots = [homes.get(i, "") for i in range(15)]
            lines.append(record(title, rom, parent, etype, *slots))
        write_text(root, "data/%s.txt" % cat, "".join(lines))
        lines = []
        for name, stem, slots, _c1, _c2 in ROSTERS[cat]:
            lines.append(record(name, stem, *(slots + [""] * (20 - len(slots)))))
        write_text(root, "data/characters/%s.txt" % cat, "".join(lines))

    for stem, moves in MOVES.items():
        roster_slots = None
        for cat in CATEGORIES:
            for c in ROSTERS[cat]:
                if c[1] == stem:
                    roster_slots = c[2] + [""] * (20 - len(c[2]))
        lines = []
        for name, command, slots in moves:
            if slots == "all":
                fields = ["all"] + roster_slots[1:]
            else:
                fields = [slots.get(i, "") for i in range(20)]
            lines.append(record(name, command, *fields))
        write_text(root, "data/moves/%s.txt" % stem, "".join(lines))

    titles = game_titles()
    for stem, paras in BIOS.items():
        write_text(root, "data/biogs/%s.txt" % stem, rtf(display_name(stem), paras, (30, 60, 170)))
    for (stem, parent), paras in GAME_BIOS.items():
        write_text(root, "data/biogs/%s%s.txt" % (stem, parent),
                   rtf("%s in %s" % (display_name(stem), titles[parent][0]), paras, (30, 60, 170)))
    for parent, (headline, paras) in PLOTS.items():
        write_text(root, "data/plot/%s.txt" % parent, rtf(headline, paras))
    for parent, paras in TIPS.items():
        write_text(root, "data/tips/%s.txt" % parent,
                   rtf("Play guide: " + titles[parent][0], ["- " + p for p in paras], (20, 120, 40)))

    for rom, stages in STAGE_LISTS.items():
        write_text(root, "screens/stages/%s.txt" % rom, "".join(record(*s) for s in stages))

    write_text(root, "skins/skinlist.txt", "".join(record(s) for s in SKINS))
    write_text(root, "skins/Neon Night/logo.txt", record("off"))




def read_records(path, nfields):
    """Reads a catalogue file the way the programs do: quoted or bare fields, commas and line ends."""
    data = open(path, encoding="utf-8", newline="").read()
    fields, i = [], 0
    while i < len(data):
        while i < len(data) and data[i] == " ":
            i += 1
        if i < len(data) and data[i] == '"':
            end = data.index('"', i + 1)
            fields.append(data[i + 1:end])
            i = end + 1
            while i < len(data) and data[i] not in ",\r\n":
                i += 1
        else:
            start = i
            while i < len(data) and data[i] not in ",\r\n":
                i += 1
            fields.append(data[start:i])
        if data.startswith("\r\n", i):
            i += 2
        elif i < len(data):
            i += 1
    assert data.endswith("\r\n") and "\n" not in data.replace("\r\n", ""), path + ": not CR LF"
    assert len(fields) % nfields == 0, "%s: %d fields is not a whole number of records" % (path, len(fields))
    return [fields[k:k + nfields] for k in range(0, len(fields), nfields)]


def check_catalogue(root):
    """Reads the written catalogue back and checks that every name it uses points at something real."""
    join = os.path.join
    cats = [r[0] for r in read_records(join(root, "data", "cats.txt"), 1)]
    types = [r[0] for r in read_records(join(root, "data", "emutype.txt"), 1)]
    homes = [r[0] for r in read_records(join(root, "data", "hsemus.txt"), 1)]
    for etype, _name, _note in read_records(join(root, "data", "emus.txt"), 3):
        assert etype in types, etype
    games = {}
    for cat in cats:
        for rec in read_records(join(root, "data", cat + ".txt"), 19):
            assert rec[3] in types, rec
            assert all(h in homes for h in rec[4:] if h), rec
            games[rec[1]] = rec
    parents = {g[2] for g in games.values()}
    assert all(p in games for p in parents), parents
    stems = set()
    for cat in cats:
        for rec in read_records(join(root, "data", "characters", cat + ".txt"), 22):
            stems.add(rec[1])
            for k, slot in enumerate(rec[2:]):
                if slot == "npc":
                    assert k == 0, rec
                elif slot.startswith("-"):
                    assert slot[1:] in games and games[slot[1:]][2] in rec[2:], rec
                elif slot:
                    assert slot in parents, rec
    for stem in stems:
        moves = join(root, "data", "moves", stem + ".txt")
        if os.path.exists(moves):
            for rec in read_records(moves, 22):
                assert all(v == "all" or v.lstrip("-") in games for v in rec[2:] if v), rec
    for name in os.listdir(join(root, "screens", "stages")):
        if name.endswith(".txt"):
            assert name[:-4] in games, name
            read_records(join(root, "screens", "stages", name), 2)
    read_records(join(root, "skins", "skinlist.txt"), 1)


# ---------------------------------------------------------------------------------------------
# Media plan: which files each character, game and stage gets. The gaps are deliberate, so the demo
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

def find_font(family):
    """The font file of a DejaVu family as fontconfig knows it; ImageMagick's own name otherwise."""
    try:
        found = subprocess.run(["fc-match", "-f", "%{file}", family], capture_output=True, text=True,
                               check=True).stdout.strip()
        if found and "DejaVu" in found:
            return found
    except (OSError, subprocess.CalledProcessError):
        pass
    return family.replace(" ", "-").replace(":bold", "-Bold")


FONT = find_font("DejaVu Sans:bold")
FONT_CONDENSED = find_font("DejaVu Sans Condensed:bold")
FONT_SERIF = find_font("DejaVu Serif:bold")


# ---------------------------------------------------------------------------------------------
# Colour helpers

def rgb(hexcolour):
    h = hexcolour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    ca, cb = rgb(a), rgb(b)
    return hexc([ca[i] + (cb[i] - ca[i]) * t for i in range(3)])


def darker(c, t=0.45):
    return mix(c, "#000000", t)


def lighter(c, t=0.45):
    return mix(c, "#ffffff", t)


def rotate_hue(c, steps):
    r, g, b = rgb(c)
    for _ in range(steps % 3):
        r, g, b = b, r, g
    return hexc((r, g, b))


SKIN_TONES = ["#f1c8a0", "#d9a06c", "#a8714a", "#7a4c2e", "#e8b890", "#c4a48a"]


def seeded(name):
    return random.Random(zlib.crc32(name.encode("utf-8")))


# ---------------------------------------------------------------------------------------------
# Drawing with ImageMagick: each picture is a background plus an MVG drawing.

class Canvas:
    """Collects MVG drawing commands for one picture."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.ops = []

    def add(self, op):
        self.ops.append(op)

    def line(self, x1, y1, x2, y2, colour, width):
        self.add("stroke '%s' stroke-width %.1f stroke-linecap round line %.1f,%.1f %.1f,%.1f"
                 % (colour, width, x1, y1, x2, y2))

    def circle(self, cx, cy, r, fill, stroke="none", sw=0):
        self.add("fill '%s' stroke '%s' stroke-width %.1f circle %.1f,%.1f %.1f,%.1f"
                 % (fill, stroke, sw, cx, cy, cx + r, cy))
        self.add("stroke none")

    def ellipse(self, cx, cy, rx, ry, fill, stroke="none", sw=0):
        self.add("fill '%s' stroke '%s' stroke-width %.1f ellipse %.1f,%.1f %.1f,%.1f 0,360"
                 % (fill, stroke, sw, cx, cy, rx, ry))
        self.add("stroke none")

    def polygon(self, points, fill, stroke="none", sw=0):
        pts = " ".join("%.1f,%.1f" % p for p in points)
        self.add("fill '%s' stroke '%s' stroke-width %.1f stroke-linejoin round polygon %s"
                 % (fill, stroke, sw, pts))
        self.add("stroke none")

    def rect(self, x1, y1, x2, y2, fill, stroke="none", sw=0, radius=0):
        if radius:
            self.add("fill '%s' stroke '%s' stroke-width %.1f roundrectangle %.1f,%.1f %.1f,%.1f %d,%d"
                     % (fill, stroke, sw, x1, y1, x2, y2, radius, radius))
        else:
            self.add("fill '%s' stroke '%s' stroke-width %.1f rectangle %.1f,%.1f %.1f,%.1f"
                     % (fill, stroke, sw, x1, y1, x2, y2))
        self.add("stroke none")

    def text(self, x, y, text, size, fill, outline=None, ow=2.0, font=None, gravity="NorthWest"):
        safe = text.replace("\\", "\\\\").replace("'", "\\'")
        font = font or FONT
        base = "gravity %s font '%s' font-size %.1f" % (gravity, font, size)
        if outline:
            self.add("%s fill '%s' stroke '%s' stroke-width %.1f stroke-linejoin round text %.1f,%.1f '%s'"
                     % (base, outline, outline, ow * 2, x, y, safe))
        self.add("%s fill '%s' stroke none text %.1f,%.1f '%s'" % (base, fill, x, y, safe))
        self.add("gravity NorthWest")


def render(canvas, background, out, colours=None):
    """Draws the canvas over a background given as ImageMagick input arguments and writes out."""
    # The drawing goes inline: the usual ImageMagick security policy refuses "@file" arguments.
    args = ["convert", "-size", "%dx%d" % (canvas.width, canvas.height)] + list(background)
    args += ["-draw", "\n".join(canvas.ops)]
    args += output_args(out, colours)
    subprocess.run(args, check=True)


def output_args(out, colours=None):
    os.makedirs(os.path.dirname(out), exist_ok=True)
    if out.endswith(".gif"):
        return ["+dither", "-colors", str(colours or 64), out]
    if out.endswith(".jpg"):
        return ["-strip", "-sampling-factor", "2x2", "-quality", "72", out]
    if out.endswith(".png"):
        return ["-strip", "-define", "png:exclude-chunks=date,time", "+dither", "-colors",
                str(colours or 96), out]
    return [out]


def gradient(c1, c2, radial=False):
    return ["%s:%s-%s" % ("radial-gradient" if radial else "gradient", c1, c2)]


# ---------------------------------------------------------------------------------------------
# The fighter: a cel-shaded figure of thick limbs, drawn from joint positions of a named pose.
# Coordinates are in figure units (hip at 0,0; the figure stands about 110 units tall).

POSES = {
    "stance": dict(head=(4, -64), neck=(2, -50), fa=[(14, -38), (26, -46)], ba=[(-8, -36), (8, -42)],
                   fl=[(14, 18), (22, 42)], bl=[(-10, 20), (-18, 42)], lean=0),
    "bob": dict(head=(4, -61), neck=(2, -47), fa=[(14, -35), (26, -43)], ba=[(-8, -33), (8, -39)],
                fl=[(16, 17), (22, 42)], bl=[(-12, 18), (-18, 42)], lean=0),
    "punch": dict(head=(10, -62), neck=(7, -49), fa=[(24, -48), (46, -50)], ba=[(-4, -36), (10, -44)],
                  fl=[(18, 16), (30, 42)], bl=[(-12, 20), (-24, 42)], lean=6),
    "kick": dict(head=(-6, -62), neck=(-4, -49), fa=[(8, -40), (18, -52)], ba=[(-16, -38), (-26, -48)],
                 fl=[(24, -8), (48, -18)], bl=[(-4, 20), (-6, 42)], lean=-6),
    "jump": dict(head=(2, -70), neck=(1, -56), fa=[(14, -64), (20, -80)], ba=[(-12, -60), (-16, -74)],
                 fl=[(14, 6), (4, 24)], bl=[(-8, 10), (-20, 20)], lean=0),
    "push": dict(head=(8, -62), neck=(6, -49), fa=[(22, -46), (42, -44)], ba=[(16, -38), (38, -38)],
                 fl=[(16, 16), (26, 42)], bl=[(-12, 20), (-24, 42)], lean=5),
    "victory": dict(head=(2, -64), neck=(1, -50), fa=[(10, -70), (14, -92)], ba=[(-12, -36), (-6, -22)],
                    fl=[(10, 20), (12, 42)], bl=[(-10, 20), (-14, 42)], lean=0),
    "hit": dict(head=(-12, -58), neck=(-8, -46), fa=[(4, -30), (14, -22)], ba=[(-20, -40), (-30, -30)],
                fl=[(12, 20), (18, 42)], bl=[(-12, 18), (-22, 40)], lean=-10),
}


def character_colours(stem, palette=0):
    for cat in CATEGORIES:
        for name, s, _slots, c1, c2 in ROSTERS[cat]:
            if s == stem:
                rnd = seeded(stem)
                skin = SKIN_TONES[rnd.randrange(len(SKIN_TONES))]
                if stem in ("bolt9", "gorath", "xal", "vexis"):
                    skin = {"bolt9": "#c8d0e0", "gorath": "#9a8a70", "xal": "#b8a0d8", "vexis": "#a0b0a8"}[stem]
                if palette:
                    c1, c2 = rotate_hue(c1, palette), (rotate_hue(c2, palette + 1) if palette > 2 else c2)
                    if palette >= 4:
                        c1 = mix(c1, ["#ffffff", "#202020", "#ffd700", "#00c0c0"][palette % 4], 0.45)
                return dict(main=c1, second=c2, skin=skin, hair=darker(c2, 0.3), name=name)
    raise KeyError(stem)


def draw_fighter(cv, x, y, scale, pose, col, facing=1, outline="#14141e"):
    p = POSES[pose]

    def pt(v):
        return (x + facing * v[0] * scale, y + v[1] * scale)

    w = scale
    hip = pt((0, 0))
    neck = pt(p["neck"])
    sh_f = pt((p["neck"][0] + 6, p["neck"][1] + 6))
    sh_b = pt((p["neck"][0] - 6, p["neck"][1] + 6))

    def limb(start, joints, colour, width, end_colour):
        a, b = pt(joints[0]), pt(joints[1])
        for c, wd in ((outline, width + 3.2 * w), (colour, width)):
            cv.line(start[0], start[1], a[0], a[1], c, wd)
            cv.line(a[0], a[1], b[0], b[1], c, wd)
        cv.circle(b[0], b[1], width * 0.62, end_colour, outline, 1.6 * w)

    limb(hip, p["bl"], darker(col["main"], 0.35), 10 * w, darker(col["second"], 0.3))
    limb(sh_b, p["ba"], darker(col["skin"], 0.25), 7.5 * w, darker(col["second"], 0.3))
    # Torso: a tapered block from shoulders to hips, with a belt in the second colour.
    lean = p["lean"]
    torso = [pt((p["neck"][0] - 12, p["neck"][1] + 2)), pt((p["neck"][0] + 12, p["neck"][1] + 2)),
             pt((8 + lean * 0.2, 2)), pt((-8 + lean * 0.2, 2))]
    cv.polygon(torso, col["main"], outline, 2.4 * w)
    shine = [pt((p["neck"][0] - 8, p["neck"][1] + 5)), pt((p["neck"][0] - 1, p["neck"][1] + 5)),
             pt((-2, -6)), pt((-6, -6))]
    cv.polygon(shine, lighter(col["main"], 0.35))
    belt = [pt((-9, -8)), pt((9, -8)), pt((9, -2)), pt((-9, -2))]
    cv.polygon(belt, col["second"], outline, 1.6 * w)
    hx, hy = pt(p["head"])
    cv.line(neck[0], neck[1], hx, hy + 6 * w, outline, 9 * w)
    cv.line(neck[0], neck[1], hx, hy + 6 * w, col["skin"], 6 * w)
    cv.circle(hx, hy, 10 * w, col["skin"], outline, 2.4 * w)
    # Hair and headband, then one eye looking forward.
    cv.polygon([(hx - 11 * w, hy - 1 * w), (hx - 8 * w, hy - 10 * w), (hx, hy - 13 * w),
                (hx + 9 * w, hy - 9 * w), (hx + 10 * w, hy - 4 * w), (hx - 2 * w, hy - 6 * w),
                (hx - 14 * w * facing, hy + 4 * w)], col["hair"], outline, 1.4 * w)
    cv.line(hx - 10 * w, hy - 3 * w, hx + 10 * w, hy - 3 * w, col["second"], 2.6 * w)
    cv.line(hx - 10 * w * facing, hy - 3 * w, hx - 17 * w * facing, hy + 3 * w, col["second"], 2.2 * w)
    cv.circle(hx + 5 * w * facing, hy + 1 * w, 1.6 * w, "#111111")
    limb(hip, p["fl"], col["main"], 10.5 * w, col["second"])
    limb(sh_f, p["fa"], col["skin"], 8 * w, col["second"])


def arena(cv, look, seed, floor_y=None, palette_shift=0):
    """Draws the motif of a game's world over the gradient: a skyline, a moonlit landscape or space."""
    main, second, motif = look
    if palette_shift:
        main, second = rotate_hue(main, palette_shift), rotate_hue(second, palette_shift)
    rnd = seeded(seed)
    W, H = cv.width, cv.height
    floor_y = floor_y or int(H * 0.78)
    if motif in ("city", "versus"):
        cv.circle(W * (0.2 + 0.6 * rnd.random()), H * 0.28, H * 0.16, lighter(second, 0.3))
        x = -5
        while x < W:
            bw = rnd.randint(W // 14, W // 7)
            bh = rnd.randint(int(H * 0.18), int(H * 0.55))
            cv.rect(x, floor_y - bh, x + bw, floor_y, darker(main, 0.6 + 0.1 * rnd.random()))
            for wy in range(floor_y - bh + 6, floor_y - 6, 9):
                for wx in range(x + 4, x + bw - 4, 8):
                    if rnd.random() < 0.45:
                        cv.rect(wx, wy, wx + 3, wy + 4, lighter(second, 0.2))
            x += bw + rnd.randint(0, 4)
        if motif == "versus":
            cv.polygon([(W * 0.55, 0), (W, 0), (W, floor_y), (W * 0.35, floor_y)], darker("#2060d0", 0.2))
            cv.circle(W * 0.8, H * 0.25, H * 0.12, "#f4f0d0")
    elif motif == "moon":
        cv.circle(W * (0.65 + 0.2 * rnd.random()), H * 0.25, H * 0.15, lighter(second, 0.5))
        for layer in range(3):
            pts = [(0, floor_y)]
            for i in range(7):
                pts.append((W * i / 6.0, floor_y - H * (0.15 + 0.25 * rnd.random()) / (layer + 1)))
            pts.append((W, floor_y))
            cv.polygon(pts, darker(main, 0.3 + 0.2 * layer))
        for i in range(rnd.randint(3, 6)):
            bx = rnd.randint(0, W)
            cv.line(bx, floor_y, bx + rnd.randint(-4, 4), floor_y - H * 0.5, darker(main, 0.75), 4)
    else:
        for i in range(60):
            sx, sy, r = rnd.randint(0, W), rnd.randint(0, floor_y), rnd.choice((0.6, 0.8, 1.2, 1.6))
            cv.circle(sx, sy, r, "#ffffff" if i % 3 else lighter(second, 0.4))
        cv.circle(W * (0.15 + 0.7 * rnd.random()), H * 0.3, H * 0.2, mix(second, main, 0.4),
                  lighter(second, 0.3), 2)
        cv.ellipse(W * 0.5, H * 0.3, H * 0.34, H * 0.05, "none", lighter(second, 0.5), 1.5)
    # Floor with perspective lines.
    cv.rect(0, floor_y, W, H, darker(main, 0.55))
    cv.rect(0, floor_y, W, floor_y + 3, lighter(second, 0.1))
    for i in range(-6, 7):
        cv.line(W / 2 + i * W / 10.0, floor_y + 3, W / 2 + i * W / 3.5, H + 4, darker(main, 0.35), 1.2)


def title_lines(title):
    if ":" in title:
        main, sub = title.split(":", 1)
        return main.strip(), sub.strip()
    return title, ""


def fit_size(text, width, largest, ratio=0.64):
    return max(8.0, min(largest, width / (ratio * max(1, len(text)))))


# ---------------------------------------------------------------------------------------------
# Games: title and in-game screens, extra pictures and icons.

def fighters_of(parent):
    out = []
    for cat in CATEGORIES:
        for c in ROSTERS[cat]:
            if parent in c[2] and c[2][0] != "npc":
                out.append(c[1])
    return out


def draw_title_screen(rom, out):
    titles = game_titles()
    title, _rom, parent = titles[rom][:3]
    look = GAME_LOOK[rom]
    cv = Canvas(256, 192)
    arena(cv, look, "title" + rom, floor_y=150)
    fighters = fighters_of(parent)[:2]
    for i, stem in enumerate(fighters):
        draw_fighter(cv, 60 + i * 136, 128, 0.7, "victory" if i == 0 else "stance",
                     character_colours(stem), facing=1 if i == 0 else -1)
    main, sub = title_lines(title)
    if out.endswith(".gif"):
        main = main.upper()
    cv.text(0, 26, main, fit_size(main, 236, 30), look[1], "#101018", 2.2, gravity="North")
    if sub:
        cv.text(0, 60, sub, fit_size(sub, 220, 15), "#ffffff", "#101018", 1.6, FONT_CONDENSED, "North")
    cv.text(0, 14, "PRESS START", 10, "#ffffff", "#000000", 1.2, gravity="South")
    cv.text(4, 2, "(C) DEMO SOFT", 7, lighter(look[1], 0.5), gravity="SouthEast")
    render(cv, gradient(lighter(look[0], 0.15), darker(look[0], 0.6)), out, 96)


def draw_ingame_screen(rom, out):
    parent = game_titles()[rom][2]
    look = GAME_LOOK[rom]
    cv = Canvas(256, 192)
    arena(cv, look, "ingame" + rom)
    fighters = (fighters_of(parent) + ["axel", "mira"])[:2]
    pose_a, pose_b = ("punch", "hit") if len(rom) % 2 else ("kick", "stance")
    draw_fighter(cv, 88, 150, 0.78, pose_a, character_colours(fighters[0]), 1)
    draw_fighter(cv, 172, 150, 0.78, pose_b, character_colours(fighters[1]), -1)
    # Life bars, names and the round timer.
    for side in (0, 1):
        x1 = 8 if side == 0 else 140
        cv.rect(x1, 8, x1 + 108, 17, "#301010", "#ffffff", 1)
        fill = 108 * (0.85 if side == 0 else 0.55)
        fx1 = x1 + (108 - fill if side == 0 else 0)
        cv.rect(fx1, 9, fx1 + fill, 16, "#f0d020")
        name = character_colours(fighters[side])["name"].upper()
        cv.text(x1 + 2, 19, name, 7.5, "#ffffff", "#000000", 1.0, FONT_CONDENSED)
    cv.text(0, 5, "99", 14, "#ffffff", "#000000", 1.5, gravity="North")
    render(cv, gradient(lighter(look[0], 0.25), darker(look[0], 0.3)), out, 96)


def draw_cabinet(rom, out):
    title, _r, parent = game_titles()[rom][:3]
    main, second, _m = GAME_LOOK[rom]
    cv = Canvas(160, 280)
    body = [(28, 30), (132, 30), (132, 120), (122, 150), (140, 170), (140, 272), (20, 272), (20, 170),
            (38, 150), (28, 120)]
    cv.polygon(body, darker(main, 0.35), "#0c0c10", 3)
    cv.polygon([(28, 30), (40, 30), (40, 150), (38, 150), (28, 120)], darker(main, 0.6))
    cv.rect(32, 18, 128, 44, second, "#0c0c10", 2, 4)
    cv.text(0, 24, title_lines(title)[0].upper(), fit_size(title_lines(title)[0], 88, 11), "#101018",
            gravity="North", font=FONT_CONDENSED)
    cv.rect(42, 54, 118, 118, "#050510", "#303040", 3, 3)
    draw_fighter(cv, 66, 104, 0.28, "punch", character_colours(fighters_of(parent)[0]), 1, "#000000")
    draw_fighter(cv, 96, 104, 0.28, "hit", character_colours(fighters_of(parent)[-1]), -1, "#000000")
    cv.polygon([(38, 150), (122, 150), (140, 170), (20, 170)], mix(main, second, 0.3), "#0c0c10", 2)
    for i, bx in enumerate((50, 94, 104, 114)):
        cv.circle(bx, 160, 3.5 if i else 4.5, "#e02020" if i else "#202020", "#000000", 1)
    cv.rect(66, 200, 94, 230, "#202020", "#606060", 2, 2)
    cv.rect(74, 206, 86, 212, "#f0c020")
    cv.text(0, 8, "INSERT COIN", 8, second, gravity="South")
    render(cv, gradient("#30303a", "#101014"), out, 64)


def draw_cpanel(rom, out):
    main, second, _m = GAME_LOOK[rom]
    cv = Canvas(256, 128)
    cv.polygon([(10, 20), (246, 20), (254, 118), (2, 118)], darker(main, 0.3), "#0c0c10", 3)
    for px in (60, 188):
        cv.circle(px - 28, 70, 16, "#1a1a1a", "#000000", 2)
        cv.line(px - 28, 70, px - 24, 50, "#303030", 5)
        cv.circle(px - 24, 48, 9, "#e02020", "#000000", 2)
        for i in range(6):
            bx = px + 2 + (i % 3) * 20
            by = 58 + (i // 3) * 22 + (i % 3 == 0) * 4
            cv.circle(bx, by, 7, [second, lighter(main, 0.3), "#f0f0f0"][i % 3], "#000000", 1.5)
    cv.text(0, 8, "1P       START       2P", 9, lighter(second, 0.4), gravity="South")
    render(cv, gradient("#202024", "#08080a"), out, 64)


def draw_flyer(rom, out):
    title, _r, parent = game_titles()[rom][:3]
    main, second, _m = GAME_LOOK[rom]
    cv = Canvas(180, 256)
    arena(cv, GAME_LOOK[rom], "flyer" + rom, floor_y=200)
    stems = fighters_of(parent)[:3]
    for i, stem in enumerate(stems):
        draw_fighter(cv, 40 + i * 50, 182 - (i % 2) * 12, 0.62, ["victory", "punch", "kick"][i],
                     character_colours(stem), 1 if i < 2 else -1)
    m, sub = title_lines(title)
    cv.text(0, 12, m.upper(), fit_size(m, 170, 22), second, "#000000", 2, gravity="North")
    if sub:
        cv.text(0, 40, sub, fit_size(sub, 160, 11), "#ffffff", "#000000", 1.2, FONT_CONDENSED, "North")
    cv.text(0, 8, "NOW IN ARCADES", 10, "#ffffff", "#000000", 1.5, gravity="South")
    render(cv, gradient(lighter(main, 0.2), darker(main, 0.65)), out, 96)


def draw_marquee(rom, out):
    title, _r, _p = game_titles()[rom][:3]
    main, second, _m = GAME_LOOK[rom]
    cv = Canvas(320, 80)
    for i in range(8):
        cv.polygon([(i * 44 - 20, 80), (i * 44 + 2, 80), (i * 44 + 40, 0), (i * 44 + 18, 0)],
                   mix(main, "#000000", 0.15 + 0.08 * (i % 2)))
    m = title_lines(title)[0].upper()
    cv.text(0, 0, m, fit_size(m, 300, 34), second, "#000000", 2.4, FONT_SERIF, "Center")
    render(cv, gradient(lighter(main, 0.1), darker(main, 0.5)), out, 64)


def draw_icon(rom, out):
    main, second, _m = GAME_LOOK[rom]
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, "icon.png")
        cv = Canvas(32, 32)
        cv.rect(1, 1, 30, 30, main, "#000000", 1.5, 6)
        letter = rom[0].upper()
        cv.text(0, 0, letter, 20, second, "#000000", 1.2, gravity="Center")
        render(cv, ["xc:none"], png)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        subprocess.run(["convert", png, "(", "-clone", "0", "-resize", "16x16", ")", out], check=True)



# ---------------------------------------------------------------------------------------------
# Characters: still, comic art, outfits, head shot, name picture and animations.

def draw_still(stem, out, palette=0, size=(160, 240), pose="stance"):
    col = character_colours(stem, palette)
    W, H = size
    cv = Canvas(W, H)
    cv.ellipse(W / 2, H * 0.9, W * 0.36, H * 0.035, darker(col["main"], 0.7))
    draw_fighter(cv, W * 0.48, H * 0.66, H / 170.0, pose, col, 1)
    if palette:
        cv.text(4, 4, "OUTFIT %d" % palette, 9, "#ffffff", "#000000", 1.0, FONT_CONDENSED, "SouthEast")
    else:
        cv.text(0, 6, col["name"].upper(), fit_size(col["name"], W - 12, 14), "#ffffff", "#000000", 1.4,
                FONT_CONDENSED, "South")
    render(cv, gradient(lighter(col["second"], 0.55), mix(col["main"], "#101020", 0.55), radial=True), out,
           48 if out.endswith(".gif") else None)


def draw_comic(stem, out):
    col = character_colours(stem)
    cv = Canvas(160, 240)
    rnd = seeded("comic" + stem)
    cx, cy = 80, 110
    for i in range(18):
        a0 = i * 20 + rnd.random() * 6
        pts = [(cx, cy)]
        for a in (a0, a0 + 9):
            pts.append((cx + 260 * math.cos(math.radians(a)), cy + 260 * math.sin(math.radians(a))))
        cv.polygon(pts, lighter(col["second"], 0.5) if i % 2 else "#fff4c0")
    for y in range(6, 240, 12):
        for x in range(6 + (y // 12 % 2) * 6, 160, 12):
            cv.circle(x, y, 1.3, "#00000022")
    draw_fighter(cv, 70, 170, 1.15, "punch", col, 1)
    cv.polygon([(96, 10), (154, 10), (154, 52), (120, 52), (106, 66), (108, 52), (96, 52)], "#ffffff",
               "#000000", 2)
    cv.text(100, 18, "HYAAA!", 13, "#d02020", font=FONT_CONDENSED)
    cv.rect(3, 3, 157, 237, "none", "#000000", 4)
    render(cv, ["xc:#fff8e0"], out, 64 if out.endswith(".gif") else None)


def draw_head(stem, out):
    col = character_colours(stem)
    cv = Canvas(96, 96)
    draw_fighter(cv, 40, 181, 2.1, "stance", col, 1)
    cv.rect(1, 1, 95, 95, "none", col["second"], 3, 8)
    render(cv, gradient(lighter(col["main"], 0.6), col["main"], radial=True), out,
           48 if out.endswith(".gif") else None)


def draw_name(stem, out):
    col = character_colours(stem)
    name = col["name"].upper()
    size = 20
    width = int(len(name) * size * 0.66) + 16
    cv = Canvas(width, 34)
    cv.text(0, 0, name, size, lighter(col["main"], 0.25), "#000000", 2.2, gravity="Center")
    render(cv, ["xc:none"], out, 32)


ANIM_SEQUENCES = [
    ["stance", "bob", "stance", "bob"],
    ["stance", "punch", "punch", "stance"],
    ["stance", "kick", "kick", "stance"],
    ["stance", "jump", "jump", "stance"],
    ["stance", "hit", "hit", "stance"],
    ["stance", "victory", "victory", "stance"],
    ["push", "push", "stance", "bob"],
]


def write_anim(frames_draw, out, size=(96, 112), delay=14, background=None):
    """Each entry of frames_draw draws one frame on a fresh canvas; the frames become a looping GIF."""
    W, H = size
    with tempfile.TemporaryDirectory() as tmp:
        names = []
        for i, draw in enumerate(frames_draw):
            cv = Canvas(W, H)
            draw(cv)
            name = os.path.join(tmp, "f%02d.png" % i)
            render(cv, background, name)
            names.append(name)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        subprocess.run(["convert", "-delay", str(delay), "-loop", "0"] + names +
                       ["+dither", "-colors", "48", "-layers", "Optimize", out], check=True)


def draw_anim(stem, number, out):
    col = character_colours(stem)
    seq = ANIM_SEQUENCES[number % len(ANIM_SEQUENCES)]
    # Higher numbers replay the moves in another colour, like a second player's palette.
    if number >= len(ANIM_SEQUENCES):
        col = character_colours(stem, 1 + number // len(ANIM_SEQUENCES))
    bg = gradient(lighter(col["second"], 0.7), lighter(col["main"], 0.45))

    def frame(pose):
        def draw(cv):
            cv.ellipse(48, 106, 26, 4, "#00000040")
            y = 80 - (10 if pose == "jump" else 0)
            draw_fighter(cv, 44, y, 0.62, pose, col, 1)
            cv.text(3, 2, str(number), 9, "#ffffff", "#000000", 1.0, gravity="NorthEast")
        return draw

    write_anim([frame(p) for p in seq], out, background=bg)


def draw_move_anim(stem, move, out):
    col = character_colours(stem)
    bg = gradient(lighter(col["second"], 0.75), lighter(col["main"], 0.5))
    energy = mix(col["main"], "#ffe040", 0.5)

    def frame(k):
        def draw(cv):
            cv.ellipse(40, 106, 24, 4, "#00000040")
            pose = ["stance", "push", "push", "push", "stance"][k] if k < 5 else "stance"
            draw_fighter(cv, 36, 84, 0.6, pose, col, 1)
            if 1 <= k <= 4:
                bx = 66 + k * 12
                cv.circle(bx, 58, 6 + k * 2, energy, "#ffffff", 2)
                cv.circle(bx, 58, 3 + k, "#ffffff")
            cv.text(0, 2, move.upper(), fit_size(move, 124, 10), "#ffffff", "#000000", 1.0,
                    FONT_CONDENSED, "South")
        return draw

    write_anim([frame(k) for k in range(6)], out, size=(128, 112), delay=10, background=bg)


# ---------------------------------------------------------------------------------------------
# Skins: page backgrounds, the navigation bar and button faces.

def draw_skin_background(out, c1, c2, label, style, seed, size=(632, 474)):
    cv = Canvas(*size)
    rnd = seeded(seed)
    W, H = size
    if style == "neon":
        # A synthwave horizon: a striped sun over a glowing perspective grid.
        horizon = H * 0.62
        cv.circle(W * 0.5, horizon, H * 0.26, mix(c2, "#ffd040", 0.4))
        for i in range(6):
            y = horizon - H * 0.03 - i * H * 0.035
            cv.rect(0, y, W, y + 3 + i * 0.6, c1)
        cv.rect(0, horizon, W, H, darker(c1, 0.6))
        for i in range(-14, 15):
            cv.line(W / 2 + i * W / 28.0, horizon, W / 2 + i * W / 5.0, H, c2, 1.5)
        y, step = horizon, 4.0
        while y < H:
            cv.line(0, y, W, y, c2, 1.2)
            step *= 1.35
            y += step
    else:
        for y in range(0, H, 40):
            off = 0 if (y // 40) % 2 == 0 else 60
            for x in range(-off, W, 120):
                cv.rect(x + 2, y + 2, x + 118, y + 38, mix(c1, "#000000", 0.1 + 0.1 * rnd.random()),
                        darker(c1, 0.5), 1)
        cv.rect(0, H - 40, W, H, darker(c1, 0.5))
        cv.rect(0, H - 42, W, H - 38, c2)
    cv.text(10, 6, label, 22 if H > 100 else 12, lighter(c2, 0.3), "#000000", 1.5, gravity="SouthEast")
    render(cv, gradient(c1, darker(c1, 0.75)), out, 24)


def draw_skin_button(out, caption, c1, c2, size):
    W, H = size
    cv = Canvas(W, H)
    cv.rect(1, 1, W - 2, H - 2, "none", c2, 2, 5)
    cv.text(0, 0, caption, fit_size(caption, W - 8, min(13, H * 0.45)), "#ffffff", darker(c1, 0.6), 1.2,
            FONT_CONDENSED, "Center")
    render(cv, gradient(lighter(c1, 0.3), darker(c1, 0.4)), out, 32)


SKIN_SPECS = {
    "Neon Night": dict(c1="#28104a", c2="#ff40c0", style="neon", pages={
        "tovra.gif": "NEON NIGHT", "games.gif": "GAMES", "character.gif": "FIGHTERS"},
        buttons={"tovrabtn.gif": ("T.O.V.R.A.", (67, 41)), "gamesbtn.gif": ("GAMES", (67, 41)),
                 "characterbtn.gif": ("FIGHTERS", (67, 41)), "exitbtn.gif": ("EXIT", (73, 33)),
                 "launchbtn.gif": ("LAUNCH", (73, 33)), "morepicsbtn.gif": ("MORE PICS", (89, 25))},
        bar="buttons.gif"),
    "Steel Dojo": dict(c1="#5a5048", c2="#f0a030", style="dojo", pages={
        "stages.gif": "STAGES", "playguide.gif": "PLAY GUIDES", "setup.gif": "SETUP"},
        buttons={"stagesbtn.gif": ("Stages", (67, 41)), "setupbtn.gif": ("Setup", (67, 41)),
                 "applybtn.gif": ("Apply", (73, 33)), "searchbtn.gif": ("Search", (73, 33)),
                 "stillbtn.gif": ("Still", (60, 20)), "animbtn.gif": ("Anim", (60, 20))},
        bar=None),
}


def draw_skins(root):
    for skin, spec in sorted(SKIN_SPECS.items()):
        folder = os.path.join(root, "skins", skin)
        for name, label in sorted(spec["pages"].items()):
            draw_skin_background(os.path.join(folder, name), spec["c1"], spec["c2"], label, spec["style"],
                                 skin + name)
        if spec["bar"]:
            draw_skin_background(os.path.join(folder, spec["bar"]), darker(spec["c1"], 0.3), spec["c2"], "",
                                 spec["style"], skin + "bar", size=(593, 57))
        for name, (caption, size) in sorted(spec["buttons"].items()):
            draw_skin_button(os.path.join(folder, name), caption, spec["c1"], spec["c2"], size)


def draw_placeholder(out):
    cv = Canvas(256, 192)
    for i in range(-192, 256, 24):
        cv.line(i, 192, i + 192, 0, "#8c8c96", 6)
    cv.rect(48, 70, 208, 122, "#2a2a32", "#f0f0f0", 2, 8)
    cv.text(0, -8, "NO PICTURE", 20, "#f0f0f0", gravity="Center")
    cv.text(0, 12, "not available", 10, "#b0b0c0", gravity="Center")
    render(cv, gradient("#a0a0aa", "#60606a"), out)



# ---------------------------------------------------------------------------------------------
# Stages: each stage list entry and each home stage gets a picture and, mostly, music.

def stage_pictures():
    """(parent rom, picture name, stage name, fighter stem or None) for every stage picture."""
    out = []
    for rom, stages in sorted(STAGE_LISTS.items()):
        parent = game_titles()[rom][2]
        if parent != rom:
            continue  # A clone's own list names its parent's pictures.
        for stage, picture in stages:
            out.append((rom, picture, stage, None))
    for rom, stems in sorted(HOME_STAGES.items()):
        for stem in stems:
            out.append((rom, stem, display_name(stem), stem))
    return out


def draw_stage(parent, picture, stage, stem, out):
    look = GAME_LOOK[parent]
    shift = zlib.crc32(picture.encode()) % 3
    cv = Canvas(256, 192)
    arena(cv, look, "stage" + parent + picture, palette_shift=shift)
    if stem:
        draw_fighter(cv, 128, 150, 0.8, "stance", character_colours(stem), 1)
    cv.rect(0, 170, 256, 192, "#00000080")
    cv.text(0, 4, stage.upper(), fit_size(stage, 240, 12), "#ffffff", "#000000", 1.0, gravity="South")
    main = rotate_hue(look[0], shift)
    render(cv, gradient(lighter(main, 0.3), darker(main, 0.3)), out, 96 if out.endswith(".gif") else None)


# ---------------------------------------------------------------------------------------------
# Sounds: synthesised in Python (square and saw tones, seeded noise), encoded to small mono MP3s.

RATE = 16000


def note_freq(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12.0)


class Track:
    def __init__(self, seconds):
        self.samples = [0.0] * int(RATE * seconds)

    def tone(self, start, length, freq, volume=0.3, wave="square", slide=0.0):
        n0, n = int(start * RATE), int(length * RATE)
        phase = 0.0
        for i in range(n):
            if n0 + i >= len(self.samples):
                break
            t = i / float(n)
            f = freq * (1 + slide * t)
            phase += f / RATE
            frac = phase - math.floor(phase)
            if wave == "square":
                v = 1.0 if frac < 0.5 else -1.0
            elif wave == "saw":
                v = 2 * frac - 1
            else:
                v = math.sin(2 * math.pi * frac)
            env = min(1.0, i / (0.01 * RATE)) * (1 - t) ** 1.5
            self.samples[n0 + i] += v * volume * env

    def noise(self, start, length, volume=0.3, seed=1, decay=3.0, smooth=0.0):
        state, last = seed & 0x7FFFFFFF or 1, 0.0
        n0, n = int(start * RATE), int(length * RATE)
        for i in range(n):
            if n0 + i >= len(self.samples):
                break
            state = (1103515245 * state + 12345) & 0x7FFFFFFF
            v = state / float(0x3FFFFFFF) - 1.0
            last = smooth * last + (1 - smooth) * v
            self.samples[n0 + i] += last * volume * (1 - i / float(n)) ** decay

    def write_mp3(self, out):
        peak = max(1e-6, max(abs(v) for v in self.samples))
        gain = min(1.0, 0.9 / peak)
        frames = b"".join(struct.pack("<h", int(max(-1, min(1, v * gain)) * 32000)) for v in self.samples)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with tempfile.TemporaryDirectory() as tmp:
            wav = os.path.join(tmp, "sound.wav")
            with wave.open(wav, "wb") as w:
                w.setnchannels(1)
                w.setsampwidth(2)
                w.setframerate(RATE)
                w.writeframes(frames)
            subprocess.run(["lame", "--quiet", "-m", "m", "-b", "16", "--noreplaygain", wav, out], check=True)


SCALES = {"city": [0, 3, 5, 7, 10], "versus": [0, 2, 3, 7, 8], "moon": [0, 2, 3, 7, 8], "space": [0, 2, 4, 7, 9]}


def tune(track, seed, motif, start, bars, base=-12, tempo=0.16, wave="square"):
    rnd = seeded(seed)
    scale = SCALES[motif]
    t = start
    for bar in range(bars):
        root = base + rnd.choice((0, 5, 7, -2))
        track.tone(t, tempo * 4, note_freq(root - 12), 0.22, "saw")
        for step in range(4):
            degree = rnd.choice(scale) + 12 * rnd.choice((0, 0, 1))
            track.tone(t + step * tempo, tempo * 0.9, note_freq(root + degree), 0.16, wave)
            if step % 2 == 0:
                track.noise(t + step * tempo, 0.05, 0.25, seed=bar * 7 + step + 3, decay=6)
        t += tempo * 4
    return t


def game_sound(parent, out):
    tr = Track(2.2)
    tune(tr, "game" + parent, GAME_LOOK[parent][2], 0.0, 3, base=-9 + len(parent) % 5)
    tr.write_mp3(out)


def stage_music(parent, picture, out):
    tr = Track(3.0)
    tune(tr, "stage" + parent + picture, GAME_LOOK[parent][2], 0.0, 4, base=-14 + len(picture) % 7,
         tempo=0.18, wave="sine" if GAME_LOOK[parent][2] == "moon" else "square")
    tr.write_mp3(out)


def voice_sound(stem, out):
    rnd = seeded("voice" + stem)
    tr = Track(0.8)
    pitch = rnd.uniform(140, 320)
    tr.noise(0.0, 0.12, 0.5, seed=zlib.crc32(stem.encode()), decay=2, smooth=0.6)
    tr.tone(0.04, 0.55, pitch, 0.4, "saw", slide=-0.35)
    tr.tone(0.04, 0.55, pitch * 1.5, 0.15, "sine", slide=-0.35)
    tr.write_mp3(out)


def move_sound(stem, move, out):
    seed = zlib.crc32((stem + move).encode())
    tr = Track(0.9)
    tr.noise(0.0, 0.45, 0.35, seed=seed, decay=0.8, smooth=0.85)
    tr.tone(0.0, 0.4, 200 + seed % 300, 0.25, "square", slide=1.5)
    tr.noise(0.42, 0.25, 0.7, seed=seed + 1, decay=4, smooth=0.3)
    tr.tone(0.42, 0.3, 70, 0.5, "sine", slide=-0.5)
    tr.write_mp3(out)


def intro_sound(out):
    tr = Track(3.0)
    for i, chord in enumerate(([0, 4, 7], [5, 9, 12], [7, 11, 14], [12, 16, 19])):
        for n in chord:
            tr.tone(i * 0.5, 0.8 if i < 3 else 1.4, note_freq(n - 9), 0.14, "square")
        tr.noise(i * 0.5, 0.08, 0.3, seed=i + 11, decay=5)
    tr.write_mp3(out)



# ---------------------------------------------------------------------------------------------
# Flash movies: tiny uncompressed SWF files written byte by byte. Each has a background colour,
# a few filled shapes (a polygon or a circle of curves), placed with a matrix per frame.

class Bits:
    def __init__(self):
        self.out = bytearray()
        self.acc, self.n = 0, 0

    def ub(self, nbits, value):
        for i in range(nbits - 1, -1, -1):
            self.acc = (self.acc << 1) | ((value >> i) & 1)
            self.n += 1
            if self.n == 8:
                self.out.append(self.acc)
                self.acc, self.n = 0, 0

    def sb(self, nbits, value):
        self.ub(nbits, value & ((1 << nbits) - 1))

    def align(self):
        if self.n:
            self.ub(8 - self.n, 0)
        return bytes(self.out)


def signed_bits(*values):
    return max([v.bit_length() + 1 if v >= 0 else (-v - 1).bit_length() + 1 for v in values] + [2])


def swf_rect(xmin, xmax, ymin, ymax):
    b = Bits()
    n = signed_bits(xmin, xmax, ymin, ymax)
    b.ub(5, n)
    for v in (xmin, xmax, ymin, ymax):
        b.sb(n, v)
    return b.align()


def swf_matrix(tx, ty, scale=1.0, rotate=0.0):
    b = Bits()
    if scale != 1.0 or rotate:
        sx = int(round(scale * math.cos(rotate) * 65536))
        b.ub(1, 1)
        n = signed_bits(sx, sx)
        b.ub(5, n)
        b.sb(n, sx)
        b.sb(n, sx)
    else:
        b.ub(1, 0)
    if rotate:
        r = int(round(scale * math.sin(rotate) * 65536))
        b.ub(1, 1)
        n = signed_bits(r, -r)
        b.ub(5, n)
        b.sb(n, r)
        b.sb(n, -r)
    else:
        b.ub(1, 0)
    n = signed_bits(tx, ty)
    b.ub(5, n)
    b.sb(n, tx)
    b.sb(n, ty)
    return b.align()


def swf_tag(code, body):
    if len(body) < 63:
        return struct.pack("<H", (code << 6) | len(body)) + body
    return struct.pack("<HI", (code << 6) | 0x3F, len(body)) + body


def swf_shape(shape_id, colour, outline, edges, start):
    """DefineShape: one solid fill and one line style; edges are ("l", dx, dy) or ("c", cx, cy, ax, ay)."""
    xs, ys, x, y = [start[0]], [start[1]], start[0], start[1]
    for e in edges:
        if e[0] == "l":
            x, y = x + e[1], y + e[2]
        else:
            xs.append(x + e[1])
            ys.append(y + e[2])
            x, y = x + e[1] + e[3], y + e[2] + e[4]
        xs.append(x)
        ys.append(y)
    body = struct.pack("<H", shape_id) + swf_rect(min(xs) - 40, max(xs) + 40, min(ys) - 40, max(ys) + 40)
    body += bytes([1, 0x00]) + bytes(rgb(colour))            # one solid fill style
    body += bytes([1]) + struct.pack("<H", 60) + bytes(rgb(outline))  # one line style, 3 px
    b = Bits()
    b.ub(4, 1)  # fill style index bits
    b.ub(4, 1)  # line style index bits
    # Style change: move to the start, select fill 1 and line 1.
    b.ub(1, 0)
    b.ub(5, 0b01011)  # new styles 0, line style 1, fill style 1 0, fill style 0 1, move to 1
    n = signed_bits(*start)
    b.ub(5, n)
    b.sb(n, start[0])
    b.sb(n, start[1])
    b.ub(1, 1)  # fill style 0
    b.ub(1, 1)  # line style
    for e in edges:
        if e[0] == "l":
            n = signed_bits(e[1], e[2])
            b.ub(2, 0b11)
            b.ub(4, n - 2)
            b.ub(1, 1)  # general line
            b.sb(n, e[1])
            b.sb(n, e[2])
        else:
            n = signed_bits(*e[1:])
            b.ub(2, 0b10)
            b.ub(4, n - 2)
            for v in e[1:]:
                b.sb(n, v)
    b.ub(6, 0)  # end of shape
    return swf_tag(2, body + b.align())


def star_edges(radius, points=5, inner=0.45):
    pts = []
    for i in range(points * 2):
        r = radius if i % 2 == 0 else radius * inner
        a = math.pi * i / points - math.pi / 2
        pts.append((int(round(r * math.cos(a))), int(round(r * math.sin(a)))))
    edges = [("l", pts[i + 1][0] - pts[i][0], pts[i + 1][1] - pts[i][1]) for i in range(len(pts) - 1)]
    edges.append(("l", pts[0][0] - pts[-1][0], pts[0][1] - pts[-1][1]))
    return pts[0], edges


def circle_edges(radius):
    # Eight quadratic curves approximate the circle; the control points lie on a larger circle.
    k = radius / math.cos(math.pi / 8)
    pts = [(radius * math.cos(math.pi * i / 4), radius * math.sin(math.pi * i / 4)) for i in range(9)]
    ctl = [(k * math.cos(math.pi * (i + 0.5) / 4), k * math.sin(math.pi * (i + 0.5) / 4)) for i in range(8)]
    edges, x, y = [], int(round(pts[0][0])), int(round(pts[0][1]))
    start = (x, y)
    for i in range(8):
        cx, cy = int(round(ctl[i][0])), int(round(ctl[i][1]))
        ax, ay = int(round(pts[i + 1][0])), int(round(pts[i + 1][1]))
        edges.append(("c", cx - x, cy - y, ax - cx, ay - cy))
        x, y = ax, ay
    return start, edges


def write_swf(out, background, shapes, frames, size=(400, 300), rate=12):
    """shapes: [(id, colour, outline, (start, edges))]; frames: per frame, [(depth, id, x, y, scale, rot)]."""
    W, H = size[0] * 20, size[1] * 20
    tags = swf_tag(9, bytes(rgb(background)))
    for shape_id, colour, outline, (start, edges) in shapes:
        tags += swf_shape(shape_id, colour, outline, edges, start)
    placed = set()
    for frame in frames:
        for depth, shape_id, x, y, scale, rot in frame:
            matrix = swf_matrix(int(x * 20), int(y * 20), scale, rot)
            if depth in placed:
                tags += swf_tag(26, bytes([0x05]) + struct.pack("<H", depth) + matrix)
            else:
                tags += swf_tag(26, bytes([0x06]) + struct.pack("<HH", depth, shape_id) + matrix)
                placed.add(depth)
        tags += swf_tag(1, b"")
    tags += swf_tag(0, b"")
    body = swf_rect(0, W, 0, H) + struct.pack("<HH", rate << 8, len(frames)) + tags
    data = b"FWS" + bytes([6]) + struct.pack("<I", 8 + len(body)) + body
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "wb") as f:
        f.write(data)


def make_swfs(root):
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



# ---------------------------------------------------------------------------------------------

GENERATED = ["data", "screens", "pics", "anims", "soundfx", "skins", "flash"]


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
        drawers = {"cabinets": draw_cabinet, "cpanels": draw_cpanel, "flyers": draw_flyer,
                   "marquees": draw_marquee}
        for kind in kinds:
            drawers[kind](rom, join(root, "screens", kind, rom + ".png"))
        if icon:
            draw_icon(rom, join(root, "screens", "icons", rom + ".ico"))
    for parent in GAME_SOUNDS:
        assert titles[parent][2] == parent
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
    make_swfs(root)


def main():
    args = sys.argv[1:]
    text_only = "--text-only" in args
    args = [a for a in args if a != "--text-only"]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "demo")
    root = os.path.abspath(root)
    if not text_only:
        # Start from empty folders so that nothing dropped from the plan lingers.
        for folder in GENERATED:
            shutil.rmtree(os.path.join(root, folder), ignore_errors=True)
    write_catalogue(root)
    check_catalogue(root)
    if not text_only:
        make_media(root)


if __name__ == "__main__":
    main()
