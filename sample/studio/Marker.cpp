/*
 * Writes the printable page and then the video. The clip is built once, and each frame is computed
 * from it when WriteVideo asks for a time.
 */
#include "sample/studio/Marker.h"

#include "platform/tracking/MarkerArtwork.h"
#include "sample/publishing/Paths.h"
#include "sample/studio/MarkerClip.h"
#include "sample/studio/VideoFile.h"

#include <QPainter>
#include <QPdfWriter>

namespace Orvex::Sample {

namespace {

void WritePage(const QString& aFile) {
    QPdfWriter page(aFile);
    page.setTitle("Orvex AR marker");
    page.setPageLayout({QPageSize(QPageSize::A4), QPageLayout::Landscape, {}});
    // Declared after the writer, so it is destroyed first and finishes the page while the writer
    // still exists. The layout must be set before painting begins.
    QPainter painter;
    if (!painter.begin(&page))
        throw std::runtime_error("Cannot write " + aFile.toStdString());
    MarkerArtwork::Paint(painter, QRectF(0, 0, page.width(), page.height()));
}

} // namespace

void PublishMarker(const ContentFolder& aContent) {
    WritePage(aContent.Prepare(Paths::AR_MARKER));
    const MarkerClip::Options options;
    const MarkerClip clip(options);
    WriteVideo(aContent.Prepare(Paths::AR_CLIP), options.Size, MarkerClip::SECONDS,
               [&](double aTime) { return clip.FrameAt(aTime); });
}

} // namespace Orvex::Sample
