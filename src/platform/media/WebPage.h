#pragma once

#include "platform/scene/Behaviour.h"

#include <QUrl>

namespace Orvex {

/// A web page in the platform's web view, over the whole of its element. The web engine is large and slow to start,
/// so it starts with the first Create and not before. A program that opens pages sets the engine up before its
/// application object, as the engine asks: it passes QtWebView::initialize to its Runtime.
///
/// A page speaks to the application by opening an address of MESSAGE_SCHEME: "orvex-page://close" is not followed
/// but raised as the message "close".
class WebPage : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* view MEMBER _View)
    Q_PROPERTY(QQuickItem* frame MEMBER _Frame)

public:
    static constexpr char MESSAGE_SCHEME[] = "orvex-page";

    /// A new page in a new child of aParent, named "WebView". Throws std::runtime_error when there is no web view.
    static WebPage* Create(QQuickItem* aParent);

    Event<const QString&> MessageReceived;

    void Load(const QUrl& aUrl);
    QUrl Url() const;

protected:
    void Awake() override;
    void LateUpdate() override { FitToWindow(); }

private Q_SLOTS:
    void HandleUrlChanged();

private:
    /// The web view places its page in window pixels, so its frame takes the window's scale back out.
    void FitToWindow() const;

    QQuickItem* _View = nullptr;
    QQuickItem* _Frame = nullptr;
};

} // namespace Orvex
