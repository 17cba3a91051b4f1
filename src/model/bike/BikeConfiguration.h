#pragma once

#include "model/enums/BikeCategory.h"
#include "model/enums/ModelState.h"
#include "model/features/CameraTemplates.h"
#include "model/features/TitleTemplates.h"
#include "model/records/features/FeatureVO.h"
#include "platform/async/Event.h"
#include "platform/scene/Behaviour.h"

#include <QImage>

namespace Orvex::Bikes::Configuration {

/// One bike model as the browsing screens know it. It is passed around as a shared pointer.
class RangeModel {
public:
    Bikes::Model::Enums::ModelState State() const { return _State; }
    /// Raises OnStateChange when the state is a new one.
    void SetState(Bikes::Model::Enums::ModelState aState);

    QString Name; ///< The model's id.
    QString AssetBundleName;
    bool AssetBundleLoaded = false; ///< The bundle is on the device.
    bool PrefabLoaded = false;      ///< The 3D model is packed into the application.
    Event<RangeModel&> OnStateChange;
    QImage Image; ///< The background picture, kept by the screen that loads it.
    QImage Thumb; ///< Likewise.
    QImage Logo;  ///< Fetched when the model is selected.
    QString NameStr;
    QString SizeStr;
    QString VariantsStr; ///< The names of the valid variants, joined with "/".
    QString videoUrl;
    QString logoUrl;
    QString thumbUrl;
    QString backgroundUrl;
    View::Enums::BikeCategory category = View::Enums::BikeCategory::None;
    QStringList ValidVariantIds;
    bool isNew = false;

private:
    Bikes::Model::Enums::ModelState _State = Bikes::Model::Enums::ModelState::Loaded;
};

/// The scene's part of the bike data: the models on offer, and how the configure screens present a bike.
class BikeConfiguration : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Model = RangeModel;

    using Feature = Bikes::Model::VO::FeatureVO;

    struct Variant {
        QString Id;
        std::vector<Feature> Features;
    };

    std::vector<std::shared_ptr<Model>> Models;
    std::vector<Variant> Variants;
    std::optional<View::Components::Cameras::CameraTransform> ConfigurationCamera =
        Bikes::Model::CameraTemplates::Configuration();
    QString ConfigurationTitleTemplate = Bikes::Model::TitleTemplates::CONFIGURATION;
    QString ConfigurationColourTitleTemplate = Bikes::Model::TitleTemplates::CONFIGURATION_COLOUR;
};

} // namespace Orvex::Bikes::Configuration
