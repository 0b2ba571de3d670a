#!/usr/bin/env python3
"""Writes the title menu's content: the menu view, the settings window, the end credits view, the
ending window, the demo end card, the menu scene and the chapter title card scene "LevelStory".
The menu's picture comes from make-sample-art.py, the rest is colour panels and text drawn by the
engine; run again after changing this file:
    python3 scripts/make-menu-screens.py
"""
from ui_content import BRASS, INK, MOSS, NIGHT, PAPER, RUST, WHITE, Ids, at, full, image, node, text, write


def label(name, value, size, rect, color=INK, align="MiddleCenter", oid=None, key=None):
    # With a key the label shows the key's text in the current language (`value` until it loads).
    components = [text(value, size, color, align, oid)]
    if key:
        components.append({"type": "LocalizationLabel", "fields": {"key": key}})
    return node(name, rect, components)


def button(name, caption, rect, target, kind, method, color=MOSS, size=34, active=True, oid=None, children=None, key=None):
    calls = [{"target": {"ref": target}, "type": kind, "method": method}]
    kids = [label("Label", caption, size, full(), WHITE, key=key)] + (children or [])
    return node(name, rect, [image(color, True), {"type": "Button", "fields": {"onClick": calls}}], kids, active, oid)


# ---- the menu view ------------------------------------------------------------------------------

def chooser(ids, name, x, method, chapters, title, title_key):
    option = ids.next()
    buttons = []
    refs = {}
    for i, caption in enumerate(chapters):
        oid = ids.next()
        refs["c%d" % i] = {"ref": oid}
        buttons.append(button("C%d" % (i + 1), caption, at(0, 150 - i * 110, 420, 90), option, "MainMenuChapterOption",
                              "%s%d" % (method, i), BRASS, 32, oid=oid, key="story_chapter_%d" % (i + 1)))
    bg = ids.next()
    refs["bgRect"] = {"ref": bg}
    panel = node("Panel", at(x, -40, 500, 560), [image([0, 0, 0, 0.25])],
                 [node("Bg", full(), [image([0.2, 0.24, 0.3, 0.92])], oid=bg),
                  label("Title", title, 30, at(0, 235, 460, 60), PAPER, key=title_key)] + buttons, active=False)
    component = {"type": "MainMenuChapterOption", "id": option, "fields": dict(refs, type=name)}
    return option, node(name, at(x, 0, 10, 10), [component], [panel])


def menu_view():
    ids = Ids()
    view = 1
    chapters = ["Chapter 1", "Chapter 2", "Chapter 3", "Chapter 4"]
    new_option, new_panel = chooser(ids, "NewGameOption", 120, "NewGame", chapters, "New game: choose a chapter",
                                      "menu_choose_new")
    continue_option, continue_panel = chooser(ids, "ContinueOption", 120, "ContinueGame", chapters,
                                                "Continue: choose a chapter", "menu_choose_continue")
    info = ids.next()
    column = [
        button("NewGame", "New Game", at(-560, 120, 360, 90), view, "UI_MainMenuView", "ClickNewGame", key="menu_new_game"),
        button("Continue", "Continue", at(-560, 10, 360, 90), view, "UI_MainMenuView", "ClickContinueGame", key="menu_continue"),
        button("Achievements", "Achievements", at(-560, -100, 360, 90), view, "UI_MainMenuView", "ClickAchievement", BRASS,
               key="menu_achievements"),
        button("Settings", "Settings", at(-560, -210, 360, 90), view, "UI_MainMenuView", "ClickOption", BRASS, key="menu_settings"),
        button("Exit", "Exit", at(-560, -320, 360, 90), view, "UI_MainMenuView", "ClickExit", RUST, key="menu_exit"),
        button("Staff", "Staff", at(-650, -430, 170, 70), view, "UI_MainMenuView", "ClickStaff", RUST, 28, key="menu_staff"),
        button("Tips", "Tips", at(-470, -430, 170, 70), view, "UI_MainMenuView", "ClickTip", RUST, 28, key="menu_tips"),
        # The story so far: the survey close-up named by the view's surveyId.
        button("Story", "Story", at(-290, -430, 170, 70), view, "UI_MainMenuView", "ShowStory", RUST, 28, key="menu_story"),
    ]
    backdrop = [
        # The coast at dusk, drawn by make-sample-art.py in 4 x 4 tiles.
        node("Backdrop", full(), children=[
            node("Tile%d-%d" % (r, c), {"anchorMin": [c / 4, 1 - (r + 1) / 4], "anchorMax": [(c + 1) / 4, 1 - r / 4], "sizeDelta": [0, 0]},
                 [image(WHITE, sprite="Images/Sample/MenuPicture/%d-%d" % (r, c))]) for r in range(4) for c in range(4)]),
        label("Title", "KESH", 150, at(-560, 346, 800, 180), PAPER),
        label("Subtitle", "a story told in years", 36, at(-560, 230, 800, 60), BRASS, key="menu_subtitle"),
        # The publishing information, filled in from the service when it answers.
        node("PublishInfo", at(0, -500, 1600, 50), [text("", 24, [0.6, 0.62, 0.66, 1], oid=info),
                                                    {"type": "PublishInfoCtrl", "fields": {"info": {"ref": info}}}]),
    ]
    # The anti-addiction kit's age badge and privacy button (they hide themselves unless the kit's
    # settings and the system language ask for them).
    kit = [
        node("AgeTip", at(90, -100, 96, 112, (0, 1)), [
            {"type": "Image", "fields": {"color": WHITE}}, {"type": "Button", "id": 120},
            {"type": "AgeTipButton", "fields": {"button": {"ref": 120}, "icons": [
                "Images/AntiKit/AgeTip8", "Images/AntiKit/AgeTip12", "Images/AntiKit/AgeTip16"]}}]),
        node("Privacy", at(150, 60, 220, 56, (0, 0)), [
            {"type": "Image", "fields": {"color": [0.2, 0.26, 0.33, 0.9]}}, {"type": "AntiPrivacyButton", "id": 121},
            {"type": "Button", "fields": {"onClick": [{"target": {"ref": 121}, "type": "AntiPrivacyButton", "method": "OnClick"}]}}],
            [node("Label", full(), [text("隐私政策", 26, [1, 1, 1, 0.9]), {"type": "AntiText"}])]),
    ]
    root = node("Menu", full(), [{"type": "UI_MainMenuView", "id": view, "fields": {
        "newGameOption": {"ref": new_option}, "continueGameOption": {"ref": continue_option}, "bgmId": "", "surveyId": "1"}}],
        backdrop + column + kit + [new_panel, continue_panel], active=False)
    return {"root": root}


# ---- the settings window ------------------------------------------------------------------------

def slider(name, y, oid):
    fill, handle = oid + 1, oid + 2
    return node(name, at(80, y, 600, 40), [image([0.35, 0.33, 0.3, 1], True),
                                          {"type": "Slider", "id": oid, "fields": {"fillRect": {"ref": fill}, "handleRect": {"ref": handle}, "value": 1}}],
                [node("FillArea", full(), children=[node("Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]}, [image(BRASS)], oid=fill)]),
                 node("HandleArea", full(), children=[node("Handle", {"anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [36, 16]}, [image(WHITE, True)], oid=handle)])])


def option_window():
    window, panel = 1, 2
    music, sound = 10, 20
    hint, mark_open, mark_close = 30, 31, 32
    lang, lang_label, lang_group = 40, 41, 42
    res, w_label, h_label, rt, full_mark, window_mark = 50, 51, 52, 53, 54, 55
    rows = [
        label("Heading", "Settings", 52, at(0, 360, 800, 80), key="settings_title"),
        label("MusicLabel", "Music", 34, at(-360, 250, 260, 60), align="MiddleLeft", key="settings_music"), slider("Music", 250, music),
        label("SoundLabel", "Sound", 34, at(-360, 170, 260, 60), align="MiddleLeft", key="settings_sound"), slider("Sound", 170, sound),
        node("Hints", at(0, 80, 900, 70), [{"type": "HintOption", "id": hint, "fields": {
            "hintToggleMark_open": {"ref": mark_open}, "hintToggleMark_close": {"ref": mark_close}}}], [
            label("Label", "Hints", 34, at(-360, 0, 260, 60), align="MiddleLeft", key="settings_hints"),
            button("On", "On", at(-40, 0, 180, 64), hint, "HintOption", "ClickOpen", MOSS, 30, key="settings_on",
                   children=[node("Mark", at(0, -38, 140, 8), [image(BRASS)], oid=mark_open)]),
            button("Off", "Off", at(180, 0, 180, 64), hint, "HintOption", "ClickClose", RUST, 30, key="settings_off",
                   children=[node("Mark", at(0, -38, 140, 8), [image(BRASS)], oid=mark_close)])]),
        node("Language", at(0, -10, 900, 70), [{"type": "LanguageOption", "id": lang, "fields": {
            "languageIds": ["English", "Chinese"], "label": {"ref": lang_label}, "textGroup": {"ref": lang_group}}}], [
            label("Label", "Language", 34, at(-360, 0, 260, 60), align="MiddleLeft", key="settings_language"),
            node("Cycle", at(70, 0, 400, 64), [image(MOSS, True), {"type": "CanvasGroup", "id": lang_group},
                                                {"type": "Button", "fields": {"onClick": [{"target": {"ref": lang}, "type": "LanguageOption", "method": "ClickLanguage"}]}}],
                 [node("Label", full(), [text("", 32, WHITE, oid=lang_label)])])]),
        node("Resolution", at(0, -110, 900, 70), [{"type": "ResolutionOption", "id": res, "fields": {
            "num_label": {"ref": w_label}, "num_label2": {"ref": h_label}, "toggle_rt": {"ref": rt},
            "toggle_full": {"ref": full_mark}, "toggle_widow": {"ref": window_mark}}}], [
            label("Label", "Window", 34, at(-360, 0, 260, 60), align="MiddleLeft", key="settings_window"),
            label("Width", "", 32, at(-110, 0, 110, 60), oid=w_label),
            label("By", "x", 32, at(-40, 0, 40, 60)),
            label("Height", "", 32, at(30, 0, 110, 60), oid=h_label),
            node("Current", at(-40, -34, 240, 6), [image(BRASS)], oid=rt),
            button("button", "Next", at(170, 0, 130, 60), res, "ResolutionOption", "Next", BRASS, 28, key="settings_next"),
            button("Apply", "Apply", at(320, 0, 150, 60), res, "ResolutionOption", "ToggleResolution", MOSS, 28, key="settings_apply")]),
        node("DisplayMode", at(0, -200, 900, 70), children=[
            label("Label", "Display", 34, at(-360, 0, 260, 60), align="MiddleLeft", key="settings_display"),
            button("Full", "Full screen", at(-10, 0, 260, 64), res, "ResolutionOption", "ToggleFull", MOSS, 28, key="settings_full",
                   children=[node("Mark", at(0, -38, 200, 8), [image(BRASS)], oid=full_mark)]),
            button("Windowed", "Windowed", at(270, 0, 260, 64), res, "ResolutionOption", "ToggleWindow", MOSS, 28, key="settings_windowed",
                   children=[node("Mark", at(0, -38, 200, 8), [image(BRASS)], oid=window_mark)])]),
        button("Back", "Back", at(0, -330, 300, 84), window, "UI_OptionView", "ClickBackToMainView", RUST, key="settings_back"),
    ]
    root = node("Option", full(), [{"type": "UI_OptionView", "id": window, "fields": {
        "child": {"ref": panel}, "modalAlpha": 0.5, "musicSlider": {"ref": music}, "audioSlider": {"ref": sound}}}],
        [node("Panel", at(0, 0, 1100, 860), [image(PAPER)], rows, oid=panel)], active=False)
    return {"root": root}


# ---- credits, ending and the demo end card ------------------------------------------------------

def curtain_call_view():
    view, skip, name, group = 1, 2, 3, 4
    root = node("CurtainCall", full(), [{"type": "UI_CurtainCallView", "id": view, "fields": {
        "skipObj": {"ref": skip}, "label": {"ref": name}, "_cg": {"ref": group},
        "namelist": ["credit_1", "credit_2", "credit_3"]}},
        # The end of the game reports the play time once.
        {"type": "PopupPlayEndTrack", "fields": {"chapterName": "C1-S1"}}], [
        node("Bg", full(), [image([0.05, 0.05, 0.07, 1])], [
            node("title", at(0, 380, 900, 100), children=[
                label("CN", "谢幕", 64, full(), PAPER), label("EN", "Curtain Call", 64, full(), PAPER)])]),
        node("Name", at(0, 0, 1400, 200), [text("", 48, PAPER, oid=name), {"type": "CanvasGroup", "id": group, "fields": {"alpha": 0}}]),
        button("Skip", "Skip", at(780, -440, 220, 80), view, "UI_CurtainCallView", "ClickSkip", RUST, active=False, oid=skip,
               key="credits_skip"),
    ], active=False)
    return {"root": root}


def ending_window():
    window, panel = 1, 2
    root = node("Ending", full(), [{"type": "UI_EndingWindow", "id": window, "fields": {"child": {"ref": panel}, "modalAlpha": 0.6}}], [
        node("Panel", at(0, 0, 900, 480), [image(PAPER)], [
            label("Heading", "The End", 64, at(0, 110, 800, 100), key="ending_title"),
            button("Credits", "Credits", at(0, -120, 320, 90), window, "UI_EndingWindow", "ShowPauseWindow", key="ending_credits")],
             oid=panel)], active=False)
    return {"root": root}


def demo_end_window():
    window, panel, en, cn = 1, 2, 3, 4
    root = node("DemoEning", full(), [{"type": "DemoEndiingWindow", "id": window, "fields": {
        "child": {"ref": panel}, "en_title": {"ref": en}, "cn_title": {"ref": cn}}}], [
        node("Panel", at(0, 0, 1000, 560), [image(PAPER)], [
            label("EN", "Thank you for playing the demo", 44, at(0, 170, 900, 80), oid=en),
            label("CN", "感谢游玩试玩版", 44, at(0, 170, 900, 80), oid=cn),
            button("Question", "Feedback", at(-180, -160, 300, 90), window, "DemoEndiingWindow", "ClickQuestion", BRASS, key="demo_feedback"),
            button("Menu", "Title", at(180, -160, 300, 90), window, "DemoEndiingWindow", "BackToMenu", key="demo_title")], oid=panel)], active=False)
    return {"root": root}


# ---- scenes -------------------------------------------------------------------------------------

def camera(name, color):
    return {"name": name, "transform": {"position": [0, 0, -10]}, "components": [
        {"type": "Camera", "fields": {"orthographic": True, "orthographicSize": 5.4, "depth": -1, "backgroundColor": color}},
        {"type": "CameraAdaption"}]}


def menu_scene():
    # The menu itself is the view the menu flow shows; the scene holds its camera and a global light
    # in the chapters' evening tint, which the menu turns white when it shows.
    light = {"name": "GlobalLight", "components": [
        {"type": "Light2D", "id": 77113, "fields": {"lightType": "Global", "intensity": 1, "color": [0.78, 0.8, 0.92, 1]}},
        {"type": "GlobalLightSingle", "fields": {"globalLight": {"ref": 77113}}}]}
    return {"objects": [{"name": "LevelMenuScene", "transform": {}, "children": [light, camera("MenuCamera", NIGHT)]}]}


def story_scene():
    script, fade, bg = 1, 2, 3
    titles = [("Chapter 1", "1908"), ("Chapter 2", "1919"), ("Chapter 3", "1930"), ("Chapter 4", "1965")]
    cards = []
    for i, (title, year) in enumerate(titles):
        cards.append(node("Card%d" % i, full(), [image(NIGHT)], [
            node("Band", at(0, 0, 1920, 260), [image([0.16, 0.2, 0.26, 1])]),
            label("Title", title, 96, at(0, 40, 1400, 140), PAPER, key="story_chapter_%d" % (i + 1)),
            label("Year", year, 48, at(0, -70, 600, 80), BRASS)], active=False, oid=10 + i))
    still = node("Bg1930", full(), [image([0.3, 0.26, 0.22, 1])], [label("Year", "1930", 96, at(0, 0, 800, 160), PAPER)],
                 active=False, oid=bg)
    overlay = node("CameraFade", full(), [image([0, 0, 0, 1]), {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
                                          {"type": "CameraFade", "id": fade}])
    canvas = {"name": "StoryCanvas", "rectTransform": {}, "components": [
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 20}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080]}}],
        "children": cards + [still, overlay]}
    root = {"name": "LevelStory", "id": script, "transform": {}, "components": [{"type": "Chapter_Quillane", "fields": {
        "anim": [{"ref": 10 + i} for i in range(4)], "bg1930": {"ref": bg}, "cameraFade": {"ref": fade}, "stillCardSeconds": 2.5}}],
        "children": [camera("StoryCamera", NIGHT), canvas]}
    return {"objects": [root]}


if __name__ == "__main__":
    write("Resources/Views/Menu.json", menu_view())
    write("Resources/Views/CurtainCall.json", curtain_call_view())
    write("Resources/Windows/Option.json", option_window())
    write("Resources/Windows/Ending.json", ending_window())
    write("Resources/Windows/DemoEning.json", demo_end_window())
    write("Scenes/LevelMenuScene.json", menu_scene())
    write("Scenes/LevelStory.json", story_scene())
