/*
 * Adds dialogs, localization and a recorded desktop to the product tests. SetUp registers the
 * commands for error and request notes, and a listener copies what reaches the notification panel
 * into Dialogs, where tests read or answer it. The publishing helpers place documents under the
 * paths the proxies load from, so they must run before the load they are meant for.
 */
#pragma once

#include "tests/model/product/ProductFixture.h"
#include "tests/support/DesktopRecorder.h"

#include "core/dialogs/NotificationVO.h"
#include "core/notes/OrvexCoreNotes.h"
#include "model/base/ConsumerFacade.h"
#include "model/dialogs/ErrorDialogProxy.h"
#include "model/dialogs/ErrorNotificationCommand.h"
#include "model/dialogs/NotificationCommand.h"
#include "model/localization/LocalizationProxy.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Testing {

using namespace Bikes::Controller::Commands;
using Core::Controller::Notes::OrvexCoreNotes;
using Core::Model::VO::NotificationVO;
using Enums::ApplicationState;

/// The product model with the dialog commands on top.
class ServicesFixture : public ProductFixture {
protected:
    void SetUp() override {
        ProductFixture::SetUp();
        App().RegisterProxy<ErrorDialogProxy>();
        App().RegisterCommand<ErrorNotificationCommand>(OrvexBikesNotes::SHOW_ERROR_NOTIFICATION);
        App().RegisterCommand<NotificationCommand>(OrvexCoreNotes::REQUEST_NOTIFICATION);
        Listen(OrvexBikesNotes::SHOW_NOTIFICATIONS_PANEL,
               [this](const NotificationVO& aDialog) { Dialogs.push_back(aDialog); });
    }

    static Facade& App() { return Facade::GetInstance(Bikes::FACADE_KEY); }
    ApplicationProxy& Application() const { return The<ApplicationProxy>(); }
    LocalizationProxy& Localization() const { return The<LocalizationProxy>(); }

    /// Loads these texts as those of the market, over the ones it has.
    void LoadTexts(const Json& aTexts, const QString& aMarket = "en") {
        Publish("api/products/v1/" + aMarket + "/app-content.json", {{"copy", aTexts}});
        // A failed ASSERT leaves just this helper; the calling test goes on and may report further
        // failures.
        ASSERT_TRUE(Await(OrvexBikesNotes::LANGUAGE_LOADED, [&] { Localization().Load(aMarket); }));
    }

    /// Serves a document of the static-data host.
    void PublishData(const QString& aFolder, const char* aDocument) {
        // Json::parse throws on malformed text, so this helper can serve wrong content but not
        // broken JSON.
        Publish("app-data/dist/Data/1/" + aFolder + "/index.JSON", Json::parse(aDocument));
    }

    // Needs at least one dialog. The copy keeps the handler alive if answering raises another
    // dialog and the vector moves its elements.
    void Answer(bool aIsYes) { NotificationVO(Dialogs.back()).ResponseHandler(aIsYes); }

    std::vector<NotificationVO> Dialogs;
    DesktopRecorder Desktop;
};

} // namespace Orvex::Testing
