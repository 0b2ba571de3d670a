#pragma once
// AntiKit: the names and settings the shared kit templates take for the anti-addiction kit.

namespace kesh {

class AntiScreen;
class AntiWindow;
class AntiDarkModal;
template <class Kit>
class KitGUIControl;

struct AntiKit {
    using Screen = AntiScreen;
    using Window = AntiWindow;
    using DarkModal = AntiDarkModal;
    using GUIControl = KitGUIControl<AntiKit>;
    static constexpr const char* darkModalTemplate = "AntiDarkModal";
    static constexpr float modalAlpha = 0.3f;
    static constexpr const char* savePrefix = "Anti_";
};

}  // namespace kesh
