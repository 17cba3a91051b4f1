#pragma once

#include "model/base/BaseProxy.h"
#include "model/bike/BikeConfiguration.h"
#include "model/records/bike/BikeVO.h"

#include <chrono>

namespace Orvex::Bikes::Model::Proxies {

/// The current bike, its selected feature, and the user's saved bikes: one per model, in the stored settings.
/// It decides nothing about accessories. Unless said otherwise an empty model id stands for the current bike's.
class BikeProxy : public BaseProxy {
public:
    static constexpr char NAME[] = "BikeProxy";
    /// Asks SELECT_VARIANT for the saved bike, and begins the key under which one is stored.
    static constexpr char MY_BIKE_PLAYER_PREFS_KEY[] = "MyBike";
    static constexpr char DEFAULT_MODEL[] = "Morvane-2019";
    static constexpr char LAST_STORED_BIKE_PLAYER_PREFS_KEY[] = "LastBike";

    using ModelEntry = Configuration::BikeConfiguration::Model;
    using ModelList = std::vector<std::shared_ptr<ModelEntry>>;
    using VariantList = std::vector<Configuration::BikeConfiguration::Variant>;
    using Clock = std::chrono::steady_clock;

    /// The configuration belongs to the scene. Registering without one throws.
    explicit BikeProxy(Configuration::BikeConfiguration* aConfiguration);
    void OnRegister() override;

    Configuration::BikeConfiguration* BikeConfiguration() const { return _Configuration; }
    const ModelList& Models() const { return _Configuration->Models; }
    void SetModels(ModelList aModels) { _Configuration->Models = std::move(aModels); }
    const VariantList& Variants() const { return _Configuration->Variants; }
    void SetVariants(VariantList aVariants) { _Configuration->Variants = std::move(aVariants); }
    /// The first model on offer with that id, or null.
    std::shared_ptr<ModelEntry> FindModel(const QString& aName) const;
    const Configuration::BikeConfiguration::Variant* FindModelByVariantId(const QString& aBikeType) const;

    /// The current bike, or null.
    std::shared_ptr<VO::BikeVO> Bike() const { return _Bike; }
    /// Sends BIKE_CHANGED, also for the same bike, which may have been changed in place; but not for none over none.
    void SetBike(std::shared_ptr<VO::BikeVO> aBike);
    /// The same, and says whether the bike is to be saved as the user's own.
    void SetBike(std::shared_ptr<VO::BikeVO> aBike, bool aStoreBike);
    /// Makes the model's saved bike, or else its default one, current. False when it has neither.
    bool PrepareDefaultBike(const ModelEntry* aModel);
    /// Makes the model's saved bike current. False when it has no valid one.
    bool PrepareMyBike(const QString& aModel = {});
    void ClearBikeModel() { SetBike(nullptr); }

    /// Whether the current bike is the saved one of its model.
    bool IsMyBike() const { return _IsMyBike; }
    /// Here an empty id asks about any model whose product data is held.
    bool HasMyBike(const QString& aModel = {}) const;
    void SaveMyBike(const VO::BikeVO& aBike);
    /// Null when none is stored, or when the product data no longer has its variant.
    std::shared_ptr<VO::BikeVO> RetrieveMyBike(const QString& aModel = {});
    QString CreateMyBikeKey(const QString& aModel = {}) const;
    /// The id of the model that was saved last; empty when none was.
    QString GetLastStoredBike() const;
    void ClearMyBike(const QString& aModel = {});
    void ClearAllMyBikes();

    /// The id of the selected feature; empty for none.
    QString BikeFeature() const { return _BikeFeature; }
    /// Always sends BIKE_FEATURE_CHANGED.
    void SetBikeFeature(const QString& aId);
    std::optional<VO::FeatureVO> GetFeature() const;
    /// The features of a variant of the current model; an empty id stands for the current variant.
    std::vector<VO::FeatureVO> GetFeatures(const QString& aVariantID = {}) const;

    /// Whether the user steps through the close-ups rather than through the variant's features.
    bool IsTechUSPActive() const { return _IsTechUSPActive; }
    void SetIsTechUSPActive(bool aIsActive) { _IsTechUSPActive = aIsActive; }

    /// When the showing of the current bike began.
    Clock::time_point BikeLoadTime() const { return _BikeLoadStartTime; }
    void ResetBikeLoadStartTime() { _BikeLoadStartTime = Clock::now(); }

private:
    void Announce(std::shared_ptr<VO::BikeVO> aBike, bool aIsMyBike);

    Configuration::BikeConfiguration* _Configuration;
    std::shared_ptr<VO::BikeVO> _Bike;
    bool _IsMyBike = false;
    QString _BikeFeature;
    bool _IsTechUSPActive = false;
    Clock::time_point _BikeLoadStartTime = Clock::now();
};

} // namespace Orvex::Bikes::Model::Proxies
