#pragma once
// ALKit: the names and settings the shared kit templates take for the account-login kit.

namespace kesh {

class ALScreen;
class ALWindow;
class ALDarkModal;
template <class Kit>
class KitGUIControl;

struct ALKit {
    using Screen = ALScreen;
    using Window = ALWindow;
    using DarkModal = ALDarkModal;
    using GUIControl = KitGUIControl<ALKit>;
    static constexpr const char* darkModalTemplate = "ALDarkModal";
    static constexpr float modalAlpha = 0.175f;
    static constexpr const char* savePrefix = "AccountSystem_";
};

}  // namespace kesh
