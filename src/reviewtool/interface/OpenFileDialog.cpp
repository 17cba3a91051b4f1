/*
 * Prepares a dialog through its property and signal names, opens it and reports the choice later.
 * Accepting and rejecting both schedule a helper object for deletion, and that object's destroyed
 * signal triggers the reading of the result.
 */
#include "reviewtool/interface/OpenFileDialog.h"

#include "platform/storage/Folders.h"

#include <QMetaObject>
#include <QUrl>

namespace Orvex::ReviewTool::View::Components {

void OpenFileDialog::Show(QObject* aDialog, std::function<void(const QString&)> aCallback) {
    aDialog->setProperty("title", "Upload Image");
    aDialog->setProperty("nameFilters", QStringList{"PNG (*.png)", "JPG (*.jpg)", "JPEG (*.jpeg)"});
    aDialog->setProperty("currentFolder", QUrl::fromLocalFile(Folders::Pictures()));
    // One answer a showing: the connection ends with it.
    auto* answer = new QObject(aDialog);
    QObject::connect(aDialog, SIGNAL(accepted()), answer, SLOT(deleteLater()));
    QObject::connect(aDialog, SIGNAL(rejected()), answer, SLOT(deleteLater()));
    QObject::connect(answer, &QObject::destroyed, aDialog, [aDialog, aCallback = std::move(aCallback)] {
        const QUrl file = aDialog->property("selectedFile").toUrl();
        // The helper dies after a rejection too, so the result is tested here; an empty callback
        // is skipped.
        if (aDialog->property("result").toInt() == 1 && file.isLocalFile() && aCallback)
            aCallback(file.toLocalFile());
    });
    QMetaObject::invokeMethod(aDialog, "open");
}

} // namespace Orvex::ReviewTool::View::Components
