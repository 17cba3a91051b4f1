/*
 * Loads regions, texts, videos and onboarding steps from documents served by a fake host and
 * checks what the proxies make of them. A test publishes a document, starts the load inside Await,
 * which tells whether the expected note arrived, and then reads the proxy. After a failed Await, a
 * corrected document and Retry run the same load again. The market is shared state: it selects
 * both texts and price format, so the order of SetMarket and Load calls matters within a test.
 */
#include "tests/model/services/ServicesFixture.h"

#include "model/localization/LanguageUtilities.h"
#include "model/media/MediaProxy.h"
#include "model/onboarding/OnBoardingProxy.h"
#include "platform/async/Worker.h"
#include "platform/storage/StoredSettings.h"

namespace Orvex::Testing {
namespace {

class Markets : public ServicesFixture {
protected:
    // Returns whether the regions were accepted. Starting from Json::array() makes an empty list
    // go out as [], not as null, so the empty case tests an empty list and not a wrong type.
    bool Offer(const QStringList& aMarkets) {
        Json regions = Json::array();
        for (const QString& market : aMarkets)
            regions.push_back({{"locale", market}});
        Publish("api/products/v1/regions.json", {{"regions", regions}});
        return Await(OrvexBikesNotes::REGIONS_LOADED, [&] { Localization().LoadRegions(); });
    }
};

TEST_F(Markets, TheChoiceHoldsWhileItIsOnOfferAndTheDeviceDecidesWithoutOne) {
    int changes = 0;
    Listen(OrvexBikesNotes::MARKET_UPDATE, [&](const QString&) { ++changes; });
    // Without a stored choice the device locale decides, so the key has to go before the first
    // offer.
    StoredSettings::DeleteKey("Locale");
    const QString device = LanguageUtilities::GetSystemLocale();
    ASSERT_TRUE(Offer({"ch", device}));
    EXPECT_EQ(Localization().Market(), device);

    Localization().SetMarket(device);
    Localization().SetMarket(device);
    // The listener was there before the offer, so the count of 1 covers the offer and both
    // SetMarket calls: setting the same market again raises no second note.
    EXPECT_EQ(changes, 1);

    Localization().SetMarket("ch");
    ASSERT_TRUE(Offer({"ch"}));
    EXPECT_EQ(Localization().Market(), "ch");
    // Markets are compared with their case: "CH" does not keep the chosen "ch" on offer, so the
    // choice is given up and "en" is stored.
    ASSERT_TRUE(Offer({"CH", device}));
    EXPECT_EQ(StoredSettings::GetString("Locale"), "en");
}

TEST_F(Markets, AnEmptyListOrTableIsAnErrorThatARetryCanMend) {
    EXPECT_FALSE(Offer({}));
    // The refused empty list leaves two regions in place, so a failed load does not clear what was
    // there.
    EXPECT_EQ(Localization().Regions().size(), 2u);

    // A document without "copy" fails the load, yet Loaded() stays true because the earlier texts
    // remain usable.
    Host.Replace("de-DE/app-content", "{}");
    EXPECT_FALSE(Await(OrvexBikesNotes::LANGUAGE_LOADED, [&] { Localization().Load("de-DE"); }));
    EXPECT_TRUE(Localization().Loaded());

    // The faulty document is fresh in the cache, and must not be what the retry gets.
    Host.Replace("de-DE/app-content", R"({"copy": {"app_yes": "Ja"}})");
    EXPECT_TRUE(Retry(OrvexBikesNotes::LANGUAGE_LOADED));
    // The document spells the key "app_yes" and the lookup "APP_YES", so keys match regardless of
    // case.
    EXPECT_EQ(Localization().GetText("APP_YES"), "Ja");
}

TEST_F(Markets, TextsOfAMarketThatWasLeftAreDropped) {
    Publish("api/products/v1/de-DE/app-content.json", {{"copy", {{"APP_YES", "Ja"}}}});
    LoadTexts({{"APP_YES", "Yes"}});
    Localization().Load("de-DE");
    Localization().Load("en");
    // Both the background work and a few more frames must pass, or the test could end before the
    // late German answer had a chance to overwrite "Yes". The request count of 1 shows that this
    // answer was really asked for.
    ASSERT_TRUE(StepUntil([] { return !BackgroundWork::IsAnyPending(); }));
    StepFrames(5);
    EXPECT_EQ(Host.CountRequests("de-DE/app-content"), 1);
    EXPECT_EQ(Localization().GetText("APP_YES"), "Yes");
}

TEST_F(Markets, PricesFollowTheMarketAndAnUnknownOneHasNoCurrency) {
    ASSERT_TRUE(Offer({"en", "en-GB", "de-DE", "ch", "zz"}));
    // In "ch" a whole amount ends in ".-" (12345 gives "12,345.- CHF") while 1234.5 keeps two
    // decimals. The unknown "zz" gets neither a currency nor grouping. A price of 0 gives an empty
    // text when the second argument is true.
    const std::tuple<QString, float, QString> cases[]{
        {"en", 1234.5f, "€1,234.50"},
        {"en-GB", 19.99f, "£19.99"},
        {"de-DE", 1234.5f, "1.234,50\u00a0€"},
        {"ch", 12345, "12,345.- CHF"},
        {"ch", 1234.5f, "1,234.50 CHF"},
        {"zz", 1234.5f, "1234.50"},
        {"en", 0, ""},
    };
    for (const auto& [market, price, text] : cases) {
        Localization().SetMarket(market);
        EXPECT_EQ(LanguageUtilities::GetFormattedPrice(price, true), text);
    }
    // Relies on the last case having left the market at "en"; a case added after it would change
    // the currency expected here.
    EXPECT_EQ(LanguageUtilities::GetFormattedPrice(0, false), "€0.00");
}

TEST_F(Markets, RegisteredTextsFollowTheLanguageAndOutliveTheirElements) {
    const auto add = [&](const char* aKey, bool aIsUpperCase, const char* aDefault) {
        auto* element = SceneObject::Create<TextElement>(aKey);
        Localization().RegisterChild({aKey, element, aIsUpperCase, aDefault});
        return element;
    };
    const auto* size = add("APP_SIZE", true, "");
    const auto* blank = add("APP_BLANK", false, "Fallback");
    // This element is destroyed while its registration stays, so the later UpdateChildren must
    // cope with an entry whose element is gone.
    add("APP_SIZE", false, "")->Destroy();
    EXPECT_EQ(size->Text(), "N/A");

    // Covers three rules at once: keys match in any case, upper-casing handles "ü", and an empty
    // text counts as missing, so the default "Fallback" is shown.
    LoadTexts({{"App_Size", "Tür"}, {"APP_BLANK", ""}}, "de-DE");
    Localization().UpdateChildren();
    EXPECT_EQ(size->Text(), "TÜR");
    EXPECT_EQ(blank->Text(), "Fallback");
}

TEST(TextLimit, CountsCharactersAndNeverSplitsOne) {
    // Each motorcycle takes two UTF-16 units, so the text has 5 characters but 7 units. A limit of
    // 4 keeps four whole characters and adds the suffix on top; a limit of 5 leaves the text as it
    // is.
    EXPECT_EQ(LanguageUtilities::GetTextLimit("a🏍b🏍c", 4, "..."), "a🏍b🏍...");
    EXPECT_EQ(LanguageUtilities::GetTextLimit("a🏍b🏍c", 5, "..."), "a🏍b🏍c");
}

using Videos = ServicesFixture;

TEST_F(Videos, ChannelsCountAsLoadedOnlyWhenAllCouldBeRead) {
    auto* media = App().RegisterProxy<MediaProxy>();
    // The first channel is fine, but the numeric title in the second one fails the whole document.
    PublishData("media", R"({"channel": [{"title": "Fine"}, {"playlists": {"a": {"items": [{"title": 7}]}}}]})");
    EXPECT_FALSE(Await(OrvexBikesNotes::MEDIA_DATA_LOADED, [&] { media->LoadData(); }));
    EXPECT_FALSE(media->Loaded());

    PublishData("media", R"({"channel": [
        {"title": "Tours", "key": "TOURING", "playlists": {"z": {"items": [{"videoId": "v1"}]}, "a": {}}},
        {"title": "Tours"}]})");
    ASSERT_TRUE(Retry(OrvexBikesNotes::MEDIA_DATA_LOADED));
    LoadTexts({{"APP_RANGE_TOURING", "Touren"}});
    ASSERT_EQ(media->GetMediaCategories().size(), 2u);
    // The key "TOURING" leads to the text "APP_RANGE_TOURING"; a channel without a key shows its
    // own title.
    EXPECT_EQ(media->GetRangeName(media->GetMediaCategories()[0]), "Touren");
    EXPECT_EQ(media->GetRangeName(media->GetMediaCategories()[1]), "Tours");
    // Two channels share the title "Tours" and the first one answers. Its playlist "a" has no
    // items, yet the playlist at index 0 is the one holding "v1".
    EXPECT_EQ(media->GetPlaylistOfCategoryId("Tours")->at(0).Items.at(0).VideoId, "v1");
    EXPECT_EQ(media->GetPlaylistOfCategoryId("tours"), nullptr);
}

TEST_F(Videos, AnOnBoardingNeedsAVideoAndIsShownUntilSaved) {
    auto& onBoarding = The<OnBoardingProxy>();
    // Two entries with the same id are refused as a whole, since the id is what lookups and the
    // saved state go by.
    PublishData("onboarding", R"({"onboarding": [{"id": "a", "videoUrl": "1"}, {"id": "a", "videoUrl": "2"}]})");
    EXPECT_FALSE(Await(OrvexBikesNotes::ONBOARDING_DATA_LOADED, [&] { onBoarding.LoadData(); }));

    PublishData("onboarding", R"({"onboarding": [{"id": "onboarding1"}, {"id": "onboarding2", "videoUrl": "2.mp4",
        "orientation": "landscape", "content": [{"details": "APP_TURN", "start": 1.5}]}]})");
    ASSERT_TRUE(Retry(OrvexBikesNotes::ONBOARDING_DATA_LOADED));
    // An entry without a video loads without an error but is not offered for showing.
    EXPECT_FALSE(onBoarding.CanShowOnBoarding("onboarding1"));
    const VO::OnBoardingVO second = onBoarding.GetOnBoardingById("onboarding2").value();
    EXPECT_EQ(second.Orientation, VO::OnBoardingOrientation::Landscape);
    EXPECT_EQ(second.Content.at(0).Description, "APP_TURN");

    onBoarding.SaveOnBoarding("onboarding2");
    EXPECT_EQ(StoredSettings::GetInt("ONBOARDING-onboarding2"), 1);
    EXPECT_FALSE(onBoarding.CanShowOnBoarding("onboarding2"));
    onBoarding.ResetOnBoarding();
    EXPECT_TRUE(onBoarding.CanShowOnBoarding("onboarding2"));
}

} // namespace
} // namespace Orvex::Testing
