"""What the pictures are made of: the fighter figure, the arena behind it and title lettering."""

from .catalogue import roster_entry
from .colours import darker, lighter, mix, rotate_hue, seeded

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


SKIN_TONES = ["#f1c8a0", "#d9a06c", "#a8714a", "#7a4c2e", "#e8b890", "#c4a48a"]


# Fighters who are not human get a skin of their own instead of a seeded human tone.
OTHER_SKINS = {"bolt9": "#c8d0e0", "gorath": "#9a8a70", "xal": "#b8a0d8", "vexis": "#a0b0a8"}


def character_colours(stem, palette=0):
    name, _stem, _slots, c1, c2 = roster_entry(stem)
    rnd = seeded(stem)
    skin = SKIN_TONES[rnd.randrange(len(SKIN_TONES))]
    skin = OTHER_SKINS.get(stem, skin)
    if palette:
        c1, c2 = rotate_hue(c1, palette), (rotate_hue(c2, palette + 1) if palette > 2 else c2)
        if palette >= 4:
            c1 = mix(c1, ["#ffffff", "#202020", "#ffd700", "#00c0c0"][palette % 4], 0.45)
    return dict(main=c1, second=c2, skin=skin, hair=darker(c2, 0.3), name=name)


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
