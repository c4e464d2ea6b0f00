/*
 * Implements the layout command's five actions. Each is a function that takes the Cli and the
 * parsed CliCall and returns a Cli status. decode and encode convert between a layout file's
 * scrambled lines and plain ones. rewrite loads a layout into its objects and saves it again,
 * check reports whether it loads as text or as JSON, and render draws its screen into a PNG
 * picture. Loading is always two steps on a LayoutDocument, LoadLayout and then
 * BuildObjectsFromLines, and objects, boundedValues and the resolution are read only after both
 * succeed. layoutCommand ties each function to its declared arguments, options and flags.
 */
#include "cli.h"
#include "common/diskfile.h"
#include "common/textfile.h"
#include "layout/layoutdocument.h"
#include "layout/layoutfile.h"
#include "layout/layoutobject.h"
#include "layout/layoutslots.h"
#include "layout/render/layoutrenderer.h"

#include <iterator>
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// Reports a misuse of an action together with a pointer to the layout help, and returns the usage
// status rather than the failure status.
int usageError(Cli &cli, const QString &text)
{
    cli.error(text + QStringLiteral("; see 'zorbitctl layout --help'"));
    return Cli::Usage;
}

// Used for work that could not be done: the message goes to the error stream and the run ends with
// Cli::Failure.
int fail(Cli &cli, const QString &error)
{
    cli.error(error);
    return Cli::Failure;
}

// The lines as the front end reads them, so that layouts compare with diff.
int decode(Cli &cli, const CliCall &call)
{
    // Cli::input resolves the first argument, which may be "-" for standard input. When it returns
    // false, nothing more is reported here.
    QString layout;
    if (!cli.input(call.arguments.at(0), &layout))
        return Cli::Failure;
    QStringList lines;
    int generation = 0;
    QString error;
    // readLines yields the unscrambled lines. A read error is reported as it comes back.
    if (!LayoutFile::readLines(layout, &lines, &generation, &error))
        return fail(cli, error);
    QByteArray bytes;
    // Each line is encoded back to bytes and ended with CR LF whatever the platform, so the output
    // of two layouts can be compared byte for byte.
    for (const QString &line : std::as_const(lines)) {
        QByteArray encoded;
        TextFile::encode(line, &encoded, nullptr); // every byte read decodes and encodes back
        bytes += encoded + "\r\n";
    }
    // The bytes are written as built, with no further conversion of line ends or encoding by
    // print.
    cli.writeBytes(bytes);
    return Cli::Success;
}

int encode(Cli &cli, const CliCall &call)
{
    QString plain;
    if (!cli.input(call.arguments.at(0), &plain))
        return Cli::Failure;
    const QString out = cli.output(call.arguments.at(1));
    QStringList lines;
    QString error;
    TextFile::ReadNotes notes;
    // TextFile::read splits the plain file into lines and records in notes what it noticed about
    // the file, such as a byte-order mark.
    if (!TextFile::read(plain, &lines, &error, &notes))
        return fail(cli, error);
    // The reader leaves out the byte-order mark an editor may put in front of a file.
    if (notes.byteOrderMark)
        cli.error(QStringLiteral("note: ") + TextFile::note(notes, plain));
    // Without its tag the layout would read back as an old-generation file of
    // garbage, and a rewrite would turn it into an empty layout.
    if (lines.isEmpty() || LayoutFile::tagGeneration(lines.first()) != 2)
        return fail(cli, QStringLiteral("%1 does not start with the generation tag line \"%2\" (its first "
                                        "line is \"%3\"); nothing was written.")
                             .arg(plain, LayoutFile::tagLine(), lines.value(0)));
    // writeLines does the scrambling when it writes OUT; nothing is written when the tag check
    // above refused the input.
    if (!LayoutFile::writeLines(out, lines, &error))
        return fail(cli, error);
    return Cli::Success;
}

bool loadAndBuild(LayoutDocument &document, const QString &path, QString *warning, QString *error)
{
    // The && short-circuits, so objects are built only after a successful load. Only the load
    // fills warning, while error holds the message of whichever step failed.
    return document.LoadLayout(path, error, warning) && document.BuildObjectsFromLines(error);
}

int rewrite(Cli &cli, const CliCall &call)
{
    QString in;
    if (!cli.input(call.arguments.at(0), &in))
        return Cli::Failure;
    const QString out = cli.output(call.arguments.at(1));
    LayoutDocument document;
    QString warning;
    QString error;
    // A layout rewritten in place is a read-modify-write: no other writer of the
    // suite saves in its folder meanwhile, and a change made since the read is
    // refused rather than lost.
    DiskFile::FolderLock lock;
    // The lock on the output's folder is taken before the read and held until this function
    // returns, so the read, the build and the write all happen under it.
    if (!lock.lock(out, &error))
        return fail(cli, error);
    if (!loadAndBuild(document, in, &warning, &error))
        return fail(cli, error);
    // The record of the file as it was loaded goes to WriteLayout, so that a change made on disk
    // since the read is refused instead of written over.
    FileRecord record = document.fileRecord();
    if (!document.WriteLayout(out, &error, &record))
        return fail(cli, error);
    // A non-empty warning means the input was old-generation. It is reported only after the write
    // succeeded, and it does not change the status.
    if (!warning.isEmpty())
        cli.error(QStringLiteral("%1 is an old-generation layout; %2 is written as a new-generation layout.")
                      .arg(in, out));
    // Values listed by boundedValues only add a note; the rewrite still counts as a success.
    if (!document.boundedValues().isEmpty())
        cli.error(QStringLiteral("note: ") + document.boundedValuesMessage());
    return Cli::Success;
}

// The objects of a built layout, with what a script checks of each.
QJsonArray objectsOf(const LayoutDocument &document)
{
    // Indexed by LayoutKind, so the order here must follow the enum. The static_assert checks only
    // that the count matches the last kind, Reflection, plus one.
    static const char *const kinds[] = {"snap",      "textList",     "pictureList",   "marquee",
                                        "infoZone",  "staticCustom", "dynamicCustom", "background",
                                        "clickZone", "picture",      "scrollText",    "reflection"};
    static_assert(std::size(kinds) == size_t(LayoutKind::Reflection) + 1);
    QJsonArray objects;
    // Emits one JSON object for each of the LayoutSlots::Count slots, whether visible or not. Name
    // and kind come from the slot table, while geometry, layer and picture names come from the
    // document's object in that slot.
    for (int slot = 0; slot < LayoutSlots::Count; ++slot) {
        const TLayoutObject &object = document.object(slot);
        const LayoutSlot &place = LayoutSlots::at(slot);
        objects.append(
            QJsonObject{{QStringLiteral("name"), QLatin1String(place.name)},
                        {QStringLiteral("kind"), QLatin1String(kinds[int(place.kind)])},
                        {QStringLiteral("visible"), object.visible},
                        {QStringLiteral("layer"), object.layer},
                        {QStringLiteral("rect"), QJsonObject{{QStringLiteral("left"), object.left},
                                                             {QStringLiteral("top"), object.top},
                                                             {QStringLiteral("width"), object.width},
                                                             {QStringLiteral("height"), object.height}}},
                        {QStringLiteral("pictures"),
                         QJsonObject{{QStringLiteral("image"), object.imagefilename},
                                     {QStringLiteral("selection"), object.selectionfilename},
                                     {QStringLiteral("imageMask"), object.imagemaskfilename},
                                     {QStringLiteral("selectionMask"), object.selectionmaskfilename}}}});
    }
    return objects;
}

int checkJson(Cli &cli, const QString &in)
{
    // The JSON path loads separately so that a layout that reads but fails to build still gets a
    // report on standard output.
    LayoutDocument document;
    QString warning;
    QString error;
    if (!document.LoadLayout(in, &error, &warning))
        return fail(cli, error);
    // Generation, line count and warning are filled in before the build, so they appear even when
    // building fails.
    QJsonObject report{{QStringLiteral("generation"), document.generation()},
                       {QStringLiteral("lines"), int(document.loadedLines().size())},
                       {QStringLiteral("warning"), warning}};
    // When building fails, loads is false, error carries the message, objects is left out and the
    // status is Failure, but the report is printed either way.
    const bool built = document.BuildObjectsFromLines(&error);
    report.insert(QStringLiteral("loads"), built);
    report.insert(QStringLiteral("boundedValues"), QJsonArray::fromStringList(document.boundedValues()));
    // error is an empty string when the layout built.
    report.insert(QStringLiteral("error"), built ? QString() : error);
    if (built)
        report.insert(QStringLiteral("objects"), objectsOf(document));
    cli.printJson(report);
    return built ? Cli::Success : Cli::Failure;
}

int check(Cli &cli, const CliCall &call)
{
    QString in;
    if (!cli.input(call.arguments.at(0), &in))
        return Cli::Failure;
    // With --json the report replaces all text output, including a build error, which goes into
    // the report instead of standard error.
    if (cli.json())
        return checkJson(cli, in);
    LayoutDocument document;
    QString warning;
    QString error;
    // A load failure prints only the error. A build failure first prints "Loads: no" after the
    // lines already shown.
    const bool loaded = document.LoadLayout(in, &error, &warning);
    if (!loaded)
        return fail(cli, error);
    cli.print(QStringLiteral("Generation: %1").arg(document.generation()));
    cli.print(QStringLiteral("Lines: %1").arg(document.loadedLines().size()));
    if (!warning.isEmpty())
        cli.print(QStringLiteral("Warning: ") + warning);
    if (!document.BuildObjectsFromLines(&error)) {
        cli.print(QStringLiteral("Loads: no"));
        return fail(cli, error);
    }
    cli.print(QStringLiteral("Loads: yes"));
    if (!document.boundedValues().isEmpty())
        cli.print(QStringLiteral("Warning: ") + document.boundedValuesMessage());
    return Cli::Success;
}

// The layout screen as the editor's canvas shows it, as a PNG picture.
int render(Cli &cli, const CliCall &call)
{
    QString layout;
    if (!cli.input(call.arguments.at(0), &layout))
        return Cli::Failure;
    // runAction already refuses a missing --out because it is declared required, so this only
    // catches an empty value.
    const QString out = call.value("out");
    if (out.isEmpty())
        return usageError(cli, QStringLiteral("layout render takes LAYOUT --out FILE.png"));

    LayoutDocument document;
    QString warning;
    QString error;
    if (!loadAndBuild(document, layout, &warning, &error))
        return fail(cli, error);
    if (!warning.isEmpty())
        cli.error(
            QStringLiteral("note: %1 is an old-generation layout; it may not look as intended.").arg(layout));
    if (!document.boundedValues().isEmpty())
        cli.error(QStringLiteral("note: ") + document.boundedValuesMessage());

    LayoutRenderer renderer;
    // Pictures named in the layout are looked up relative to the folder that holds the layout
    // file.
    renderer.setLayoutFolder(QFileInfo(layout).absolutePath());
    const QImage screen = renderer.screen(document);
    // A null image means the screen could not be drawn. The message gives the layout's resolution,
    // for example "(640 x 480)".
    if (screen.isNull())
        return fail(cli,
                    QStringLiteral("the layout screen of %1 (%2 x %3) cannot be drawn; nothing was written.")
                        .arg(layout)
                        .arg(document.resolutionX())
                        .arg(document.resolutionY()));
    QByteArray png;
    // The PNG is encoded into memory first, so nothing reaches the output when encoding fails, and
    // standard output gets the bytes in one write.
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !screen.save(&buffer, "PNG"))
        return fail(cli,
                    QStringLiteral("the picture of %1 could not be made; nothing was written.").arg(layout));
    // "-" goes to standard output. Any other name has already been passed through Cli::output by
    // runAction, because --out is declared as an Out option.
    if (Cli::isStandard(out)) {
        cli.writeBytes(png);
        return Cli::Success;
    }
    if (!TextFile::writeBytes(out, png, &error))
        return fail(cli, error);
    return Cli::Success;
}

QString layoutHelp()
{
    // This page is printed by "layout --help" and is appended to the full help page.
    return QStringLiteral(
        "Usage: zorbitctl layout decode LAYOUT\n"
        "       zorbitctl layout encode PLAIN OUT\n"
        "       zorbitctl layout rewrite IN OUT\n"
        "       zorbitctl layout check IN\n"
        "       zorbitctl layout render LAYOUT --out FILE.png\n"
        "\n"
        "Work on a layout file (layout.cfg) without the editor.\n"
        "  decode   print the lines of LAYOUT unscrambled, as the front end reads them\n"
        "           (CR LF), so that two layouts can be compared with diff\n"
        "  encode   scramble the plain lines of PLAIN as the editor writes a layout (the\n"
        "           first line, the generation tag, stays plain) and write OUT; PLAIN\n"
        "           must start with the tag line LQX=0119990101\n"
        "  rewrite  read IN into its 39 objects and write them to OUT as the editor\n"
        "           saves: a new-generation layout of 2891 lines; no file is deleted\n"
        "  check    report the generation of IN, the old-generation warning and the first\n"
        "           value that does not convert, with its line; status 0 when IN loads\n"
        "  render   draw LAYOUT as the editor's canvas shows it (pictures from the\n"
        "           layout's folder, no selection marker) and write its screen,\n"
        "           resolution X by Y, to FILE.png; needs no display\n"
        "A file name \"-\" is standard input for LAYOUT, PLAIN and IN, standard output for\n"
        "OUT and FILE.png. check --json prints {\"generation\", \"lines\", \"warning\",\n"
        "\"loads\", \"error\", \"objects\": [{\"name\", \"kind\", \"visible\", \"layer\",\n"
        "\"rect\": {\"left\", \"top\", \"width\", \"height\"}, \"pictures\": {\"image\",\n"
        "\"selection\", \"imageMask\", \"selectionMask\"}}...]}.\n");
}

} // namespace

// Each action entry gives its name, its positional arguments with their CliValue kind and an
// optional message for when one is missing, its options, the function and its flags. twoFiles is
// the message shown when PLAIN, IN or OUT is missing. The Json flag gives check its --json option,
// and Draws makes main start a GUI application on the offscreen platform for render. Because
// encode, rewrite and render take an Out value, cliOptionsOf also gives them --force.
CliCommand layoutCommand()
{
    const char *const twoFiles = "IN and OUT are needed, 2 file names";
    return {"layout",
            "decode, encode, rewrite, check or render a layout file",
            layoutHelp,
            {{"decode", {{"LAYOUT", CliValue::In}}, {}, decode},
             {"encode", {{"PLAIN", CliValue::In, twoFiles}, {"OUT", CliValue::Out, twoFiles}}, {}, encode},
             {"rewrite", {{"IN", CliValue::In, twoFiles}, {"OUT", CliValue::Out, twoFiles}}, {}, rewrite},
             {"check", {{"IN", CliValue::In}}, {}, check, CliAction::Json},
             {"render",
              {{"LAYOUT", CliValue::In}},
              {{"out", "FILE.png", CliValue::Out, true}},
              render,
              CliAction::Draws}}};
}
