// Registration of the kits_service library: its types and run resets.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "kits/service/ALWindowLayer.h"
#include "kits/service/AccountLoginSystem.h"
#include "kits/service/panels/AccountInputForm.h"
#include "kits/service/panels/AccountLoginInputForm.h"
#include "kits/service/panels/CaptchaButtonForm.h"
#include "kits/service/panels/CaptchaInputForm.h"
#include "kits/service/panels/ConfirmPasswordInputForm.h"
#include "kits/service/panels/InputFormBase.h"
#include "kits/service/panels/PasswordInputForm.h"
#include "kits/service/panels/PhoneInputForm.h"
#include "kits/service/panels/UI_AccountLogin.h"
#include "kits/service/panels/UI_AccountRegister.h"
#include "kits/service/panels/UI_LoginBack.h"
#include "kits/service/panels/UI_PhoneLogin.h"
#include "kits/service/panels/UI_PhoneRegister.h"
#include "kits/service/panels/UI_RegisterBack.h"
#include "kits/service/panels/UI_UserBackBase.h"
#include "kits/service/panels/UI_UserModeBase.h"
#include "kits/service/ServiceConfig.h"
#include "kits/service/ServiceSamples.h"

namespace kesh {

// Defined beside the code they reset.
void RegisterVisitorRun();
// Each declaration here is a hand-kept copy of a signature defined elsewhere, so renaming one of
// these functions or changing its parameters there shows up only when the program is linked.
void RegisterServiceTimerRun();
void RegisterALCanvasRun();
void RegisterAccountLoginRun();

// Registers the types first and the run resets last, behind a single guard. Adding a type takes
// two edits here: the include of its header, which makes the type known to the template call, and
// its RegisterType line.
void RegisterKitsServiceTypes() {
    // A false result skips the whole list, so one call registers the types and the run resets
    // together or registers neither.
    if (!TypeRegistry::Get().BeginLibrary("kits_service")) return;
    // ServiceConfig::Instance and ServiceFormatConfig::Instance load their assets as these two
    // types.
    RegisterType<kesh::ServiceConfig>();
    RegisterType<kesh::ServiceFormatConfig>();
    RegisterType<kesh::ALBaseObject>();
    RegisterType<kesh::ALScreen>();
    RegisterType<kesh::ALWindow>();
    RegisterType<kesh::ALDarkModal>();
    RegisterType<kesh::ALMessageBox>();
    RegisterType<kesh::TipMessageBox>();
    RegisterType<kesh::AccountLoginSettings>();
    RegisterType<kesh::UsersAndPrivacy>();
    RegisterType<kesh::InputTextItem>();
    RegisterType<kesh::InformationWindow>();
    RegisterType<kesh::UserLoginWindow>();
    RegisterType<kesh::UserRegisterWindow>();
    RegisterType<kesh::InputFormBase>();
    RegisterType<kesh::AccountInputForm>();
    RegisterType<kesh::AccountLoginInputForm>();
    RegisterType<kesh::PasswordInputForm>();
    RegisterType<kesh::ConfirmPasswordInputForm>();
    RegisterType<kesh::PhoneInputForm>();
    RegisterType<kesh::CaptchaInputForm>();
    RegisterType<kesh::CaptchaButtonForm>();
    RegisterType<kesh::UI_UserModeBase>();
    RegisterType<kesh::UI_AccountLogin>();
    RegisterType<kesh::UI_PhoneLogin>();
    RegisterType<kesh::UI_AccountRegister>();
    RegisterType<kesh::UI_PhoneRegister>();
    RegisterType<kesh::UI_UserBackBase>();
    RegisterType<kesh::UI_LoginBack>();
    RegisterType<kesh::UI_RegisterBack>();
    // The sample components belong to the same library and have KESH_TYPE blocks of their own, so
    // taking the samples out means removing these lines together with their source.
    RegisterType<kesh::TrackingExample>();
    RegisterType<kesh::SensitiveExample>();
    RegisterType<kesh::MapExample>();
    RegisterType<kesh::AccountLoginExample>();
    // Plain function calls rather than types: the state to be reset stays private to the source
    // that owns it, and this list knows just the function's name.
    RegisterServiceTimerRun();
    RegisterVisitorRun();
    RegisterALCanvasRun();
    RegisterAccountLoginRun();
}

}  // namespace kesh
