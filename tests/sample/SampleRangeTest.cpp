// Checks the generated range as the applications meet it: through the sample host.

#include "baselib/video/YoutubePlayer.h"
#include "platform/render/bundle/AssetBundle.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "sample/host/SampleHost.h"
#include "tests/sample/Members.h"
#include "tests/support/Sandbox.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QRegularExpression>
#include <QResource>

#include <httplib.h>

#include <future>

namespace Orvex::Sample {
namespace {

using testing::Contains;
namespace LinkResolver = Vosk::StageLib::Video::LinkResolver;
using Vosk::StageLib::Video::VideoStream;
using Vosk::StageLib::Video::YoutubePlayer;

/// Every text anywhere in a document.
QStringList TextsIn(const Json& aDocument) {
    QStringList texts;
    // flatten() maps a JSON pointer to each leaf, so nesting needs no recursion:
    // {"a":["x",{"b":"y"}],"n":3} yields "x" and "y". Names of members are not collected.
    for (const Json& value : aDocument.flatten()) {
        if (value.is_string())
            texts << AsString(value);
    }
    return texts;
}

// Joins the categories in document order. An article listed in two categories appears twice.
std::vector<Json> ArticlesOf(const Json& aAccessories) {
    std::vector<Json> articles;
    for (const Json& category : aAccessories["categories"])
        articles.insert(articles.end(), category["accessories"].begin(), category["accessories"].end());
    return articles;
}

/// The text keys that the applications' sources quote. One that ends in "_" is only the start of a key.
QSet<QString> KeysInSources() {
    // The last character must be a letter or digit right before the closing quote, so "APP_RANGE_"
    // is passed over; the test of the texts adds those keys in full. The raw string needs its own
    // delimiter because the pattern itself contains )".
    static const QRegularExpression KEY(R"key("((?:APP|LINK)_[A-Z0-9_&']*[A-Z0-9])")key");
    QSet<QString> keys;
    for (QDirIterator file(ORVEX_SOURCE_DIR, {"*.cpp", "*.h", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         file.hasNext();) {
        const QString source = ReadFile(file.next()).value();
        for (const auto& match : KEY.globalMatch(source))
            keys << match.captured(1);
    }
    return keys;
}

// Serves the generated folder anew for each test. The helpers go through HTTP, so a document
// counts only if the host delivers it; Bundle() alone reads from disk.
class SampleRangeTest : public testing::Test {
protected:
    SampleRangeTest() { _Host.Start(); }

    // Takes a full address below the host's root and turns it into a path: Root() + "Images/a.jpg"
    // becomes "/Images/a.jpg". The parameter is a copy because replace() changes it in place.
    // Anything but a 200 throws, which fails the running test with the address in the message.
    QByteArray Fetch(QString aAddress) const {
        const auto answer =
            httplib::Client("127.0.0.1", _Host.Port()).Get(aAddress.replace(_Host.Root(), "/").toStdString());
        if (!answer || answer->status != 200)
            throw std::runtime_error("Not served: " + aAddress.toStdString());
        return QByteArray::fromStdString(answer->body);
    }
    Json Product(const QString& aEndpoint) const { return ParseJsonObject(Fetch(_Host.ApiRoot() + aEndpoint)); }
    Json Data(const QString& aName) const {
        return ParseJsonObject(Fetch(_Host.DataRoot() + "Data/1/" + aName + "/index.JSON"));
    }
    QStringList MarketCodes() const { return Members(Product("regions")["regions"], "locale"); }

    std::vector<Json> BikesOf(const QString& aMarket) const {
        // The list of a market gives only the ids used here, so each bike costs a request of its
        // own.
        std::vector<Json> bikes;
        // The document is held in a named variable because the loop runs over a reference into it;
        // a temporary could be gone before the first step.
        for (const Json range = Product(aMarket + "/bikes"); const Json& category : range["categories"]) {
            for (const QString& id : Members(category["bikes"], "id"))
                bikes.push_back(Product(aMarket + "/bikes/" + id));
        }
        return bikes;
    }
    Json AccessoriesOf(const QString& aMarket, const Json& aBike, const QString& aVariant) const {
        return Product(aMarket + "/bikes/" + GetString(aBike, "id") + '/' + aVariant + "/accessories");
    }
    // The path must begin with a slash, as the folder before it ends in "1": "/Linux/x.glb" gives
    // "Assets/1/Linux/x.glb".
    static std::shared_ptr<AssetBundle> Bundle(const QString& aFilePath) {
        return AssetBundle::Read(ORVEX_SAMPLE_DIR "/app-data/dist/Assets/1" + aFilePath);
    }

    SampleHost _Host{ORVEX_SAMPLE_DIR};
};

TEST_F(SampleRangeTest, EveryAddressInADocumentIsServed) {
    QStringList texts = TextsIn(Data("media")) + TextsIn(Data("onboarding"));
    // Added by hand, so it is checked whether or not a document names it.
    texts << _Host.DataRoot() + "Images/cat_accessories.jpg";
    for (const QString& market : MarketCodes()) {
        texts += TextsIn(Product(market + "/bikes")) + TextsIn(Product(market + "/accessories"));
        for (const Json& bike : BikesOf(market)) {
            texts += TextsIn(bike);
            for (const QString& variant : Members(bike["variants"], "id"))
                texts += TextsIn(AccessoriesOf(market, bike, variant));
        }
    }
    QStringList addresses = texts.filter("://");
    // Markets can share pictures and films, and each address needs only one fetch.
    addresses.removeDuplicates();
    // Guards the loop below, which would pass without checking anything if the list were empty.
    EXPECT_GT(addresses.size(), 150);

    for (const QString& address : addresses) {
        // Addresses on other hosts are not fetched. Their host only has to be a subdomain of
        // example.com.
        if (!address.startsWith(_Host.Root())) {
            EXPECT_TRUE(QUrl(address).host().endsWith(".example.com")) << address.toStdString();
        } else if (address.contains("/watch?v=")) {
            EXPECT_TRUE(Fetch(address).contains("<video")) << address.toStdString();
        } else if (address.endsWith(".mp4")) {
            // One address stands for a film per device, so the placeholder is filled before
            // fetching. An MP4 file starts with a four-byte box size followed by the type "ftyp",
            // hence the four bytes from offset 4.
            for (const char* device : {"phone", "ipad"})
                EXPECT_EQ(Fetch(QString(address).replace("{device}", device)).mid(4, 4), "ftyp");
        } else {
            EXPECT_FALSE(QImage::fromData(Fetch(address)).isNull()) << address.toStdString();
        }
    }
}

TEST_F(SampleRangeTest, EveryFilmOfTheMediaListsPlaysOnItsWatchPage) {
    QStringList films;
    for (const Json media = Data("media"); const Json& channel : media["channel"]) {
        for (const Json& playlist : channel["playlists"])
            films += Members(playlist["items"], "videoId");
    }
    ASSERT_FALSE(films.isEmpty());
    // As the streamed video player finds its stream: by the resolver that reads the watch page.
    std::vector<std::future<std::vector<VideoStream>>> pages;
    // All pages are resolved at once, so their waiting times overlap and do not add up. The
    // futures keep the order of the films, which lets pages[i] be matched with films[i] below.
    for (const QString& film : films)
        pages.push_back(std::async(std::launch::async, LinkResolver::GetStreams, _Host.VideoHost() + "/watch?v=" + film,
                                   LinkResolver::TIMEOUT));
    for (qsizetype i = 0; i < films.size(); ++i) {
        const QString stream = YoutubePlayer::ChooseStream(pages[i].get());
        EXPECT_EQ(stream, _Host.Root() + SampleHost::FILMS_PATH + films[i] + ".mp4");
        EXPECT_EQ(Fetch(stream).mid(4, 4), "ftyp");
    }
}

TEST_F(SampleRangeTest, EveryMarketHasEveryTextInItsOwnLanguage) {
    QSet<QString> keys = KeysInSources();
    for (const QString& key : TextsIn(Data("onboarding")).filter("APP_"))
        keys << key;
    // Completes the keys that the sources build from a prefix: a channel with the key "X" needs
    // the text "APP_RANGE_X".
    for (const QString& channel : Members(Data("media")["channel"], "key"))
        keys << "APP_RANGE_" + channel;

    // Compares the order as well as the codes.
    EXPECT_EQ(MarketCodes(), QStringList({"en", "en-GB", "de-DE", "fr-FR", "ch"}));
    const Json english = Product("en/app-content")["copy"];
    for (const QString& market : MarketCodes()) {
        SCOPED_TRACE(market.toStdString());
        const Json copy = Product(market + "/app-content")["copy"];
        for (const QString& key : keys)
            EXPECT_NE(GetString(copy, key.toStdString()), "") << key.toStdString();
        for (const auto& [key, text] : english.items()) {
            const QString translation = GetString(copy, key);
            // Only the number of each placeholder must agree, so a translation may move them
            // within the sentence. "<item>" does not match inside "<item1>" because of the closing
            // bracket.
            for (const char* placeholder : {"<size>", "<item>", "<item1>", "<item2>"})
                EXPECT_EQ(translation.count(placeholder), AsString(text).count(placeholder)) << key;
            // Only texts with at least two spaces, that is about three words, must differ from the
            // English one, since short labels can be the same in both languages. The prefix also
            // exempts "en-GB".
            if (!market.startsWith("en") && AsString(text).count(' ') > 1) {
                EXPECT_NE(translation, AsString(text)) << key;
            }
        }
    }
}

TEST_F(SampleRangeTest, EveryNameInTheMappingIsAPartOfItsBundle) {
    const QStringList animated = Members(Data("features")["features"], "animation");
    for (const Json mapping = Data("prefabs"); const Json& entry : mapping["prefabs"]) {
        const QString name = GetString(entry, "assetbundle");
        SCOPED_TRACE(name.toStdString());
        const auto bundle = Bundle("/Linux/" + name + ".glb");
        EXPECT_EQ(bundle->Name(), name);

        // The animated parts belong to no single entry, so every bundle is expected to have them.
        QStringList mapped = animated;
        for (const Json& part : entry["configurableParts"]) {
            for (const char* key : {"prefab", "replaceids", "mustids"})
                mapped += GetString(part, key).split(';', Qt::SkipEmptyParts);
        }
        for (const QString& part : mapped)
            EXPECT_THAT(bundle->AssetNames(), Contains(part));
    }
}

TEST_F(SampleRangeTest, EveryVariantIsMappedHasItsCamerasAndRulesThatResolve) {
    const Json mapping = Data("prefabs")["prefabs"];
    const Json poses = Data("usps")["usps"];
    for (const Json& bike : BikesOf("en")) {
        for (const Json& variant : bike["variants"]) {
            const QString id = GetString(variant, "id");
            SCOPED_TRACE(id.toStdString());
            const auto listsVariant = [&](const Json& aEntry, const char* aKey) {
                return GetStringList(aEntry, aKey).contains(id);
            };
            const auto entry =
                std::ranges::find_if(mapping, [&](auto& aOne) { return listsVariant(aOne, "variants"); });
            // Has to stop the test, since the iterator is dereferenced below.
            ASSERT_NE(entry, mapping.end());
            for (const QString& colour : Members(variant["colours"], "id"))
                EXPECT_THAT(Members((*entry)["configurableParts"], "colourid"), Contains(colour));

            for (const Json& feature : bike["appUsps"]) {
                // Camera and variant must match in the same pose. Two poses that each fulfil one
                // half do not count.
                EXPECT_TRUE(std::ranges::any_of(poses, [&](const Json& aPose) {
                    return aPose["camera"] == feature["camera"] && listsVariant(aPose, "variantids");
                }));
            }

            const Json articles = ArticlesOf(AccessoriesOf("en", bike, id));
            // Starts with the mapped parts whose id contains "OX-", then adds each article that a
            // rule refers to. All of them must be on offer for this same variant, or a rule would
            // point at nothing.
            QStringList named = Members((*entry)["configurableParts"], "partid").filter("OX-");
            for (const Json& article : articles) {
                for (const char* rule : {"requiredAccessories", "bundledAccessories", "incompatibleAccessories"})
                    named += GetStringList(article, rule);
            }
            // The set removes repeated names. IsSupersetOf pairs elements one to one, so a part
            // named by two rules would otherwise have to be listed twice.
            EXPECT_THAT(Members(articles, "partNumber"), testing::IsSupersetOf(QSet(named.begin(), named.end())));
        }
    }
}

TEST_F(SampleRangeTest, TheManifestGivesTrueSizesHashesAndDependencies) {
    const Json entries = Data("assets")["assets"];
    for (const Json& entry : entries) {
        const QByteArray file = Fetch(_Host.DataRoot() + "Assets/1" + GetString(entry, "filePath"));
        EXPECT_EQ(GetInt(entry, "size"), file.size());
        // toHex() writes lower-case digits, so the manifest must do so too.
        EXPECT_EQ(GetString(entry, "hash"), QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex());
    }
    // The manifest bundle has to be the first entry, as the next line takes its path from there.
    ASSERT_EQ(entries[0]["type"], "manifest");
    const DependencyManifest dependencies = Bundle(GetString(entries[0], "filePath"))->Manifest().value();
    EXPECT_EQ(dependencies.at("Ardessa"), QStringList{"materials"});
    // The dependency must itself be listed, otherwise its name would lead to no file.
    EXPECT_THAT(Members(entries, "bundleName"), Contains("materials"));
}

TEST_F(SampleRangeTest, PacksTheDocumentsAModelAndTheSplashVideo) {
    ASSERT_TRUE(QResource::registerResource(ORVEX_SAMPLE_DIR "/packed.rcc"));
    // The left side comes straight from the package and the right side through the host, so both
    // must hold the same values.
    EXPECT_EQ(ParseJsonObject(ReadResource("Data/1/prefabs/index.JSON").value()), Data("prefabs"));
    // Nothing fills in the host's address when a document is read from the package, so no
    // placeholder may be left in it.
    EXPECT_FALSE(ReadResource("Data/1/media/index.JSON").value().contains(SampleHost::HOST_PLACEHOLDER));
    EXPECT_EQ(AssetBundle::Read(":/Models/Morvane-2019.glb")->Name(), "Morvane-2019");
    EXPECT_EQ(ReadResource("Videos/splash.mp4").value().mid(4, 4), "ftyp");
    // Registration holds for the whole process and would otherwise reach into later tests.
    QResource::unregisterResource(ORVEX_SAMPLE_DIR "/packed.rcc");
}

} // namespace
} // namespace Orvex::Sample
