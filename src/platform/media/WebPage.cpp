#include "platform/media/WebPage.h"

#include <QQmlProperty>
#include <QRegularExpression>

#include <unistd.h>

#include "platform/scene/Scene.h"

namespace Orvex {

namespace {

constexpr char PAGE_SCENE[] = "qrc:/qt/qml/Orvex/Platform/media/WebPageScene.qml";

/// The browser's sandbox cannot start under the superuser, so for that user alone it is switched off.
void AllowRunningAsRoot() {
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace

WebPage* WebPage::Create(QQuickItem* aParent) {
    AllowRunningAsRoot();
    auto* page = Scene::Load(QUrl(PAGE_SCENE), aParent)->GetComponent<WebPage>();
    if (!page || !page->_View)
        throw std::runtime_error("There is no web view");
    return page;
}

void WebPage::Awake() {
    if (_View)
        QQmlProperty(_View, "url").connectNotifySignal(this, SLOT(HandleUrlChanged()));
}

void WebPage::FitToWindow() const {
    auto* element = qobject_cast<QQuickItem*>(Object());
    if (!_Frame || !element || element->width() <= 0)
        return;
    const double scale = element->mapRectToScene(element->boundingRect()).width() / element->width();
    if (scale <= 0)
        return;
    _Frame->setSize(element->size() * scale);
    _Frame->setScale(1 / scale);
}

void WebPage::Load(const QUrl& aUrl) {
    FitToWindow();
    if (_View)
        _View->setProperty("url", aUrl);
}

QUrl WebPage::Url() const {
    return _View ? _View->property("url").toUrl() : QUrl();
}

void WebPage::HandleUrlChanged() {
    const QUrl url = Url();
    if (url.scheme() != MESSAGE_SCHEME)
        return;
    // "orvex-page://close" and "orvex-page:close/" both say "close".
    QString message = url.host() + url.path();
    MessageReceived(message.remove(QRegularExpression("^/+|/+$")));
}

} // namespace Orvex
