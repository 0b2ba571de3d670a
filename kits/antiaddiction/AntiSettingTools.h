#pragma once
// AntiSettingTools: the developer operations of the kit's settings. They register fixed test
// identities, spend test amounts and use up the day's time, so the panel that offers them works
// only in a developer build (CMake option KESH_ANTI_DEV_TOOLS, off by default); the game calls
// none of them. Operations that need a running kit do nothing before it is initialised.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace kesh {

class AntiSettingTools {
public:
    // Fictitious identities of the right form: an adult born 1990-03-07, a minor born
    // 2016-05-12, and one the back end's stand-in answers as still being verified.
    static constexpr const char* TestName = "测试用户";
    static constexpr const char* AdultIdNumber = "110101199003071233";
    static constexpr const char* MinorIdNumber = "110101201605122341";
    static constexpr const char* InAuthenticationIdNumber = "110101201001013451";

    // Whether the kit is initialised.
    static bool Running();

    static void StartAntiSystem();
    static void CleanPlayInfo();
    static void CleanRegisterInfo();
    // Zeroes the five spending totals, unsaved.
    static void CleanPayInfo();
    // Sets the day's played seconds to the allowance; with a running kit, then the time-end check.
    static void SetPlayEnd();
    // A real-name request from the open registration window: confirmed, and still being verified.
    static void FakeRequestAuthentication();
    static void FakeRequestInAuthentication();
    static void SetAdult();
    static void SetNoAdult();
    static void OpenRegisterWindow();
    static void OpenLimitHourWindow();
    static void ShowPrivacy();
    // A purchase of `yuan` through the caps; recorded when they allow it.
    static void TestPayAmount(int yuan);
};

// AntiSettingToolsPanel: buttons for the developer operations. Outside a developer build it hides
// itself and its operations do nothing.
class AntiSettingToolsPanel : public MonoBehaviour {
    KESH_OBJECT(AntiSettingToolsPanel, MonoBehaviour)
public:
    static constexpr const char* OffLine = "AntiSetting developer tools are off in this build (KESH_ANTI_DEV_TOOLS)";

    // Whether this is a developer build.
    static bool Enabled();

    void Awake() override;
};

}  // namespace kesh
