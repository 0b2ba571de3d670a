/*
 * Carries out developer operations on the kit by driving its system, windows and saved values. A
 * panel method registered by name passes through Run, which tests the build switch, and then
 * reaches the static tool. The tools do not test the build themselves; those that need an
 * initialised kit ask Running first.
 */
#include "kits/antiaddiction/AntiSettingTools.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "kits/antiaddiction/AddictionRegisterWindow.h"
#include "kits/antiaddiction/AddictionWarningWindow.h"
#include "kits/antiaddiction/AntiAddictionSystem.h"
#include "kits/antiaddiction/AntiData.h"
#include "kits/antiaddiction/AntiSaveDB.h"

namespace kesh {

// A system can exist before it is initialised, so both conditions are tested.
bool AntiSettingTools::Running() {
    AntiAddictionSystem* system = AntiAddictionSystem::Current();
    return system && system->HasInit();
}

void AntiSettingTools::StartAntiSystem() { AntiAddictionSystem::Instance()->StartSystem(); }

void AntiSettingTools::CleanPlayInfo() {
    AntiSaveDB::CleanPlayInfo();
    // The reset above only sets the values, so they are saved here.
    AntiSaveDB::SaveNow();
}

void AntiSettingTools::CleanRegisterInfo() {
    if (Running()) AntiAddictionSystem::CleanRegisterInfo();
}

void AntiSettingTools::CleanPayInfo() {
    if (!Running()) return;
    AntiSaveDB::SetPayAmount_Day(0);
    AntiSaveDB::SetPayAmount_Week(0);
    AntiSaveDB::SetPayAmount_Month(0);
    AntiSaveDB::SetPayAmount_Year(0);
    AntiSaveDB::SetPayAmount_Permanent(0);
}

void AntiSettingTools::SetPlayEnd() {
    AntiAddictionSystem* system = AntiAddictionSystem::Current();
    // The allowance is today's rule, which only a kit that ran its start check has.
    if (!system) return;
    int allowance = system->AllowPlaySeconds();
    // The seconds belong to today: a stored earlier day would set them back to 0 at the next check.
    AntiAddictionSystem::CheckDay();
    // Guests and registered players have separate counters; only the one for the current kind of
    // player is raised to the allowance.
    if (AntiAddictionSystem::IsGuest())
        AntiSaveDB::SetGuestPlaySeconds(allowance);
    else
        AntiSaveDB::SetPlaySeconds(allowance);
    AntiSaveDB::SaveNow();
    // The seconds are set and saved even before initialisation; only this check waits for it.
    if (Running()) system->CheckTimeEnd();
}

namespace {

// Passes the one number for both the third and second arguments, with an empty user id while there
// is no AntiData.
void RequestFrom(const char* number) {
    if (!AntiSettingTools::Running()) return;
    const AntiData* data = AntiData::Current();
    AddictionRegisterWindow::Internal_RequestRegister(AntiSettingTools::TestName, number, number, data ? data->userId : std::string());
}

}  // namespace

void AntiSettingTools::FakeRequestAuthentication() { RequestFrom(AdultIdNumber); }

void AntiSettingTools::FakeRequestInAuthentication() { RequestFrom(InAuthenticationIdNumber); }

// Goes straight to the success handling with the fixed number, without the request that
// FakeRequestAuthentication makes.
void AntiSettingTools::SetAdult() {
    if (Running()) AntiAddictionSystem::Internal_RegisterSuccess(AdultIdNumber);
}

void AntiSettingTools::SetNoAdult() {
    if (Running()) AntiAddictionSystem::Internal_RegisterSuccess(MinorIdNumber);
}

void AntiSettingTools::OpenRegisterWindow() {
    if (Running()) AddictionRegisterWindow::Open();
}

void AntiSettingTools::OpenLimitHourWindow() {
    if (Running()) AddictionWarningWindow::Open(WarningType::limitTime);
}

void AntiSettingTools::ShowPrivacy() { AntiAddictionSystem::ShowPrivacy(); }

void AntiSettingTools::TestPayAmount(int yuan) {
    if (!Running()) return;
    // Yuan to fen, the unit of the stored totals: 60 becomes 6000.
    int amount = yuan * 100;
    // The check comes first, so an amount the caps refuse is not recorded.
    if (AntiAddictionSystem::CheckPayAvailable(amount)) AntiAddictionSystem::RecordPayAmount(amount);
}

bool AntiSettingToolsPanel::Enabled() {
#ifdef KESH_ANTI_DEV_TOOLS
    return true;
#else
    return false;
#endif
}

// Only hides the panel; Run repeats the test for each operation, so a call by name does nothing
// either.
void AntiSettingToolsPanel::Awake() {
    if (Enabled()) return;
    Debug::Log(OffLine);
    gameObject()->SetActive(false);
}

}  // namespace kesh

namespace {

// A panel operation: nothing outside a developer build.
template <void (*Operation)()>
void Run(kesh::AntiSettingToolsPanel&) {
    // The operation is a template argument, so every instantiation has the same signature and fits
    // op; the panel parameter is not used.
    if (kesh::AntiSettingToolsPanel::Enabled()) Operation();
}

// Fixes the amount at compile time, because Run takes only functions without parameters. Pay<60>
// calls TestPayAmount(60), which checks 6000 fen.
template <int Yuan>
void Pay() {
    kesh::AntiSettingTools::TestPayAmount(Yuan);
}

}  // namespace

KESH_TYPE(kesh::AntiSettingToolsPanel) {
    using kesh::AntiSettingTools;
    using kesh::ArgKind;
    using Panel = kesh::AntiSettingToolsPanel;
    // Adapts a Run instantiation to the handler form of MethodFn and drops the method argument.
    // The function pointer is captured by value, since op's parameter ends when op returns.
    auto op = [&t](const char* name, auto run) { t.MethodFn(name, ArgKind::None, [run](Panel& p, const kesh::MethodArg&) { run(p); }); };
    op("StartAntiSystem", &Run<&AntiSettingTools::StartAntiSystem>);
    op("CleanPlayInfo", &Run<&AntiSettingTools::CleanPlayInfo>);
    op("CleanRegisterInfo", &Run<&AntiSettingTools::CleanRegisterInfo>);
    op("CleanPayInfo", &Run<&AntiSettingTools::CleanPayInfo>);
    op("SetPlayEnd", &Run<&AntiSettingTools::SetPlayEnd>);
    op("FakeRequestAuthentication", &Run<&AntiSettingTools::FakeRequestAuthentication>);
    op("FakeRequestInAuthentication", &Run<&AntiSettingTools::FakeRequestInAuthentication>);
    op("SetAdult", &Run<&AntiSettingTools::SetAdult>);
    op("SetNoAdult", &Run<&AntiSettingTools::SetNoAdult>);
    op("OpenRegisterWindow", &Run<&AntiSettingTools::OpenRegisterWindow>);
    op("OpenLimitHourWindow", &Run<&AntiSettingTools::OpenLimitHourWindow>);
    op("ShowPrivacy", &Run<&AntiSettingTools::ShowPrivacy>);
    op("TestPay1", &Run<&Pay<1>>);
    op("TestPay10", &Run<&Pay<10>>);
    op("TestPay50", &Run<&Pay<50>>);
    op("TestPay60", &Run<&Pay<60>>);
    op("TestPay100", &Run<&Pay<100>>);
    op("TestPay110", &Run<&Pay<110>>);
}
