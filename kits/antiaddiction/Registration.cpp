// Registration of the kits_antiaddiction library: its types and run reset.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "kits/antiaddiction/AddictionPrivacyWindow.h"
#include "kits/antiaddiction/AddictionRegisterWindow.h"
#include "kits/antiaddiction/AddictionWarningWindow.h"
#include "kits/antiaddiction/AgeTipButton.h"
#include "kits/antiaddiction/AgeTipWindow.h"
#include "kits/antiaddiction/Anti2Json.h"
#include "kits/antiaddiction/AntiAddictionSystem.h"
#include "kits/antiaddiction/AntiAdictionExample.h"
#include "kits/antiaddiction/AntiBaseObject.h"
#include "kits/antiaddiction/AntiButtonLabel.h"
#include "kits/antiaddiction/AntiCanvas.h"
#include "kits/antiaddiction/AntiDarkModal.h"
#include "kits/antiaddiction/AntiDragContent.h"
#include "kits/antiaddiction/AntiLoadingAnimation.h"
#include "kits/antiaddiction/AntiMessageBoard.h"
#include "kits/antiaddiction/AntiPrivacyButton.h"
#include "kits/antiaddiction/AntiSampleDevice.h"
#include "kits/antiaddiction/AntiScreen.h"
#include "kits/antiaddiction/AntiSetting.h"
#include "kits/antiaddiction/AntiSettingTools.h"
#include "kits/antiaddiction/AntiText.h"
#include "kits/antiaddiction/AntiTimeUI.h"
#include "kits/antiaddiction/AntiTweenAlpha.h"
#include "kits/antiaddiction/AntiTweenPosition.h"
#include "kits/antiaddiction/AntiTweener.h"
#include "kits/antiaddiction/AntiUIAutoFix.h"
#include "kits/antiaddiction/AntiWindow.h"
#include "kits/antiaddiction/PrivacyDetailWindow.h"
#include "kits/antiaddiction/PublishInformationExample.h"
#include "kits/antiaddiction/ShowIfAddictionBusy.h"

namespace kesh {

// Defined beside the code it resets.
void RegisterAntiAddictionRun();

// The list is written out by hand and takes its types from the headers above; an entry left out
// still compiles, so that slip shows in the test and not in the build.
void RegisterKitsAntiaddictionTypes() {
    // A false answer leaves before the first entry, and the run reset at the end is skipped too,
    // so types and reset are registered together or not at all.
    if (!TypeRegistry::Get().BeginLibrary("kits_antiaddiction")) return;
    RegisterType<kesh::AntiScreen>();
    RegisterType<kesh::AntiSetting>();
    RegisterType<kesh::AntiDragContent>();
    RegisterType<kesh::AntiTweenPosition>();
    // No included header bears this type's name, so it comes in through one that bears another;
    // AntiSettingToolsPanel below is the same, and includes and entries do not pair off one to
    // one.
    RegisterType<kesh::AnchorData>();
    RegisterType<kesh::AntiUIAutoFix>();
    RegisterType<kesh::AntiBaseObject>();
    RegisterType<kesh::AntiButtonLabel>();
    RegisterType<kesh::AntiTweener>();
    RegisterType<kesh::AntiText>();
    RegisterType<kesh::AntiTweenAlpha>();
    RegisterType<kesh::AntiDarkModal>();
    RegisterType<kesh::AntiCanvas>();
    // AntiWindow names AntiScreen as its parent and PrivacyDetailWindow names AntiWindow; these
    // three stand here base first.
    RegisterType<kesh::AntiWindow>();
    RegisterType<kesh::AntiLoadingAnimation>();
    RegisterType<kesh::AntiAddictionSystem>();
    RegisterType<kesh::AddictionWarningWindow>();
    RegisterType<kesh::AddictionRegisterWindow>();
    RegisterType<kesh::AddictionPrivacyWindow>();
    RegisterType<kesh::PrivacyDetailWindow>();
    RegisterType<kesh::AntiTimeUI>();
    RegisterType<kesh::AntiMessageBoard>();
    RegisterType<kesh::ShowIfAddictionBusy>();
    RegisterType<kesh::AgeTipWindow>();
    RegisterType<kesh::AgeTipButton>();
    RegisterType<kesh::AntiPrivacyButton>();
    RegisterType<kesh::AntiAdictionExample>();
    // Only the panel is listed: PublishInformation is a plain class of static functions with no
    // KESH_TYPE, and its run state is fetched through RunState.
    RegisterType<kesh::PublishInformationExample>();
    RegisterType<kesh::Anti2Json>();
    RegisterType<kesh::AntiSettingToolsPanel>();
    RegisterType<kesh::AntiSampleDevice>();
    // Declared just above instead of in a header, so a rename at its definition shows up when
    // linking, not when compiling this call.
    RegisterAntiAddictionRun();
}

}  // namespace kesh
