#pragma once

#include "platform/async/Promise.h"
#include "platform/storage/Json.h"
#include "reviewtool/records/UserVO.h"

namespace Orvex::ReviewTool::Model {

/// The login kept between runs: "configs/settings.json" in the data folder holds the user's "_id", and the token goes
/// to the desktop's secret service. Where there is none, the token is kept for this run only; it is never written
/// in the clear, so the file's "accessToken" stays empty. Other keys of the file are kept.
class SavedLogin {
public:
    static constexpr char SECRET_SERVICE[] = "Orvex Review Tool";
    static constexpr char TOKEN_KEY[] = "accessToken";

    static QString FilePath();
    /// The file's object; an empty one for a file that is missing, empty or not JSON.
    static Json ReadFile();

    /// The saved token, empty for none. A token that an earlier version wrote into the file moves to the secret
    /// service here, and leaves the file.
    static Promise<QString> ReadToken();

    /// Keeps the user's id and token, or, without a user, forgets both.
    static void Save(const std::optional<VO::UserVO>& aUser);
};

} // namespace Orvex::ReviewTool::Model
