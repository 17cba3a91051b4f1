#pragma once

#include <QObject>

#include <functional>

namespace Orvex::ReviewTool::View::Components {

/// The desktop's picker for a reference picture, over a Qt Quick FileDialog that the scene provides.
class OpenFileDialog {
public:
    /// Calls aCallback with the chosen file's path; a cancelled choice calls nothing.
    static void Show(QObject* aDialog, std::function<void(const QString&)> aCallback);
};

} // namespace Orvex::ReviewTool::View::Components
