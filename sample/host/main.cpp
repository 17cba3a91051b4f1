/*
 * Runs the product host and the review service in one process until SIGINT or SIGTERM arrives. The
 * main thread blocks both signals, checks the options, starts the services one after the other,
 * prints their addresses and logins, and then sleeps in sigwait. A standard exception thrown once
 * the options are parsed is printed to stderr and gives a failing exit code. On either way out the
 * destructors of the services already built run.
 */
#include "sample/host/SampleHost.h"
#include "sample/review/ReviewService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <csignal>
#include <iostream>

using namespace Orvex::Sample;

namespace {

// The conversion to an unsigned short is also the range check: "65535" passes, while "65536", "-1"
// and "abc" clear isPort and throw. 0 is let through, as it asks for a free port.
int PortOf(const QCommandLineParser& aParser, const QCommandLineOption& aOption) {
    bool isPort = false;
    const int port = aParser.value(aOption).toUShort(&isPort);
    if (!isPort)
        throw std::runtime_error("\"" + aParser.value(aOption).toStdString() + "\" is not a port number.");
    return port;
}

QString ContentOf(const QCommandLineParser& aParser, const QCommandLineOption& aOption) {
    const QDir content(aParser.value(aOption));
    // The folder of the product documents serves as the mark of a sample range, so a mistyped
    // folder is reported here instead of as a 404 for each request.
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

// Two services start in turn and either may find its port taken, so the service's name is put in
// front of the message. Exceptions of other types pass through unchanged.
void StartService(const std::string& aName, LoopbackServer& aService, int aPort) {
    try {
        aService.Start(aPort);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(aName + ": " + error.what());
    }
}

/// The sample accounts are sample data, so their passwords may be shown; the tokens they lead to never are.
void PrintLogins(const std::vector<SampleLogin>& aLogins) {
    std::cout << "Sample logins of the review tool:\n";
    // Negative widths pad on the right, which lines the columns up. The blank added to the full
    // name keeps it apart from the bracket even when the name fills its 14 places.
    for (const SampleLogin& login : aLogins)
        std::cout << QString("  %1 %2 %3(%4)")
                         .arg(login.Email, -28)
                         .arg(login.Password, -14)
                         .arg(login.FullName + ' ', -14)
                         .arg(login.Roles.join(", "))
                         .toStdString()
                  << '\n';
}

} // namespace

int main(int argc, char** argv) {
    const sigset_t stopSignals = BlockStopSignals();
    const QCoreApplication application(argc, argv);

    const QCommandLineOption port("port", "Port of the product service and the data host; 0 takes a free one.", "port",
                                  QString::number(SampleHost::DEFAULT_PORT));
    const QCommandLineOption reviewPort("review-port", "Port of the review service; 0 takes a free one.", "port",
                                        QString::number(ReviewService::DEFAULT_PORT));
    const QCommandLineOption content("content", "Folder of the sample range.", "folder", ORVEX_SAMPLE_DIR);
    QCommandLineParser parser;
    parser.setApplicationDescription("Serves the sample range and the review service on the loopback address.");
    parser.addHelpOption();
    parser.addOptions({port, reviewPort, content});
    // Ends the process by itself after --help or an unknown option, so the code below sees only
    // options that parsed.
    parser.process(application);

    try {
        const QString folder = ContentOf(parser, content);
        SampleHost host(folder);
        ReviewService reviews(folder);
        StartService("The product service", host, PortOf(parser, port));
        StartService("The review service", reviews, PortOf(parser, reviewPort));
        // The addresses are read after both starts, because a port given as 0 has its real number
        // only then.
        std::cout << "Product service: " << host.ApiRoot().toStdString() << '\n'
                  << "Static data:     " << host.DataRoot().toStdString() << '\n'
                  << "Video service:   " << host.VideoHost().toStdString() << '\n'
                  << "Review service:  " << reviews.ServiceRoot().toStdString() << '\n';
        PrintLogins(reviews.Logins());
        // The main thread blocks next, so without the flush a reader behind a pipe might not see
        // the addresses until the process ends.
        std::cout << std::flush;

        int received = 0;
        // Either signal will do, so its number is not looked at. One that arrived during start-up
        // has stayed pending and makes this return at once.
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        std::cerr << "sample-host: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
