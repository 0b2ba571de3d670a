/*
 * Null-tolerant label and row helpers, format matching, and the register call that the account and
 * phone modes share.
 */
#pragma once
// Helpers that the files of this folder share.

#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "kits/service/BaseResponse.h"
#include "kits/service/ServiceConfig.h"
#include "kits/service/UserModule.h"
#include "kits/service/Visitor.h"
#include "kits/service/panels/InputFormBase.h"
#include "kits/service/panels/UI_UserModeBase.h"

namespace kesh::panels {

// The member pointer picks the pattern, phoneRegex for the phone row for example. Without a config
// instance no text matches, so the row counts as invalid.
inline bool FormatMatch(const std::string& text, std::string ServiceFormatConfig::*pattern) {
    auto* formats = ServiceFormatConfig::Instance();
    return formats && ServiceFormatConfig::IsMatch(text, formats->*pattern);
}

inline void SetLabel(const Ptr<LabelGraphic>& label, const std::string& text) {
    if (label) label->SetText(text);
}

inline void InitRows(std::initializer_list<InputFormBase*> rows) {
    for (InputFormBase* row : rows)
        if (row) row->Init();
}

// Sends either kind of register form; the mode supplies UrlSuccess, UrlFail and ShowTips.
template <class Mode>
inline void RegisterWith(Mode* mode, const auto& form, UserHandle successHandle, UserHandle failHandle) {
    // The replies hold this Ptr and test it, so one that arrives after the mode is gone calls
    // neither handle nor tip.
    Ptr<Mode> self(mode);
    Visitor::user().Register(
        form,
        [self, successHandle](const SuccessResponse& reply) {
            if (!self) return;
            self->UrlSuccess(reply, successHandle);
            self->ShowTips("注册成功，请返回登录");
        },
        [self, failHandle](const FailResponse& reply) {
            if (!self) return;
            self->UrlFail(reply, failHandle);
            self->ShowTips("注册失败：" + reply.message);
        });
}

}  // namespace kesh::panels
