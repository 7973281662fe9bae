// Opening web pages and folders with the programs the desktop chose for them (the web
// browser, the file manager). Tests install their own opener to record the request
// instead of starting a program.
#pragma once

#include <QUrl>
#include <functional>

using SystemOpener = std::function<bool(const QUrl&)>;

// False when no program could be started for the address.
bool openWithSystem(const QUrl& url);
// Installs `opener`; an empty one goes back to the desktop's programs.
void setSystemOpener(SystemOpener opener);
