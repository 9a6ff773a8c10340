"""The catalogue's text files: written from the tables, then read back and checked.

Every field is quoted and every record ends in CR LF, as the programs write them; the biographies,
plots and play guides are small RTF documents like the ones a rich-text box saves.
"""

import os

from .catalogue import (BIOS, CATEGORIES, EMULATOR_TYPES, EMULATORS, GAME_BIOS, GAMES, HOME_SYSTEMS, MOVES,
                        PLOTS, ROSTERS, SKINS, STAGE_LISTS, TIPS, display_name, game_titles, roster_entry)


class CheckError(ValueError):
    """The written catalogue refers to something that is not there, or is not laid out as read."""


def check(condition, what):
    if not condition:
        raise CheckError(str(what))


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
        roster = roster_entry(stem)[2]
        roster_slots = roster + [""] * (20 - len(roster))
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

    # The launch rules tovra applies when the file is missing, written out for a user to see and edit.
    write_text(root, "cfg/launchrules.txt", record("ki", "-auto") + record("ki2", "-auto"))


def read_records(path, nfields):
    """Reads a catalogue file the way the programs do: quoted or bare fields, commas and line ends."""
    with open(path, encoding="utf-8", newline="") as f:
        data = f.read()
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
    check(data.endswith("\r\n") and "\n" not in data.replace("\r\n", ""), path + ": not CR LF")
    check(len(fields) % nfields == 0, "%s: %d fields is not a whole number of records" % (path, len(fields)))
    return [fields[k:k + nfields] for k in range(0, len(fields), nfields)]


def check_catalogue(root):
    """Reads the written catalogue back and checks that every name it uses points at something real."""
    join = os.path.join
    cats = [r[0] for r in read_records(join(root, "data", "cats.txt"), 1)]
    types = [r[0] for r in read_records(join(root, "data", "emutype.txt"), 1)]
    homes = [r[0] for r in read_records(join(root, "data", "hsemus.txt"), 1)]
    for etype, _name, _note in read_records(join(root, "data", "emus.txt"), 3):
        check(etype in types, etype)
    games = {}
    for cat in cats:
        for rec in read_records(join(root, "data", cat + ".txt"), 19):
            check(rec[3] in types, rec)
            check(all(h in homes for h in rec[4:] if h), rec)
            games[rec[1]] = rec
    parents = {g[2] for g in games.values()}
    check(all(p in games for p in parents), parents)
    stems = set()
    for cat in cats:
        for rec in read_records(join(root, "data", "characters", cat + ".txt"), 22):
            stems.add(rec[1])
            for k, slot in enumerate(rec[2:]):
                if slot == "npc":
                    check(k == 0, rec)
                elif slot.startswith("-"):
                    check(slot[1:] in games and games[slot[1:]][2] in rec[2:], rec)
                elif slot:
                    check(slot in parents, rec)
    for stem in stems:
        moves = join(root, "data", "moves", stem + ".txt")
        if os.path.exists(moves):
            for rec in read_records(moves, 22):
                check(all(v == "all" or v.lstrip("-") in games for v in rec[2:] if v), rec)
    for name in os.listdir(join(root, "screens", "stages")):
        if name.endswith(".txt"):
            check(name[:-4] in games, name)
            read_records(join(root, "screens", "stages", name), 2)
    read_records(join(root, "skins", "skinlist.txt"), 1)
