/*
 * Supplies the alignment choices as pairs of stored value and display label, and registers the
 * value field of AlignData.
 */
#include "framework/core/localisation/richtags/AlignData.h"

#include "framework/core/localisation/LocalizationManager.h"

namespace kesh {

namespace {

std::vector<PopUpDataCollection> Labelled(std::initializer_list<std::pair<const char*, const char*>> entries) {
    std::vector<PopUpDataCollection> list;
    for (const auto& [value, label] : entries) list.push_back({value, label});
    return list;
}

}  // namespace

std::vector<PopUpDataCollection> AlignData::SelectionList() {
    // The first string is what Text() returns once chosen; the second is only its label.
    return Labelled({{"left", "左(left)"}, {"center", "居中(center)"}, {"right", "右(right)"}});
}

}  // namespace kesh

KESH_TYPE(kesh::AlignData) { KESH_FIELDS(kesh::AlignData, value); }
