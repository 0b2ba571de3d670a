/*
 * Builds a text report of the kit's state and passes the panel's button presses on to
 * AntiAddictionSystem. PlayerInfo only reads, while the click handlers and Login change state and
 * then redraw the report through UpdatePlayerInfo. Changes that arrive later, such as a finished
 * settings download, show up through the periodic refresh in Update. Login and ClickInitSystem
 * both choose the save store before they touch the system, so the last one pressed decides whose
 * records are in use.
 */
#include "kits/antiaddiction/AntiAdictionExample.h"

#include <charconv>
#include <cstdio>

#include "engine/core/Debug.h"
#include "kits/antiaddiction/AntiAddictionSystem.h"
#include "kits/antiaddiction/AntiMessageBoard.h"
#include "kits/antiaddiction/AntiSetting.h"

namespace kesh {

namespace {

std::string Flag(bool value) { return value ? "True" : "False"; }
std::string Number(long value) { return std::to_string(value); }

}  // namespace

// Prints two decimals, then trims: 5000 goes "50.00", "50.", "50"; 1250 gives "12.5" and 1 gives
// "0.01". The sign is written apart because integer division would lose it for small debts: -5 /
// 100 is 0, yet the result must be "-0.05".
std::string AntiAdictionExample::Yuan(long fen) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%ld.%02ld", fen < 0 ? "-" : "", std::labs(fen) / 100, std::labs(fen) % 100);
    std::string out = text;
    while (out.back() == '0') out.pop_back();
    // The dot also ends the loop above, so zeros of the whole part survive: "100.00" stops at
    // "100." and never shrinks to "1".
    if (out.back() == '.') out.pop_back();
    return out;
}

std::string AntiAdictionExample::PlayerInfo() {
    AntiAddictionSystem* system = AntiAddictionSystem::Current();
    // Current, unlike Instance, makes nothing, so a panel that polls this text does not bring the
    // kit into being.
    if (!system || !AntiSetting::antiSettingData()) return "尚未获取到AntiSettingData数据";
    std::vector<std::string> lines = {
        AntiFormat("防沉迷系统是否初始化：{0}", {Flag(system->HasInit())}),
        AntiFormat("当前是否实名制：{0}", {Flag(AntiAddictionSystem::IsRegistered())}),
        AntiFormat("当前是否游客模式：{0}", {Flag(AntiAddictionSystem::IsGuest())}),
        AntiFormat("当前年龄是{0}周岁  是否是成年人：{1}",
                   {Number(AntiAddictionSystem::CurrentAge()), Flag(AntiAddictionSystem::IsAdult())}),
        AntiFormat("当前是否是法定节假日：{0}", {Flag(system->IsHoliday())}),
        AntiFormat("当前是否是宵禁时间：{0}", {Flag(system->IsInLimitTime())}),
    };
    // An adult gets one line only, as the time rule and the caps below bind only players who are
    // not adults.
    if (AntiAddictionSystem::IsAdult()) {
        lines.push_back("当前实名身份为成年人");
    } else {
        if (const auto& rule = system->timeLimitData) {
            // Both minute counts round up, so 61 seconds left reads as 2 minutes and 0 appears
            // only when no second remains.
            if (rule->isLimitAccumulative)
                lines.push_back(
                    AntiFormat("今日剩余可游玩时间：{0}分/{1}分", {Number(system->RemainMinutes()), Number(system->AllowPlayMinutes())}));
            if (rule->isLimitTimePeriod) {
                const AntiDate_HMS& a = rule->startTime;
                const AntiDate_HMS& b = rule->endTime;
                lines.push_back(
                    AntiFormat("今日可游玩时间段：{0}:{1}:{2} / {3}:{4}:{5}分",
                               {Number(a.hour), Number(a.minute), Number(a.second), Number(b.hour), Number(b.minute), Number(b.second)}));
            }
        } else {
            lines.push_back("今天不可游玩");
        }
        // The single-purchase cap stands apart from the table below because it has no running
        // total to subtract from.
        int once = AntiAddictionSystem::CurrentLimitPayAmount(PayLimitType::Once);
        if (once >= 0) lines.push_back(AntiFormat("单次消费限制：{0}元", {Number(once / 100)}));
        const std::pair<PayLimitType, const char*> totals[] = {
            {PayLimitType::Day, "每日消费限制（可消费/总限额）：{0}元 / {1}元"},
            {PayLimitType::Week, "每周消费限制（可消费/总限额）：{0}元 / {1}元"},
            {PayLimitType::Month, "每月消费限制（可消费/总限额）：{0}元 / {1}元"},
            {PayLimitType::Year, "每年消费限制（可消费/总限额）：{0}元 / {1}元"},
            {PayLimitType::Permanent, "永久消费限制（可消费/总限额）：{0}元 / {1}元"},
        };
        for (const auto& [type, format] : totals) {
            int cap = AntiAddictionSystem::CurrentLimitPayAmount(type);
            // A negative cap means there is none and drops the line; a cap of 0 is a real limit
            // and is still listed.
            if (cap < 0) continue;
            lines.push_back(AntiFormat(format, {Yuan(AntiAddictionSystem::RemainPayAmount(type)), Yuan(cap)}));
        }
    }
    std::string out;
    for (const std::string& line : lines) out += (out.empty() ? "" : "\n\n") + line;
    return out;
}

void AntiAdictionExample::UpdatePlayerInfo() {
    if (playerInfoText) playerInfoText->SetText(PlayerInfo());
}

void AntiAdictionExample::Start() { UpdatePlayerInfo(); }

void AntiAdictionExample::Update() {
    // Start has already filled the text, so the first refresh here comes on the 100th frame.
    if (++_frames % RefreshFrames == 0) UpdatePlayerInfo();
}

void AntiAdictionExample::ClickInitSystem() {
    // Null brings the default store back, undoing an account store that Login may have set.
    AntiAddictionSystem::SetCustomSaveFile(nullptr);
    AntiAddictionSystem::Instance()->InitSystem(nullptr, "", nullptr);
    UpdatePlayerInfo();
}

void AntiAdictionExample::ClickStartSystem() {
    AntiAddictionSystem::Instance()->StartSystem();
    UpdatePlayerInfo();
}

void AntiAdictionExample::ClickPay() {
    std::string typed = payAmountText ? payAmountText->text : std::string();
    int amount = 0;
    auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), amount);
    // The whole text must be one positive int: empty or overflowing input sets the error, "12.5"
    // and "12a" leave unread characters, and "-5" parses but fails the range test.
    if (error != std::errc() || end != typed.data() + typed.size() || amount <= 0) {
        Debug::LogError("充值金额须为正整数（分）：" + typed);
        return;
    }
    // No else branch is needed for a cap's refusal, since CheckPayAvailable opens that cap's
    // warning itself. The amount is recorded only after the check, because recording raises the
    // totals that the check compares.
    if (AntiAddictionSystem::CheckPayAvailable(amount)) {
        AntiAddictionSystem::RecordPayAmount(amount);
        AntiMessageBoard::ShowMessage(AntiFormat("充值成功，充值金额{0}分", {Number(amount)}));
    }
    UpdatePlayerInfo();
}

void AntiAdictionExample::ClickClean() {
    AntiAddictionSystem::CleanAllInfo();
    UpdatePlayerInfo();
}

// The store is swapped before StartSystem so that the delayed start check works on this account's
// records, not on those of the account before it.
void AntiAdictionExample::Login(const std::string& account) {
    AntiAddictionSystem::SetCustomSaveFile(std::make_shared<AntiSaveFileForPreferences>(account));
    AntiAddictionSystem::Instance()->StartSystem();
    UpdatePlayerInfo();
}

}  // namespace kesh

// Login is private and takes an argument, so the two wrappers with fixed accounts are registered
// in its place.
KESH_TYPE(kesh::AntiAdictionExample) {
    KESH_FIELDS(kesh::AntiAdictionExample, payAmountText, playerInfoText);
    t.Method("UpdatePlayerInfo", &kesh::AntiAdictionExample::UpdatePlayerInfo);
    t.Method("ClickInitSystem", &kesh::AntiAdictionExample::ClickInitSystem);
    t.Method("ClickStartSystem", &kesh::AntiAdictionExample::ClickStartSystem);
    t.Method("ClickPay", &kesh::AntiAdictionExample::ClickPay);
    t.Method("ClickClean", &kesh::AntiAdictionExample::ClickClean);
    t.Method("LoginA", &kesh::AntiAdictionExample::LoginA);
    t.Method("LoginB", &kesh::AntiAdictionExample::LoginB);
}
