#pragma once

#include "platform/net/socket/SocketClient.h"

namespace Orvex::RenderServer::Model::VO {

struct RenderRequestVO;

/// Requests compare by identity.
using RenderRequest = std::shared_ptr<RenderRequestVO>;

/// One picture that the service has asked for.
struct RenderRequestVO {
    /// From the object of a "requestRender" event; null when that is no object, or one of its lists no array.
    static RenderRequest Read(const Json& aObject);

    std::optional<QString> EnvironmentId;
    /// The variant's id: the only thing a request must have.
    std::optional<QString> BikeId;
    /// The colour's asset id.
    std::optional<QString> BikeColor;
    QStringList PartIds;
    QStringList Options;
    std::optional<QString> Camera;
    std::optional<QString> Format;
    /// Where its picture was written.
    QString ImagePath;

    /// The acknowledgement of this packet on this socket is the request's answer.
    std::weak_ptr<SocketClient> Socket;
    std::optional<SocketPacket> Packet;
};

} // namespace Orvex::RenderServer::Model::VO
