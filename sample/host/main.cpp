#include "sample/host/SampleHost.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <csignal>
#include <iostream>

using namespace Orvex::Sample;

namespace {

int PortOf(const QCommandLineParser& aParser, const QCommandLineOption& aOption) {
    bool isPort = false;
    const int port = aParser.value(aOption).toUShort(&isPort);
    if (!isPort)
        throw std::runtime_error("\"" + aParser.value(aOption).toStdString() + "\" is not a port number.");
    return port;
}

QString ContentOf(const QCommandLineParser& aParser, const QCommandLineOption& aOption) {
    const QDir content(aParser.value(aOption));
    if (!content.exists(SampleHost::API_PATH))
        throw std::runtime_error("There is no sample range in " + content.absolutePath().toStdString() + ".");
    return content.absolutePath();
}

/// Call before any thread starts, so that every thread inherits the mask and only sigwait sees these signals.
sigset_t BlockStopSignals() {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    return stopSignals;
}

} // namespace

int main(int argc, char** argv) {
    const sigset_t stopSignals = BlockStopSignals();
    const QCoreApplication application(argc, argv);

    const QCommandLineOption port("port", "Port of the product service and the data host; 0 takes a free one.", "port",
                                  QString::number(SampleHost::DEFAULT_PORT));
    const QCommandLineOption content("content", "Folder of the sample range.", "folder", ORVEX_SAMPLE_DIR);
    QCommandLineParser parser;
    parser.setApplicationDescription("Serves the sample range on the loopback address.");
    parser.addHelpOption();
    parser.addOptions({port, content});
    parser.process(application);

    try {
        SampleHost host(ContentOf(parser, content));
        host.Start(PortOf(parser, port));
        std::cout << "Product service: " << host.ApiRoot().toStdString() << '\n'
                  << "Static data:     " << host.DataRoot().toStdString() << std::endl;

        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::runtime_error& error) {
        std::cerr << "sample-host: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
