/*
 * Talks to a node child process over its pipes, one JSON object per line. Ask writes a tagged line
 * and hands out a promise, which ReadReports resolves when a report with that tag comes back;
 * untagged reports pile up by event name for Heard.
 */
#include "tests/support/RequestService.h"

#include <csignal>

namespace Orvex::Testing {

RequestService::RequestService(Json aOptions) : _Options(std::move(aOptions)) {
    _Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&_Process, &QProcess::readyReadStandardOutput, [this] { ReadReports(); });
    Start();
}

RequestService::~RequestService() {
    Stop();
}

void RequestService::Start() {
    // A restart would otherwise find the earlier report and return before the new process listens.
    Heard("listening").clear();
    // _Port is 0 on the first start and afterwards the reported port, so a restart asks for the
    // same one.
    _Process.start("node", {RENDER_SERVICE_DIR "/remote.js", QString::number(_Port), WriteJson(_Options)});
    while (Heard("listening").empty())
        if (!_Process.waitForReadyRead(60'000))
            throw std::runtime_error("The request service did not start: " + _Process.errorString().toStdString());
    _Port = Heard("listening").front();
}

void RequestService::Stop() {
    // SIGKILL also ends a process that Freeze has stopped; SIGTERM would stay pending.
    _Process.kill();
    _Process.waitForFinished();
}

void RequestService::Freeze() {
    kill(static_cast<pid_t>(_Process.processId()), SIGSTOP);
}

Promise<Json> RequestService::Ask(const QString& aEvent, const Json& aArguments) {
    _Process.write(WriteJson({{"tag", _NextTag}, {"emit", aEvent}, {"args", aArguments}}) + '\n');
    return _Questions[_NextTag++];
}

void RequestService::ReadReports() {
    while (_Process.canReadLine()) {
        const Json report = ParseJsonObject(_Process.readLine());
        if (!HasValue(report, "tag"))
            Heard(GetString(report, "event")).push_back(GetValue(report, "value"));
        else if (const auto question = _Questions.extract(GetInt(report, "tag")))
            question.mapped().Resolve(GetValue(report, "value"));
    }
}

} // namespace Orvex::Testing
