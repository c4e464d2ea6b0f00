/*
 * Shows one help topic at a time in a modal dialog. The constructor builds one read-only text box
 * per row of memos, in order; showTopic hides every box but the requested topic's, then either
 * hands the dialog to a test driver or centres it on the parent's window and runs it modally. The
 * table must stay in the order of THelpBox::Topic, since a topic selects its box by index.
 */
#include "layout/ui/helpbox.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Rows must stay in Topic order, as showTopic shows the box whose index equals int(topic); memo
// becomes the box's object name.
const struct
{
    const char *memo;
    const char *text;
} memos[] = {
    {"MemoVideo",
     "VIDEO ON  LAYOUT OBJECT:\n\n"
     "The main background (layout) and Picture 1 to Picture 7 can play a video instead of their "
     "picture: Layout.avi, Image1.avi ... Image7.avi in the layout folder.\n\n"
     "The picture must still be defined: the front end shows it whenever the video cannot be "
     "played.\n\n"
     "\"Import Video\" copies the file you choose into the layout folder under that name.\n\n"
     "Alpha, the transparent colour, the mask and the layer apply to the video as they do to the "
     "picture.\n\n"
     "Deleting the video file (\"Del\") switches the video off.\n\n"
     "The editor does not play videos: the canvas always shows the picture."},
    {"MemoAlpha",
     "ALPHA BLENDING\n\n"
     "Alpha sets how opaque a picture is: 0 is fully transparent, 255 (or more) fully opaque.\n\n"
     "Blending costs the front end processing power: use it where it shows.\n\n"
     "\"Selection Alpha\" applies to the selection picture of the lists.\n\n"
     "The editor cannot blend: it only suggests transparency with a pattern of pixels in the "
     "transparent colour. The front end draws the real thing."},
    {"MemoListEditor",
     "LIST EDITOR\n\n"
     "Offset mode (the default, every offset 0): items are rows one below the other, each "
     "moved left or right by its own horizontal offset.\n\n"
     "Free mode: every item is a rectangle of its own, anywhere on the screen.\n\n"
     "The \"Editor\" buttons open the list editor in the mode of their tab, where items are "
     "moved (and, in free mode, sized) with the mouse.\n\n"
     "For a horizontal list, use free mode and choose \"Left / Right change item selection.\" in "
     "the layout properties."},
    {"MemoMask", "MASK:\n\n"
                 "A mask changes the shape of pictures that are loaded per game, such as the snap or the "
                 "marquee.\n\n"
                 "A mask has two colours only: the layout's transparent colour and pure white "
                 "(255,255,255).\n\n"
                 "With \"Use Image Mask\" checked, the picture becomes transparent wherever the mask has the "
                 "transparent colour, and stays as it is wherever the mask is white."},
    {"MemoEditor",
     "SCENEWRIGHT:\n\n"
     "Click an object on the canvas, or its row in the list on the left, to select it; the Tools "
     "window shows it. Drag it to move it, or drag its border to resize it.\n\n"
     "Arrow keys move the selected object by 1 pixel, Shift with an arrow by 10 (click the canvas "
     "first). Delete hides it.\n\n"
     "Ctrl+Z undoes a change, Ctrl+Shift+Z or Ctrl+Y redoes it.\n\n"
     "Ctrl+N makes a new layout, Ctrl+O loads one, Ctrl+S saves it, Ctrl+Q closes Scenewright; "
     "Layout > Recent opens one of the last layouts loaded.\n\n"
     "The status bar shows the layout's file, and \"Modified\" while it differs from the file."},
};
// A topic without a row, or a row without a topic, fails to compile.
static_assert(std::size(memos) == THelpBox::TopicCount);

std::function<void(THelpBox &)> &testDriver()
{
    // One driver shared by every help box, created on first use.
    static std::function<void(THelpBox &)> driver;
    return driver;
}

} // namespace

THelpBox::THelpBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("THelpBox"));
    setWindowTitle(QStringLiteral("Quick Help"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    for (int i = 0; i < TopicCount; ++i) {
        m_memos[i] = new QPlainTextEdit(QString::fromUtf8(memos[i].text), this);
        // Object names let other code and tests find each box.
        m_memos[i]->setObjectName(QLatin1String(memos[i].memo));
        m_memos[i]->setReadOnly(true);
        layout->addWidget(m_memos[i]);
    }
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ButtonOk"));
    // Default, so Enter closes the dialog.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    resize(420, 360);
}

void THelpBox::setTestDriver(std::function<void(THelpBox &)> driver)
{
    // An empty function switches the driver off, and showTopic runs the dialog again.
    testDriver() = std::move(driver);
}

void THelpBox::showTopic(Topic topic)
{
    // Every box stays in the layout; only the topic's one is left visible.
    for (int i = 0; i < TopicCount; ++i)
        m_memos[i]->setVisible(i == int(topic));
    if (testDriver()) {
        // The driver gets the dialog with its topic already shown, and exec is skipped so no modal
        // loop blocks a test.
        testDriver()(*this);
        return;
    }
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    exec();
}
