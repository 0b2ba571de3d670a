// Certificate checks are always on: a TLS back end with a certificate no authority signed is refused.
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <thread>

#include "engine/platform/HttpClient.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

// A throw-away self-signed certificate for 127.0.0.1, valid for an hour.
struct SelfSigned {
    // The struct owns the key and the certificate. Both are created before the constructor body
    // runs and are freed in the destructor.
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    SelfSigned() {
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // The offsets are seconds from now, 0 and 3600.
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        // This points into the certificate, so adding the entry changes it in place and there is
        // nothing to free.
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Using the subject as issuer is what makes the certificate self-signed.
        X509_set_issuer_name(cert, name);
        // Signing comes last because the signature covers the fields set above.
        X509_sign(cert, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

using HttpsCertificate = test::EngineTest;

TEST_F(HttpsCertificate, AnUnknownCertificateIsRefused) {
    SelfSigned credentials;
    httplib::SSLServer server(credentials.cert, credentials.key);
    ASSERT_TRUE(server.is_valid());
    bool served = false;
    server.Get("/secret", [&](const httplib::Request&, httplib::Response& res) {
        served = true;
        res.set_content("should not arrive", "text/plain");
    });
    server.set_keep_alive_max_count(1);
    // Binding first makes the port known before the thread starts to listen.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    int calls = 0;
    HttpResponse got;
    HttpClient::Get("https://127.0.0.1:" + std::to_string(port) + "/secret", {}, [&](const HttpResponse& r) {
        ++calls;
        got = r;
    });
    for (int i = 0; i < 200 && calls == 0; ++i) {
        HttpClient::WaitForCompletion(0.05f);
        Step();
    }
    // `served` is a plain bool written on the server's thread, so it is read only after the join.
    server.stop();
    thread.join();

    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(got.succeeded());
    EXPECT_EQ(got.status, 0);
    EXPECT_TRUE(got.body.empty());
    EXPECT_FALSE(served);
    // The error must name the certificate; otherwise a mere connection failure would pass too.
    EXPECT_NE(got.error.find("certificate"), std::string::npos) << got.error;
}

}  // namespace
}  // namespace kesh
