/*
 * Checks where TexturesProxy takes a picture from: a preload, the stored copy, the host or a
 * packed fallback. The host's tile is red and planted copies are blue, so the colour of one pixel
 * tells which source answered. Store plants the copy with a chosen age, and the count of requests
 * shows whether the host was asked.
 */
#include "core/loading/TexturesProxy.h"

#include "platform/media/Pictures.h"
#include "tests/core/HostedTest.h"

#include <QThreadPool>

namespace Orvex::Testing {
namespace {

using namespace std::chrono_literals;
using Bikes::Model::Enums::TextureType;
using Core::Model::Proxies::Loading::TexturesProxy;

class Textures : public HostedTest {
protected:
    static QByteArray Png(Qt::GlobalColor aColour) {
        // PNG keeps colours exactly, so the tests can compare a pixel with the colour it was
        // filled with.
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(aColour);
        return EncodePng(picture);
    }

    QImage Fetch(const QString& aUrl, TextureType aType = TextureType::Other, bool aForceUpdate = false) {
        return Settle(_Textures->GetTexture(aUrl, aType, aForceUpdate)).Value();
    }

    QColor FetchColour(bool aForceUpdate = false) {
        return Fetch(_Url, TextureType::Other, aForceUpdate).pixelColor(0, 0);
    }

    void Store(const QByteArray& aBytes, std::chrono::minutes aAge) {
        WriteFile(TexturesProxy::GetCachedPath(_Url), aBytes);
        SetAge(TexturesProxy::GetCachedPath(_Url), aAge);
    }

    TexturesProxy* _Textures = _Facade.RegisterProxy<TexturesProxy>();
    const QString _Url = Serve("Images/tile.png", Png(Qt::red));
};

TEST_F(Textures, ADownloadIsStoredAndThenServedFromDisk) {
    EXPECT_EQ(PictureName(Fetch(_Url)), _Url);
    // The query is no part of the stored name, so both addresses share one file and one request.
    // The picture still bears the address that was asked for.
    EXPECT_EQ(PictureName(Fetch(_Url + "?v=2")), _Url + "?v=2");
    EXPECT_EQ(_Host.Requests().size(), 1u);
    EXPECT_TRUE(ReadFile(TexturesProxy::GetCachedPath(_Url))->startsWith("\x89PNG"));

    const QString shouted = Serve("Images/Logo.PNG", Png(Qt::red));
    Fetch(shouted);
    // The path is lower-cased, and despite its ending the file does not hold PNG data, unlike the
    // one above.
    EXPECT_TRUE(TexturesProxy::GetCachedPath(shouted).endsWith("_images_logo.png"));
    EXPECT_TRUE(ReadFile(TexturesProxy::GetCachedPath(shouted))->startsWith("\xFF\xD8"));
}

TEST_F(Textures, OnlyAFreshCopyThatDecodesSavesTheRequest) {
    // A copy lasts for a day: 23 hours is fresh, 25 is not. Unlike the JSON loader, a forced
    // update passes over even a fresh copy.
    Store(Png(Qt::blue), 23h);
    EXPECT_EQ(FetchColour(), Qt::blue);
    EXPECT_EQ(FetchColour(true), Qt::red);
    Store(Png(Qt::blue), 25h);
    EXPECT_EQ(FetchColour(), Qt::red);
    // The first 30 bytes cannot make a picture, so this new copy does not count.
    Store(Png(Qt::blue).left(30), 0h);
    EXPECT_EQ(FetchColour(), Qt::red);

    _Application->ForceTestFeeds = true;
    _Textures = _Facade.RegisterProxy<TexturesProxy>();
    // With the test feeds, seven hours is already too old, though the copy would serve for a day
    // otherwise.
    Store(Png(Qt::blue), 7h);
    EXPECT_EQ(FetchColour(), Qt::red);
    EXPECT_TRUE(_Host.Requests().back().Query.startsWith("t="));
}

// A preload serves the next request alone, and only from a fresh copy: it never asks the host.
TEST_F(Textures, APreloadedCopyServesTheNextRequestAtOnce) {
    const auto preloadThenAsk = [this](const QString& aPreloaded, const QString& aAsked) {
        _Textures->Preload(aPreloaded, TextureType::Category);
        // The preload works on a pool thread. Once the pool is idle, some frames are stepped so
        // that its result can reach the proxy before the request is made.
        EXPECT_TRUE(StepUntil([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }));
        StepFrames();
        return _Textures->GetTexture(aAsked, TextureType::Category);
    };
    const auto colourOf = [](const Promise<QImage>& aPicture) { return Settle(aPicture).Value().pixelColor(0, 0); };

    Store(Png(Qt::blue), 1h);
    const Promise<QImage> preloaded = preloadThenAsk(_Url, _Url);
    EXPECT_TRUE(preloaded.IsResolved());
    EXPECT_EQ(colourOf(preloaded), Qt::blue);
    // The blue tile is preloaded, but another picture is asked for. That request uses the preload
    // up without being served by it, so the tile's own request afterwards has to wait for the
    // disk.
    const Promise<QImage> another = preloadThenAsk(_Url, Serve("Images/other.png", Png(Qt::red)));
    EXPECT_FALSE(another.IsResolved());
    EXPECT_EQ(colourOf(another), Qt::red);
    const Promise<QImage> afterIt = _Textures->GetTexture(_Url, TextureType::Category);
    EXPECT_FALSE(afterIt.IsResolved()) << "A preload served a second request";
    EXPECT_EQ(colourOf(afterIt), Qt::blue);

    Store(Png(Qt::blue), 25h);
    const Promise<QImage> stale = preloadThenAsk(_Url, _Url);
    EXPECT_FALSE(stale.IsResolved()) << "A stale copy was preloaded";
    EXPECT_EQ(colourOf(stale), Qt::red);
    // The two requests are for other.png and for the stale tile; the preloads made none.
    EXPECT_EQ(_Host.Requests().size(), 2u);
}

TEST_F(Textures, WithoutTheHostAnOldCopyOrAPackedPictureServes) {
    _Host.Stop();
    Store(Png(Qt::blue), 1000h);
    EXPECT_EQ(FetchColour(), Qt::blue);

    const QString root = _Host.DataRoot();
    // The type chooses the packed picture, except that a thumbnail below "colour_swatches" gets
    // the swatch. Failures resolve to a picture and open no dialog.
    EXPECT_EQ(PictureName(Fetch(root + "a?token=secret", TextureType::Logo)), "Textures/default_title");
    EXPECT_EQ(PictureName(Fetch(root + "colour_swatches/a", TextureType::Thumbnail)), "Textures/fallback-swatch");
    EXPECT_EQ(PictureName(Fetch("", TextureType::Swatch)), "Textures/fallback-swatch");
    EXPECT_EQ(PictureName(Fetch("http://..", TextureType::Category)), "Textures/fallback-image");
    EXPECT_TRUE(_Dialogs.empty());
    EXPECT_FALSE(Sandbox::HasLogged("secret"));
}

TEST_F(Textures, NoAddressNamesAFolder) {
    // A name made of dots alone, or an empty one, would stand for a folder, so the part after
    // "/textures/" must be a plain file name even for these.
    for (const char* url : {"http://..", "http://.?a", "http://"})
        EXPECT_TRUE(IsPlainFileName(TexturesProxy::GetCachedPath(url).section("/textures/", 1))) << url;
}

} // namespace
} // namespace Orvex::Testing
