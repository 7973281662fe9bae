// Runs a piece of a test as an ordinary user: root may write any file, so a check of the
// user's permissions would pass unseen where the tests run as root.
#pragma once

#include <QString>
#include <functional>

// Gives `folder` and everything in it to an ordinary user (when running as root), then
// runs `body` in a child process under that user's ids and returns its exit code (the
// body's return value), or -1 when the child could not start or died. `folder` must lie
// where that user can reach it, as under /tmp.
int runAsOrdinaryUser(const QString& folder, const std::function<int()>& body);

// A new folder under /tmp, which an ordinary user can reach as root's own temporary
// folder may not be; the caller removes it.
QString ordinaryUserFolder();
