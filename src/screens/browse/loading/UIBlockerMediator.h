/*
 * Sets the blocker object's active state from the flag that BLOCK_VIEW carries, starting from off
 * when the mediator is registered.
 */
#pragma once

#include "core/notes/OrvexBikesNotes.h"
#include "platform/mvc/Mediator.h"
#include "screens/browse/loading/BlockerView.h"

namespace Orvex::Bikes::View::Mediators {

/// Switches the blocker as it was last told to; it keeps no count.
class UIBlockerMediator : public Mediator {
public:
    static constexpr char NAME[] = "UIBlockerMediator";

    explicit UIBlockerMediator(Components::BlockerView* aBlocker) : Mediator(NAME), _Blocker(aBlocker) {}

    QStringList ListNotificationInterests() const override { return {Controller::Notes::OrvexBikesNotes::BLOCK_VIEW}; }
    void HandleNotification(const Notification& aNotification) override {
        // The body is read without checking the name, which holds only while BLOCK_VIEW is the
        // sole interest.
        BlockView(aNotification.Body(Controller::Notes::OrvexBikesNotes::BLOCK_VIEW));
    }
    void OnRegister() override { BlockView(false); }

    // Two calls with true are undone by one with false.
    void BlockView(bool aActive) {
        if (_Blocker)
            _Blocker->Object()->SetActive(aActive);
    }

private:
    QPointer<Components::BlockerView> _Blocker;
};

} // namespace Orvex::Bikes::View::Mediators
