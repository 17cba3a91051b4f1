/*
 * Runs the socket client against a real service and checks acknowledgements, heartbeats,
 * reconnection and refusals. The fixture attaches its handlers before it opens the client, so no
 * early event is missed, and counts connections and errors. Its tests run once with and once
 * without the upgrade to web sockets. Packet decoding and a refused transport are tested without
 * the fixture.
 */
#include "tests/support/Driver.h"
#include "tests/support/RequestService.h"

#include "platform/net/socket/SocketClient.h"

using namespace Orvex;
using namespace Orvex::Testing;

namespace {

/// The parameter says whether the server offers web sockets.
class Socket : public testing::TestWithParam<bool> {
protected:
    Socket() {
        Client.OnConnected.Add([this] { ++Connections; });
        Client.OnError.Add([this](const SocketError& aError) { Errors.push_back(aError); });
        Client.On("echo").Add([this](const SocketPacket& aEvent) { Client.Acknowledge(aEvent, aEvent.Argument(0)); });
        Client.Open();
    }

    // Declared before the client, which needs its address to be built and is destroyed first. The
    // service pings every 200 ms and gives up after 4000 ms without an answer.
    RequestService Service{{{"allowUpgrades", GetParam()}, {"pingInterval", 200}, {"pingTimeout", 4000}}};
    SocketClient Client{Service.Address()};
    int Connections = 0;
    std::vector<SocketError> Errors;
};

} // namespace

TEST(SocketPacket, MalformedTextsAreRefused) {
    // Among the refusals are an unknown type, a missing or empty list, an event whose name is no
    // text, another namespace, an attachment, an unclosed list and an id too large for a number.
    for (const char* text : {"", "9", "2", "2{}", "2[]", "2[1]", "3[]", "2/admin,[\"a\"]", "51-[\"a\"]", "2[\"a\"",
                             "299999999999999999999[\"a\"]"})
        EXPECT_FALSE(SocketPacket::Decode(text)) << text;
    // The root namespace may be written out but is dropped when encoding, which leaves type 2
    // followed directly by id 12.
    EXPECT_EQ(SocketPacket::Decode("2/,12[\"a\",1]")->Encode(), "212[\"a\",1]");
}

TEST_P(Socket, AcknowledgesBothWaysAndOutlivesTheHeartbeatTimeOut) {
    Json acknowledged;
    // Emitted before the connection is up, so the client has to keep it and send it later for the
    // acknowledgement to arrive.
    Client.Emit("serverReady", true, [&](const Json& aArguments) { acknowledged = aArguments; });
    ASSERT_TRUE(StepUntil([&] { return !Service.Heard("connect").empty(); }));

    // Asked while the upgrade is under way, so that nothing may be lost or reordered by it.
    std::vector<Promise<Json>> echoes;
    for (int i = 0; i < 200; ++i)
        echoes.push_back(Service.Ask("echo", {QString("größer %1").arg(i)}));
    EXPECT_EQ(Settle(WhenAll(echoes)).Value().back(), "größer 199");

    // Five seconds outlast the 200 + 4000 ms after which the server would drop a silent client, so
    // staying connected proves that its pings are answered.
    EXPECT_FALSE(StepUntil([&] { return !Client.IsConnected(); }, 5));
    EXPECT_EQ(acknowledged, Json::array({"received"}));
    EXPECT_EQ(Client.IsUpgraded(), GetParam());
    EXPECT_EQ(Json(Client.Id()), Service.Heard("connect").front());
}

TEST_P(Socket, ReturnsAfterASilentServerAndForgetsItsQuestions) {
    std::optional<SocketPacket> question;
    Client.On("slow").Add([&](const SocketPacket& aEvent) { question = aEvent; });
    ASSERT_TRUE(StepUntil([&] { return !Service.Heard("connect").empty(); }));
    Service.Ask("slow");
    ASSERT_TRUE(StepUntil([&] { return question.has_value(); }));
    EXPECT_TRUE(Client.IsCurrent(*question));

    // The frozen server stays silent, so the client must notice the loss by itself and report it
    // once.
    Service.Freeze();
    ASSERT_TRUE(StepUntil([&] { return !Client.IsConnected(); }, 10));
    EXPECT_EQ(Errors.size(), 1u);
    Service.Stop();
    Service.Start();
    ASSERT_TRUE(StepUntil([&] { return Connections == 2; }));
    // The question belongs to the lost connection, and an answer to it must not be taken for one
    // on the new connection.
    EXPECT_FALSE(Client.IsCurrent(*question));
}

INSTANTIATE_TEST_SUITE_P(Transports, Socket, testing::Bool());

TEST(SocketErrors, TheServersRefusalKeepsItsCode) {
    // The server accepts web sockets alone, so the client's opening request over another transport
    // is refused, and the server's code has to reach the error handler.
    RequestService service({{"transports", {"websocket"}}});
    SocketClient client(service.Address());
    std::optional<SocketError> error;
    client.OnError.Add([&](const SocketError& aError) { error = aError; });
    client.Open();
    ASSERT_TRUE(StepUntil([&] { return error.has_value(); }));
    EXPECT_EQ(error->Code, SocketErrorCode::UnknownTransport);
}
