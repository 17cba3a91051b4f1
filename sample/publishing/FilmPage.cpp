/*
 * Fills an HTML template with the title, poster, address and size of one film and returns the page
 * as UTF-8.
 */
#include "sample/publishing/FilmPage.h"

#include "sample/publishing/Paths.h"

namespace Orvex::Sample {
namespace {

// The films are silent, and a muted film may start without a tap.
constexpr char PAGE[] = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>%1</title>
<style>
  html, body { margin: 0; height: 100%; background: #0B0B0D; overflow: hidden; }
  video { position: fixed; inset: 0; width: 100%; height: 100%; object-fit: contain; }
</style>
</head>
<body>
<video controls autoplay muted playsinline preload="auto" poster="/%2">
  <source src="/%3" type="video/mp4" width="%4" height="%5">
</video>
</body>
</html>
)";

} // namespace

QByteArray FilmPage(const Film& aFilm, const Model& aModel, QSize aSize) {
    // All five values go in with one multi-argument call, so a percent sign in a title is not
    // taken for another placeholder. The inner arg puts in the model's name before the escaping,
    // as in "Inside the Quessar engine".
    return QString(PAGE)
        .arg(QString(aFilm.Title).arg(aModel.Name).toHtmlEscaped(), Paths::FilmPicture(aFilm, aModel),
             Paths::FilmFile(aFilm, aModel), QString::number(aSize.width()), QString::number(aSize.height()))
        .toUtf8();
}

} // namespace Orvex::Sample
