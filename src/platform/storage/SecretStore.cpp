#include "platform/storage/SecretStore.h"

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

Failure FailureOf(const QKeychain::Job& aJob) {
    if (aJob.error() == QKeychain::NoBackendAvailable || aJob.error() == QKeychain::NotImplemented)
        return SecretStoreAbsent();
    return Failure("The secret service failed: " + aJob.errorString());
}

/// Settles aResult when the job ends; aOnSuccess gives the value of a job that went well.
template <class Job, class T, class Success>
void Run(Job* aJob, Promise<T> aResult, Success aOnSuccess) {
    QObject::connect(aJob, &QKeychain::Job::finished, [aResult, aOnSuccess](QKeychain::Job* aFinished) {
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
