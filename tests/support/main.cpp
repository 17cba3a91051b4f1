/*
 * Runs the tests inside one application runtime that lasts until they are done; a mere listing of
 * the tests returns before any of that is set up.
 */
#include "tests/support/Sandbox.h"

#include "platform/scene/Runtime.h"

#ifdef ORVEX_TEST_WEB_VIEW
#include <QtWebView>
#endif

namespace {

#ifdef ORVEX_TEST_WEB_VIEW
constexpr void (*BEFORE_APPLICATION)() = &QtWebView::initialize;
#else
constexpr void (*BEFORE_APPLICATION)() = nullptr;
#endif

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // Tests that draw nothing also run without a display.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Comes before the runtime, so that the application already starts with the sandbox's folders
    // and message handler.
    testing::UnitTest::GetInstance()->listeners().Append(new Orvex::Testing::Sandbox);
    const Orvex::Runtime runtime(argc, argv, "configurator", BEFORE_APPLICATION);
    return RUN_ALL_TESTS();
}
