#pragma once
// AntiSaveDB: the kit's persistent values by name, all through AntiSaveSystem. Flags are stored
// as 1 and 0 and read as set only when 1. No write saves by itself: callers SaveNow after the
// changes that must survive.

#include <string>
#include <string_view>

#include "kits/antiaddiction/AntiSaveSystem.h"

namespace kesh {

class AntiSaveDB {
public:
    // Birthday from the registered ID number ("yyyy-MM-dd"); empty while not registered.
    static std::string BirthDay() { return GetString("BirthDay"); }
    static void SetBirthDay(std::string_view value) { SetString("BirthDay", value); }
    static bool IsGuest() { return GetInt("IsGuest") == 1; }
    static void SetIsGuest(bool value) { SetInt("IsGuest", value ? 1 : 0); }
    // The calendar day the play seconds belong to ("yyyy-MM-dd").
    static std::string PlayDay() { return GetString("PlayDay"); }
    static void SetPlayDay(std::string_view value) { SetString("PlayDay", value); }
    static int PlaySeconds() { return GetInt("PlaySeconds"); }
    static void SetPlaySeconds(int value) { SetInt("PlaySeconds", value); }
    static int GuestPlaySeconds() { return GetInt("GuestPlaySeconds"); }
    static void SetGuestPlaySeconds(int value) { SetInt("GuestPlaySeconds", value); }
    static bool HasAgreePrivacy() { return GetInt("HasAgreePrivacy") == 1; }
    static void SetHasAgreePrivacy(bool value) { SetInt("HasAgreePrivacy", value ? 1 : 0); }

    // Spending in fen.
    static int PayAmount_Day() { return GetInt("PayAmount_Day"); }
    static void SetPayAmount_Day(int value) { SetInt("PayAmount_Day", value); }
    static int PayAmount_Week() { return GetInt("PayAmount_Week"); }
    static void SetPayAmount_Week(int value) { SetInt("PayAmount_Week", value); }
    static int PayAmount_Month() { return GetInt("PayAmount_Month"); }
    static void SetPayAmount_Month(int value) { SetInt("PayAmount_Month", value); }
    static int PayAmount_Year() { return GetInt("PayAmount_Year"); }
    static void SetPayAmount_Year(int value) { SetInt("PayAmount_Year", value); }
    static int PayAmount_Permanent() { return GetInt("PayAmount_Permanent"); }
    static void SetPayAmount_Permanent(int value) { SetInt("PayAmount_Permanent", value); }

    // The date of the last spending roll-over check (month 1-12, day of week Sunday 0).
    static int PayYear() { return GetInt("PayYear"); }
    static void SetPayYear(int value) { SetInt("PayYear", value); }
    static int PayMonth() { return GetInt("PayMonth"); }
    static void SetPayMonth(int value) { SetInt("PayMonth", value); }
    static int PayDay() { return GetInt("PayDay"); }
    static void SetPayDay(int value) { SetInt("PayDay", value); }
    static int PayWeek() { return GetInt("PayWeek"); }
    static void SetPayWeek(int value) { SetInt("PayWeek", value); }

    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return AntiSaveSystem::GetString(key, defaultValue);
    }
    static void SetString(std::string_view key, std::string_view value) { AntiSaveSystem::SetString(key, value); }
    static int GetInt(std::string_view key, int defaultValue = 0) { return AntiSaveSystem::GetInt(key, defaultValue); }
    static void SetInt(std::string_view key, int value) { AntiSaveSystem::SetInt(key, value); }
    static float GetFloat(std::string_view key, float defaultValue = 0) { return AntiSaveSystem::GetFloat(key, defaultValue); }
    static void SetFloat(std::string_view key, float value) { AntiSaveSystem::SetFloat(key, value); }
    static void SaveNow() { AntiSaveSystem::Save(); }

    // Forgets the play day, the play seconds, the guest flag and the privacy consent (unsaved).
    static void CleanPlayInfo();
};

}  // namespace kesh
