/*
 * Connects a player to a QML surface made for this image, and disconnects the old pair when the
 * player changes.
 */
#include "platform/media/VideoImage.h"

#include "platform/scene/Scene.h"

namespace Orvex {
namespace {

QQuickItem* MakeSurface(VideoImage* aImage) {
    QQmlComponent component(&Scene::Engine(), QUrl("qrc:/qt/qml/Orvex/Platform/media/VideoSurface.qml"));
    QObject* surface = component.createWithInitialProperties(
        {{"parent", QVariant::fromValue<QQuickItem*>(aImage)}, {"image", QVariant::fromValue(aImage)}});
    if (!surface)
        throw std::runtime_error(component.errorString().toStdString());
    // The "parent" property sets the visual parent; this one makes the image own the surface.
    surface->setParent(aImage);
    return qobject_cast<QQuickItem*>(surface);
}

} // namespace

void VideoImage::SetPlayer(VideoPlayer* aPlayer) {
    // A player destroyed meanwhile reads as null, so passing null still goes on to remove its
    // surface.
    if (_Player && _Player == aPlayer)
        return;
    // Another image may have taken the player over, and its surface must stay connected.
    if (_Player && _Player->_Surface == _Surface)
        _Player->SetSurface(nullptr);
    // A surface keeps its last frame, so each player gets a new one.
    delete _Surface;
    _Player = aPlayer;
    if (!aPlayer)
        return;
    _Surface = MakeSurface(this);
    aPlayer->SetSurface(_Surface);
}

} // namespace Orvex
