#include "platform/storage/SecretStore.h"

#include "platform/async/Worker.h"

#include <qt6keychain/keychain.h>

namespace Orvex {

namespace {

/// The job deletes itself once it has finished.
template <class Job>
Job* MakeJob(const QString& aService, const QString& aKey) {
    auto* job = new Job(aService);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(aKey);
    return job;
}

/// Without a session bus, or without a secret service on it, the library can only answer OtherError.
Failure FailureOf(const QKeychain::Job& aJob) {
    const QKeychain::Error error = aJob.error();
    if (error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented || error == QKeychain::OtherError)
        return SecretStoreAbsent();
    return Failure("The secret service failed: " + aJob.errorString());
}

/// Settles aResult when the job ends; aOnSuccess gives the value of a job that went well.
template <class Job, class T, class Success>
void Run(Job* aJob, Promise<T> aResult, Success aOnSuccess) {
    // The secret service answers in its own time, which a clock stepped by hand must wait for.
    auto busy = std::make_shared<BackgroundWork>();
    QObject::connect(aJob, &QKeychain::Job::finished, [aResult, aOnSuccess, busy](QKeychain::Job* aFinished) {
        if (aFinished->error() == QKeychain::NoError)
            aResult.Resolve(aOnSuccess(static_cast<Job&>(*aFinished)));
        else if (aFinished->error() == QKeychain::EntryNotFound)
            aResult.Resolve(T{});
        else
            aResult.Reject(FailureOf(*aFinished));
    });
    aJob->start();
}

} // namespace

Promise<std::optional<QString>> SecretStore::Read(const QString& aKey) const {
    Promise<std::optional<QString>> result;
    Run(MakeJob<QKeychain::ReadPasswordJob>(_Service, aKey), result,
        [](QKeychain::ReadPasswordJob& aJob) { return std::optional<QString>(aJob.textData()); });
    return result;
}

Promise<> SecretStore::Write(const QString& aKey, const QString& aSecret) const {
    Promise<> result;
    auto* job = MakeJob<QKeychain::WritePasswordJob>(_Service, aKey);
    job->setTextData(aSecret);
    Run(job, result, [](QKeychain::WritePasswordJob&) { return std::monostate{}; });
    return result;
}

Promise<> SecretStore::Remove(const QString& aKey) const {
    Promise<> result;
    Run(MakeJob<QKeychain::DeletePasswordJob>(_Service, aKey), result,
        [](QKeychain::DeletePasswordJob&) { return std::monostate{}; });
    return result;
}

} // namespace Orvex
