#pragma once

#include "core/dialogs/ErrorNotificationVO.h"
#include "core/dialogs/NotificationRequestVO.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/bike/BikeProxy.h"
#include "model/product/ProductDataProxy.h"
#include "sample/host/SampleHost.h"
#include "tests/support/Driver.h"

#include <QTemporaryDir>

namespace Orvex::Testing {

using namespace Bikes::Model;
using namespace Bikes::Model::Proxies;
using Bikes::Controller::Notes::OrvexBikesNotes;
using ProductData::ProductDataProxy;

/// The ids of the records in order, separated by blanks.
template <class Records>
QString IdsOf(const Records& aRecords) {
    QStringList ids;
    for (const auto& record : aRecords)
        ids.append(record->ID);
    return ids.join(' ');
}

/// The product model with its real loaders and commands, over a host that serves a small range in the markets "en"
/// and "de-DE". The model "Tern" has the variants "tern" (red, blue), "tern-plus" (green, blue) and "tern-old", which
/// the mapping drops.
class ProductFixture : public testing::Test {
protected:
    static constexpr char CATEGORIES[] = "api/products/v1/en/bikes.json";
    static constexpr char BIKE[] = "api/products/v1/en/bikes/Tern.json";
    static constexpr char ACCESSORIES[] = "api/products/v1/en/bikes/Tern/tern/accessories.json";
    static constexpr char PLUS_ACCESSORIES[] = "api/products/v1/en/bikes/Tern/tern-plus/accessories.json";
    static constexpr char CATALOGUE[] = "api/products/v1/en/accessories.json";
    static constexpr char MAPPING[] = "app-data/dist/Data/1/prefabs/index.JSON";
    static constexpr char CAMERAS[] = "app-data/dist/Data/1/usps/index.JSON";
    static constexpr char CLOSE_UPS[] = "app-data/dist/Data/1/features/index.JSON";

    void SetUp() override;
    void TearDown() override;

    /// Starts the host and sends all further requests to it.
    static void Use(Sample::SampleHost& aHost);
    /// Serves the document from now on, and drops the cached copies of all documents.
    void Publish(const QString& aFile, const Json& aDocument);
    /// Serves the document with the value at a JSON pointer replaced.
    void Change(const QString& aFile, const std::string& aPointer, const Json& aValue);
    /// The document as the fixture serves it at first.
    static Json Original(const QString& aFile);

    /// Starts the model as a new run of the application would: only the stored settings and the cache carry over.
    void Launch();
    /// Loads the range and offers "Tern" with its bundle on the device, as the start-up gate would.
    void LoadRange();
    void SelectTern();
    /// Runs a load until it sends the notification or asks for an error dialog. Tells whether it was the former.
    bool Await(const QString& aNotification, std::function<void()> aStart);
    bool Retry(const QString& aNotification) { return Await(aNotification, Errors.back().RetryCallback); }

    /// Sends through the note, with the body that it declares.
    template <class T, class... Body>
    void Send(Note<T> aNote, Body&&... aBody) {
        _Facade->SendNotification(aNote, std::forward<Body>(aBody)...);
    }
    /// Calls the listener with the body of each such notification.
    template <RequiredBody T>
    void Listen(Note<T> aNote, std::type_identity_t<std::function<void(const T&)>> aListener) {
        _Facade->Observers(aNote).Add(
            [aNote, aListener](const Notification& aNotification) { aListener(aNotification.Body(aNote)); });
    }
    /// The same for a note whose body may be left out: here each must come with one.
    template <class T>
    void Listen(Note<Optional<T>> aNote, std::type_identity_t<std::function<void(const T&)>> aListener) {
        _Facade->Observers(aNote).Add([aNote, aListener](const Notification& aNotification) {
            const T* body = aNotification.TryBody(aNote);
            ASSERT_TRUE(body) << aNote.Name() << " came without a body";
            aListener(*body);
        });
    }

    template <class T>
    T& The() const {
        return *_Facade->RetrieveProxy<T>();
    }
    ProductDataProxy& Product() const { return The<ProductDataProxy>(); }
    BikeProxy& Bikes() const { return The<BikeProxy>(); }
    QString Fitted() const { return IdsOf(Bikes().Bike()->Accessories); }

    QTemporaryDir Content;
    Sample::SampleHost Host{Content.path()};
    /// The names of the model's announcements, in order.
    QStringList Sent;
    QSet<QString> Indicators;
    std::vector<VO::ErrorNotificationVO> Errors;
    std::vector<Core::Model::VO::NotificationRequestVO> Questions;

private:
    void RegisterModel();
    void Observe();

    Facade* _Facade = nullptr;
    SceneObject* _Application = nullptr;
};

} // namespace Orvex::Testing
