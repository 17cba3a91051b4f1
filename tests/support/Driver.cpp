#include "tests/support/Driver.h"

#include "platform/async/Worker.h"
#include "platform/device/Screen.h"
#include "platform/render/DrawSchedule.h"
#include "platform/scene/FrameLoop.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextElement.h"

#include <QAbstractNativeEventFilter>
#include <QEventLoop>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

namespace Orvex::Testing {

namespace {

constexpr int FRAME_MILLISECONDS = 16;

void ServeEvents(int aMilliseconds) {
    QEventLoop loop;
    QTimer::singleShot(aMilliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

Element* FindShownBelow(const SceneObject& aAncestor, const QStringList& aNames) {
    for (SceneObject* object : aAncestor.Hierarchy()) {
        if (object == &aAncestor || object->Name() != aNames.first() || !IsOnView(object))
            continue;
        if (auto* found = aNames.size() == 1 ? qobject_cast<Element*>(object) : FindShownBelow(*object, aNames.mid(1)))
            return found;
    }
    return nullptr;
}

void ScrollIntoView(const Element& aElement) {
    for (SceneObject* object = aElement.Parent(); object; object = object->Parent()) {
        auto* view = qobject_cast<ScrollView*>(object);
        const QPointF centre = aElement.mapToItem(object, aElement.boundingRect().center());
        if (view && !view->boundingRect().contains(centre)) {
            const Vector2 wanted = view->ScrollPosition() + ToVector(centre) - view->Size() / 2.0f;
            view->SetScrollPosition(glm::clamp(wanted, Vector2(0), view->MaxScrollPosition()));
        }
    }
}

/// The item that a press at that point of the scene goes to, found as Qt Quick finds it: the topmost one on view that
/// takes the left button.
QQuickItem* PressTarget(QQuickItem* aItem, QPointF aPoint) {
    if (!aItem->isVisible() || !aItem->isEnabled())
        return nullptr;
    const bool isInside = aItem->contains(aItem->mapFromScene(aPoint));
    if (aItem->clip() && !isInside)
        return nullptr;
    QList<QQuickItem*> children = aItem->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children | std::views::reverse)
        if (QQuickItem* target = PressTarget(child, aPoint))
            return target;
    return isInside && aItem->acceptedMouseButtons().testFlag(Qt::LeftButton) ? aItem : nullptr;
}

/// Whether a press on the element's centre reaches it, or a part of it, and not an element that lies over it: a blocker
/// shown while a load takes its time, a dialog, the next screen sliding in.
bool IsUncovered(const Element& aElement) {
    const QQuickItem* target =
        PressTarget(Screen::Window().contentItem(), aElement.mapToScene(aElement.boundingRect().center()));
    return !qobject_cast<const SceneObject*>(target) || target == &aElement || aElement.isAncestorOf(target) ||
           target->isAncestorOf(&aElement);
}

QPoint InWindow(Vector2 aPosition) {
    return Screen::ToWindow(aPosition).toPoint();
}

/// Test programs that run side by side share one virtual display, and each takes its focus when it shows a window.
/// Qt Quick lets go of a press when its window loses that focus, which the display reports at a moment of its own:
/// so the display's word that the focus has gone is not heard, and the test alone decides what it presses and releases.
class FocusKeeper : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& aType, void* aMessage, qintptr*) override {
        // An X event begins with its type; the top bit tells whether another program sent it.
        constexpr quint8 FOCUS_OUT = 10;
        constexpr quint8 TYPE_BITS = 0x7f;
        return aType == "xcb_generic_event_t" && (*static_cast<const quint8*>(aMessage) & TYPE_BITS) == FOCUS_OUT;
    }
};

void KeepFocus(QQuickWindow& aWindow) {
    static FocusKeeper keeper;
    QCoreApplication::instance()->installNativeEventFilter(&keeper);
    // The display may have handed the focus on before this window ever had it.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&aWindow, &focusIn);
}

} // namespace

bool IsOnView(const QQuickItem* aItem) {
    qreal opacity = 1;
    for (const QQuickItem* item = aItem; item; item = item->parentItem())
        opacity *= item->opacity();
    return aItem->isVisible() && opacity > 0.05;
}

void StepFrames(int aCount, float aDelta) {
    for (int i = 0; i < aCount; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FrameLoop::Instance().Step(aDelta);
    }
}

void Advance(float aSeconds, float aDelta) {
    StepFrames(static_cast<int>(std::ceil(aSeconds / aDelta - 1e-3f)), aDelta);
}

bool StepUntil(const std::function<bool()>& aCondition, float aSeconds) {
    for (const double end = Time::Now() + aSeconds; !aCondition(); StepFrames()) {
        if (Time::Now() >= end)
            return false;
        if (BackgroundWork::IsAnyPending())
            ServeEvents(FRAME_MILLISECONDS);
    }
    return true;
}

SceneObject* LoadQml(const QByteArray& aQml) {
    QQmlComponent component(&Scene::Engine());
    component.setData("import QtQuick\nimport Orvex.Platform\n" + aQml, QUrl("qrc:/Test.qml"));
    return Scene::Instantiate(&component, nullptr);
}

void ShowWindow(int aWidth, int aHeight) {
    QQuickWindow& window = Screen::Window();
    Screen::Resize(aWidth, aHeight);
    window.show();
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 60'000));
    KeepFocus(window);
    StepFrames();
}

Element* FindShown(const QString& aPath) {
    return FindShownBelow(*Scene::Root(), aPath.split(" > "));
}

QStringList ShownTexts(const QString& aPath) {
    QStringList texts;
    if (const SceneObject* root = aPath.isEmpty() ? Scene::Root() : FindShown(aPath))
        for (const TextElement* text : root->GetComponentsInChildren<TextElement>())
            if (IsOnView(text) && !text->Text().isEmpty())
                texts.append(text->Text());
    return texts;
}

Vector2 CentreOf(const Element& aElement) {
    return Screen::FromWindow(aElement.mapToScene(aElement.boundingRect().center()));
}

void Tap(const QString& aPath) {
    std::optional<Vector2> centre;
    const auto isAtRest = [&] {
        const Element* element = FindShown(aPath);
        if (!element || !element->AcceptsInput())
            return false;
        ScrollIntoView(*element);
        return std::exchange(centre, CentreOf(*element)) == CentreOf(*element) && IsUncovered(*element);
    };
    if (!StepUntil(isAtRest))
        throw std::runtime_error("Cannot tap " + aPath.toStdString() +
                                 "; on view: " + ShownTexts().join(" | ").toStdString());
    TapAt(*centre);
}

void TapAt(Vector2 aPosition, int aCount) {
    for (int i = 0; i < aCount; ++i) {
        Press(aPosition);
        Release(aPosition);
    }
}

void Press(Vector2 aPosition, Qt::MouseButton aButton) {
    QTest::mousePress(&Screen::Window(), aButton, {}, InWindow(aPosition), FRAME_MILLISECONDS);
    StepFrames();
}

void MoveTo(Vector2 aPosition) {
    QTest::mouseMove(&Screen::Window(), InWindow(aPosition), FRAME_MILLISECONDS);
    StepFrames();
}

void Release(Vector2 aPosition, Qt::MouseButton aButton) {
    QTest::mouseRelease(&Screen::Window(), aButton, {}, InWindow(aPosition), FRAME_MILLISECONDS);
    StepFrames();
}

void Drag(Vector2 aFrom, Vector2 aTo, float aSeconds, Qt::MouseButton aButton) {
    Press(aFrom, aButton);
    const int moves = std::max(1, RoundToInt(aSeconds / FRAME));
    for (int i = 1; i <= moves; ++i)
        MoveTo(Lerp(aFrom, aTo, static_cast<float>(i) / static_cast<float>(moves)));
    Release(aTo, aButton);
}

void Wheel(Vector2 aPosition, int aNotches) {
    const QPointF local = Screen::ToWindow(aPosition);
    QWheelEvent event(local, Screen::Window().mapToGlobal(local), {}, {0, aNotches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Screen::Window(), &event);
    StepFrames();
}

void PressKey(Qt::Key aKey, Qt::KeyboardModifiers aModifiers) {
    QTest::keyClick(&Screen::Window(), aKey, aModifiers);
    StepFrames();
}

void TypeText(const QString& aText) {
    for (const char character : aText.toLatin1())
        QTest::keyClick(&Screen::Window(), character);
    StepFrames();
}

void SavePicture(const QString& aName, const QImage& aPicture) {
    const QDir folder(
        qEnvironmentVariable("ORVEX_SCREENSHOTS", QCoreApplication::applicationDirPath() + "/../journeys"));
    const QString path = folder.filePath(aName + ".png");
    QDir().mkpath(QFileInfo(path).path());
    EXPECT_TRUE(aPicture.save(path)) << path.toStdString();
}

QImage Screenshot(const QString& aName) {
    StepFrames();
    // A grab is no repaint, so the cameras would not draw for it.
    DrawSchedule::Instance().DrawChanged();
    const QImage picture = Screen::Window().grabWindow();
    SavePicture(aName, picture);
    return picture;
}

} // namespace Orvex::Testing
