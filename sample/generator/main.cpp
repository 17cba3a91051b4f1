/*
 * Runs the publishing steps picked on the command line against one content folder. main turns the
 * arguments into a folder and a list of step names, and Generate checks those names against the
 * STEPS table before it calls the functions there. An exception from any step ends the run with a
 * message and a failure code, so the steps after it do not run.
 */
#include "platform/scene/Runtime.h"
#include "sample/publishing/Bundles.h"
#include "sample/publishing/DataDocuments.h"
#include "sample/publishing/Packing.h"
#include "sample/publishing/ProductDocuments.h"
#include "sample/studio/Marker.h"
#include "sample/studio/Pictures.h"
#include "sample/studio/Videos.h"

#include <QCommandLineParser>
#include <QElapsedTimer>

#include <iostream>

using namespace Orvex::Sample;

namespace {

struct Step {
    const char* Name;
    void (*Run)(const ContentFolder&);
};

void PublishDocuments(const ContentFolder& aContent) {
    PublishProductDocuments(aContent);
    PublishDataDocuments(aContent);
}

// Each step may read what those before it have written.
constexpr Step STEPS[] = {
    {"documents", PublishDocuments}, {"bundles", PublishBundles}, {"pictures", PublishPictures},
    {"videos", PublishVideos},       {"marker", PublishMarker},   {"packing", PackContent},
};

QStringList StepNames() {
    QStringList names;
    for (const Step& step : STEPS)
        names << step.Name;
    return names;
}

// A misspelt name throws before any step has run. An empty value splits into one empty name, which
// throws too.
void Generate(const ContentFolder& aContent, const QStringList& aSteps) {
    for (const QString& name : aSteps) {
        if (!StepNames().contains(name))
            throw std::invalid_argument("There is no step \"" + name.toStdString() + "\".");
    }
    // The table sets the order, not the request: "packing,documents" still runs documents first,
    // and a name given twice runs once.
    for (const Step& step : STEPS) {
        if (!aSteps.contains(step.Name))
            continue;
        QElapsedTimer timer;
        timer.start();
        step.Run(aContent);
        std::cout << "Sample range: " << step.Name << " took " << timer.elapsed() << " ms" << std::endl;
    }
}

} // namespace

int main(int argc, char** argv) {
    const Orvex::Runtime runtime(argc, argv, "sample-generator");

    // The default is every step's name, so leaving the option out makes everything.
    const QCommandLineOption steps("steps", "What to make, separated by commas: " + StepNames().join(", ") + '.',
                                   "steps", StepNames().join(','));
    QCommandLineParser parser;
    parser.setApplicationDescription("Generates the sample range. Needs a display.");
    parser.addHelpOption();
    parser.addOption(steps);
    parser.addPositionalArgument("folder", "The content folder to write.");
    parser.process(QCoreApplication::arguments());
    // showHelp ends the process, so first() below has an argument to return.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(EXIT_FAILURE);

    try {
        Generate(ContentFolder(parser.positionalArguments().first()), parser.value(steps).split(','));
    } catch (const std::exception& error) {
        std::cerr << "sample-generator: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
