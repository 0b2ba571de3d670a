#include "kits/antiaddiction/AntiSettingData.h"

#include "engine/core/JsonIO.h"

namespace kesh {

AntiSettingResponse AntiSettingResponse::Parse(const std::string& text) {
    AntiSettingResponse reply;
    auto json = JsonIO::Parse(text, true);
    if (!json || !json->is_object()) return reply;
    // The back end sends its code as text; a number is read the same way.
    auto code = json->find("code");
    if (code != json->end()) {
        if (code->is_string())
            reply.code = code->get<std::string>();
        else if (code->is_number_integer())
            reply.code = std::to_string(code->get<long long>());
    }
    Keshgame::JsonFields::ReadMember(*json, "message", reply.message);
    auto data = json->find("data");
    if (data != json->end()) {
        reply.dataText = data->dump();
        Keshgame::JsonFields::Read(*data, reply.data);
    }
    return reply;
}

}  // namespace kesh
