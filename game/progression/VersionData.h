#pragma once
// VersionData: the edition switches of this build. Read-only; the login flow reads HealthMode and
// InitAnti, the menu AntiMode, the platform filter IsChina.

#include "framework/tables/Singleton.h"

namespace kesh {

class VersionData : public Singleton<VersionData> {
public:
    // After login the health notice is shown; off, the flow goes straight to the logo.
    bool HealthMode() const { return true; }
    // The system language is Chinese or simplified Chinese.
    bool IsChina() const;
    // The anti-addiction kit is initialised after login.
    bool InitAnti() const { return true; }
    // The menu starts the kit's checks when shown.
    bool AntiMode() const { return false; }
    bool PrivacyMode() const { return true; }
};

}  // namespace kesh
