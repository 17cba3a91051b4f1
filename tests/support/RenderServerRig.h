#pragma once

#include "sample/host/SampleHost.h"
#include "tests/support/Driver.h"
#include "tests/support/RequestService.h"

namespace Orvex::Testing {

/// What a render server needs around it: the sample host and the request service, named in the environment.
struct RenderServerRig {
    explicit RenderServerRig(Json aServiceOptions = Json::object()) : Service(std::move(aServiceOptions)) {
        Host.Start();
        qputenv("ORVEX_DATA_ROOT", Host.DataRoot().toUtf8());
        qputenv("ORVEX_RENDER_PORT", QByteArray::number(Service.Port()));
    }

    /// Until readiness has been reported that often.
    void WaitUntilReady(int aTimes = 1) {
        if (!StepUntil([&] { return std::ranges::count(Service.Heard("serverReady"), Json(true)) >= aTimes; }, 90))
            throw std::runtime_error("The render server did not become ready");
    }

    Promise<Json> Request(const Json& aRequest) { return Service.Ask("requestRender", Json::array({aRequest})); }
    QString Render(const Json& aRequest) { return AsString(Settle(Request(aRequest), 90).Value()); }

    Sample::SampleHost Host{ORVEX_SAMPLE_DIR};
    RequestService Service;
};

} // namespace Orvex::Testing
