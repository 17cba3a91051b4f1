#pragma once

#include "sample/review/AccountBook.h"

namespace Orvex::Sample {

/// A sample account as people type it in.
struct SampleLogin {
    QString FullName;
    QString Email;
    QString Password;
    QStringList Roles;
};

struct SampleReviews {
    AccountBook Accounts;
    std::vector<Review> Reviews;
    std::vector<SampleLogin> Logins;
};

/// The accounts and reviews of data/. Each review's manifest and the pictures of earlier decisions are written into
/// `aFolder`, and their file paths are "/" + `aFilesPath` + their path in it. Throws when the data names something
/// that the range lacks.
SampleReviews ReadSampleReviews(const QString& aContentFolder, const QString& aFolder, const QString& aFilesPath);

} // namespace Orvex::Sample
