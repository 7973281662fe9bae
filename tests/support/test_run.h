// What every test program does before it builds its application object: GoogleTest, a
// home of its own for each test, Qt's test mode for standard paths, and a platform.
#pragma once

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A home of its own for each test: documents, settings, data and cache folders that no
// other test of the same run sees, so a file one test leaves reaches no other. Before
// each test, points HOME, the XDG folders and Qt's user settings at a new empty
// folder, and takes that folder away once the test and its fixture are gone. Between the
// tests, and before the first, the run's own home (made here) serves.
class TestHomes : public ::testing::EmptyTestEventListener {
public:
    TestHomes();
    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo&) override;

private:
    QTemporaryDir runHome_;
    std::unique_ptr<QTemporaryDir> testHome_;
};

// Reads GoogleTest's options, gives each test its home (TestHomes), turns on Qt's test mode
// for standard paths and, without a display, picks the offscreen platform.
void setUpTestRun(int& argc, char** argv);
