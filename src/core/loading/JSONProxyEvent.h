#pragma once

#include <QString>

namespace Orvex::Core::Model::Proxies::Loading {

/// Something went wrong with a document.
struct JSONProxyEvent {
    /// The caller's label of the document; may be empty.
    QString FileId;
    /// "dataError", "loaderError" or the web loader's "error".
    QString Type;
    QString Message;
};

} // namespace Orvex::Core::Model::Proxies::Loading
