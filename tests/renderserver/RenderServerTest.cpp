/*
 * Runs the render server's scene against a rig whose host serves the manifest and bundles and
 * whose service sends requests and records the messages it hears. Stalled or replaced files have
 * to be in place before the server starts, because it fetches them on its way to being ready.
 * Requests then end in the path of a picture file or in a refusal text, and refusals are also
 * compared with the recorded error reports. One test starts the server as separate processes, and
 * the last two check the reading of requests and arguments without a scene.
 */
#include "tests/platform/TestGlb.h"
#include "tests/support/OwnBundles.h"
#include "tests/support/RenderServerRig.h"

#include "apps/render-server/ApplicationBehaviour.h"
#include "apps/render-server/ApplicationFacade.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "renderserver/link/WebSocketProxy.h"
#include "renderserver/requests/RenderRequestProxy.h"

using namespace Orvex;
using namespace Orvex::Testing;
using namespace Orvex::RenderServer;
using Model::Proxies::RenderRequestProxy;

namespace {

const Json RED_MORVANE = {{"bikeid", "morvane"}, {"bikecolor", "ember-red"}};
const QString REFUSAL = "Unable to render request: ";

void StartServer() {
    Scene::Load(QUrl(ApplicationBehaviour::SCENE));
}

int CountPixels(const QImage& aPicture, const std::function<bool(QColor)>& aMatches) {
    int count = 0;
    for (int y = 0; y < aPicture.height(); ++y)
        for (int x = 0; x < aPicture.width(); ++x)
            count += aMatches(aPicture.pixelColor(x, y));
    return count;
}

// Ratios follow the paint through light and shade: (120, 50, 40) counts, (120, 70, 40) does not,
// since 2 * 70 exceeds 120. The lower bound keeps out nearly black pixels such as (3, 1, 1), which
// would meet the ratios too.
bool IsRed(QColor aColour) {
    return aColour.red() > 90 && aColour.red() > 2 * aColour.green() && aColour.red() > 2 * aColour.blue();
}

} // namespace

TEST(RenderServer, BecomesReadyAndAnswersEachRequestInOrderWithItsOwnPicture) {
    RenderServerRig rig;
    // A bundle that does not arrive keeps the server from becoming ready, so the requests below
    // are made while it still waits. ClearFaults lets it go on.
    rig.Host.Stall("Pellino.glb");
    StartServer();
    ASSERT_TRUE(StepUntil([&] { return !rig.Service.Heard("serverReady").empty(); }));
    EXPECT_EQ(Settle(rig.Service.Ask("requestStatus")).Value(), false);

    // Padded ids and a padded, upper-case format have to be accepted. The last request repeats the
    // first one's bike and colour with an empty camera and an unusable format, and has to give the
    // same picture as a jpg.
    const std::vector<Json> requests = {
        RED_MORVANE,
        {{"bikeid", "morvane"}, {"bikecolor", "graphite"}},
        {{"bikeid", " quessar "}, {"bikecolor", "dune"}},
        {{"bikeid", "quessar"}, {"bikecolor", "dune"}, {"partid", {"OX-QS-102", " OX-QS-101"}}},
        {{"bikeid", "pellino"}, {"camera", 30}, {"format", " PNG"}},
        {{"bikeid", "morvane"}, {"bikecolor", "ember-red"}, {"camera", ""}, {"format", "/../x"}, {"envid", 4}},
    };
    QStringList paths;
    // Paths are collected as the answers arrive. Matching them by index to the requests below
    // therefore holds only if the answers keep the order of the requests.
    for (const Json& request : requests)
        rig.Request(request).Then([&](const Json& aPath) { paths.append(AsString(aPath)); });
    rig.Host.ClearFaults();
    rig.WaitUntilReady();
    // Comparing the whole list also rules out a repeated announcement.
    EXPECT_EQ(rig.Service.Heard("serverReady"), (std::vector<Json>{false, true}));
    EXPECT_EQ(Settle(rig.Service.Ask("requestStatus")).Value(), true);
    ASSERT_TRUE(StepUntil([&] { return paths.size() == std::ssize(requests); }, 90));

    std::vector<QImage> pictures;
    for (const QString& path : paths) {
        // The size is read before the picture is added, so it is the index of the current path.
        // Index 4 is the request for " PNG".
        const QString extension = pictures.size() == 4 ? "png" : "jpg";
        // The expression has to match the whole name, and the folder is compared next, so the
        // format "/../x" can neither show up in the name nor move the file elsewhere.
        EXPECT_THAT(
            QFileInfo(path).fileName().toStdString(),
            testing::MatchesRegex("[0-9-]{10}_(0[1-9]|1[0-2])-[0-9-]{10}[A-Za-z0-9_-]+\\." + extension.toStdString()));
        EXPECT_EQ(QFileInfo(path).path(), Folders::PersistentData());
        // A file that cannot be read gives an empty picture, whose size fails here and ends the
        // test before the pixel comparisons.
        ASSERT_EQ(pictures.emplace_back(path).size(), QSize(1280, 720));
        SavePicture(QString("render-server/%1").arg(pictures.size()), pictures.back());
    }
    // The factor and the margin allow for red parts that do not depend on the paint: with 500 red
    // pixels on the graphite bike, the red one needs more than 3000.
    EXPECT_GT(CountPixels(pictures[0], IsRed), 2 * CountPixels(pictures[1], IsRed) + 2000);
    for (size_t i = 1; i < 5; ++i)
        EXPECT_NE(pictures[i], pictures[i - 1]) << i;
    EXPECT_EQ(pictures[5], pictures[0]) << "a picture does not depend on those before it";
    EXPECT_TRUE(rig.Service.Heard("errorRequest").empty());
}

TEST(RenderServer, ReportsBadRequestsAndBundlesAndGoesOnOverPollingAlone) {
    RenderServerRig rig({{"allowUpgrades", false}});
    const auto sizeOf = [](const QString& aFile) {
        return QFileInfo(ORVEX_SAMPLE_DIR "/app-data/dist/Assets/1/Linux/" + aFile).size();
    };
    // One never counts as stored, the other is stored but cannot be opened.
    rig.Host.Replace("Lumetra.glb", QByteArray(sizeOf("Lumetra.glb") * 3 / 2, 'x'));
    // This file has exactly the sample's length, so its content is what is wrong with it. The one
    // above has 1500 bytes for every 1000 of the sample.
    rig.Host.Replace("Pellino.glb", QByteArray(sizeOf("Pellino.glb"), 'x'));
    StartServer();
    rig.WaitUntilReady();

    // Both damaged bundles are refused in the same words as a bike that does not exist. The camera
    // "nan" is listed because number parsers commonly accept it.
    const std::pair<Json, QString> cases[] = {
        {{{"bikeid", "no-such-bike"}}, "Bike data is unknown"},
        {{{"bikeid", ""}}, "Bike data is unknown"},
        {{{"bikeid", "lumetra"}}, "Bike data is unknown"},
        {{{"bikeid", "pellino"}}, "Bike data is unknown"},
        {{{"bikeid", "morvane"}, {"bikecolor", "tartan"}}, "Bike configuration data is unknown"},
        {{{"bikeid", "morvane"}, {"camera", "front"}}, "Camera data is unknown"},
        {{{"bikeid", "morvane"}, {"camera", "nan"}}, "Camera data is unknown"},
    };
    std::vector<Json> reports;
    for (const auto& [request, text] : cases) {
        EXPECT_EQ(rig.Render(request), REFUSAL + text) << request;
        reports.emplace_back(REFUSAL + text);
    }
    // The id is null, the request is no object, or the parts are no list. None of the three is
    // answered, and together they add a single entry to the expected reports.
    const std::vector unanswered{rig.Request({{"bikeid", nullptr}}), rig.Request("morvane"),
                                 rig.Request({{"bikeid", "morvane"}, {"partid", "one"}})};
    reports.emplace_back(REFUSAL + "Requested data is invalid");

    // Waiting for a good request's picture gives the server time to deal with the three before it,
    // so that finding them still pending means something.
    EXPECT_TRUE(QFile::exists(rig.Render(RED_MORVANE)));
    EXPECT_EQ(rig.Service.Heard("errorRequest"), reports);
    EXPECT_TRUE(std::ranges::all_of(unanswered, &Promise<Json>::IsPending));
    // The bundle of the wrong length was fetched once, and the later request for its bike did not
    // fetch it again.
    EXPECT_EQ(rig.Host.CountRequests("Lumetra.glb"), 1);

    // The folder has to go before a file can take its name. With a file there, no picture can be
    // created under that path, and the answer is no longer an existing file.
    QDir(Folders::PersistentData()).removeRecursively();
    WriteFile(Folders::PersistentData(), "a file where the folder was");
    EXPECT_FALSE(QFile::exists(rig.Render(RED_MORVANE)));
    EXPECT_EQ(AsString(rig.Service.Heard("errorRequest").back()), REFUSAL + "Screenshot transfer error");
}

TEST(RenderServer, KnowsABundleByItsEntryAloneAndRendersNoBikeWithoutItsParts) {
    RenderServerRig rig;
    OwnBundles bundles(rig.Host);
    // Only the JSON document of the sample bundle changes; its meshes and textures stay as they
    // are.
    const auto renamed = [](const QString& aBundle, const std::function<void(TestGlb::Json&)>& aChange) {
        return TestGlb::Edit(OwnBundles::SampleFile(aBundle), aChange);
    };
    bundles.Serve("Morvane-2019",
                  renamed("Morvane-2019", [](auto& aDocument) { aDocument["scenes"][0].erase("name"); }));
    bundles.Serve("Quessar", renamed("Quessar", [](auto& aDocument) { aDocument["scenes"][0]["name"] = "Bike"; }));
    // Three ways to lack the parts of a bike: no scene at all, a scene without nodes, and a scene
    // whose one node is just a square.
    TestGlb noScene("Pellino");
    noScene.Document.erase("scenes");
    bundles.Serve("Pellino", noScene.Bytes());
    bundles.Serve("Lumetra", TestGlb("Lumetra").Bytes());
    TestGlb otherParts("Ardessa");
    otherParts.AddSquare("mesh_Chassis", TestGlb::Unlit(1, 0, 0));
    bundles.Serve("Ardessa", otherParts.Bytes());
    StartServer();
    rig.WaitUntilReady();

    EXPECT_GT(CountPixels(QImage(rig.Render(RED_MORVANE)), IsRed), 2000);
    EXPECT_TRUE(QFile::exists(rig.Render({{"bikeid", "quessar"}, {"bikecolor", "dune"}})));
    std::vector<Json> reports;
    for (const char* bike : {"pellino", "lumetra", "ardessa"}) {
        EXPECT_EQ(rig.Render({{"bikeid", bike}}), REFUSAL + "Bike data is unknown") << bike;
        reports.emplace_back(REFUSAL + "Bike data is unknown");
    }
    EXPECT_EQ(rig.Service.Heard("errorRequest"), reports);
    // The refused bundles could be opened, so the refusals come from what is in them and not from
    // damaged files.
    EXPECT_FALSE(Sandbox::HasLogged("could not be opened"));
}

TEST(RenderServer, AManifestWithoutModelsNeverMakesItReady) {
    RenderServerRig rig;
    const Json manifest = ParseJsonObject(ReadFile(ORVEX_SAMPLE_DIR "/app-data/dist/Data/1/assets/index.JSON").value());
    Json dependenciesOnly = {{"assets", Json::array()}};
    for (const Json& entry : manifest["assets"])
        if (entry["type"] == "manifest")
            dependenciesOnly["assets"].push_back(entry);
    // Makes sure that something was taken out; with an unchanged manifest the test would say
    // nothing about missing models.
    ASSERT_LT(dependenciesOnly["assets"].size(), manifest["assets"].size());
    rig.Host.Replace("index.JSON", WriteJson(dependenciesOnly));
    StartServer();

    ASSERT_TRUE(StepUntil([&] {
        return Sandbox::HasLogged("WARNING: No assets in manifest to download?") &&
               !rig.Service.Heard("serverReady").empty();
    }));
    // Further frames give a late "true" the chance to arrive before its absence is checked.
    StepFrames(30);
    EXPECT_EQ(Settle(rig.Service.Ask("requestStatus")).Value(), false);
    EXPECT_EQ(rig.Service.Heard("serverReady"), (std::vector<Json>{false}));
}

TEST(RenderServer, ReturnsAfterARestartOfTheServiceWithoutAnsweringOldRequests) {
    RenderServerRig rig;
    rig.Host.Stall("Pellino.glb");
    StartServer();
    ASSERT_TRUE(StepUntil([&] { return !rig.Service.Heard("connect").empty(); }));
    // An unknown bike can only lead to a refusal text, so a late answer to this request could not
    // pass for the picture expected at the end.
    rig.Request({{"bikeid", "no-such-bike"}});
    // Shows that the request has reached the server before the service stops; otherwise there
    // might be no old request to forget.
    ASSERT_TRUE(StepUntil([] { return Sandbox::HasLogged("RenderServer not ready"); }));

    rig.Service.Stop();
    ASSERT_TRUE(StepUntil([] { return Sandbox::HasLogged("Connection Closed"); }));
    rig.Host.ClearFaults();
    rig.Service.Start();
    // The record of messages outlives the restart of the service, so the new connection is the
    // second entry.
    ASSERT_TRUE(StepUntil([&] { return rig.Service.Heard("connect").size() == 2; }));
    // It has the acknowledgement id that the old request had.
    EXPECT_TRUE(QFile::exists(rig.Render(RED_MORVANE)));
}

TEST(RenderServer, StartsAfreshWhenItsSceneIsLoadedAgain) {
    RenderServerRig rig;
    StartServer();
    rig.WaitUntilReady();

    Scene::Clear();
    // Waiting for the old connection to end keeps it apart from the one that the second load
    // opens.
    ASSERT_TRUE(StepUntil([&] { return rig.Service.Heard("disconnect").size() == 1; }));
    StartServer();
    rig.WaitUntilReady(2);
    EXPECT_EQ(rig.Service.Heard("connect").size(), 2);
    EXPECT_TRUE(QFile::exists(rig.Render(RED_MORVANE)));
}

TEST(RenderServer, ProcessesShareOneDataFolderAndStopCleanly) {
    RenderServerRig rigs[2];
    QProcess servers[2];
    for (int i = 0; i < 2; ++i) {
        // A child process receives a copy of the environment when it starts. The port is therefore
        // set just before each start, and the second value does not affect the first server.
        qputenv("ORVEX_RENDER_PORT", QByteArray::number(rigs[i].Service.Port()));
        servers[i].setStandardErrorFile(QProcess::nullDevice());
        servers[i].start(QCoreApplication::applicationDirPath() + "/../bin/render-server",
                         {"-processIndex", QString::number(i + 3)});
    }
    QStringList paths;
    for (int i = 0; i < 2; ++i) {
        rigs[i].WaitUntilReady();
        EXPECT_EQ(Settle(rigs[i].Service.Ask("requestProcessIndex")).Value(), i + 3);
        paths.append(rigs[i].Render(RED_MORVANE));
        servers[i].terminate();
        ASSERT_TRUE(servers[i].waitForFinished());
        // A process that SIGTERM kills outright is reported as crashed, so a normal exit with code
        // 0 shows that the server handles the signal and shuts down itself.
        EXPECT_EQ(servers[i].exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(servers[i].exitCode(), 0);
    }
    // Different names in one folder with identical bytes: the processes neither overwrite each
    // other's picture nor render differently.
    EXPECT_NE(paths[0], paths[1]);
    EXPECT_EQ(QFileInfo(paths[0]).path(), QFileInfo(paths[1]).path());
    EXPECT_EQ(ReadFile(paths[0]).value(), ReadFile(paths[1]).value());
}

TEST(RenderServer, AFullQueueRefusesFurtherRequests) {
    RenderServerRig rig;
    // Without the manifest the server does not become ready, so nothing leaves the queue while it
    // is being filled.
    rig.Host.Stall("index.JSON");
    StartServer();
    ASSERT_TRUE(StepUntil([&] { return !rig.Service.Heard("connect").empty(); }));
    auto* queue = ApplicationFacade::GetInstance().RetrieveProxy<RenderRequestProxy>();
    // The queue is filled directly up to its limit, and the request sent through the service is
    // the first one too many.
    for (size_t i = 0; i < RenderRequestProxy::MAX_QUEUED_REQUESTS; ++i)
        queue->AddRequest(Model::VO::RenderRequestVO::Read(RED_MORVANE));
    EXPECT_EQ(rig.Render(RED_MORVANE), REFUSAL + "Internal error");
}

TEST(RenderRequest, PartsSortWithoutRegardToCase) {
    Model::VO::RenderRequestVO request{.PartIds = {"B", " A", "b", "a"}};
    RenderRequestProxy::UnifyRequest(request);
    // The blank before "A" is trimmed. Among equal letters the lower case comes first, although
    // the input has "A" before "a" and "B" before "b".
    EXPECT_EQ(request.PartIds, QStringList({"a", "A", "b", "B"}));
}

TEST(RenderRequest, TheLastProcessIndexWinsAndAMalformedOneIsZero) {
    // Each text is put behind "server|" and split at the bars, so the second case reads 3 and then
    // " +7 ", which gives 7. The option's own case matters, and a missing or unreadable number
    // gives 0.
    const std::pair<QString, int> cases[] = {{"", 0},
                                             {"-processIndex|3|-processIndex| +7 ", 7},
                                             {"-processIndex", 0},
                                             {"-processIndex|2x", 0},
                                             {"-processindex|2", 0},
                                             {"-processIndex|-4", -4}};
    for (const auto& [arguments, index] : cases)
        EXPECT_EQ(Model::Proxies::WebSocketProxy::ProcessIndex(("server|" + arguments).split('|')), index);
}
