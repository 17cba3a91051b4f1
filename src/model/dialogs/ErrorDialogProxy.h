#pragma once

#include "core/dialogs/NotificationType.h"
#include "model/base/BaseProxy.h"

namespace Orvex::Bikes::Model::Proxies {

/// Loads fail together, but there is only one dialog. This proxy gathers their retries behind its one RETRY, and keeps
/// the network warning from displacing an error or coming up again for every document. The retry that comes with a
/// warning reloads a document for which a copy has stood in: it waits for the RETRY of an error, and the warning's own
/// OK leaves it.
class ErrorDialogProxy : public BaseProxy {
public:
    static constexpr char NAME[] = "ErrorDialogProxy";

    ErrorDialogProxy() : BaseProxy(NAME) {}

    void OnRegister() override;

    /// aRetry may be empty.
    void Show(Core::Model::Enums::NotificationType aType, std::function<void()> aRetry);

private:
    void DropDeclinedRetries();
    void Answer(bool aIsYes, bool aIsWarning);

    std::vector<std::function<void()>> _Retries;
    /// The retries that came with warnings.
    std::vector<std::function<void()>> _Reloads;
    bool _IsErrorShown = false;
    bool _HasWarned = false;
};

} // namespace Orvex::Bikes::Model::Proxies
