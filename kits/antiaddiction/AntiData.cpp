/*
 * Keeps the kit's one shared copy of the display data, empty until SetCurrent fills it.
 */
#include "kits/antiaddiction/AntiData.h"

namespace kesh {

static std::optional<AntiData>& CurrentData() {
    static std::optional<AntiData> data;
    return data;
}

// The pointer leads into the shared storage, so it must not be kept across a SetCurrent call that
// clears the data.
const AntiData* AntiData::Current() { return CurrentData() ? &*CurrentData() : nullptr; }
void AntiData::SetCurrent(std::optional<AntiData> data) { CurrentData() = std::move(data); }

}  // namespace kesh
