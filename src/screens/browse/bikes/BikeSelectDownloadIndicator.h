#pragma once

#include "model/enums/ModelState.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/ImageElement.h"
#include "platform/ui/TextElement.h"

namespace Orvex::Bikes::View::Components {

/// The progress ring over the card of a bike that is being downloaded.
class BikeSelectDownloadIndicator : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::TextElement* downloadText MEMBER _DownloadText)
    Q_PROPERTY(Orvex::ImageElement* downloadIndicator MEMBER _DownloadIndicator)
    Q_PROPERTY(Orvex::SceneObject* loadingIcon MEMBER _LoadingIcon)
    Q_PROPERTY(Orvex::SceneObject* configureIcon MEMBER _ConfigureIcon)

public:
    /// The progress, 0 to 1, that the ring eases towards. It never goes back.
    float LoadPercentage = 0;

    Model::Enums::ModelState State() const { return _State; }

    /// The look follows in the next frame.
    void SetState(Model::Enums::ModelState aState);
    virtual void UpdateState();

    TextElement* GetText() const { return _DownloadText; }

protected:
    void Update() override;

private:
    TextElement* _DownloadText = nullptr;
    ImageElement* _DownloadIndicator = nullptr;
    SceneObject* _LoadingIcon = nullptr;
    SceneObject* _ConfigureIcon = nullptr;
    float _ShownPercentage = 0;
    Model::Enums::ModelState _State = Model::Enums::ModelState::NotLoaded;
    bool _StateInvalidated = true;
};

} // namespace Orvex::Bikes::View::Components
