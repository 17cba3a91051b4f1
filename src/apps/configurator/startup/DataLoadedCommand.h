#pragma once

#include "platform/mvc/SimpleCommand.h"

#include <QDateTime>

#include <array>

namespace Orvex::Bikes::Controller::Commands {

/// The gate to the first screen. It runs whenever one of the start-up loads ends and reports their progress; once all
/// are in, it lists the models on offer and opens the home menu. It opens it again for the range of a new market; any
/// other load that ends later only renews the list.
class DataLoadedCommand : public SimpleCommand {
public:
    /// Holds the activity indicator until the gate opens.
    static constexpr char ACTIVITY[] = "LASC";

    /// When the loads began, or the application was last paused or resumed.
    static inline QDateTime StartLoadTime;

    void Execute(const Notification& aNotification) override;

private:
    std::array<bool, 8> LoadedFlags() const;
    void UpdatePercentage() const;
    void HandleDataLoaded(bool aIsNewRange);
    void PopulateModelData() const;
    void HandleTexturesDownloaded(bool aOpensHome);
    void OnAllDataLoaded() const;

    /// The last step of the progress: the model list is built.
    bool _TexturesPreloaded = false;
};

} // namespace Orvex::Bikes::Controller::Commands
