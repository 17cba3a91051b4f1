/*
 * Carries one request from its start to its answer, in two runs of Execute. START_RENDER_REQUEST
 * leads to SetUp, which picks the colour and parts and sends REQUEST_UPDATE_BIKE; the later
 * UPDATED_BIKE_CONFIGURATION leads to Capture, which takes, encodes and writes the picture. The
 * command keeps nothing between the runs, so the second finds its request through
 * RenderRequestProxy. A finished or failed request goes through CompleteAfterFrame, which lets the
 * queue move on.
 */
#include "renderserver/requests/RenderRequestFlowCommand.h"

#include "model/mapping/AssetMappingProxy.h"
#include "model/records/bike/BikeVO.h"
#include "platform/media/Pictures.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "renderserver/requests/RenderRequestProxy.h"
#include "renderserver/requests/RequestModelUpdateVO.h"
#include "renderserver/shell/ApplicationProxy.h"
#include "renderserver/shell/RenderServerNotes.h"
#include "renderserver/view/ViewControllerMediator.h"

#include <QRegularExpression>

namespace Orvex::RenderServer::Controller::Commands::Rendering {

using namespace Bikes::Model::VO;
using Bikes::Model::Proxies::AssetMappingProxy;
using Model::Enums::RenderError;
using Model::Proxies::RenderRequestProxy;
using Model::VO::RenderRequest;
using Model::VO::RenderRequestVO;
using Notes::RenderServerNotes;

namespace {

constexpr int JPG_QUALITY = 80;

/// The requested colour, or the model's first when none is named. None for a colour that would leave it without
/// bodywork.
std::optional<QString> ChooseColour(const RenderRequestVO& aRequest, const AssetMapVO& aMap) {
    // With red and blue as default colours, naming none gives red, blue gives blue and green gives
    // no result. A model without painted parts takes any colour, or an empty one when none is
    // named.
    QStringList painted;
    for (const AssetPartVO& part : aMap.ConfigParts)
        if (part.IsDefault && !part.ModelColor.isEmpty())
            painted.append(part.ModelColor);
    const QString colour = aRequest.BikeColor.value_or(QString());
    if (colour.isEmpty())
        return painted.value(0);
    return painted.isEmpty() || painted.contains(colour) ? std::optional(colour) : std::nullopt;
}

// Serves as the input from which GetBikePartList works out the parts. BikeId must be set, which
// ValidateRequest has checked before queueing.
BikeVO MakeBike(const RenderRequestVO& aRequest, const AssetMapVO& aMap, const QString& aColour) {
    const QString& variant = *aRequest.BikeId;
    BikeVO bike(std::make_shared<VariantVO>(VariantVO{.Model = aMap.Model, .ID = variant}),
                std::make_shared<ColorMapVO>(ColorMapVO{.VariantID = variant, .ID = aColour, .AssetID = aColour}));
    for (const QString& id : aRequest.PartIds) {
        const auto item = std::make_shared<AccessoryVO>();
        item->ID = id;
        bike.Accessories.Add(item);
    }
    return bike;
}

/// The peer chooses the socket's id and the format, so neither reaches the name as it came.
QString FileName(QString aSocketId, bool aIsPng) {
    static const QRegularExpression unsafe("[^A-Za-z0-9_-]");
    // Qt counts the hours to twelve only when it also prints AM or PM.
    const QString time = QLocale::c().toString(QDateTime::currentDateTime(), "yyyy-MM-dd_hh-mm-ss-zzzAP").chopped(2);
    // An id of "../a b" comes out as "ab": dots, slashes and blanks go, and at most 64 characters
    // remain.
    return time + '-' + aSocketId.remove(unsafe).left(64) + (aIsPng ? ".png" : ".jpg");
}

} // namespace

void RenderRequestFlowCommand::Execute(const Notification& aNotification) {
    const bool isStart = aNotification.Name() == RenderServerNotes::START_RENDER_REQUEST;
    // Held by value, so the request lives on even if the queue drops it meanwhile.
    const RenderRequest request = isStart ? aNotification.Body(RenderServerNotes::START_RENDER_REQUEST)
                                          : RetrieveProxy<RenderRequestProxy>()->CurrentRequest();
    if (!request)
        return;
    if (isStart)
        SetUp(request);
    else if (aNotification.Body(RenderServerNotes::UPDATED_BIKE_CONFIGURATION))
        Capture(request);
    else
        Fail(request, RenderError::MODEL_LOAD_ERROR);
}

void RenderRequestFlowCommand::SetUp(const RenderRequest& aRequest) {
    const auto socket = aRequest->Socket.lock();
    if (!socket || !aRequest->Packet) {
        qWarning("Socket or Packet is NULL!");
        return Fail(aRequest, RenderError::INTERNAL_ERROR);
    }
    // The connection that asked is gone, so the request is completed without a picture or an
    // error.
    if (!socket->IsCurrent(*aRequest->Packet)) {
        qWarning("Dropping a request whose connection has closed");
        return CompleteAfterFrame(aRequest);
    }

    const auto* mapping = RetrieveProxy<AssetMappingProxy>();
    const AssetMapVO* map = mapping->GetAssetMapOfVariant(*aRequest->BikeId);
    if (!map)
        return Fail(aRequest, RenderError::MODEL_LOAD_ERROR);
    const auto colour = ChooseColour(*aRequest, *map);
    if (!colour)
        return Fail(aRequest, RenderError::MODEL_CONFIGURATION_ERROR);
    const QStringList parts = mapping->GetBikePartList(MakeBike(*aRequest, *map, *colour));
    // The work pauses here until UPDATED_BIKE_CONFIGURATION runs Execute again.
    SendNotification(RenderServerNotes::REQUEST_UPDATE_BIKE, Model::VO::RequestModelUpdateVO{map->AssetBundle, parts});
}

void RenderRequestFlowCommand::Capture(const RenderRequest& aRequest) {
    std::optional<float> yaw;
    // "45.5" gives a yaw of 45.5 and "front" a CAMERA_ERROR. "nan" and "inf" do parse as numbers,
    // hence the finite test. An empty text counts as no camera and leaves yaw unset.
    if (const QString camera = aRequest->Camera.value_or(QString()); !camera.isEmpty()) {
        bool isNumber = false;
        yaw = camera.toFloat(&isNumber);
        if (!isNumber || !std::isfinite(*yaw))
            return Fail(aRequest, RenderError::CAMERA_ERROR);
    }

    // Holds for " PNG " too, because UnifyRequest has trimmed and lowered it. Any other format, or
    // none, gives a JPEG.
    const bool isPng = aRequest->Format == "png";
    // Still empty after the lambda means that no picture was encoded.
    QByteArray bytes;
    RunReporting([&] {
        auto* view = GetFacade().RetrieveMediator<View::Mediators::ViewControllerMediator>();
        const QImage picture = view->TakePicture(yaw);
        bytes = isPng ? EncodePng(picture) : EncodeJpeg(picture, JPG_QUALITY);
    });
    if (bytes.isEmpty())
        return Fail(aRequest, RenderError::SCREENSHOT_GENERATION_ERROR);

    const auto* queue = RetrieveProxy<RenderRequestProxy>();
    const QString socketId = aRequest->Socket.lock()->Id();
    const QString path = JoinPath(Folders::PersistentData(), FileName(socketId, isPng));
    qWarning().noquote() << QString("HandleScreenshotComplete: %1 - size: %2 - socket: %3")
                                .arg(path, QString::number(bytes.size()), socketId);
    if (QString error; WriteFile(path, bytes, &error)) {
        aRequest->ImagePath = path;
        queue->Answer(*aRequest, path);
    } else {
        qCritical().noquote() << "Error occured while writing image byte array : " + error;
        // The acknowledgement carries the file error, while the RENDER_ERROR note carries the
        // general code.
        queue->Refuse(*aRequest, RenderError::SCREENSHOT_WRITE_ERROR, error);
    }
    // Reached after success and write failure alike; the earlier exits complete through Fail.
    CompleteAfterFrame(aRequest);
}

// Only for a request that has not been answered yet, since Refuse acknowledges it.
void RenderRequestFlowCommand::Fail(const RenderRequest& aRequest, RenderError aError) {
    RetrieveProxy<RenderRequestProxy>()->Refuse(*aRequest, aError);
    CompleteAfterFrame(aRequest);
}

void RenderRequestFlowCommand::CompleteAfterFrame(const RenderRequest& aRequest) {
    Facade& facade = GetFacade();
    // The lambda holds the facade and its own share of the request, not this, so it does not need
    // the command to outlive the frame.
    RetrieveProxy<Model::Proxies::ApplicationProxy>()->ApplicationBehaviour().WaitOneFrame(facade.Guard(
        [&facade, aRequest] { facade.SendNotification(RenderServerNotes::RENDER_REQUEST_COMPLETE, aRequest); }));
}

} // namespace Orvex::RenderServer::Controller::Commands::Rendering
