/*
 * The dialog lets the user place a list's item rectangles on a black image the size of the layout
 * resolution. ListEditorSurface only paints that image and passes mouse presses, moves and
 * releases on as signals, which the dialog hands to its ListEditorItems model before redrawing.
 * `run` must come first: it opens the items, fixes the resolution and hides the vertical controls
 * in offset mode. Each finished edit (a drag release, a "move all" button, a generated shape) goes
 * through `changed`, which sends the result out at once only when "Auto Apply" is checked. "Apply
 * and Close" always sends it and accepts the dialog.
 */
#include "layout/ui/listeditor.h"

#include "layout/layoutobject.h"
#include "layout/render/layoutrenderer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A function-local static, so every dialog shares one hook; it stays empty until `setTestDriver`
// fills it, and `run` then falls back to `exec`.
std::function<void(TListEditorDlg &)> &testDriver()
{
    static std::function<void(TListEditorDlg &)> driver;
    return driver;
}

} // namespace

ListEditorSurface::ListEditorSurface(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Image1"));
    // Move events arrive even with no button held, so hovering also reaches `Image1MouseMove`,
    // which redraws only when the items report a change.
    setMouseTracking(true);
    // The paint event covers its whole rectangle from the image, so Qt can skip clearing the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ListEditorSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Widget and image pixels match one to one, so the same rectangle serves as both target and
    // source.
    painter.drawImage(event->rect(), m_image, event->rect());
}

void ListEditorSurface::mousePressEvent(QMouseEvent *event)
{
    // Qt 6 gives a fractional position; it is rounded to whole layout pixels here.
    Q_EMIT pressed(event->position().toPoint(), event->button());
}

void ListEditorSurface::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT moved(event->position().toPoint());
}

void ListEditorSurface::mouseReleaseEvent(QMouseEvent *)
{
    // The release carries no button or position; the dialog decides what to do from the items'
    // dragging state alone.
    Q_EMIT released();
}

// The surface is created without a parent; the scroll area takes it over in `setWidget`. The other
// member controls are created under the dialog and moved under the panel or the generator box
// further down.
TListEditorDlg::TListEditorDlg(QWidget *parent)
    : QDialog(parent), m_surface(new ListEditorSurface), m_info(new QLabel(this)),
      m_autoApply(new QCheckBox(this)), m_up(new QToolButton(this)), m_down(new QToolButton(this)),
      m_shapes(new QComboBox(this)), m_amplitude(new QSpinBox(this)), m_yOffsetLabel(new QLabel(this)),
      m_yOffset(new QSpinBox(this))
{
    setObjectName(QStringLiteral("TListEditorDlg"));
    setWindowTitle(QStringLiteral("List Editor"));
    setModal(true);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    scroll->setWidget(m_surface);
    connect(m_surface, &ListEditorSurface::pressed, this, &TListEditorDlg::Image1MouseDown);
    connect(m_surface, &ListEditorSurface::moved, this, &TListEditorDlg::Image1MouseMove);
    connect(m_surface, &ListEditorSurface::released, this, &TListEditorDlg::Image1MouseUp);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelBottom"));
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(4, 4, 4, 4);
    auto *hint = new QLabel(
        QStringLiteral(
            "Drag items using the mouse , by draggin from edges you can change size (only in freemode)"),
        panel);
    hint->setWordWrap(true);
    grid->addWidget(hint, 0, 0, 1, 2);
    m_info->setObjectName(QStringLiteral("LabelnfoString"));
    m_info->setText(QStringLiteral("Click to select an item."));
    grid->addWidget(m_info, 1, 0, 1, 2);

    auto *moves = new QHBoxLayout;
    // Four "move all" buttons with their one-pixel steps. Up and down are members because `run`
    // hides them in offset mode; left and right are only created here.
    const struct
    {
        QToolButton *button;
        const char *name;
        const char *text;
        const char *hint;
        int dx;
        int dy;
    } buttons[] = {
        {m_up, "btUp", "U", "Move all to up", 0, -1},
        {m_down, "btDown", "D", "Move all to down", 0, 1},
        {new QToolButton(panel), "btLeft", "<", "Move all to left", -1, 0},
        {new QToolButton(panel), "btRight", ">", "Move all to right", 1, 0},
    };
    for (const auto &entry : buttons) {
        // `m_up` and `m_down` were created under the dialog and are moved under the panel here.
        entry.button->setParent(panel);
        entry.button->setObjectName(QLatin1String(entry.name));
        entry.button->setText(QLatin1String(entry.text));
        entry.button->setToolTip(QLatin1String(entry.hint));
        entry.button->setFixedWidth(28);
        // The steps are copied out because the lambda outlives the table, which is a local of the
        // constructor.
        const int dx = entry.dx;
        const int dy = entry.dy;
        connect(entry.button, &QToolButton::clicked, this, [this, dx, dy] { moveAll(dx, dy); });
        moves->addWidget(entry.button);
    }
    moves->addStretch();
    m_autoApply->setParent(panel);
    m_autoApply->setObjectName(QStringLiteral("CheckBoxAutoApply"));
    m_autoApply->setText(QStringLiteral("Auto Apply"));
    moves->addWidget(m_autoApply);
    auto *close = new QPushButton(QStringLiteral("Apply and Close"), panel);
    close->setObjectName(QStringLiteral("ButtonApplyAndClose"));
    connect(close, &QPushButton::clicked, this, &TListEditorDlg::ApplyAndCloseClick);
    moves->addWidget(close);
    grid->addLayout(moves, 2, 0);

    auto *generator = new QGroupBox(QStringLiteral("Shape Generator"), panel);
    generator->setObjectName(QStringLiteral("GroupGenerator"));
    auto *shapes = new QGridLayout(generator);
    m_shapes->setParent(generator);
    m_shapes->setObjectName(QStringLiteral("ComboBoxGenerator"));
    // The combo's index is the Shape value, and `PerformClick` casts the index straight back, so
    // the entries must keep this order.
    for (int i = 0; i < ListEditorItems::ShapeCount; ++i)
        m_shapes->addItem(ListEditorItems::shapeCaption(ListEditorItems::Shape(i)));
    m_shapes->setPlaceholderText(QStringLiteral("(choose a shape)"));
    // With index -1 nothing is chosen, the placeholder shows, and `PerformClick` does nothing
    // until a shape is picked.
    m_shapes->setCurrentIndex(-1);
    auto *perform = new QPushButton(QStringLiteral("Perform"), generator);
    perform->setObjectName(QStringLiteral("ButtonPerform"));
    connect(perform, &QPushButton::clicked, this, &TListEditorDlg::PerformClick);
    shapes->addWidget(m_shapes, 0, 0, 1, 3);
    shapes->addWidget(perform, 0, 3);
    for (QSpinBox *spin : {m_amplitude, m_yOffset}) {
        spin->setParent(generator);
        // Both signs are allowed, so a shape can be offset left or up.
        spin->setRange(-99999, 99999);
    }
    m_amplitude->setObjectName(QStringLiteral("SpinEditAmplitude"));
    m_amplitude->setValue(20);
    m_yOffset->setObjectName(QStringLiteral("SpinEditYOffset"));
    m_yOffset->setValue(50);
    auto *amplitudeLabel = new QLabel(QStringLiteral("Amplitude / X Offset :"), generator);
    amplitudeLabel->setBuddy(m_amplitude);
    m_yOffsetLabel->setParent(generator);
    m_yOffsetLabel->setText(QStringLiteral("Y Offset :"));
    m_yOffsetLabel->setBuddy(m_yOffset);
    shapes->addWidget(amplitudeLabel, 1, 0);
    shapes->addWidget(m_amplitude, 1, 1);
    shapes->addWidget(m_yOffsetLabel, 1, 2, Qt::AlignRight);
    shapes->addWidget(m_yOffset, 1, 3);
    // The generator box spans rows 1 and 2 of the second column, beside the info label and the
    // button row.
    grid->addWidget(generator, 1, 1, 2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll, 1);
    layout->addWidget(panel);
    resize(552, 422);
}

void TListEditorDlg::setTestDriver(std::function<void(TListEditorDlg &)> driver)
{
    testDriver() = std::move(driver);
}

void TListEditorDlg::run(const TLayoutObject &list, ListEditorItems::Mode mode, int resolutionX,
                         int resolutionY)
{
    m_items.open(list, mode);
    // Both sides are clamped to at least 1, so `redraw` never makes an empty image; a resolution
    // of 0 becomes 1 pixel.
    m_resolutionX = std::max(1, resolutionX);
    m_resolutionY = std::max(1, resolutionY);
    // Offset mode moves rows sideways only.
    const bool free = mode == ListEditorItems::Mode::Free;
    // These four controls are also shown again when a later run is in free mode, since the dialog
    // is reused.
    for (QWidget *control : {static_cast<QWidget *>(m_up), static_cast<QWidget *>(m_down),
                             static_cast<QWidget *>(m_yOffsetLabel), static_cast<QWidget *>(m_yOffset)})
        control->setVisible(free);
    // The info text is reset because a reused dialog would otherwise still show the last
    // selection.
    m_info->setText(QStringLiteral("Click to select an item."));
    redraw();
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    // The driver runs synchronously in place of `exec`; the dialog is never shown.
    if (testDriver())
        testDriver()(*this);
    else
        exec();
}

void TListEditorDlg::redraw()
{
    QImage &image = m_surface->image();
    // The image is only recreated when the resolution changes; the fixed size keeps the surface
    // exactly as large, so the scroll area scrolls over the whole layout.
    if (image.size() != QSize(m_resolutionX, m_resolutionY)) {
        image = QImage(m_resolutionX, m_resolutionY, QImage::Format_RGB32);
        m_surface->setFixedSize(image.size());
    }
    // Every redraw starts from black and draws all items again.
    image.fill(Qt::black);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    for (int i = 0; i < m_items.count(); ++i) {
        const QRect r = m_items.item(i);
        LayoutRenderer::DrawItemFrame(painter, r);
        const bool selected = i == m_items.selected();
        const QString text = QStringLiteral("Item:%1").arg(i);
        // The caption box is the text's size at the item's top-left corner, cut to the item: for a
        // 20x8 item and a 40x13 caption, the box is 20x8.
        const QRect label = QRect(r.topLeft(), painter.fontMetrics().size(0, text)).intersected(r);
        painter.fillRect(label, selected ? QColor(Qt::yellow) : QColor(128, 128, 128));
        painter.setPen(selected ? Qt::blue : Qt::black);
        // The clip keeps the text inside the item, and clipping is switched off again so the next
        // item's frame is not cut.
        painter.setClipRect(r);
        painter.drawText(label, Qt::AlignLeft | Qt::AlignTop, text);
        painter.setClipping(false);
    }
    // Painting on the image ends before the widget is asked to repaint from it.
    painter.end();
    m_surface->update();
}

void TListEditorDlg::Image1MouseDown(QPoint at, Qt::MouseButton button)
{
    // Only a left press that the items accept changes the cursor, the info text or the picture.
    if (button != Qt::LeftButton || !m_items.press(at))
        return;
    // The cursor shows whether the press grabbed an edge (resizing) or the body (moving).
    m_surface->setCursor(m_items.resizing() ? Qt::SizeFDiagCursor : Qt::ClosedHandCursor);
    m_info->setText(m_items.info());
    redraw();
}

void TListEditorDlg::Image1MouseMove(QPoint at)
{
    if (!m_items.move(at))
        return;
    m_info->setText(m_items.info());
    redraw();
}

void TListEditorDlg::Image1MouseUp()
{
    // A release with no drag in progress is ignored, so a stray click sends nothing out.
    if (!m_items.dragging())
        return;
    m_items.release();
    m_surface->setCursor(Qt::ArrowCursor);
    // `changed` runs only on release, so "Auto Apply" fires once per drag, not once for each mouse
    // move.
    changed();
}

void TListEditorDlg::moveAll(int dx, int dy)
{
    m_items.moveAll(dx, dy);
    changed();
}

void TListEditorDlg::PerformClick()
{
    // Nothing happens until a shape is chosen in the combo.
    if (m_shapes->currentIndex() < 0)
        return;
    // The Y offset is passed even in offset mode, where its spin box is hidden; the layout width
    // goes with it.
    m_items.generate(ListEditorItems::Shape(m_shapes->currentIndex()), m_amplitude->value(),
                     m_yOffset->value(), m_resolutionX);
    changed();
}

void TListEditorDlg::changed()
{
    if (m_autoApply->isChecked())
        Q_EMIT applied(m_items.mode(), m_items.applyText(), true);
    redraw();
}

void TListEditorDlg::ApplyAndCloseClick()
{
    // `false`: the receiver only fills its fields, and the object changes when the user applies.
    Q_EMIT applied(m_items.mode(), m_items.applyText(), false);
    accept();
}
