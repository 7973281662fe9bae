// main() of the test programs built on Qt Core alone: a QCoreApplication, each test in a
// home of its own.
#include "test_run.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    setUpTestRun(argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
