/*
 * Gives tests an application behaviour, a facade with a JSON loader and a local host to talk to.
 * The constructor starts the host and puts its addresses into the environment; the destructor
 * takes them out again, so they do not leak into the next test. Serve supplies the host's files,
 * while Record and Count collect notes and SetAge makes a stored file look old.
 */
#pragma once

#include "core/CoreBehaviour.h"
#include "core/configuration/Config.h"
#include "core/dialogs/ErrorNotificationVO.h"
#include "core/loading/JSONProxy.h"
#include "core/notes/OrvexBikesNotes.h"
#include "platform/storage/Files.h"
#include "sample/host/SampleHost.h"
#include "tests/support/Driver.h"

namespace Orvex::Testing {

/// An application behaviour and a facade with the JSON loader, pointed at a host that serves what the test gives it.
class HostedTest : public testing::Test {
protected:
    using Config = Core::Configuration::Config;
    using ErrorNotificationVO = Bikes::Model::VO::ErrorNotificationVO;
    using JSONProxy = Core::Model::Proxies::Loading::JSONProxy;

    HostedTest() {
        _Host.Start();
        qputenv("ORVEX_API_ROOT", _Host.ApiRoot().toUtf8());
        qputenv("ORVEX_DATA_ROOT", _Host.DataRoot().toUtf8());
        _Json = _Facade.RegisterProxy<JSONProxy>();
        Record(Bikes::Controller::Notes::OrvexBikesNotes::SHOW_ERROR_NOTIFICATION, _Dialogs);
    }

    ~HostedTest() override {
        qunsetenv("ORVEX_API_ROOT");
        qunsetenv("ORVEX_DATA_ROOT");
    }

    /// Puts a file below the host's data root and answers its address.
    QString Serve(const QString& aPath, const QByteArray& aBytes) {
        WriteFile(_Content + Sample::SampleHost::DATA_PATH + aPath, aBytes);
        return _Host.DataRoot() + aPath;
    }

    template <class T>
    void Record(Note<T> aNote, std::vector<T>& aBodies) {
        // The observer keeps a reference to the vector, so the vector must live as long as notes
        // can be sent. The same holds for the counter in Count.
        _Facade.Observers(aNote).Add(
            [aNote, &aBodies](const Notification& aNotification) { aBodies.push_back(aNotification.Body(aNote)); });
    }

    template <class T>
    void Count(Note<T> aNote, int& aCount) {
        _Facade.Observers(aNote).Add([&](const Notification&) { ++aCount; });
    }

    static void SetAge(const QString& aPath, std::chrono::minutes aAge) {
        // Qt sets file times on an open file only. Writing again would renew the time, so the age
        // must be set last; a negative age dates the file in the future.
        QFile file(aPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-60 * aAge.count()), QFile::FileModificationTime);
    }

    // Members are built in the order of declaration, so the folder must come before the host that
    // takes it.
    const QString _Content = Sandbox::Folder() + "/host/";
    Sample::SampleHost _Host{_Content};
    // This exists before the constructor's body registers the loader, but also before the
    // addresses are in the environment.
    Core::CoreBehaviour* _Application = SceneObject::Create("Application")->AddComponent<Core::CoreBehaviour>();
    std::vector<ErrorNotificationVO> _Dialogs;
    Facade _Facade;
    JSONProxy* _Json = nullptr;
};

} // namespace Orvex::Testing
