#include "tests/journeys/support/ConfiguratorJourney.h"

#include "platform/media/Pictures.h"
#include "screens/configure/titles/TitleOverlay.h"

namespace Orvex::Testing {
namespace {

using Bikes::Model::Proxies::BikeProxy;
using Bikes::View::Components::TitleOverlay;

/// The host is unreachable for a while, and then answers again.
class HostComesBack : public ConfiguratorJourney {
protected:
    static QString ShownLogo() {
        const Element* item = Scene::FindOfType<TitleOverlay>()->Item();
        const auto* logo = item ? item->Find<ImageElement>("Logo") : nullptr;
        return logo && logo->HasPicture() ? PictureName(logo->Picture()) : "none";
    }
};

// The logo stands in while the selection waits for the bike's documents; the RETRY that brings them also brings it.
TEST_F(HostComesBack, TheSelectionThatARetryCarriesOnShowsTheModelsOwnLogo) {
    ReachHome();
    const auto model = Get<BikeProxy>().FindModel(BikeProxy::DEFAULT_MODEL);
    Download(model->Name);
    Host.Stop();
    Send(OrvexBikesNotes::SELECT_MODEL, model);
    EXPECT_EQ(WaitForDialog().YesText, "RETRY");

    Host.Restart();
    Answer(true);
    WaitFor(ApplicationState::Explore);
    WaitFor("the title", [] { return ShownLogo() != "none"; });
    EXPECT_EQ(ShownLogo(), model->logoUrl);
    Advance(1.5f);
    Screenshot("faults/logo-after-retry");
}

} // namespace
} // namespace Orvex::Testing
