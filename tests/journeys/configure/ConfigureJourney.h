#pragma once

#include "tests/journeys/showroom/ShowroomJourney.h"

#include "model/configure/PricingProxy.h"

namespace Orvex::Testing {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The adventure bike in the showroom, held in landscape.
class ConfigureJourney : public ShowroomJourney {
protected:
    static constexpr char TRAVEL_PACK[] = "OX-QS-010";
    static constexpr char RACK[] = "OX-QS-101";
    static constexpr char TOP_CASE[] = "OX-QS-102";
    static constexpr char CASE_MOUNTS[] = "OX-QS-103";
    static constexpr char SIDE_CASES[] = "OX-QS-104";
    static constexpr char TANK_BAG[] = "OX-QS-106";
    static constexpr char HEATED_GRIPS[] = "OX-QS-204";
    static constexpr char CARBON_EXHAUST[] = "OX-QS-402";

    void Explore(const QString& aModel = "Quessar", QSize aWindow = {1280, 720}) {
        OpenBike(aModel);
        ShowWindow(aWindow.width(), aWindow.height());
        Advance(2.5f);
    }

    /// From the showroom or from another category.
    static void OpenCategory(const QString& aID) {
        if (State() == ApplicationState::Explore)
            Tap("ConfigureButton");
        Tap("ConfigureMenu > " + aID);
        Advance(1.5f);
    }

    /// Taps the button of a row, which adds or removes.
    static void Toggle(const QString& aID) {
        Tap("Panels > " + aID + " > AddButton");
        Advance(0.8f);
    }

    static void Consent() {
        Tap("NotificationsPanel > Yes");
        Advance(0.8f);
    }

    /// Adds without the pointer, and agrees to what comes with it.
    void Fit(const QString& aID) {
        Send(OrvexBikesNotes::ADD_ITEM, aID);
        if (Dialog())
            Consent();
    }

    static const Bikes::Model::VO::BikeVO& Bike() { return *Get<BikeProxy>().Bike(); }
    static QString Text(const QString& aPath) { return FindShown(aPath) ? ShownTexts(aPath).join('|') : QString(); }
    static QString Total() { return Get<Bikes::Model::Proxies::PricingProxy>().TotalPriceFormatted(); }

    /// Lets every fade end first.
    static void Look(const QString& aName) {
        Advance(1.6f);
        Screenshot("configure/" + aName);
    }
};

} // namespace Orvex::Testing
