#include "core/help.h"
#include "help_window.h"

#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace platform::qt {
namespace {

// One help window for the whole program, made on first use; closing it only hides it.
QPointer<QTextBrowser> helpWindow;

QTextBrowser* ensureHelpWindow()
{
    if (!helpWindow) {
        helpWindow = new QTextBrowser();
        helpWindow->setWindowTitle(QStringLiteral("Relivo Help"));
        helpWindow->setOpenExternalLinks(true);
        helpWindow->resize(640, 560);
    }
    return helpWindow;
}

BOOL showHelp(const HelpRequest& request)
{
    if (request.command == HELP_QUIT) {
        if (helpWindow) {
            helpWindow->close();
        }
        return TRUE;
    }
    QTextBrowser* browser = ensureHelpWindow();
    const QUrl page = QUrl::fromLocalFile(QString::fromStdString(request.page));
    browser->setSearchPaths({page.adjusted(QUrl::RemoveFilename).toLocalFile()});
    browser->setSource(page);
    browser->show();
    browser->raise();
    browser->activateWindow();
    return TRUE;
}

} // namespace

void installHelpWindow()
{
    setHelpViewer(showHelp);
}

} // namespace platform::qt
