#pragma once

#include <QByteArray>
#include <QString>

// What a read of a cabinet file saw, kept by whoever will save that file again: the
// save names it, and the file layer (TextFile) then refuses to write over a file
// that was not read whole, or that changed on the disk since it was read, instead
// of losing what is there. After a save, the record describes the file as saved.
struct FileRecord
{
    enum class State
    {
        Unknown, // nothing was read: a save replaces whatever is there
        Missing, // there was no file of that name
        Whole,   // read to its end
        NotRead, // there, but not read (or not whole): `reason` says why
    };

    // Why the last save that named this record was refused, so that a window can ask
    // about it in its own words.
    enum class Refusal
    {
        None,
        ChangedOnDisk, // the file changed (or appeared, or went) since it was read
        NotReadWhole,  // the file was not read whole: writing would lose what was not read
        ReadOnly,      // the file is read-only: only a forced save replaces it
        Other,         // the disk or the system refused; the message says why
    };

    State state = State::Unknown;
    QString reason; // NotRead: why, in the system's or the layer's words

    QString path; // as the caller named it
    QString file; // the file itself: found without regard to case, links followed
    QString link; // the symbolic link it was reached through, when it was one

    // The file's identity when it was read: a save compares the disk with it.
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    QByteArray hash; // of the bytes read, for files that will be rewritten

    Refusal refused = Refusal::None;

    bool readWhole() const { return state == State::Whole; }
    bool missing() const { return state == State::Missing; }
};
