#include "ui/Application.h"

#include <gtest/gtest.h>

// Widget tests share one application object, as the program does. They run
// offscreen unless a test run asks for a real display.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
