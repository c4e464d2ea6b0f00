#pragma once

#include "common/filerecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// A copy of a tool's unsaved work, made when the session ends under it (a logout
// sends SIGTERM: see RecoveryOnSignal) and offered at the tool's next start on the
// same cabinet.
struct RecoveryEntry
{
    // A file the unsaved work changed beside its document (a picture copied over
    // one of the same name), as it was before: a discarded copy puts it back.
    struct File
    {
        QString path;
        bool existed = false; // false: there was no such file
        QByteArray bytes;
        // What the work left there (a SHA-1 of its bytes; empty: no file): only that
        // is put back, never a file someone changed since.
        QByteArray leftHash;
    };

    QString tool;     // the program's name, "Scenewright"
    QString cabinet;  // the front-end folder the tool worked in
    QString document; // the path of the document the work belongs to
    QDateTime saved;  // when the copy was made
    QByteArray bytes; // the document as a save would have written it
    // What the work was based on: the document's file as read (Whole, with its size
    // and hash) or Missing (a new document). A save of the restored work is asked
    // about when the file is no longer that.
    FileRecord base;
    QList<File> replaced;

    QString storedAt; // the entry's own file in the store, once stored or listed
};

// The recovery copies of the user's tools: one file per tool, front-end folder and
// document in the user's state folder ($XDG_STATE_HOME, or ~/.local/state, then
// zorbit/recovery), written through the file layer, readable by the user alone.
namespace RecoveryStore {

QString folder();

// Writes the entry (replacing the entry of the same tool, cabinet and document);
// false with the reason.
bool save(RecoveryEntry &entry, QString *error);

// The entries of `tool` for the front-end folder `cabinet` (compared as the same
// folder, whatever link it was reached by), newest first. Entries that cannot be
// read are left out (and left where they are).
QList<RecoveryEntry> entries(const QString &tool, const QString &cabinet);

// Removes the entry's file (a copy restored, or discarded).
bool remove(const RecoveryEntry &entry, QString *error);

// A discarded copy: the files the work replaced are put back as they were (only
// where the disk still holds what the work left there), then the entry goes.
// False with the reason when a file could not be put back: the entry stays then.
bool discard(const RecoveryEntry &entry, QString *error);

// The record a save of the restored work names: the document's file as it is now,
// but with the identity the work was based on, so that a file changed since the
// copy was made (or made, or removed) is asked about before it is written over.
FileRecord recordFor(const RecoveryEntry &entry);

// The front-end folder as the store names it: one spelling whatever link or ".."
// it was reached by.
QString cabinetOf(const QString &folder);

} // namespace RecoveryStore
