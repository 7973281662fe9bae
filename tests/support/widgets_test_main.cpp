// main() of the test programs that build widgets: a QApplication that draws as at 96 dpi in
// its pixels as the program's does, each test in a home of its own, and no box that a test
// did not ask for left waiting for a click.
#include "platform/fonts.h"
#include "test_run.h"
#include "unexpected_boxes.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    setUpTestRun(argc, argv);
    QApplication app(argc, argv);
    useWindowPixels(); // as the program does
    refuseUnexpectedBoxes();
    return RUN_ALL_TESTS();
}
