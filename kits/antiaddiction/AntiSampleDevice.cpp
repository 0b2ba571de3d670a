#include "kits/antiaddiction/AntiSampleDevice.h"

#include "kits/antiaddiction/AntiAddictionSystem.h"

namespace kesh {

namespace {

// The device whose language is in force; compared, never followed.
const AntiSampleDevice*& Owner() {
    static const AntiSampleDevice* owner = nullptr;
    return owner;
}

}  // namespace

void AntiSampleDevice::Awake() {
    Owner() = this;
    AntiAddictionSystem::languageSource() = [language = Application::LanguageFromLocale(locale)] { return language; };
}

void AntiSampleDevice::OnDestroy() {
    // A later sample device keeps its own.
    if (Owner() != this) return;
    Owner() = nullptr;
    AntiAddictionSystem::languageSource() = nullptr;
}

}  // namespace kesh

KESH_TYPE(kesh::AntiSampleDevice) { KESH_FIELDS(kesh::AntiSampleDevice, locale); }
