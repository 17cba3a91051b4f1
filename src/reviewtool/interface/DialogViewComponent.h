#pragma once

#include "baselib/tweens/CanvasGroupAlphaTweenComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextElement.h"
#include "reviewtool/interface/DialogVO.h"
#include "reviewtool/shell/IViewComponent.h"

namespace Orvex::ReviewTool::View::Components {

/// The modal dialog of every question and error. A click hides it first and then calls its button's callback with
/// the drop-down's chosen index.
class DialogViewComponent : public Orvex::Behaviour, public IViewComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::TextElement* title MEMBER _Title)
    Q_PROPERTY(Orvex::TextElement* body MEMBER _Body)
    /// A Qt Quick drop-down with `model` and `currentIndex`.
    Q_PROPERTY(QQuickItem* dropdown MEMBER _Dropdown)
    Q_PROPERTY(Orvex::Button* button1 MEMBER _Button1)
    Q_PROPERTY(Orvex::Button* button2 MEMBER _Button2)

public:
    /// Raised when the dialog begins to hide.
    Event<> Hidden;

    void Fill(const Model::VO::DialogVO& aDialog);
    void Show() override;
    void Hide() override;

protected:
    void Awake() override;

private:
    void Click(const Model::VO::DialogVO::Callback& aCallback);
    static void SetButton(Button* aButton, bool aActive, const QString& aText);
    Task Appear();

    TextElement* _Title = nullptr;
    TextElement* _Body = nullptr;
    QQuickItem* _Dropdown = nullptr;
    Button* _Button1 = nullptr;
    Button* _Button2 = nullptr;
    Model::VO::DialogVO::Callback _Button1Callback;
    Model::VO::DialogVO::Callback _Button2Callback;
    CanvasGroupAlphaTweenComponent* _Fade = nullptr;
};

} // namespace Orvex::ReviewTool::View::Components
