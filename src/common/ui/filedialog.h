#pragma once

#include <QString>

class QWidget;

// The open, save and folder pickers of the suite, with a test hook so that tests
// can pick a file (or cancel) without a modal dialog.
class FileDialog
{
public:
    // Filters use Qt's form, e.g. "(*.cfg) (*.cfg)". An empty result means cancelled.
    static QString open(QWidget *parent, const QString &title, const QString &startFolder,
                        const QString &filter);
    static QString save(QWidget *parent, const QString &title, const QString &proposed,
                        const QString &filter);
    // The filter of a picker of programs (MAME): on Linux every file comes first,
    // since a program there has no extension (a MAME installed by the system is
    // /usr/games/mame).
    static QString programFilter();
    // The folder browser, titled "Please specify a directory" unless a tool asks
    // its own question.
    static QString folder(QWidget *parent, const QString &startFolder, const QString &title = {});

    // Test hooks: once automatic answering is on, no dialog is shown and each call
    // takes the next queued path (empty, that is cancelled, when none is queued).
    static void setAutoAnswer(bool on);
    static void setNextPath(const QString &path);
    // What the last dialog proposed (start folder or file name), for tests.
    static QString lastProposed();
};
