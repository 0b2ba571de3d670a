#pragma once
// AntiSetting: the kit's settings asset, loaded from the resources by the name "AntiSetting" on
// first use. It holds what is set in the editor; the downloaded settings document comes later.

#include <string>

#include "engine/scene/Resources.h"
#include "engine/text/Font.h"

namespace kesh {

class AntiSetting : public ScriptableObject {
    KESH_OBJECT(AntiSetting, ScriptableObject)
public:
    // The project's name as registered with the service back end.
    std::string projectName;
    // Address of the settings document query.
    std::string isAntiDataUrl;
    // Font of every AntiText label; none keeps the labels' own.
    Ptr<Font> textFont;
    bool isShowAgeBtn = false;
    bool isShowPrivacyBtn = false;

    // The loaded asset; none, with an error, when the content has none.
    static AntiSetting* Instance();
};

}  // namespace kesh
