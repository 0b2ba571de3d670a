/*
 * Follows the user module through login, restart, failure and its forms, with the fake back end as
 * the other side. Two pieces of state matter: the token, which lives in the secret store and
 * survives a restart, and the user record, which lives in memory only. The tests change one of
 * them and check what became of both. The last test needs neither engine nor back end and reads
 * the identity record from plain UserModule objects.
 */
#include "kits/service/UserModule.h"

#include "kits/service/ServiceModules.h"
#include "kits/service/Visitor.h"
#include "tests/kits/service/ServiceTestSupport.h"

namespace {

using namespace kesh;

class UserModuleTest : public test::ServiceTest {
protected:
    void TearDown() override {
        ServiceTest::TearDown();
    }
    // Logs in with these credentials and waits; true on success.
    bool LoginAs(const std::string& account, const std::string& password) {
        int done = 0;
        bool ok = false;
        Visitor::user().Login(
            account, password,
            [&](const LoginSuccessResponse&) {
                ok = true;
                ++done;
            },
            [&](const FailResponse&) { ++done; });
        // Both actions raise done, but only success sets ok. If neither comes, the wait runs out
        // and the result is false, the same as for a refused login.
        RunUntil([&] { return done > 0; });
        return ok;
    }
};

TEST_F(UserModuleTest, APasswordLoginKeepsTheTokenSecretAndTheNextRequestCarriesIt) {
    ASSERT_TRUE(LoginAs(fake::ServiceFake::Account, fake::ServiceFake::Password));
    UserModule& user = Visitor::user();
    EXPECT_EQ(user.Token(), fake::ServiceFake::LoginToken);
    EXPECT_EQ(user.UserId(), "u-01");
    EXPECT_TRUE(user.IsUserRegistration());
    EXPECT_EQ(user.BirthDay(), "2000-01-02");
    // Only in the secret store: never in the plain preference file, never in the log.
    EXPECT_FALSE(PreferenceStore::HasKey("PellanGame_Token"));
    // Brings the file up to date first. Otherwise a token that is only in memory would escape the
    // search below.
    PreferenceStore::Save();
    EXPECT_EQ(DataFile(PreferenceStore::FilePath()).find(fake::ServiceFake::LoginToken), std::string::npos);
    EXPECT_EQ(SecretStore::Get("PellanGame_Token"), fake::ServiceFake::LoginToken);
    EXPECT_FALSE(log.Contains(fake::ServiceFake::LoginToken));

    // Any request would do to show that the token goes along; the notice list is simply one that
    // is not part of the user module.
    int done = 0;
    Visitor::notice().GetOrlimNotice(
        1, 10, [&](const NoticeSuccessResponse&) { ++done; }, [&](const FailResponse&) { ++done; });
    RunUntil([&] { return done > 0; });
    auto notices = RequestsTo("getOrlimNotice");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].token, fake::ServiceFake::LoginToken);

    UseContent(content.path());  // a restart keeps the token, not the user
    EXPECT_EQ(Visitor::user().Token(), fake::ServiceFake::LoginToken);
    EXPECT_FALSE(Visitor::user().CurrentUserInfo());
}

TEST_F(UserModuleTest, AFailedPasswordLoginLeavesTheStateAndAFailedTokenLoginLogsOut) {
    // Logs in first, so that there is a token and a user which the two failures can keep or lose.
    ASSERT_TRUE(LoginAs(fake::ServiceFake::Account, fake::ServiceFake::Password));
    std::string message;
    EXPECT_FALSE(LoginAs(fake::ServiceFake::Account, "wrong-pass"));
    EXPECT_EQ(Visitor::user().Token(), fake::ServiceFake::LoginToken);
    EXPECT_TRUE(Visitor::user().CurrentUserInfo());

    int fails = 0;
    // The token tried here is not the stored one, yet its failure clears the stored token, the
    // user and the entry in the secret store. A refused password login, just above, touches none
    // of them.
    Visitor::user().LoginWithToken(
        "stale", [](const TokenLoginResponse&) {},
        [&](const FailResponse& f) {
            ++fails;
            message = f.message;
        });
    RunUntil([&] { return fails > 0; });
    EXPECT_EQ(message, "TokenInvalid");
    EXPECT_EQ(Visitor::user().Token(), "");
    EXPECT_FALSE(Visitor::user().CurrentUserInfo());
    // The entry has to be gone, not merely empty: Get returns an optional that holds no value.
    EXPECT_FALSE(SecretStore::Get("PellanGame_Token"));
}

TEST_F(UserModuleTest, ATokenLoginReadsTheUserAndKeepsTheToken) {
    // With an argument Token stores, without one it reads. Storing a token does not bring a user;
    // that takes the login below.
    Visitor::user().Token(fake::ServiceFake::LoginToken);
    int done = 0;
    // Only success is counted. After a failure the wait would run out and the nickname check would
    // fail.
    Visitor::user().LoginWithToken(Visitor::user().Token(), [&](const TokenLoginResponse&) { ++done; }, {});
    RunUntil([&] { return done > 0; });
    EXPECT_EQ(Visitor::user().NickName(), "Player");
    EXPECT_EQ(Visitor::user().Token(), fake::ServiceFake::LoginToken);
    auto sent = RequestsTo("getUserInfoByToken");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(sent[0].body), (nlohmann::json{{"token", fake::ServiceFake::LoginToken}}));
}

TEST_F(UserModuleTest, ATokenLeftInThePreferenceStoreMovesToTheSecretStore) {
    PreferenceStore::SetString("PellanGame_Token", "old-build-token");
    // Puts the token into the file on disk, so that the test can see it removed from there and not
    // just from memory.
    PreferenceStore::Save();
    // This read is what moves the token, so it must come before the checks. Nothing here calls
    // Save afterwards, so the module has to write the removal to disk itself.
    EXPECT_EQ(Visitor::user().Token(), "old-build-token");
    EXPECT_FALSE(PreferenceStore::HasKey("PellanGame_Token"));
    EXPECT_EQ(DataFile(PreferenceStore::FilePath()).find("old-build-token"), std::string::npos);
    EXPECT_EQ(SecretStore::Get("PellanGame_Token"), "old-build-token");
}

TEST_F(UserModuleTest, EachFormGoesToItsMethodWithItsMembers) {
    using J = nlohmann::json;
    struct Case {
        // Takes the success action as a parameter, so the loop can count replies for forms of
        // different types.
        std::function<void(UserModule&, ReplyAction<SuccessResponse>)> send;
        std::string method;
        J body;
    };
    // Bodies are compared whole, so null and absent differ. Registering by account sends phone and
    // captcha as null, while registering by phone leaves out phone and nickName and sends the
    // number as account.
    const std::vector<Case> cases = {
        {[](UserModule& u, auto ok) { u.Register(AccountPasswordRegisterForm("ann01", "pw123456", "Ann"), ok, {}); },
         "register",
         {{"operateType", 0},
          {"account", "ann01"},
          {"password", "pw123456"},
          {"nickName", "Ann"},
          {"phone", nullptr},
          {"captcha", nullptr}}},
        {[](UserModule& u, auto ok) { u.Register(PhoneCaptchaRegisterForm("13800000000", "123456", "pw123456"), ok, {}); },
         "userRegister",
         {{"operateType", 1}, {"account", "13800000000"}, {"password", "pw123456"}, {"captcha", "123456"}}},
        {[](UserModule& u, auto ok) { u.SendSms(PhoneForm("13800000000"), ok, {}); }, "sendSms", {{"phone", "13800000000"}}},
        {[](UserModule& u, auto ok) { u.ModifyUserInfo(ModifyUserInfoPostForm("Bo"), ok, {}); }, "modifyUserInfo", {{"nickName", "Bo"}}},
        {[](UserModule& u, auto ok) { u.ModifyUser(ModifyUserPostForm("123456", "pw", "13800000000"), ok, {}); },
         "ModifyUser",
         {{"captcha", "123456"}, {"password", "pw"}, {"phone", "13800000000"}}},
    };
    for (const Case& c : cases) {
        int done = 0;
        c.send(Visitor::user(), [&](const SuccessResponse&) { ++done; });
        RunUntil([&] { return done > 0; });
        // The fake keeps the requests of all rounds. Exactly one is found because no two cases
        // share a method name.
        auto sent = RequestsTo(c.method);
        ASSERT_EQ(sent.size(), 1u) << c.method;
        EXPECT_EQ(J::parse(sent[0].body), c.body) << c.method;
    }
}

TEST(UserModuleIdentity, BirthDayReadsTheFlatIdentityRecord) {
    // Being registered depends on having an identity record at all, not on what is in it: a record
    // without a birthday still counts and gives an empty birthday. Spaces and the order of the
    // keys make no difference.
    struct Case {
        std::optional<std::string> identity;
        bool registered;
        std::string birthDay;
    } cases[] = {
        {R"({"Anti_BirthDay":"2001-02-03","Anti_Flag":"1"})", true, "2001-02-03"},
        {R"({ "Anti_Flag" : "1" , "Anti_BirthDay" : "1999-12-31" })", true, "1999-12-31"},
        {R"({"Anti_Flag":"1"})", true, ""},
        {std::nullopt, false, ""},
    };
    for (const Case& c : cases) {
        // A fresh module for each case, so that no identity is carried over from the one before.
        UserModule user;
        user.SetUserData({"n", "u", "p", c.identity});
        EXPECT_EQ(user.IsUserRegistration(), c.registered) << c.identity.value_or("null");
        EXPECT_EQ(user.BirthDay(), c.birthDay) << c.identity.value_or("null");
    }
    // Without any user data both calls still answer, with an empty text and false, so callers need
    // not check for a user first.
    UserModule nobody;
    EXPECT_EQ(nobody.BirthDay(), "");
    EXPECT_FALSE(nobody.IsUserRegistration());
    EXPECT_EQ(UserModule::JsonToDictionary("{}").size(), 0u);
}

}  // namespace
