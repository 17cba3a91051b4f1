/*
 * Sends requests to a server on the loopback interface and checks what comes back, including the
 * cases that must fail. The fixture mounts its echo and redirect handlers before it starts the
 * server. A test then sends either through a transfer that is polled while frames are stepped, or
 * through the blocking call that needs no frames. Both end in a response whose body, status, error
 * kind and error text are compared.
 */
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <httplib.h>

#include "platform/net/HttpTransfer.h"
#include "platform/storage/Files.h"
#include "sample/host/LoopbackServer.h"
#include "tests/support/Driver.h"

namespace Orvex {
namespace {

using namespace Testing;

class Http : public testing::Test {
protected:
    Http() {
        _Server.Mount([](httplib::Server& aServer) {
            const auto echo = [](const httplib::Request& aRequest, httplib::Response& aResponse) {
                // The answer joins the Authorization header and the body with a bar, so "Bearer
                // t|{}" proves that both arrived, and a request with neither gives "|".
                aResponse.set_content(aRequest.get_header_value("Authorization") + "|" + aRequest.body, "text/plain");
            };
            aServer.Get("/echo", echo).Post("/echo", echo);
            aServer.Get("/redirect", [](const httplib::Request& aRequest, httplib::Response& aResponse) {
                aResponse.set_redirect(aRequest.get_param_value("to"));
            });
        });
        _Server.Start();
    }

    static HttpResponse Send(const HttpRequest& aRequest) {
        HttpTransfer transfer(aRequest);
        // An expectation rather than an assertion, since an assertion cannot leave a function that
        // returns a value. After a time-out the response is returned as it stands.
        EXPECT_TRUE(StepUntil([&] { return transfer.Poll(); }));
        return transfer.Response();
    }

    Sample::LoopbackServer _Server;
};

TEST_F(Http, PostsWithHeadersInBothForms) {
    const HttpRequest request{.Url = _Server.Root() + "echo",
                              .Method = "POST",
                              .Headers = {{"Authorization", "Bearer t"}, {"Content-Type", "application/json"}},
                              .Body = "{}"};
    EXPECT_EQ(Send(request).Body, "Bearer t|{}");
    EXPECT_EQ(HttpTransfer::SendBlocking(request).Body, "Bearer t|{}");
}

TEST_F(Http, TheTextOfAnErrorStatusHidesTheQuery) {
    _Server.Fail("/echo", 401);
    const HttpResponse response = Send({.Url = _Server.Root() + "echo?token=secret"});
    EXPECT_EQ(response.Error, HttpError::Status);
    EXPECT_EQ(response.Status, 401);
    EXPECT_EQ(response.ErrorText, "HTTP 401 Unauthorized");
}

TEST_F(Http, TheBlockingFormTimesOutWithoutFrames) {
    _Server.Stall("/echo");
    EXPECT_EQ(HttpTransfer::SendBlocking({.Url = _Server.Root() + "echo", .Timeout = 0.05f}).Error, HttpError::Network);
}

TEST_F(Http, RefusesLocalFilesAndTakingATokenElsewhere) {
    EXPECT_EQ(Send({.Url = "file:///etc/passwd"}).Error, HttpError::Refused);
    EXPECT_EQ(Send({.Url = _Server.Root() + "redirect?to=file:///etc/passwd"}).Error, HttpError::Refused);

    // The redirect leads back to the same server and port under the name localhost. Without a
    // header it is followed and gives "|"; with the Authorization header set it must be refused.
    HttpRequest request{.Url = _Server.Root() + QString("redirect?to=http://localhost:%1/echo").arg(_Server.Port())};
    EXPECT_EQ(Send(request).Body, "|");
    request.Headers["Authorization"] = "Bearer t";
    EXPECT_EQ(Send(request).Error, HttpError::Refused);
    // The one request counted is the redirect followed without a token. A count of 2 would mean
    // that the token had been sent on before the refusal.
    EXPECT_EQ(_Server.CountRequests("/echo"), 1);
}

TEST_F(Http, RefusesACertificateThatNobodyVouchesFor) {
    const QString key = Sandbox::Folder() + "/key.pem";
    const QString certificate = Sandbox::Folder() + "/certificate.pem";
    QProcess openssl;
    // The x509 option makes the certificate signed by its own key, so no authority stands behind
    // it, and nodes leaves the key without a passphrase, as QSslKey gets none below.
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost", "-keyout", key,
                              "-out", certificate});
    ASSERT_TRUE(openssl.waitForFinished());
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setPrivateKey(QSslKey(ReadFile(key).value(), QSsl::Rsa));
    identity.setLocalCertificate(QSslCertificate(ReadFile(certificate).value()));
    QSslServer server;
    server.setSslConfiguration(identity);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));

    const HttpResponse response = Send({.Url = QString("https://localhost:%1/").arg(server.serverPort())});

    EXPECT_EQ(response.Error, HttpError::Network);
    EXPECT_THAT(response.ErrorText.toStdString(), testing::HasSubstr("SSL handshake failed"));
}

} // namespace
} // namespace Orvex
