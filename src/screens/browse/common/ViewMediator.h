#pragma once

#include "baselib/logging/DebugLogger.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/base/BaseMediator.h"
#include "model/state/ApplicationState.h"

#include <QPointer>

namespace Orvex::Bikes::View::Mediators {

using Controller::Notes::OrvexBikesNotes;
using Model::Enums::ApplicationState;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

/// The mediator of one view of the scene. Without that view it warns when it is registered, and stays idle.
template <class TView>
class ViewMediator : public BaseMediator {
public:
    ViewMediator(QString aName, TView* aView, QString aMissingViewWarning)
        : BaseMediator(std::move(aName)), _View(aView), _MissingViewWarning(std::move(aMissingViewWarning)) {}

    void OnRegister() override {
        if (_View)
            BindView();
        else
            DebugLogger::LogWarning(_MissingViewWarning);
    }

protected:
    virtual void BindView() = 0;

    /// Makes aHandler the view's only click listener.
    template <class Self>
    void TakeClicks(void (Self::*aHandler)(const QString& aName)) {
        _View->OnClick =
            Guard([self = static_cast<Self*>(this), aHandler](const QString& aName) { (self->*aHandler)(aName); });
    }

    QPointer<TView> _View;

private:
    QString _MissingViewWarning;
};

} // namespace Orvex::Bikes::View::Mediators
