#pragma once
// UI_StaffWindow: the staff page. Its back button is a skeleton that loops while the page is up
// and plays "act" once when pressed; the page closes when that ends.

#include <memory>

#include "framework/core/screens/KeshWindow.h"
#include "framework/media/skeleton/SpineEntity.h"

namespace kesh {

class UI_StaffWindow : public KeshWindow {
    KESH_OBJECT(UI_StaffWindow, KeshWindow)
public:
    // The back button's skeleton.
    Ptr<Transform> backT;

    void OnAwake() override;
    void OnEnabled() override;
    void Close();

private:
    std::unique_ptr<SpineEntity> _seBack;
};

}  // namespace kesh
