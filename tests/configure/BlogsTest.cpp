/*
 * Checks the blog screen as the application drives it: a state note opens or closes it, and its
 * close button sends a request for another state. The fixture connects view and mediator through
 * its own Facade and collects those requests in States. It does not carry them out, so a test
 * announces each change of state itself.
 */
#include "tests/configure/Clicks.h"

#include "core/notes/OrvexBikesNotes.h"
#include "screens/configure/blogs/BlogsMediator.h"

namespace Orvex::Testing {
namespace {

using namespace Bikes::View::Components;
using Bikes::Controller::Notes::OrvexBikesNotes;
using Bikes::Model::Enums::ApplicationState;
using Bikes::View::Mediators::BlogsMediator;

class Blogs : public testing::Test {
protected:
    void SetUp() override {
        ShowWindow(450, 800);
        LoadQml("import Orvex.Configure\nUICanvas { CanvasScaler {} BlogsScene {} }");
        View = Scene::FindOfType<BlogsView>();
        App.RegisterMediator<BlogsMediator>(View);
        App.Observers(OrvexBikesNotes::SET_APPLICATION_STATE).Add([this](const Notification& aNote) {
            States.push_back(aNote.Body(OrvexBikesNotes::SET_APPLICATION_STATE));
        });
        StepFrames();
    }

    // Announces the blog state and waits until the screen has opened.
    void Enter() {
        App.SendNotification(OrvexBikesNotes::APPLICATION_STATE_CHANGED, ApplicationState::Blogs);
        Advance(1);
    }

    Facade App;
    BlogsView* View = nullptr;
    std::vector<ApplicationState> States;
};

TEST_F(Blogs, TheScreenOpensWithItsHeaderOverAnEmptyGridAndClosesToTheHomeMenu) {
    EXPECT_FALSE(FindShown("Blogs"));
    Enter();
    EXPECT_TRUE(FindShown("Blogs > CloseButton"));
    // The grid has no entries at this point, yet the text for an empty list stays hidden.
    EXPECT_FALSE(FindShown("Blogs > NoItemsText"));
    Click("Blogs > CloseButton");
    EXPECT_EQ(States, std::vector{ApplicationState::RangeMenu});

    // The click only asked for the home menu; the screen starts to close when the change is
    // announced.
    App.SendNotification(OrvexBikesNotes::APPLICATION_STATE_CHANGED, ApplicationState::RangeMenu);
    Advance(0.5f);
    EXPECT_TRUE(FindShown("Blogs")) << "It waits 0.4 seconds before it fades";
    Advance(1);
    EXPECT_FALSE(FindShown("Blogs"));
}

TEST_F(Blogs, AnEntryOpensItsDetailsWhichTheFirstCloseTakesAway) {
    Enter();
    View->MenuItems = {{.ID = "ride-report", .Title = QString(40, 'a'), .Date = "1 May", .Body = "Body"}};
    View->Populate(false);
    Advance(1);
    // The 40 letters are cut to 36, followed by three dots, and shown in capitals.
    EXPECT_EQ(ShownTexts("ride-report > Title").first(), QString(36, 'A') + "...");
    EXPECT_FALSE(FindShown("Blogs > NoItemsText"));

    Click("ride-report");
    Advance(1);
    EXPECT_EQ(View->GetSelectedItem()->ID, "ride-report");
    // An x of 0 means that the details have finished sliding into place.
    EXPECT_EQ(FindShown("BlogDetails")->x(), 0);
    // With the details open, this close takes only them away and asks for no state. The next one
    // finds them gone and leaves the screen.
    Click("Blogs > CloseButton");
    Advance(1);
    EXPECT_FALSE(FindShown("BlogDetails"));
    EXPECT_TRUE(States.empty());
    Click("Blogs > CloseButton");
    EXPECT_EQ(States, std::vector{ApplicationState::RangeMenu});
}

} // namespace
} // namespace Orvex::Testing
