"""The demo's pictures: game screens and cabinet art, fighter pictures and animations, skins, stages."""

import math
import os
import zlib

from .catalogue import GAME_LOOK, HOME_STAGES, STAGE_LISTS, display_name, fighters_of, game_titles
from .colours import darker, lighter, mix, rotate_hue, seeded
from .drawing import FONT_CONDENSED, FONT_SERIF, Canvas, gradient, render, write_anim, write_icon
from .figures import arena, character_colours, draw_fighter, fit_size, title_lines

# ---------------------------------------------------------------------------------------------
# Games: title and in-game screens, extra pictures and icons.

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
    cv = Canvas(32, 32)
    cv.rect(1, 1, 30, 30, main, "#000000", 1.5, 6)
    letter = rom[0].upper()
    cv.text(0, 0, letter, 20, second, "#000000", 1.2, gravity="Center")
    write_icon(cv, out)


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


SKIN_PLANS = {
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
    for skin, plan in sorted(SKIN_PLANS.items()):
        folder = os.path.join(root, "skins", skin)
        for name, label in sorted(plan["pages"].items()):
            draw_skin_background(os.path.join(folder, name), plan["c1"], plan["c2"], label, plan["style"],
                                 skin + name)
        if plan["bar"]:
            draw_skin_background(os.path.join(folder, plan["bar"]), darker(plan["c1"], 0.3), plan["c2"], "",
                                 plan["style"], skin + "bar", size=(593, 57))
        for name, (caption, size) in sorted(plan["buttons"].items()):
            draw_skin_button(os.path.join(folder, name), caption, plan["c1"], plan["c2"], size)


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
