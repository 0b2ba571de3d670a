#pragma once
// The settings window: music and sound volumes, the hint mode, the language (one button per
// language, or one button that cycles) and, on the desktop build, the window size and display
// mode. Every choice is written at once into the player settings; there is no confirm step.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Screenshot.h"
#include "engine/time/Routine.h"
#include "framework/core/localisation/LanguageId.h"
#include "framework/core/screens/KeshWindow.h"

namespace kesh {

class CanvasGroup;
class LabelGraphic;
class Slider;
class SpineEntity;

class UI_OptionView : public KeshWindow {
    KESH_OBJECT(UI_OptionView, KeshWindow)
public:
    Ptr<Slider> musicSlider;
    Ptr<Slider> audioSlider;
    Ptr<Transform> backT;

    UI_OptionView();
    ~UI_OptionView() override;
    void OnAwake() override;
    void OnEnabled() override;
    void MusicValueChange(float value);
    void AudioValueChange(float value);
    void ClickBackToMainView();

private:
    std::unique_ptr<SpineEntity> _seBack;
};

class HintOption : public MonoBehaviour {
    KESH_OBJECT(HintOption, MonoBehaviour)
public:
    Ptr<GameObject> hintToggleMark_open;
    Ptr<GameObject> hintToggleMark_close;

    void OnEnable() override;
    void ClickToggle(int id);
    void UpdateToggle(int id);
    void ClickOpen() { ClickToggle(1); }
    void ClickClose() { ClickToggle(0); }
};

class LanguageItem : public MonoBehaviour {
    KESH_OBJECT(LanguageItem, MonoBehaviour)
public:
    LanguageId languageId = LanguageId::English;
    Ptr<LabelGraphic> label;
    int fontSize = 48;
    Color normalColor{1, 1, 1, 1};
    Color selectedColor{1, 0.8f, 0.3f, 1};
    bool isSelected = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Init();
    void SelectChanged();
    void SetSelected(bool selected);
    void OnClick();
};

class LanguageOption : public MonoBehaviour {
    KESH_OBJECT(LanguageOption, MonoBehaviour)
public:
    std::vector<LanguageId> languageIds;
    Ptr<CanvasGroup> textGroup;
    Ptr<LabelGraphic> label;
    Ptr<Transform> bgT;
    std::string au_click;
    int curIndex = 0;
    bool _busy = false;

    LanguageOption();
    ~LanguageOption() override;
    void Start() override;
    void OnEnable() override;
    void ClickLanguage();
    void UpdateLanguage(LanguageId id);
    Routine ChangeLanguage();

private:
    std::unique_ptr<SpineEntity> _seBg;
};

// The window sizes offered: the platform's list compacted, largest first.
class ResolutionOption : public MonoBehaviour {
    KESH_OBJECT(ResolutionOption, MonoBehaviour)
public:
    struct WH {
        int width = 0, height = 0;
    };

    Ptr<LabelGraphic> num_label;
    Ptr<LabelGraphic> num_label2;
    Ptr<GameObject> toggle_rt;
    Ptr<GameObject> toggle_full;
    Ptr<GameObject> toggle_widow;
    std::vector<Resolution> rs;
    std::vector<WH> whs;
    int curIndex = 0;
    bool _busy = false;
    bool _next_able = false;

    void OnEnable() override;
    void OnDisable() override;
    void Next();
    void ToggleResolution();
    void ToggleDisplayMode(int v);
    void ToggleFull() { ToggleDisplayMode(0); }
    void ToggleWindow() { ToggleDisplayMode(1); }
    void NextAble() { _next_able = true; }

    void SetResolution();
    // In place: the first entry always stays; a later one stays when its size differs from the
    // last kept one and it is not listed in `invalid`. Answers how many were kept.
    static int SortDuplicates(std::vector<Resolution>& list, const std::vector<WH>& invalid);
    static bool IsInvalid(const Resolution& r, const std::vector<WH>& invalid);
    void RefreshText();
    void SetFont() {}
    Routine UpdateResolution(int index);

private:
    bool IsCurrentSize(int index) const;
};

}  // namespace kesh
