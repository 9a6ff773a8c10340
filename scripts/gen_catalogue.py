#!/usr/bin/env python3
"""Writes a synthetic catalogue (an application folder's data files) for benchmarks and tests.

The output is deterministic for a given set of arguments. It looks like a hand-made catalogue:
category names in mixed case (a few files spelled in another case than the category list),
clones whose rom name differs from their parent, home versions, non-player characters,
excluded clones in roster slots, some files in Windows-1252, every line ended by CR LF.
"""

import argparse
import os
import random

EMU_TYPES = ["Arcade Board", "Hexa System", "Vector Deck", "Pulse Engine", "Tide Box", "Quartz Rack"]
HOME_SYSTEMS = ["Orbit 16", "Pulsar CD", "Nova Portable", "Comet 32", "Zenith Disc", "Aurora CD", "Quasar 64", "PC"]
SKINS = ["(Default)", "Neo Blue", "Arcade Night", "Retro"]
WORDS = ["Brawler", "Harbor", "Hunter", "Tempest", "Warrior", "Fury", "Legend", "Blade", "Dragon",
         "Tiger", "Storm", "Iron", "Shadow", "Champion", "Strike", "Palm", "Arena", "Ember", "Clash",
         "Vortex", "Ronin", "Spirit", "Thunder", "Ninja", "Rage", "Comet", "Duel", "Savage", "Royal"]
ACCENTED = ["\u00c9lan", "Caf\u00e9", "Se\u00f1or", "\u00dcber", "Fran\u00e7ais", "\u201cBrawl\u201d"]
MOVE_NAMES = ["Fireball", "Rising Palm", "Gale Kick", "Uppercut", "Slide", "Throw", "Super",
              "Teleport", "Dash", "Chain Breaker", "Ultra", "Taunt"]
COMMANDS = ["QCF+P", "F,D,DF+P", "QCB+K", "HCF+P", "B,F+P", "D,D+K", "360+P", "F,F"]


def record(fields):
    """One record as the programs write it: every field quoted, commas between, CR LF after."""
    return ",".join('"%s"' % f.replace('"', "'") for f in fields) + "\r\n"


def write(path, records, encoding="utf-8"):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write("".join(record(r) for r in records).encode(encoding, errors="replace"))


def category_names(count, rng):
    names, seen = [], set()
    i = 0
    while len(names) < count:
        words = rng.sample(WORDS, 2)
        name = "%s %s %d" % (words[0], words[1].lower() if i % 3 else words[1].upper(), i)
        i += 1
        if name.lower() not in seen:
            seen.add(name.lower())
            names.append(name)
    return names


def on_disk(name, index):
    """Every twentieth category file is spelled in another case than the category list says."""
    return name.swapcase() if index % 20 == 7 else name


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True, help="the application folder to write into")
    parser.add_argument("--categories", type=int, default=200)
    parser.add_argument("--games", type=int, default=40000)
    parser.add_argument("--characters", type=int, default=10000)
    parser.add_argument("--moves", action="store_true", help="also write a move file per character")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()

    rng = random.Random(args.seed)
    categories = max(1, args.categories)
    data = os.path.join(args.out, "data")
    names = category_names(categories, rng)
    write(os.path.join(data, "cats.txt"), [[n] for n in names])
    write(os.path.join(data, "emutype.txt"), [[t] for t in EMU_TYPES])
    write(os.path.join(data, "hsemus.txt"), [[h] for h in HOME_SYSTEMS])
    write(os.path.join(data, "emus.txt"),
          [[t, "%s emu %d" % (t.lower(), k), "Runs %s games, version %d" % (t, k)]
           for t in EMU_TYPES for k in range(1, 3)])
    write(os.path.join(args.out, "skins", "skinlist.txt"), [[s] for s in SKINS])

    game_number = 0
    character_number = 0
    for index, name in enumerate(names):
        games = args.games // categories + (1 if index < args.games % categories else 0)
        characters = args.characters // categories + (1 if index < args.characters % categories else 0)
        encoding = "cp1252" if index % 7 == 3 else "utf-8"

        game_records, parents, clones = [], [], []
        parent = None
        for g in range(games):
            game_number += 1
            words = rng.sample(WORDS, 3)
            title = "%s %s %s %d" % (words[0], words[1], words[2], game_number)
            if g % 11 == 5:
                title = "%s %s, Part %d" % (rng.choice(ACCENTED), words[0], game_number)
            if parent is not None and g % 4 != 0:
                rom = "%s%s" % (parent, "abcdefghij"[g % 4])
                clones.append(rom)
            else:
                rom = "g%05d" % game_number
                parent = rom
                parents.append(rom)
            homes = [""] * 15
            if g % 3 == 0:
                for k, system in enumerate(rng.sample(HOME_SYSTEMS, rng.randint(1, 3))):
                    homes[k * 2] = system
            game_records.append([title, rom, parent, EMU_TYPES[game_number % len(EMU_TYPES)]] + homes)
        write(os.path.join(data, on_disk(name, index) + ".txt"), game_records, encoding)

        roster = []
        for c in range(characters):
            character_number += 1
            stem = "chr%05d" % character_number
            display = "%s %s" % (rng.choice(WORDS), rng.choice(WORDS).upper() if c % 5 == 0 else rng.choice(WORDS))
            slots = [""] * 20
            if parents:
                for k, rom in enumerate(rng.sample(parents, min(len(parents), rng.randint(1, 4)))):
                    slots[k] = rom
            if c % 9 == 4:
                slots = ["npc"] + slots[:19]
            elif clones and c % 6 == 1:
                slots[10] = "-" + rng.choice(clones)
            roster.append([display, stem] + slots)
            if args.moves:
                moves = []
                for m in range(rng.randint(4, 12)):
                    move_slots = ["all"] + slots[1:] if m % 5 == 0 else [s if rng.random() < 0.7 else ""
                                                                          for s in slots]
                    moves.append(["%s %d" % (rng.choice(MOVE_NAMES), m), rng.choice(COMMANDS)] + move_slots)
                write(os.path.join(data, "moves", stem + ".txt"), moves)
        write(os.path.join(data, "characters", on_disk(name, index) + ".txt"), roster, encoding)


if __name__ == "__main__":
    main()
