"""The invented catalogue: categories, games, fighters, moves, stages and the texts about them.

Every other module reads these tables; changing the demo's content means editing only this file
(and the media plan in media.py when a new entry should get pictures or sounds).
"""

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


def game_titles():
    """rom -> game record, each game once although the crossover stands in two categories."""
    seen = {}
    for cat in CATEGORIES:
        for g in GAMES[cat]:
            seen[g[1]] = g
    return seen


def roster_entry(stem):
    for cat in CATEGORIES:
        for c in ROSTERS[cat]:
            if c[1] == stem:
                return c
    raise KeyError(stem)


def display_name(stem):
    return roster_entry(stem)[0]


def fighters_of(parent):
    """The playable characters listed for a parent rom, in roster order."""
    out = []
    for cat in CATEGORIES:
        for c in ROSTERS[cat]:
            if parent in c[2] and c[2][0] != "npc":
                out.append(c[1])
    return out
