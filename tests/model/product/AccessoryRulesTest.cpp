/*
 * Plays short scripts of requests on a bike and compares the accessories that end up fitted, the
 * questions and changes reported on the way, and the price. Each row of the table becomes a test
 * of its own: its first script prepares the bike unobserved, then the second runs with listeners
 * attached. Requests travel as notes, and consent is given by calling the handler that came with
 * the latest question.
 */
#include "ProductFixture.h"

#include "core/notes/OrvexCoreNotes.h"
#include "model/configure/PricingProxy.h"

namespace Orvex::Testing {
namespace {

using Core::Model::Enums::NotificationType;
using Item = std::shared_ptr<VO::BikeItemVO>;

struct RuleCase {
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
    // underscores, or GoogleTest refuses it.
    const char* Name;
    /// "+id" adds, "-id" removes, "=id" picks a colour; "yes" and "no" answer the last question.
    QString Before;
    QString Steps;
    // The IDs in the order of fitting; a kit's children stand before the kit.
    QString Fitted;
    /// The questions ("add?" with the missing items, "remove?") and the reported items that the steps lead to.
    QString Reports;
    /// On top of the variant's 10,000.
    float Extra;
};

// The extras add up over the rows: rack 100, screen 120 and tour 50 make the 270 of a full tour,
// whose bundled strap costs nothing. Taking the strap out of the pack removes the pack as well,
// and the liner left alone then costs 500, more than the 450 of the whole pack. Rows in blue
// include 1,250.5 for the colour.
const RuleCase RULE_CASES[] = {
    {"PlainItemsKeepTheirOrder", "", "+screen +rack", "screen rack", "screen rack", 220},
    {"FittedOrUnknownItemIsNotAdded", "+case yes", "+case +rack +gone", "rack case", "", 400},
    {"UnfittedItemIsNotRemoved", "+rack", "-case -gone", "rack", "", 100},
    {"KitWaitsForConsent", "", "+case", "", "add?Rack", 0},
    {"KitRefused", "", "+case no", "", "add?Rack", 0},
    {"KitAcceptedBringsItsChildFirst", "", "+case yes", "rack case", "add?Rack case", 400},
    {"KitDoesNotBringGrandchildren", "", "+backrest yes", "case backrest", "add?Case backrest", 340},
    {"OnlyChildIsAskedAboutEvenIfBundled", "", "+solo yes", "liner solo", "add?Liner solo", 60},
    {"BundledChildrenComeUnaskedAndUnpriced", "", "+pack", "liner strap pack", "pack", 450},
    {"QuestionListsTheUnbundledChildren", "", "+tour yes", "rack screen strap tour", "add?Rack, Screen tour", 270},
    {"QuestionLeavesOutFittedChildren", "+screen", "+tour no", "screen", "add?Rack", 120},
    {"FittedFirstChildSkipsTheQuestion", "+rack", "+tour", "rack screen strap tour", "tour", 270},
    {"AlternateLeavesUnreported", "+screen +cowl", "+tinted", "cowl tinted", "tinted", 280},
    {"AlternateTakesItsKitAlong", "+tour yes", "+tinted", "tinted", "tour tinted", 130},
    {"AlternateTakesTheChildrenOfAnUnfittedKit", "+strap +cowl", "+roll", "cowl roll", "roll", 250},
    {"ChildDoesNotPushOutItsAlternate", "+tinted +rack", "+tour", "tinted rack screen strap tour", "tour", 400},
    {"RemovingAKitRefused", "+case yes", "-case no", "rack case", "remove?", 400},
    {"RemovingAKitTakesChildrenAndKits", "+case yes +backrest +cowl", "-case yes", "cowl", "remove? case", 150},
    {"RemovingAChildTakesItsKitsOnly", "+case yes +backrest", "-rack", "backrest", "rack", 40},
    {"RemovingABundledChildPricesItsSibling", "+pack", "-strap", "liner", "strap", 500},
    {"ChildOfAnotherColourIsSkipped", "=blue", "+race yes", "strap race", "add?Cowl, Strap race", 1280.5f},
    {"KitOfAnotherColourLeavesItsChild", "", "+bluecase yes", "rack", "add?Rack", 100},
    {"RestrictionNamesTheVariant", "", "+lowseat +highseat", "highseat", "highseat", 210},
    {"ColourChangeDropsOnlyWhatDoesNotSuit", "+race yes", "=blue", "strap race", "", 1280.5f},
    {"UnknownColourMeansTheFirst", "=blue +rack +bluecase", "=green", "rack", "", 100},
};

class AccessoryRules : public ProductFixture, public testing::WithParamInterface<RuleCase> {
protected:
    void Play(const QString& aSteps) {
        static const std::map<QChar, Note<QString>> REQUESTS{
            {'+', OrvexBikesNotes::ADD_ITEM}, {'-', OrvexBikesNotes::REMOVE_ITEM}, {'=', OrvexBikesNotes::SET_COLOR}};
        for (const QString& step : aSteps.split(' ', Qt::SkipEmptyParts)) {
            // The first character picks the request and the rest is the ID. A word without such a
            // sign answers the latest question, and anything but "yes" refuses, so an answer must
            // follow the step that asks.
            if (const auto request = REQUESTS.find(step.front()); request != REQUESTS.end())
                Send(request->second, step.mid(1));
            else
                Questions.at(Questions.size() - 1).ResponseHandler(step == "yes");
        }
    }
};

QString Describe(const Core::Model::VO::NotificationRequestVO& aQuestion) {
    // The cast needs exactly the shared pointer type that was stored and throws on any other.
    if (aQuestion.NotificationType == NotificationType::AddDependency)
        return "add?" + std::any_cast<Item>(aQuestion.NotificationConflict)->Description;
    return aQuestion.NotificationType == NotificationType::RemoveChildren ? "remove?" : "?";
}

TEST_P(AccessoryRules, Apply) {
    SelectTern();
    Play(GetParam().Before);
    // Attached after the preparation, so that its reports do not count. Both listeners write to
    // one list, which therefore also shows that a question comes before the change it leads to.
    QStringList reports;
    Listen(OrvexBikesNotes::BIKE_ITEM_CHANGED, [&](const Item& aItem) { reports.append(aItem->ID); });
    Listen(Core::Controller::Notes::OrvexCoreNotes::REQUEST_NOTIFICATION,
           [&](const auto& aQuestion) { reports.append(Describe(aQuestion)); });
    Play(GetParam().Steps);

    EXPECT_EQ(Fitted(), GetParam().Fitted);
    EXPECT_EQ(reports.join(' '), GetParam().Reports);
    // An exact comparison works because the amounts are whole or end in .5, which a float holds
    // without rounding.
    EXPECT_EQ(The<PricingProxy>().TotalPrice(), 10000 + GetParam().Extra);
}

INSTANTIATE_TEST_SUITE_P(, AccessoryRules, testing::ValuesIn(RULE_CASES),
                         [](const auto& aInfo) { return aInfo.param.Name; });

} // namespace
} // namespace Orvex::Testing
