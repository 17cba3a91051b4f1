#pragma once

#include "tests/support/Sandbox.h"

#include "platform/async/Promise.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Element.h"

/// Plays the user: steps the clock, sends real pointer and key events to the window and takes screenshots.
/// Positions are screen pixels, y up.
namespace Orvex::Testing {

inline constexpr float FRAME = 1.0f / 60;

void StepFrames(int aCount = 1, float aDelta = FRAME);

/// Moves the clock on by aSeconds as fast as it can, in steps of aDelta.
void Advance(float aSeconds, float aDelta = FRAME);

/// Steps until aCondition holds and answers whether it did within aSeconds of the clock. While background work is
/// pending the clock runs no faster than real time, so that time-outs do not overtake a transfer.
[[nodiscard]] bool StepUntil(const std::function<bool()>& aCondition, float aSeconds = 30);

/// Steps until the promise has settled, and answers it.
template <class T>
Promise<T> Settle(Promise<T> aPromise, float aSeconds = 60) {
    EXPECT_TRUE(StepUntil([&] { return !aPromise.IsPending(); }, aSeconds)) << "The promise is still pending";
    return aPromise;
}

/// Adds a scene given as QML text; QtQuick and Orvex.Platform are imported.
SceneObject* LoadQml(const QByteArray& aQml);

/// Shows the window at that size. Needed before any pointer event or screenshot.
void ShowWindow(int aWidth = 450, int aHeight = 800);

/// Visible, and not faded out with its ancestors.
bool IsOnView(const QQuickItem* aItem);

/// The first element that is on view: active, and not faded out. aPath is a name, or names from an ancestor down
/// joined by " > ". Null when there is none.
Element* FindShown(const QString& aPath);

/// The texts on view in the element of that path, or in the whole scene.
QStringList ShownTexts(const QString& aPath = {});

Vector2 CentreOf(const Element& aElement);

/// Waits until the element is on view, takes input, has come to rest and is not covered by another element, scrolls it
/// into view and clicks its centre.
/// Throws when it never gets there.
void Tap(const QString& aPath);
void TapAt(Vector2 aPosition, int aCount = 1);

void Press(Vector2 aPosition, Qt::MouseButton aButton = Qt::LeftButton);
void MoveTo(Vector2 aPosition);
void Release(Vector2 aPosition, Qt::MouseButton aButton = Qt::LeftButton);

/// Press, a move each frame, release.
void Drag(Vector2 aFrom, Vector2 aTo, float aSeconds = 0.25f, Qt::MouseButton aButton = Qt::LeftButton);
void Wheel(Vector2 aPosition, int aNotches);

void PressKey(Qt::Key aKey, Qt::KeyboardModifiers aModifiers = {});
void TypeText(const QString& aText);

/// Saves it as <build folder>/journeys/<aName>.png, or in ORVEX_SCREENSHOTS when that is set.
void SavePicture(const QString& aName, const QImage& aPicture);

/// The window as it is now, also saved under aName.
QImage Screenshot(const QString& aName);

} // namespace Orvex::Testing
