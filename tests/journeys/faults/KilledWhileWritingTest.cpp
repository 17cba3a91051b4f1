#include "tests/journeys/support/ConfiguratorJourney.h"
#include "tests/support/DieAfter.h"

#include "model/product/ProductDataProxy.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

#include <QProcess>

namespace Orvex::Testing {
namespace {

using namespace Bikes::Model::Proxies;

class KilledWhileWriting : public ConfiguratorJourney {
protected:
    /// Saves the model's bike with one more accessory, and answers its accessories.
    QStringList SaveBike(const QString& aModel) {
        OpenBike(aModel);
        const auto accessories = Get<ProductData::ProductDataProxy>().GetAccessories()->Values();
        Send(OrvexBikesNotes::ADD_ITEM, accessories.back()->ID);
        if (Dialog())
            Answer(true);
        EXPECT_TRUE(Get<BikeProxy>().IsMyBike());
        return Get<BikeProxy>().Bike()->Accessories.IDs();
    }

    /// Starts the real configurator, which the system ends in the middle of the first write that takes a file past
    /// aBytes. Answers the signal that ended it.
    static int RunUntilAWriteKills(rlim_t aBytes) {
        QProcess configurator;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Its own files alone are to grow.
        environment.insert("MESA_SHADER_CACHE_DISABLE", "true");
        configurator.setProcessEnvironment(environment);
        configurator.setChildProcessModifier([aBytes] { DieWhenAFileGrowsPast(aBytes); });
        configurator.start(ORVEX_CONFIGURATOR, {});
        if (!configurator.waitForFinished(120'000))
            configurator.kill();
        return configurator.exitStatus() == QProcess::CrashExit ? configurator.exitCode() : 0;
    }
};

TEST_F(KilledWhileWriting, TheSettingsKeepEverySavedBike) {
    const std::pair<QString, QStringList> saved[]{{"Quessar", SaveBike("Quessar")},
                                                  {BikeProxy::DEFAULT_MODEL, SaveBike(BikeProxy::DEFAULT_MODEL)}};
    Quit();
    const QString settings = Folders::Configuration() + "/settings.ini";
    const QByteArray before = ReadFile(settings).value();

    const auto leftovers = [] {
        return QDir(Folders::Configuration()).entryList({"settings.ini.*"}, QDir::Files | QDir::Hidden);
    };
    ASSERT_EQ(RunUntilAWriteKills(before.size() / 2), SIGXFSZ);
    EXPECT_EQ(leftovers().size(), 1) << "It died while it wrote the settings";
    EXPECT_EQ(ReadFile(settings), before);
    // Where the file system has no nameless files, Qt writes the new settings under a name of their own.
    ASSERT_TRUE(WriteFile(settings + ".Tq3xZ8", before.left(before.size() / 2)));

    Host.Stop();
    for (const auto& [model, accessories] : saved) {
        SCOPED_TRACE(model.toStdString());
        OpenBike(model);
        EXPECT_TRUE(Get<BikeProxy>().IsMyBike());
        EXPECT_EQ(Get<BikeProxy>().Bike()->Accessories.IDs(), accessories);
        Send(OrvexBikesNotes::BACK_PRESSED);
    }
    EXPECT_THAT(leftovers(), testing::IsEmpty()) << "The next start clears up";
}

} // namespace
} // namespace Orvex::Testing
