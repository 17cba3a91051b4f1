#pragma once

#include "screens/browse/bikes/BikeSelectDownloadIndicator.h"

namespace Orvex::Bikes::View::Components::ModelsPanel {

/// A card's main button: it offers the download, shows its progress, and then offers to configure the bike.
class ModelConfigureButton : public Orvex::Bikes::View::Components::BikeSelectDownloadIndicator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::TextElement* configureText MEMBER ConfigureText)

public:
    TextElement* ConfigureText = nullptr;

    TextElement* DownloadText() const { return GetText(); }

    /// The one of the two texts that the state shows.
    TextElement* VisibleText() const { return State() == Model::Enums::ModelState::Loaded ? ConfigureText : GetText(); }

    void UpdateState() override {
        BikeSelectDownloadIndicator::UpdateState();
        ConfigureText->SetActive(VisibleText() == ConfigureText);
        if (State() == Model::Enums::ModelState::Downloading)
            LoadPercentage = 0;
    }
};

} // namespace Orvex::Bikes::View::Components::ModelsPanel
