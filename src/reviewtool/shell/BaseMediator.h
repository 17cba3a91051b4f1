#pragma once

#include "platform/mvc/Mediator.h"
#include "reviewtool/shell/ApplicationProxy.h"
#include "reviewtool/shell/IViewComponent.h"
#include "reviewtool/shell/ReviewToolNotes.h"

#include <QPointer>

namespace Orvex::ReviewTool::Model::Proxies {
class ReviewManagementProxy;
class AnnotationsProxy;
} // namespace Orvex::ReviewTool::Model::Proxies

namespace Orvex::ReviewTool::View::Mediators {

/// The base of the review tool's mediators: shows its view when its screen is entered, and hides it when that screen
/// is the one just left. A mediator without a screen of its own (ViewState None) ignores the changes.
class BaseMediator : public Mediator {
public:
    explicit BaseMediator(QString aName, QObject* aView = nullptr) : Mediator(std::move(aName)), _View(aView) {}

    QStringList ListNotificationInterests() const override { return {Notes::APPLICATION_STATE_CHANGED}; }
    void HandleNotification(const Notification& aNotification) override;

    Model::Enums::ApplicationState ViewState = Model::Enums::ApplicationState::None;

protected:
    using Notes = Controller::Notes::ReviewToolNotes;
    using ApplicationState = Model::Enums::ApplicationState;

    virtual void HandleStateChanged(ApplicationState aState);
    virtual void ShowView();
    virtual void HideView();

    QObject* View() const { return _View; }

    Model::Proxies::ReviewManagementProxy* TheReviewManagementProxy() const;
    Model::Proxies::AnnotationsProxy* TheAnnotationsProxy() const;
    Model::Proxies::ApplicationProxy* TheApplicationProxy() const {
        return RetrieveProxy<Model::Proxies::ApplicationProxy>();
    }
    ApplicationState CurrentState() const;

private:
    QPointer<QObject> _View;
};

} // namespace Orvex::ReviewTool::View::Mediators
