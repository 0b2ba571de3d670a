#!/usr/bin/env python3
"""Draws the pictures of the sample survey close-up with cairo (Debian: python3-cairo): the
keeper's logbook lying in room 1908 and its open pages in the close-up. Run again after changing
this file:
    /usr/bin/python3 scripts/make-survey-art.py
"""
import json
import os

import cairo

from minigame_art import fill_stroke, fill_with, surface
from ui_content import ROOT as CONTENT

ROOT = os.path.join(CONTENT, "Resources", "Images", "Survey")

LEATHER = (0.36, 0.16, 0.12)
LEATHER_DARK = (0.22, 0.09, 0.07)
PAPER = (0.95, 0.90, 0.78)
PAPER_SHADE = (0.84, 0.77, 0.62)
INK = (0.20, 0.17, 0.22)
BRASS = (0.78, 0.60, 0.30)


def rounded(ctx, x, y, w, h, r):
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -1.5708, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, 1.5708)
    ctx.arc(x + r, y + h - r, r, 1.5708, 3.1416)
    ctx.arc(x + r, y + r, r, 3.1416, 4.7124)
    ctx.close_path()


def save(s, name, pixels_per_unit=None):
    os.makedirs(ROOT, exist_ok=True)
    s.write_to_png(os.path.join(ROOT, name + ".png"))
    if pixels_per_unit:
        with open(os.path.join(ROOT, name + ".sprite.json"), "w", encoding="utf-8") as f:
            json.dump({"pixelsPerUnit": pixels_per_unit}, f)
            f.write("\n")


def logbook():
    """The closed book on the floor, seen from above and a little aside: 160 x 110 pixels."""
    s, ctx = surface(160, 110)
    # Its pages' edge, then the cover over it.
    rounded(ctx, 14, 18, 136, 84, 8)
    fill_with(ctx, PAPER_SHADE)
    rounded(ctx, 8, 8, 136, 84, 8)
    fill_stroke(ctx, LEATHER, 3, LEATHER_DARK)
    # The spine's band and a brass clasp.
    ctx.rectangle(20, 8, 12, 84)
    fill_with(ctx, LEATHER_DARK)
    ctx.rectangle(134, 42, 14, 16)
    fill_with(ctx, BRASS)
    # A label on the cover.
    rounded(ctx, 62, 34, 56, 30, 4)
    fill_with(ctx, PAPER)
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(2)
    for y in (43, 50, 57):
        ctx.move_to(68, y)
        ctx.line_to(112, y)
    ctx.stroke()
    save(s, "logbook", 100)


def logbook_pages():
    """The open pages of the close-up: 900 x 560 pixels, lines of writing and a torn edge."""
    w, h = 900, 560
    s, ctx = surface(w, h)
    rounded(ctx, 0, 0, w, h, 24)
    fill_with(ctx, LEATHER)
    for x0 in (30, w // 2 + 6):
        ctx.rectangle(x0, 28, w // 2 - 36, h - 56)
        fill_with(ctx, PAPER)
    # The fold.
    grad = cairo.LinearGradient(w / 2 - 30, 0, w / 2 + 30, 0)
    grad.add_color_stop_rgba(0, *PAPER_SHADE, 0)
    grad.add_color_stop_rgba(0.5, *PAPER_SHADE, 1)
    grad.add_color_stop_rgba(1, *PAPER_SHADE, 0)
    ctx.rectangle(w / 2 - 30, 28, 60, h - 56)
    ctx.set_source(grad)
    ctx.fill()
    # Ruled lines under where the texts go.
    ctx.set_source_rgba(*INK, 0.18)
    ctx.set_line_width(2)
    for x0 in (60, w // 2 + 36):
        for y in range(80, h - 60, 44):
            ctx.move_to(x0, y)
            ctx.line_to(x0 + w // 2 - 96, y)
    ctx.stroke()
    # The torn-out page's stub on the right.
    ctx.move_to(w - 60, 28)
    for i, y in enumerate(range(28, h - 28, 24)):
        ctx.line_to(w - 60 + (10 if i % 2 else 0), y)
    ctx.line_to(w - 60, h - 28)
    ctx.line_to(w - 30, h - 28)
    ctx.line_to(w - 30, 28)
    ctx.close_path()
    fill_with(ctx, LEATHER)
    save(s, "logbook-pages")


if __name__ == "__main__":
    logbook()
    logbook_pages()
