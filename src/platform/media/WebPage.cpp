#include "platform/media/WebPage.h"

#include <QQmlProperty>
#include <QRegularExpression>
#include <QScopeGuard>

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

/// The browser inside the engine writes its own errors straight to the console, also those it recovers from at once,
/// such as a graphics context that it has to make again. Setting QTWEBENGINE_CHROMIUM_FLAGS brings them back.
void QuietBrowser() {
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--log-level=3");
}

/// What Qt 6.4's web engine writes as it first starts, which tells of nothing wrong: that three types of its own QML
/// module are values that QML cannot make, how it has set up its graphics, and that the sandbox is off as asked.
bool IsEngineStartNote(QtMsgType aType, const QMessageLogContext& aContext, const QString& aMessage) {
    static const QRegularExpression ownType("^QWebEngine[A-Za-z]+ is neither a QObject");
    if (aType == QtWarningMsg)
        return ownType.match(aMessage).hasMatch();
    return aType == QtInfoMsg && (qstrcmp(aContext.category, "qt.webenginecontext") == 0 ||
                                  aMessage == QLatin1String("Sandboxing disabled by user."));
}

QtMessageHandler handlerBeforeStart = nullptr;

void PassOnAllButEngineStartNotes(QtMsgType aType, const QMessageLogContext& aContext, const QString& aMessage) {
    if (!IsEngineStartNote(aType, aContext, aMessage))
        handlerBeforeStart(aType, aContext, aMessage);
}

/// The engine starts with the first page, inside this call.
SceneObject* LoadPageScene(QQuickItem* aParent) {
    handlerBeforeStart = qInstallMessageHandler(PassOnAllButEngineStartNotes);
    const auto restore = qScopeGuard([] { qInstallMessageHandler(handlerBeforeStart); });
    return Scene::Load(QUrl(PAGE_SCENE), aParent);
}

} // namespace

WebPage* WebPage::Create(QQuickItem* aParent) {
    AllowRunningAsRoot();
    QuietBrowser();
    auto* page = LoadPageScene(aParent)->GetComponent<WebPage>();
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
