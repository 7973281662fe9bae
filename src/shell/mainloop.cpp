// The main loop. It waits on Qt's event loop, woken by the windows it waits for.
#include "mainloop.h"

#include "shell/common/appstate.h"
#include "shell/mainview.h"
#include "shell/splash.h"
#include "shell/wizard.h"

#include "platform/prompts.h"

#include <QEvent>
#include <QGuiApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace {

// Ends a wait once the watched window is closed: hidden by code or by its close box
// (a minimised window stays visible), or destroyed.
class CloseWatcher final : public QObject {
public:
    CloseWatcher(QWidget* window, QEventLoop& loop) : window_(window), loop_(loop)
    {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == window_ && e->type() == QEvent::Hide && !window_->isVisible())
            loop_.quit();
        return false;
    }

private:
    QPointer<QWidget> window_;
    QEventLoop& loop_;
};

} // namespace

void runMainWindow(Document& document, MainViewState& windowState, AppSession& session, ColourTable& colours,
                   const Services& services)
{
    auto* view = new MainView(document, windowState, session, colours, services);
    QPointer<QWidget> window = view;
    view->load();
    if (window) {
        QEventLoop loop;
        CloseWatcher watcher(window, loop);
        window->show();
        if (window && window->isVisible())
            loop.exec();
        delete window.data();
    }
    // The window is gone whatever its closing steps left behind: the start window waits
    // again rather than reopening the main window on a stale request.
    session.StartMode = 0;
}

int runMainLoop(const QByteArrayList& arguments, const QString& appFolder, LanguageTexts& texts, ColourTable& colours,
                Document& document, MainViewState& windowState, AppSession& session, const Services& services,
                std::function<qint64()> splashTick)
{
    // The loop below decides when the program ends, not the last window's closing.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    session.KeepRunning = -1;
    {
        FrmSplash splash(std::move(splashTick));
        if (!splash.load(appFolder, texts))
            return 1;
        // Boxes that name no title show the edition's: the program's name in its words
        // outside the Japanese mode, the default title in it.
        if (!isJapaneseMode())
            prompts().setDefaultTitle(uiText(185, {}));
        splash.exec();
    }
    if (!session.KeepRunning)
        return 0;
    session.StartMode = 0;
    Wizard wizard(document, windowState, session, texts, colours, services);
    if (!wizard.load(arguments, appFolder))
        return 1;
    QEventLoop wait;
    QObject::connect(&wizard, &Wizard::requested, &wait, &QEventLoop::quit);
    for (;;) {
        wizard.showNormal();
        while (session.StartMode == 0)
            wait.exec();
        if (!session.KeepRunning)
            break;
        runMainWindow(document, windowState, session, colours, services);
        if (!session.KeepRunning)
            break;
    }
    return 0;
}
