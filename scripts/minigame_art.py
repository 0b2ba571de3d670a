"""Drawing and template helpers shared by the art scripts (make-minigame-art.py and the scripts
beside it): the mini-games' palette, a cairo surface, saving under Images/MiniGames and the skeleton
files beside the pictures; paths (rounded boxes, polygons, ellipses) and filling and outlining them,
solid or dashed; centred labels; the common pictures (the game panel and its close button, a sunk
board, a labelled button, plain boxes and discs, a dashed rule, the entrances' backdrop and slate
tile, the solved badge); skeleton timeline keys; and the template pieces (a title line, the status
form a template ends with, the writer of a game's template root)."""
import json
import math
import os

import cairo

from ui_content import ROOT, WHITE, at, image, node, text, write

IMAGES = os.path.join(ROOT, "Resources", "Images", "MiniGames")

WOOD = (0.36, 0.23, 0.14)
WOOD_DARK = (0.20, 0.12, 0.07)
BRASS = (0.80, 0.62, 0.30)
CREAM = (0.97, 0.92, 0.80)
LAMP_ON = (1.0, 0.86, 0.35)
LAMP_OFF = (0.22, 0.24, 0.30)
SLATE = (0.16, 0.19, 0.24)
TILE_COLOURS = [(0.80, 0.30, 0.25), (0.25, 0.55, 0.80), (0.35, 0.65, 0.35), (0.70, 0.45, 0.80)]


def surface(w, h):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    return s, cairo.Context(s)


def save(s, relative):
    path = os.path.join(IMAGES, relative + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    s.write_to_png(path)


def write_skeleton(relative, document):
    """Writes a skeleton document beside the pictures, under Images/MiniGames."""
    path = os.path.join(IMAGES, relative + ".skeleton.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(document, f, indent=1, ensure_ascii=False)
        f.write("\n")


def rounded(ctx, x, y, w, h, r):
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def paint(ctx, colour):
    """Sets the source to an rgb or rgba colour."""
    if len(colour) == 4:
        ctx.set_source_rgba(*colour)
    else:
        ctx.set_source_rgb(*colour)


def fill_with(ctx, colour):
    """Fills the current path in `colour`."""
    paint(ctx, colour)
    ctx.fill()


def stroke_with(ctx, width, colour):
    """Outlines the current path `width` wide in `colour`."""
    ctx.set_line_width(width)
    paint(ctx, colour)
    ctx.stroke()


def fill_stroke(ctx, fill, width, line):
    """Fills the current path in `fill`, then outlines it `width` wide in `line`."""
    paint(ctx, fill)
    ctx.fill_preserve()
    ctx.set_line_width(width)
    paint(ctx, line)
    ctx.stroke()


def fill_stroke_dashed(ctx, fill, width, line, dash):
    """Fills the current path in `fill`, then outlines it dashed (`dash`, as cairo's set_dash)."""
    paint(ctx, fill)
    ctx.fill_preserve()
    stroke_dashed(ctx, width, line, dash)


def stroke_dashed(ctx, width, colour, dash):
    """Outlines the current path in dashes; solid lines again after."""
    ctx.set_dash(dash)
    stroke_with(ctx, width, colour)
    ctx.set_dash([])


def rounded_box(w, h, margin, radius, fill, width=None, line=None):
    """A w x h picture of one rounded box `margin` in from its edges, filled and, given a `width`
    and a `line` colour, outlined."""
    s, c = surface(w, h)
    rounded(c, margin, margin, w - 2 * margin, h - 2 * margin, radius)
    if line is None:
        fill_with(c, fill)
    else:
        fill_stroke(c, fill, width, line)
    return s


def round_disc(d, r, fill, width=None, line=None):
    """A d x d picture of one disc of radius `r` at its centre, filled and, given a `width` and a
    `line` colour, outlined."""
    s, c = surface(d, d)
    c.arc(d / 2, d / 2, r, 0, 2 * math.pi)
    if line is None:
        fill_with(c, fill)
    else:
        fill_stroke(c, fill, width, line)
    return s


def dashed_rule(w, h, width, colour, dash):
    """A w x h picture of one dashed line along its middle: across if it is wider than tall, else
    down."""
    s, c = surface(w, h)
    if w >= h:
        c.move_to(0, h / 2)
        c.line_to(w, h / 2)
    else:
        c.move_to(w / 2, 0)
        c.line_to(w / 2, h)
    stroke_dashed(c, width, colour, dash)
    return s


def polygon(ctx, points):
    """Adds the closed path through `points`, (x, y) each."""
    ctx.move_to(*points[0])
    for point in points[1:]:
        ctx.line_to(*point)
    ctx.close_path()


def ellipse(ctx, cx, cy, sx, sy, r):
    """Adds the ellipse round (cx, cy): a circle of radius `r` stretched `sx` across, `sy` down."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(sx, sy)
    ctx.arc(0, 0, r, 0, 2 * math.pi)
    ctx.restore()


def label(ctx, value, cx, cy, size, colour):
    ctx.select_font_face("Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(size)
    e = ctx.text_extents(value)
    ctx.move_to(cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing)
    ctx.set_source_rgb(*colour)
    ctx.show_text(value)


def panel(w, h):
    """The game panel: dark wood in a brass rim."""
    s, c = surface(w, h)
    rounded(c, 4, 4, w - 8, h - 8, 28)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, *WOOD)
    g.add_color_stop_rgb(1, *WOOD_DARK)
    c.set_source(g)
    c.fill_preserve()
    stroke_with(c, 8, BRASS)
    return s


def close_button():
    s, c = surface(72, 72)
    c.arc(36, 36, 32, 0, 2 * math.pi)
    fill_stroke(c, BRASS, 3, WOOD_DARK)
    c.set_line_width(8)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    for a, b in (((22, 22), (50, 50)), ((50, 22), (22, 50))):
        c.move_to(*a)
        c.line_to(*b)
    c.stroke()
    return s


def inset(w, h):
    s, c = surface(w, h)
    rounded(c, 2, 2, w - 4, h - 4, 18)
    fill_stroke(c, (0.10, 0.09, 0.10), 4, BRASS)
    return s


def button(value):
    s, c = surface(260, 120)
    rounded(c, 6, 6, 248, 108, 30)
    fill_stroke(c, BRASS, 5, WOOD_DARK)
    label(c, value, 130, 60, 44, WOOD_DARK)
    return s


def entrance_backdrop(colour):
    """The start of a room's entrance picture, 200 x 200: a rounded tile in `colour`; the game's
    emblem is drawn over it on the context returned with the surface."""
    s, c = surface(200, 200)
    rounded(c, 6, 6, 188, 188, 24)
    fill_with(c, colour)
    return s, c


def tile_entrance(draw):
    """A room's entrance picture (130 pixels, 1.3 world units): a raised slate tile in a brass rim
    with the game's own emblem drawn by `draw(ctx)` in its 130 x 130 box."""
    s, c = surface(130, 130)
    rounded(c, 4, 8, 122, 118, 18)
    fill_with(c, WOOD_DARK)
    rounded(c, 4, 4, 122, 118, 18)
    fill_stroke(c, SLATE, 5, BRASS)
    draw(c)
    return s


def tick_badge(green=(0.20, 0.60, 0.30), rim=5, tick=10):
    """The room's sign of a solved game, 100 pixels: a green disc in a cream rim with a cream tick."""
    s, c = surface(100, 100)
    c.arc(50, 50, 44, 0, 2 * math.pi)
    fill_stroke(c, green, rim, CREAM)
    c.set_line_width(tick)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    c.move_to(28, 52)
    c.line_to(44, 68)
    c.line_to(72, 34)
    c.stroke()
    return s


def skeleton_keys(kind, points):
    """A timeline's keys: (time, alpha) as a white colour, (time, angle), else (time, x, y)."""
    if kind == "alpha":
        return [{"time": t, "color": "#FFFFFF%02X" % round(a * 255)} for t, a in points]
    if kind == "rotate":
        return [{"time": t, "angle": a} for t, a in points]
    return [{"time": t, "x": x, "y": y} for t, x, y in points]


def status_form(game_id):
    return {"type": "SetStatusForm", "fields": {"statusParam": [{"type": "MiniGame", "id": game_id, "value": "1"}]}}


def write_game(game_id, w, h, panel, components, children=None):
    """Writes a mini-game's template: its root, w x h on the picture `panel`, holds `components`
    between the panel's image and the status form."""
    root = node(game_id, at(0, 0, w, h), [image(WHITE, raycast=True, sprite=panel)] + components + [status_form(game_id)],
                children=children)
    write("Resources/Prefabs/MiniGame/%s.json" % game_id, {"root": root})


def title(value):
    return node("Title", at(0, 300, 800, 60), [text(value, 40, color=list(CREAM) + [1])])


def next_button(arrow=WOOD_DARK):
    """A brass disc with an arrow to the right: a shelf's "next" button."""
    s, c = surface(72, 72)
    c.arc(36, 36, 32, 0, 2 * math.pi)
    fill_with(c, BRASS)
    polygon(c, [(26, 18), (54, 36), (26, 54)])
    fill_with(c, arrow)
    return s
