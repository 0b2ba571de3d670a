/*
 * Logs in with an account and password, or with a stored token. UserUrl reads the rows and passes
 * the reply to the caller's handles, while AutoLogin bypasses rows and handles and reports through
 * tips alone.
 */
#include "kits/service/panels/UI_AccountLogin.h"

#include "kits/service/panels/PanelHelpers.h"
#include "kits/service/UserModule.h"
#include "kits/service/Visitor.h"

namespace kesh {

using panels::InitRows;

void UI_AccountLogin::Init() { InitRows({accountInput.get(), passwordInput.get()}); }

bool UI_AccountLogin::UserUrl(UserHandle successHandle, UserHandle failHandle) {
    // False means that no request was sent, so neither handle will be called.
    if (!checkAction) return false;
    Ptr<UI_AccountLogin> self(this);
    Visitor::user().Login(
        AccountPasswordForm(accountInput->InputStr(), passwordInput->InputStr(), 0),
        [self, successHandle](const LoginSuccessResponse& reply) {
            if (!self) return;
            self->UrlSuccess(reply, successHandle);
            // The id shown comes from the user module, not from the reply.
            self->ShowTips("登录成功：" + Visitor::user().UserId());
        },
        [self, failHandle](const FailResponse& reply) {
            if (!self) return;
            self->UrlFail(reply, failHandle);
            self->ShowTips(reply.message);
        });
    return true;
}

void UI_AccountLogin::AutoLogin() {
    std::string token = UserModule::StoredToken();
    // An empty token ends here with a tip and no request.
    if (token.empty()) {
        ShowTips("Token不存在，请重新登录");
        return;
    }
    Ptr<UI_AccountLogin> self(this);
    Visitor::user().LoginWithToken(
        token,
        [self](const TokenLoginResponse&) {
            if (self) self->ShowTips("登录成功：" + Visitor::user().UserId());
        },
        [self](const FailResponse& reply) {
            if (self) self->ShowTips(reply.message);
        });
}

}  // namespace kesh

KESH_TYPE(kesh::UI_AccountLogin) {
    KESH_FIELDS(kesh::UI_AccountLogin, accountInput, passwordInput);
    t.Method("AutoLogin", &kesh::UI_AccountLogin::AutoLogin);
}
