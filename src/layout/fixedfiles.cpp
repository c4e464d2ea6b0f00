/*
 * Answers questions about a layout folder's fixed-name files from one static table of eight
 * sounds, nine videos and one script: lookup by name without regard to case, whether cleaning
 * keeps a file, which video an object plays, and the script's name. Each query is a linear scan of
 * the table. The returned pointers point into the table, which lives for the whole program.
 */
#include "layout/fixedfiles.h"

#include <algorithm>

namespace FixedFiles {

namespace {

using R = FixedFileRole;

// Sounds carry the dialog's control, caption, picker title and filter; videos carry only their
// object name, the selection video a null one; the script leaves every optional field null and is
// not kept by cleaning, so it is asked about.
const FixedFile fileTable[] = {
    {"addtolist.wav", R::Sound, true, "ButtonAddToList", "Change \"Add To List\" Sound",
     "Select sound for the \"add to list\" event", "(wav file) (*.wav)"},
    {"RemoveFromList.wav", R::Sound, true, "ButtonRemoveFromList", "Change \"Remove From List\" Sound",
     "Select sound for the \"Remove From List\" event", "(wav file) (*.wav)"},
    {"gamelaunch.wav", R::Sound, true, "ButtonGameLaunch", "Change \"Game Launch\" Sound",
     "Select sound for the \"game launch\" event", "(wav file) (*.wav)"},
    {"intro.wav", R::Sound, true, "ButtonIntro", "Change  \"Intro\" Sound",
     "Select sound for the \"intro\" event", "(wav file) (*.wav)"},
    {"navigate.wav", R::Sound, true, "ButtonNavigate", "Change  \"Navigate\" Sound",
     "Select sound for the \"navigate\" event", "(wav file) (*.wav)"},
    {"navigatepage.wav", R::Sound, true, "ButtonNavigatePage", "Change  \"Navigate Page\" Sound",
     "Select sound for the \"navigate page\" event", "(wav file) (*.wav)"},
    {"gameexit.wav", R::Sound, true, "ButtonGameExit", "Change \"Game Exit\" Sound",
     "Select sound for the \"Game Exit\" event", "(wav file) (*.wav)"},
    {"bkmusic.mp3", R::Sound, true, "ButtonBackgroundMusic", "Change \"Background Music\"",
     "Select music for the \"Background\" music", "(mp3 file) (*.mp3)"},
    {"layout.avi", R::Video, true, nullptr, nullptr, nullptr, nullptr, "layout"},
    {"image1.avi", R::Video, true, nullptr, nullptr, nullptr, nullptr, "image1"},
    {"image2.avi", R::Video, true, nullptr, nullptr, nullptr, nullptr, "image2"},
    {"image3.avi", R::Video, true, nullptr, nullptr, nullptr, nullptr, "image3"},
    {"image4.avi", R::Video, true, nullptr, nullptr, nullptr, nullptr, "image4"},
    {"image5.avi", R::Video, true, nullptr, nullptr, nullptr, nullptr, "image5"},
    {"image6.avi", R::Video, true, nullptr, nullptr, nullptr, nullptr, "image6"},
    {"image7.avi", R::Video, true, nullptr, nullptr, nullptr, nullptr, "image7"},
    {"selection.avi", R::Video, true, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"Zorbit.vbs", R::Script, false},
};

} // namespace

std::span<const FixedFile> all()
{
    return fileTable;
}

const FixedFile *find(const QString &name)
{
    // A linear scan where case does not count, so "ADDTOLIST.WAV" finds the first entry.
    const auto found = std::find_if(std::begin(fileTable), std::end(fileTable), [&](const FixedFile &file) {
        return name.compare(QLatin1String(file.name), Qt::CaseInsensitive) == 0;
    });
    return found == std::end(fileTable) ? nullptr : found;
}

// A name holding ".zor" anywhere, in any case, such as "Logo.ZOR", is kept before the table is
// consulted.
bool keptByCleaning(const QString &name)
{
    // Protected pictures (".zor") belong to the front end: the editor cannot open
    // them, so it never judges them unused.
    if (name.contains(QLatin1String(".zor"), Qt::CaseInsensitive))
        return true;
    // Any other name is kept only when the table lists it with keptByCleaning set, so the script
    // entry falls through to the cleaning question.
    const FixedFile *file = find(name);
    return file && file->keptByCleaning;
}

const FixedFile *video(const QString &objectName)
{
    // Only video entries match: an entry with an object name must equal objectName exactly, case
    // included, and the selection entry, whose object is null, matches only an empty name.
    const auto found = std::find_if(std::begin(fileTable), std::end(fileTable), [&](const FixedFile &file) {
        return file.role == R::Video &&
               (file.object ? objectName == QLatin1String(file.object) : objectName.isEmpty());
    });
    return found == std::end(fileTable) ? nullptr : found;
}

QString scriptName()
{
    // The first Script entry's name; an empty string if the table held none.
    for (const FixedFile &file : fileTable) {
        if (file.role == R::Script)
            return QLatin1String(file.name);
    }
    return {};
}

} // namespace FixedFiles
