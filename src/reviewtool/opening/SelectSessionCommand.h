#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Orvex::ReviewTool::Controller::Commands {

/// Opens a session: fetches it, reads its annotations, downloads its manifest and bundles one after another with the
/// token-carrying addresses of the service, switches to the review screen, has the model built and makes the first
/// item current. A fresh command runs for each step.
class SelectSessionCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;

private:
    void Fetch(const QString& aId);
    void LoadManifest();
    void CheckBundles();
    void SelectFirstItem();
    void RebuildAnnotations();
    /// Opens the review screen without a model.
    void OpenWithoutModel(const QString& aMessage);
    /// Stays on the list, and says why.
    void Fail(const QString& aMessage);
};

} // namespace Orvex::ReviewTool::Controller::Commands
