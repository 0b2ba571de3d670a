#pragma once
// StatusParam: one status as scene data names it, a kind, an id and a value held as the decimal
// text of an integer (written by a write, expected by a test). StatusArgs: a status test paired
// with the truth it should give.

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "engine/core/TypeRegistry.h"
#include "framework/tables/ConfigUtil.h"
#include "game/world/status/SaveType.h"

namespace kesh {

class StatusParam : public Record {
    KESH_OBJECT(StatusParam, Record)
public:
    StatusParam() = default;
    StatusParam(SaveType type, std::string id, std::string value = "1", kesh::Gender gender = kesh::Gender::boy)
        : type(type), id(std::move(id)), value(std::move(value)), _gender(gender) {}

    SaveType type = SaveType::GameStatus;
    std::string id;
    std::string value = "1";
    kesh::Gender _gender = kesh::Gender::boy;

    SaveType Type() const { return type; }
    void Type(SaveType kind) { type = kind; }
    const std::string& Id() const { return id; }
    void Id(std::string statusId) { id = std::move(statusId); }
    kesh::Gender Gender() const { return _gender; }
    void Gender(kesh::Gender gender) { _gender = gender; }

    // The text read as a decimal integer; 0 when it is not a number.
    int Value() const { return ConfigUtil::ToInt(value); }
    void Value(int number) { value = std::to_string(number); }

    // The label of the value in the kind's value pick list; empty outside it.
    std::string ValueStr() const;
    std::vector<PopUpDataCollection> IdSelectionList() const;
    std::vector<PopUpDataCollection> ValueSelectionList() const;
    std::string IdText() const;

    // After an author edits the id: "G" makes it the girl's, else "B" the boy's, else it stays.
    void OnIdChanged();
};

class StatusArgs : public Record {
    KESH_OBJECT(StatusArgs, Record)
public:
    StatusParam status;
    bool condition = false;

    // Testing the status gives `condition`.
    bool Holds() const;
};

}  // namespace kesh
