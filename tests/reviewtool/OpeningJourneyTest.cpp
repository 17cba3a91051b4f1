#include "tests/reviewtool/ReviewJourney.h"

#include "core/notes/OrvexBikesNotes.h"
#include "reviewtool/client/ReviewManagementProxy.h"
#include "reviewtool/records/ReviewJson.h"
#include "reviewtool/records/Session.h"

namespace Orvex::Testing {
namespace {

using Bikes::Controller::Notes::OrvexBikesNotes;
using OpeningJourney = ReviewJourney;

constexpr char TRACK_PACK[] = "r-morvane-track";
constexpr char MISSING[] = "/missing/";

/// The review as the service lists it, but with the files of that type where the service has nothing.
Json WithFilesGone(Json aSession, const QString& aFileType) {
    for (Json& file : aSession["data"]["files"])
        if (GetString(file, "fileType") == aFileType)
            file["filePath"] = ("/files" + QString(MISSING) + GetString(file, "fileName")).toStdString();
    return aSession;
}

TEST_F(OpeningJourney, AReviewWhoseFilesCannotBeFetchedSaysSoOnceAndStaysOnTheList) {
    Launch();
    SignIn("ines.varga@example.com", "review-ines");
    // The models' bundles, the bundle of their shared materials, the manifest that lists them all.
    for (const auto& [fileType, error] : {std::pair<QString, QString>{"assetbundle", "could not be downloaded"},
                                          {"dependencies", "could not be downloaded"},
                                          {"json", "could not be loaded"}}) {
        SCOPED_TRACE(fileType.toStdString());
        // What a tap on the row does, once the service has answered with this review.
        Send(OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR, QString("SelectSessionCommand"));
        Client().SetCurrentSession(std::make_shared<ReviewTool::Model::VO::Session>(
            ReviewTool::Model::VO::ReadSession(WithFilesGone(Service.Session(TRACK_PACK), fileType))));
        WaitFor("the error", [this] { return DialogText().contains("ERROR"); });
        const int asked = Service.CountRequests(MISSING);
        Advance(5);
        EXPECT_THAT(DialogText().toStdString(), testing::HasSubstr(error.toStdString()));
        EXPECT_FALSE(IsBusy()) << "the error lowers the busy indicator";
        EXPECT_EQ(State(), ApplicationState::SessionList);
        EXPECT_GT(asked, 0);
        EXPECT_EQ(Service.CountRequests(MISSING), asked) << "a file that failed is not asked for again";
        AnswerDialog();
    }
    Screenshot("review-opening-failed");
}

} // namespace
} // namespace Orvex::Testing
