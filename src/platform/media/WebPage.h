#pragma once

#include "platform/scene/Behaviour.h"

#include <QUrl>

namespace Orvex {

/// A web page in the platform's web view, over the whole of its element. The web engine is large and slow to start,
/// so it is loaded by the first Create and not before.
///
/// A page speaks to the application by opening an address of MESSAGE_SCHEME: "orvex-page://close" is not followed
/// but raised as the message "close".
class WebPage : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* view MEMBER _View)

public:
    static constexpr char MESSAGE_SCHEME[] = "orvex-page";

    /// A new page in a new child of aParent, named "WebView". Throws std::runtime_error when there is no web view.
    static WebPage* Create(QQuickItem* aParent);

    Event<const QString&> MessageReceived;

    void Load(const QUrl& aUrl);
    QUrl Url() const;

protected:
    void Awake() override;

private Q_SLOTS:
    void HandleUrlChanged();

private:
    QQuickItem* _View = nullptr;
};

} // namespace Orvex
