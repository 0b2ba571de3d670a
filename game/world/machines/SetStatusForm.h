#pragma once
// SetStatusForm: a list of statuses on a scene object, applied in list order by whoever acts for
// the object (an area, a mini-game, a scene script). Each write raises its events before the
// next entry is written.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/world/status/StatusParam.h"

namespace kesh {

class SetStatusForm : public MonoBehaviour {
    KESH_OBJECT(SetStatusForm, MonoBehaviour)
public:
    std::vector<StatusParam> statusParam;

    void CallToAdd();
    void CallToDel();
    void CallToSetStatus(bool isDel);

    static void SetStatus(const std::vector<StatusParam>& list, bool isDel);
    static void AddStatus(const std::vector<StatusParam>& list);
    static void DelStatus(const std::vector<StatusParam>& list);
};

}  // namespace kesh
