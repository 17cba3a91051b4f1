#pragma once

// The proxies that BaseProxy and BaseMediator hand out. Whoever uses one includes its own header.

namespace Orvex::Core::Model::Proxies::Loading {
class AssetBundlesProxy;
class JSONProxy;
class TexturesProxy;
} // namespace Orvex::Core::Model::Proxies::Loading

namespace Orvex::Bikes::Model::Proxies {
class AccessoryCatalogueProxy;
class AnalyticsProxy;
class ApplicationProxy;
class ARSession;
class AssetMappingProxy;
class BikeProxy;
class ConfigureProxy;
class LinksProxy;
class LocalizationProxy;
class MediaProxy;
class OnBoardingProxy;
class PricingProxy;
class USPCameraProxy;
class USPFeatureProxy;
} // namespace Orvex::Bikes::Model::Proxies

namespace Orvex::Bikes::Model::Proxies::ProductData {
class ProductDataProxy;
}
