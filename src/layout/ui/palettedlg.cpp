#include "layout/ui/palettedlg.h"

#include "common/frontendpath.h"
#include "common/safename.h"
#include "common/ui/messagebox.h"
#include "layout/fixedfiles.h"
#include "layout/layoutdocument.h"
#include "layout/layoutmessages.h"
#include "layout/layoutobject.h"
#include "layout/layoutsession.h"
#include "layout/layoutslots.h"
#include "layout/paletteapply.h"
#include "layout/render/canvasfonts.h"
#include "layout/ui/colorchooser.h"
#include "layout/ui/fontchooser.h"
#include "layout/ui/helpbox.h"
#include "layout/ui/layoutfilechooser.h"
#include "layout/ui/listeditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The click zones' actions, in the order of their chooser; its last item, empty,
// is no action.
const char *const actionKeywords[] = {"NEXTGAME", "PREVGAME", "NEXTPAGE", "PREVPAGE",
                                      "RUNGAME",  "GOBACK",   "EXIT",     ""};

// The number of items of a display event chooser that name an event.
constexpr int displayEvents = 8;
constexpr int scrollDirections = 9;

// A font as the font dialog shows it.
QFont dialogFont(const QString &name, int points, TLayoutObject::FontStyle style = {})
{
    QFont font(CanvasFonts::face(name));
    font.setPointSize(points > 0 ? points : 10);
    CanvasFonts::applyStyle(font, style);
    return font;
}

int pointsOf(const QFont &font)
{
    if (font.pointSize() > 0)
        return font.pointSize();
    return std::max(1, int(std::lround(font.pixelSize() * 72.0 / 96.0)));
}

// Shows or hides a control with the label that names it.
void setShown(QWidget *control, bool shown)
{
    control->setVisible(shown);
    for (QLabel *label : control->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == control)
            label->setVisible(shown);
    }
}

} // namespace

TPalette::TPalette(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
      m_tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("TPalette"));
    setWindowTitle(noObjectCaption());
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    m_tabs->setUsesScrollButtons(true);
    PaletteTabs::build(m_tabs, m_c);
    for (QWidget *tab : std::as_const(m_c.tabs))
        m_tabs->addTab(tab, tab->windowTitle());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_tabs);

    using G = PaletteGroup;
    m_kindRules = {
        {{m_c.nbItems, m_c.selectionPos, m_c.fixSelection, m_c.offset, m_c.selectionForeground,
          m_c.includeOffset, m_c.selectionPreview, m_c.changeSelection, m_c.selectionMaskPreview,
          m_c.changeSelectionMask, m_c.useSelectionMask, m_c.importSelectionVideo, m_c.deleteSelectionVideo,
          m_c.helpSelectionVideo},
         G::ListControls,
         false},
        {{m_c.alphaSelection}, G::ListControls, true},
        {{m_c.align}, G::Alignment, false},
        {{m_c.text}, G::ConfigText, false},
        {{m_c.scroll, m_c.speed}, G::Scrolling, true},
        {{m_c.importVideo, m_c.deleteVideo, m_c.helpVideo, m_c.videoSound}, G::Video, false},
        {{m_c.mirrored, m_c.flipped, m_c.gradualMask}, G::MirrorFlip, false},
        {{m_c.fontPerItem, m_c.fontItem, m_c.fontHint}, G::FontPerItem, false},
        {{m_c.alphaPerItem, m_c.alphaItem, m_c.alphaHint}, G::AlphaPerItem, false},
    };

    connectControls();
    bindImmediate();
    hideAllTabs();
    resize(QSize(303, 223).expandedTo(minimumSizeHint()));
}

QString TPalette::noObjectCaption()
{
    return QStringLiteral("No Object Selected.");
}

QString TPalette::captionFor(const QString &objectName)
{
    return QStringLiteral("Properties for : ") + objectName;
}

void TPalette::setListEditor(TListEditorDlg *listEditor)
{
    m_listEditor = listEditor;
    connect(listEditor, &TListEditorDlg::applied, this, &TPalette::listEditorApplied);
}

void TPalette::setSession(LayoutSession *session)
{
    m_session = session;
}

const TLayoutObject *TPalette::object() const
{
    return m_session ? m_session->current() : nullptr;
}

bool TPalette::editing() const
{
    return object() && !m_filling;
}

bool TPalette::change(const QString &step, const std::function<bool(TLayoutObject &, QString *)> &edit,
                      QString *error)
{
    // The window follows the session's change; this window's own fields already
    // show it.
    const bool filling = m_filling;
    m_filling = true;
    const bool done = m_session->changeCurrent(step, edit, error);
    m_filling = filling;
    return done;
}

QString TPalette::folder() const
{
    return m_session ? m_session->document().layoutFolder() : QString();
}

QString TPalette::filePath(const QString &name) const
{
    if (name.isEmpty() || !SafeName::isSafe(name))
        return {};
    return FrontEndPath::findCaseInsensitive(FrontEndPath::join(folder(), name));
}

void TPalette::connectControls()
{
    for (QPushButton *apply : {m_c.applyGeneral, m_c.applyEffect, m_c.applyMask, m_c.applyList})
        connect(apply, &QPushButton::clicked, this, &TPalette::Apply);
    connect(m_c.applyScrollText, &QPushButton::clicked, this, &TPalette::ApplyScrollText);
    connect(m_c.applyReflection, &QPushButton::clicked, this, &TPalette::ApplyReflection);
    connect(m_c.changeFont, &QPushButton::clicked, this, &TPalette::ChangeFontClick);
    connect(m_c.changeColor, &QPushButton::clicked, this, &TPalette::ChangeColorClick);

    const struct
    {
        QPushButton *button;
        THelpBox::Topic topic;
    } helps[] = {
        {m_c.helpAlpha, THelpBox::Topic::Alpha},          {m_c.helpVideo, THelpBox::Topic::Video},
        {m_c.helpSelectionVideo, THelpBox::Topic::Video}, {m_c.helpMask, THelpBox::Topic::Mask},
        {m_c.helpList, THelpBox::Topic::ListEditor},
    };
    for (const auto &help : helps) {
        const THelpBox::Topic topic = help.topic;
        connect(help.button, &QPushButton::clicked, this, [this, topic] {
            if (m_helpBox)
                m_helpBox->showTopic(topic);
        });
    }

    connect(m_c.alphaPerItem, &QCheckBox::toggled, this, &TPalette::alphaPerItemToggled);
    connect(m_c.fontPerItem, &QCheckBox::toggled, this, &TPalette::fontPerItemToggled);
    connect(m_c.alphaItem, &QComboBox::currentIndexChanged, this, [this] {
        if (editing())
            showAlphaState();
    });
    connect(m_c.fontItem, &QComboBox::currentIndexChanged, this, [this] {
        if (editing())
            showFontState();
    });
    connect(m_c.useImageMask, &QCheckBox::toggled, this, &TPalette::useImageMaskToggled);
    connect(m_c.speed, &QSpinBox::valueChanged, this, &TPalette::speedChanged);
    connect(m_c.freeMode, &QRadioButton::toggled, this, [this](bool on) { showMode(on); });

    connect(m_c.changeImage, &QPushButton::clicked, this, [this] {
        choosePicture(&TLayoutObject::imagefilename, m_c.tabs.at(2), QStringLiteral("picture"));
    });
    connect(m_c.changeSelection, &QPushButton::clicked, this, [this] {
        choosePicture(&TLayoutObject::selectionfilename, m_c.tabs.at(2), QStringLiteral("picture"));
    });
    connect(m_c.changeImageMask, &QPushButton::clicked, this, [this] {
        choosePicture(&TLayoutObject::imagemaskfilename, m_c.tabs.at(4), QStringLiteral("mask"));
    });
    connect(m_c.changeSelectionMask, &QPushButton::clicked, this, [this] {
        choosePicture(&TLayoutObject::selectionmaskfilename, m_c.tabs.at(4), QStringLiteral("mask"));
    });
    connect(m_c.chooseTrajectory, &QPushButton::clicked, this, &TPalette::chooseTrajectory);
    connect(m_c.importVideo, &QPushButton::clicked, this, [this] { importVideo(false); });
    connect(m_c.importSelectionVideo, &QPushButton::clicked, this, [this] { importVideo(true); });
    connect(m_c.deleteVideo, &QPushButton::clicked, this, [this] { deleteVideo(false); });
    connect(m_c.deleteSelectionVideo, &QPushButton::clicked, this, [this] { deleteVideo(true); });
    connect(m_c.freeEditor, &QPushButton::clicked, this,
            [this] { openListEditor(ListEditorItems::Mode::Free); });
    connect(m_c.offsetEditor, &QPushButton::clicked, this,
            [this] { openListEditor(ListEditorItems::Mode::Offset); });

    // The item choosers follow Nb Items whenever their tab comes up.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        QWidget *shown = m_tabs->widget(index);
        if (shown == m_c.tabs.at(1))
            refillChooser(m_c.alphaItem);
        else if (shown == m_c.tabs.at(3))
            refillChooser(m_c.fontItem);
    });
}

void TPalette::bindImmediate()
{
    // Controls that change the object as soon as they change.
    const auto step = [](const char *key) {
        return LayoutMessages::text(LayoutMessages::stepChange).arg(QLatin1String(key));
    };
    const struct
    {
        QSpinBox *spin;
        int TLayoutObject::*member;
        const char *key;
    } spins[] = {
        {m_c.scrollDelay, &TLayoutObject::scrolldelay, "scrolldelay"},
        {m_c.selectionShift[0], &TLayoutObject::listhseloffset, "listhseloffset"},
        {m_c.selectionShift[1], &TLayoutObject::listvseloffset, "listvseloffset"},
        {m_c.selectionShift[2], &TLayoutObject::listrseloffset, "listrseloffset"},
        {m_c.selectionShift[3], &TLayoutObject::listbseloffset, "listbseloffset"},
        {m_c.visibleBlink, &TLayoutObject::visibleblink, "visibleblink"},
        {m_c.hiddenBlink, &TLayoutObject::hiddenblink, "hiddenblink"},
        {m_c.textScrollDelay, &TLayoutObject::txtscrolldelay, "txtscrolldelay"},
        {m_c.startIndex, &TLayoutObject::trajectorystartindex, "trajectorystartindex"},
        {m_c.xToAdd, &TLayoutObject::trajectoryxtoadd, "trajectoryxtoadd"},
        {m_c.yToAdd, &TLayoutObject::trajectoryytoadd, "trajectoryytoadd"},
        {m_c.replication, &TLayoutObject::trajectoryreplication, "trajectoryreplication"},
        {m_c.replicationIndex, &TLayoutObject::trajectoryreplicationIndex, "trajectoryreplicationIndex"},
        {m_c.trajectoryDelay, &TLayoutObject::trajectorydelay, "trajectorydelay"},
    };
    for (const auto &bound : spins) {
        const auto member = bound.member;
        const QString text = step(bound.key);
        connect(bound.spin, &QSpinBox::valueChanged, this, [this, member, text](int value) {
            if (editing())
                change(text, [&](TLayoutObject &o, QString *) { return (o.*member = value, true); });
        });
    }
    const struct
    {
        QCheckBox *check;
        bool TLayoutObject::*member;
        const char *key;
    } checks[] = {
        {m_c.transparent, &TLayoutObject::usetransparentcolor, "usetransparentcolor"},
        {m_c.mirrored, &TLayoutObject::mirrored, "mirrored"},
        {m_c.flipped, &TLayoutObject::flipped, "flipped"},
        {m_c.videoSound, &TLayoutObject::videosound, "videosound"},
        {m_c.gradualMask, &TLayoutObject::gradualmask, "gradualmask"},
        {m_c.blink, &TLayoutObject::blink, "blink"},
        {m_c.useTrajectory, &TLayoutObject::usetrajectory, "usetrajectory"},
        {m_c.onePass, &TLayoutObject::trajectoryonepass, "trajectoryonepass"},
        {m_c.ignoreResize, &TLayoutObject::trajectoryignoreresize, "trajectoryignoreresize"},
    };
    for (const auto &bound : checks) {
        const auto member = bound.member;
        const QString text = step(bound.key);
        connect(bound.check, &QCheckBox::toggled, this, [this, member, text](bool on) {
            if (editing())
                change(text, [&](TLayoutObject &o, QString *) { return (o.*member = on, true); });
        });
    }
    connect(m_c.action, &QComboBox::currentIndexChanged, this, [this, step](int index) {
        if (editing() && index >= 0 && index < int(std::size(actionKeywords))) {
            change(step("action"), [&](TLayoutObject &o, QString *) {
                o.action = QLatin1String(actionKeywords[index]);
                return true;
            });
        }
    });
    connect(m_c.displayEvent, &QComboBox::currentIndexChanged, this, [this, step](int index) {
        if (editing() && index >= 0)
            change(step("displayevent"),
                   [&](TLayoutObject &o, QString *) { return (o.displayevent = index, true); });
    });
}

void TPalette::FillPalette()
{
    const TLayoutObject *selected = object();
    if (!selected) {
        hideAllTabs();
        setWindowTitle(noObjectCaption());
        return;
    }
    setWindowTitle(captionFor(selected->name));
    m_filling = true;
    const TLayoutObject &o = *selected;
    showGeometry(o);
    m_c.text->setText(o.text);
    m_c.nbItems->setValue(o.nbitems);
    m_c.offset->setValue(o.offset);
    m_c.fixSelection->setChecked(o.fixselection);
    m_c.selectionPos->setValue(o.selectionpos);
    m_c.selectionForeground->setChecked(o.selectionforeground);
    m_c.includeOffset->setChecked(o.includeoffset);
    m_c.align->setCurrentIndex(m_c.align->findText(o.textalign));

    m_c.alpha->setValue(o.alpha);
    m_c.alphaSelection->setValue(o.alphaselection);
    m_c.scroll->setCurrentIndex(o.scroll >= 0 && o.scroll < scrollDirections ? o.scroll : -1);
    m_c.speed->setValue(o.speed);
    m_c.scrollDelay->setValue(o.scrolldelay);
    m_c.transparent->setChecked(o.usetransparentcolor);
    m_c.alphaPerItem->setChecked(o.listalphadef);
    m_c.mirrored->setChecked(o.mirrored);
    m_c.flipped->setChecked(o.flipped);

    showPreview(m_c.imagePreview, o.imagefilename);
    showPreview(m_c.selectionPreview, o.selectionfilename);
    m_c.videoSound->setChecked(o.videosound);

    m_c.fontPerItem->setChecked(o.listfontdef);

    showPreview(m_c.imageMaskPreview, o.imagemaskfilename);
    showPreview(m_c.selectionMaskPreview, o.selectionmaskfilename);
    m_c.useImageMask->setChecked(o.useimagemask);
    m_c.gradualMask->setChecked(o.gradualmask);
    m_c.useSelectionMask->setChecked(o.useselectionmask);

    (o.listfreemode ? m_c.freeMode : m_c.offsetMode)->setChecked(true);
    showMode(o.listfreemode);
    m_c.positions->setPlainText(PaletteApply::positionLines(o.listitemspositions).join(QLatin1Char('\n')));
    m_c.dynamicOffset->setText(o.dynamicoffset);
    m_c.selectionFollows->setChecked(o.includehorizontaloffset);
    m_c.selectionShift[0]->setValue(o.listhseloffset);
    m_c.selectionShift[1]->setValue(o.listvseloffset);
    m_c.selectionShift[2]->setValue(o.listrseloffset);
    m_c.selectionShift[3]->setValue(o.listbseloffset);

    int action = -1;
    for (int i = 0; i < int(std::size(actionKeywords)); ++i) {
        if (o.action == QLatin1String(actionKeywords[i]))
            action = i;
    }
    m_c.action->setCurrentIndex(action);
    m_c.displayEvent->setCurrentIndex(o.displayevent >= 0 && o.displayevent < displayEvents ? o.displayevent
                                                                                            : displayEvents);
    m_c.blink->setChecked(o.blink);
    m_c.visibleBlink->setValue(o.visibleblink);
    m_c.hiddenBlink->setValue(o.hiddenblink);

    m_c.charsByRow->setValue(o.nbcharbyrow);
    m_c.bitmapFontWidth->setValue(o.bitmapfontwitdth);
    m_c.bitmapFontHeight->setValue(o.bitmapfontheight);
    m_c.textScrollSpeed->setValue(o.txtscrollspeed);
    m_c.scrollText->setText(o.defaultext);
    m_c.textScrollDelay->setValue(o.txtscrolldelay);

    m_c.useTrajectory->setChecked(o.usetrajectory);
    m_c.trajectoryFile->setText(o.trajectoryFile);
    m_c.startIndex->setValue(o.trajectorystartindex);
    m_c.onePass->setChecked(o.trajectoryonepass);
    m_c.ignoreResize->setChecked(o.trajectoryignoreresize);
    m_c.xToAdd->setValue(o.trajectoryxtoadd);
    m_c.yToAdd->setValue(o.trajectoryytoadd);
    m_c.replication->setValue(o.trajectoryreplication);
    m_c.replicationIndex->setValue(o.trajectoryreplicationIndex);
    m_c.trajectoryDelay->setValue(o.trajectorydelay);

    m_c.sourceX->setText(QString::number(o.srcleft));
    m_c.sourceY->setText(QString::number(o.srctop));
    m_c.sourceW->setText(QString::number(o.srcwidth));
    m_c.sourceH->setText(QString::number(o.srcheight));
    m_filling = false;

    refillChooser(m_c.alphaItem);
    refillChooser(m_c.fontItem);
    showTabsAndRules();
}

void TPalette::objectChanged()
{
    const TLayoutObject *selected = object();
    if (!selected || m_filling) {
        if (!selected)
            FillPalette();
        return;
    }
    m_filling = true;
    showGeometry(*selected);
    showPreview(m_c.imagePreview, selected->imagefilename);
    showPreview(m_c.selectionPreview, selected->selectionfilename);
    showPreview(m_c.imageMaskPreview, selected->imagemaskfilename);
    showPreview(m_c.selectionMaskPreview, selected->selectionmaskfilename);
    m_c.trajectoryFile->setText(selected->trajectoryFile);
    m_filling = false;
    showTabsAndRules();
}

void TPalette::showTabsAndRules()
{
    const TLayoutObject *selected = object();
    const int slot = selected ? LayoutSlots::find(selected->name) : -1;
    if (!selected || !selected->visible || slot < 0) {
        hideAllTabs();
        return;
    }
    const LayoutKind kind = LayoutSlots::at(slot).kind;
    applyKindRules(kind);
    showTabsFor(kind);
}

void TPalette::hideAllTabs()
{
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->setTabVisible(i, false);
    m_tabs->setVisible(false);
}

void TPalette::showTabsFor(LayoutKind kind)
{
    const int active = m_tabs->currentIndex();
    const bool activeStays =
        active >= 0 && m_tabs->isTabVisible(active) && LayoutSlots::hasTab(kind, PaletteTab(active));
    int first = -1;
    for (int i = 0; i < m_tabs->count(); ++i) {
        const bool shown = LayoutSlots::hasTab(kind, PaletteTab(i));
        m_tabs->setTabVisible(i, shown);
        if (shown && first < 0)
            first = i;
    }
    m_tabs->setVisible(first >= 0);
    if (!activeStays && first >= 0)
        m_tabs->setCurrentIndex(first);
}

void TPalette::applyKindRules(LayoutKind kind)
{
    using G = PaletteGroup;
    for (const KindRule &rule : std::as_const(m_kindRules)) {
        const bool applies = LayoutSlots::uses(kind, rule.group);
        for (QWidget *control : rule.controls) {
            if (rule.enableOnly)
                control->setEnabled(applies);
            else
                setShown(control, applies);
        }
    }
    // The hints show only while their item mode is on.
    m_c.alphaHint->setVisible(LayoutSlots::uses(kind, G::AlphaPerItem) && m_c.alphaPerItem->isChecked());
    m_c.fontHint->setVisible(LayoutSlots::uses(kind, G::FontPerItem) && m_c.fontPerItem->isChecked());
}

void TPalette::showTab(QWidget *tab)
{
    if (m_tabs->isTabVisible(m_tabs->indexOf(tab)))
        m_tabs->setCurrentWidget(tab);
}

void TPalette::showGeometry(const TLayoutObject &object)
{
    m_c.x->setText(QString::number(object.left));
    m_c.y->setText(QString::number(object.top));
    m_c.w->setText(QString::number(object.width));
    m_c.h->setText(QString::number(object.height));
}

void TPalette::showMode(bool freeMode)
{
    for (QWidget *free : {static_cast<QWidget *>(m_c.positionsLabel), static_cast<QWidget *>(m_c.positions),
                          static_cast<QWidget *>(m_c.freeEditor)})
        free->setVisible(freeMode);
    for (QWidget *offsets :
         {static_cast<QWidget *>(m_c.offsetsLabel), static_cast<QWidget *>(m_c.dynamicOffset),
          static_cast<QWidget *>(m_c.offsetEditor)})
        offsets->setVisible(!freeMode);
}

void TPalette::refillChooser(QComboBox *chooser)
{
    const bool filling = m_filling;
    m_filling = true;
    const int chosen = chooser->currentIndex();
    chooser->clear();
    const int count = PaletteApply::chooserCount(m_c.nbItems->value());
    for (int i = 0; i < count; ++i)
        chooser->addItem(PaletteApply::chooserEntry(i));
    chooser->setCurrentIndex(chosen < count ? chosen : -1);
    m_filling = filling;
    if (object())
        chooser == m_c.alphaItem ? showAlphaState() : showFontState();
}

void TPalette::showAlphaState()
{
    const bool filling = m_filling;
    m_filling = true;
    if (m_c.alphaPerItem->isChecked()) {
        if (m_c.alphaItem->currentIndex() < 0 && m_c.alphaItem->count() > 0)
            m_c.alphaItem->setCurrentIndex(0);
        const int item = std::clamp(m_c.alphaItem->currentIndex(), 0, TLayoutObject::TableSize - 1);
        m_c.alpha->setValue(object()->itemalphas[size_t(item)]);
    } else {
        m_c.alpha->setValue(object()->alpha);
    }
    m_filling = filling;
}

void TPalette::showFontState()
{
    const bool filling = m_filling;
    m_filling = true;
    if (m_c.fontPerItem->isChecked()) {
        if (m_c.fontItem->currentIndex() < 0 && m_c.fontItem->count() > 0)
            m_c.fontItem->setCurrentIndex(0);
        const int item = std::clamp(m_c.fontItem->currentIndex(), 0, TLayoutObject::TableSize - 1);
        showSample(object()->itemfonts[size_t(item)]);
    } else {
        const TLayoutObject &o = *object();
        showSample({o.font_sizex, o.font_sizey, o.font_color, o.fontname});
    }
    m_filling = filling;
}

void TPalette::showSample(const LayoutItemFont &font)
{
    QFont shown = CanvasFonts::font(font.name, font.size, 0, CanvasFonts::Last::Size);
    if (!m_c.fontPerItem->isChecked() && object())
        CanvasFonts::applyStyle(shown, object()->fontstyle);
    m_c.fontSample->setFont(shown);
    // On black, as on the layout screen.
    QPalette colours = m_c.fontSample->palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, CanvasFonts::colour(font.color));
    m_c.fontSample->setPalette(colours);
}

void TPalette::showPreview(QLabel *preview, const QString &file)
{
    const QString path = filePath(file);
    const QImage picture = path.isEmpty() ? QImage() : QImage(path);
    if (picture.isNull()) {
        preview->setPixmap(QPixmap());
        return;
    }
    preview->setPixmap(QPixmap::fromImage(
        picture.scaled(preview->size() - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TPalette::Apply()
{
    if (!object())
        return;
    PaletteFields f;
    f.nbItems = m_c.nbItems->value();
    f.x = m_c.x->text();
    f.y = m_c.y->text();
    f.w = m_c.w->text();
    f.h = m_c.h->text();
    f.text = m_c.text->text();
    f.selectionPos = m_c.selectionPos->value();
    f.fixSelection = m_c.fixSelection->isChecked();
    f.offset = m_c.offset->value();
    f.includeOffset = m_c.includeOffset->isChecked();
    f.includeHorizontalOffset = m_c.selectionFollows->isChecked();
    f.selectionForeground = m_c.selectionForeground->isChecked();
    f.dynamicOffset = m_c.dynamicOffset->text().trimmed();
    f.useImageMask = m_c.useImageMask->isChecked();
    f.gradualMask = m_c.gradualMask->isChecked();
    f.useSelectionMask = m_c.useSelectionMask->isChecked();
    for (const QString &line : m_c.positions->toPlainText().split(QLatin1Char('\n')))
        f.positions.append(line.trimmed());
    f.freeMode = m_c.freeMode->isChecked();
    f.speed = m_c.speed->value();
    f.scroll = m_c.scroll->currentIndex();
    f.alpha = m_c.alpha->value();
    f.alphaPerItem = m_c.alphaPerItem->isChecked();
    f.alphaItem = m_c.alphaItem->currentIndex();
    f.alphaItemCount = m_c.alphaItem->count();
    f.alphaSelection = m_c.alphaSelection->value();
    if (m_c.align->currentIndex() >= 0)
        f.textAlign = m_c.align->currentText();
    QString error;
    // What was written shows, even when a field stopped the rest; the fields keep
    // what the user typed.
    const bool filling = m_filling;
    m_filling = true;
    const bool applied = m_session->apply(f, &error);
    m_filling = filling;
    if (!applied)
        MessageBox::error(this, error);
}

void TPalette::ApplyScrollText()
{
    if (!object())
        return;
    change(LayoutMessages::text(LayoutMessages::stepApply), [this](TLayoutObject &o, QString *) {
        o.nbcharbyrow = m_c.charsByRow->value();
        o.bitmapfontwitdth = m_c.bitmapFontWidth->value();
        o.bitmapfontheight = m_c.bitmapFontHeight->value();
        o.txtscrollspeed = m_c.textScrollSpeed->value();
        o.defaultext = m_c.scrollText->text();
        return true;
    });
}

void TPalette::ApplyReflection()
{
    if (!object())
        return;
    QString error;
    if (!change(
            LayoutMessages::text(LayoutMessages::stepApply),
            [this](TLayoutObject &o, QString *why) {
                return PaletteApply::applySource(o, m_c.sourceX->text(), m_c.sourceY->text(),
                                                 m_c.sourceW->text(), m_c.sourceH->text(), why);
            },
            &error))
        MessageBox::error(this, error);
}

void TPalette::ChangeFontClick()
{
    if (!object())
        return;
    const TLayoutObject &o = *object();
    const QString step = LayoutMessages::text(LayoutMessages::stepFont);
    QFont chosen;
    const int item = m_c.fontItem->currentIndex();
    if (m_c.fontPerItem->isChecked() && item >= 0 && item < TLayoutObject::TableSize) {
        LayoutItemFont font = o.itemfonts[size_t(item)];
        if (!FontChooser::pick(this, dialogFont(font.name, font.size), &chosen))
            return;
        // The dialog chooses the face and size; the colour has its own button.
        font.name = chosen.family();
        font.size = pointsOf(chosen);
        font.height = CanvasFonts::pixelsOfPoints(font.size);
        const int count = m_c.fontItem->count();
        change(step, [&](TLayoutObject &edited, QString *) {
            PaletteApply::setItemFont(edited, item, font, count);
            return true;
        });
        showSample(font);
    } else {
        if (!FontChooser::pick(this, dialogFont(o.fontname, o.font_sizex, o.fontstyle), &chosen))
            return;
        change(step, [&](TLayoutObject &edited, QString *) {
            edited.fontname = chosen.family();
            edited.font_sizex = pointsOf(chosen);
            edited.font_sizey = CanvasFonts::pixelsOfPoints(edited.font_sizex);
            edited.fontstyle = CanvasFonts::styleOf(chosen);
            return true;
        });
        showSample({o.font_sizex, o.font_sizey, o.font_color, o.fontname});
    }
}

void TPalette::ChangeColorClick()
{
    if (!object())
        return;
    const TLayoutObject &o = *object();
    const int item = m_c.fontItem->currentIndex();
    const bool perItem = m_c.fontPerItem->isChecked() && item >= 0 && item < TLayoutObject::TableSize;
    QColor chosen;
    if (!ColorChooser::pick(
            this, CanvasFonts::colour(perItem ? o.itemfonts[size_t(item)].color : o.font_color), &chosen))
        return;
    const int count = m_c.fontItem->count();
    change(LayoutMessages::text(LayoutMessages::stepColor), [&](TLayoutObject &edited, QString *) {
        if (perItem) {
            LayoutItemFont font = edited.itemfonts[size_t(item)];
            font.color = CanvasFonts::stored(chosen);
            PaletteApply::setItemFont(edited, item, font, count);
        } else {
            edited.font_color = CanvasFonts::stored(chosen);
        }
        return true;
    });
    showFontState();
}

void TPalette::alphaPerItemToggled(bool on)
{
    if (!editing())
        return;
    change(LayoutMessages::text(LayoutMessages::stepChange).arg(QStringLiteral("listalphadef")),
           [on](TLayoutObject &o, QString *) { return (o.listalphadef = on, true); });
    m_c.alphaHint->setVisible(on);
    showAlphaState();
}

void TPalette::fontPerItemToggled(bool on)
{
    if (!editing())
        return;
    change(LayoutMessages::text(LayoutMessages::stepChange).arg(QStringLiteral("listfontdef")),
           [on](TLayoutObject &o, QString *) { return (o.listfontdef = on, true); });
    m_c.fontHint->setVisible(on);
    showFontState();
}

void TPalette::useImageMaskToggled(bool on)
{
    if (!editing() || !on || m_c.speed->value() <= 0)
        return;
    MessageBox::warning(this,
                        QStringLiteral("Mask usage is not compatible with Scrolling animation. Check the "
                                       "\"Effects\" tab."));
    m_c.useImageMask->setChecked(false);
}

void TPalette::speedChanged(int speed)
{
    if (!editing() || speed <= 0 || !m_c.useImageMask->isChecked())
        return;
    MessageBox::warning(this,
                        QStringLiteral("Scrolling usage is not compatible with Mask. Image Mask usage on "
                                       "the \"Mask\" tab has been unchecked."));
    m_c.useImageMask->setChecked(false);
}

void TPalette::choosePicture(QString TLayoutObject::*member, QWidget *tab, const QString &what)
{
    if (!object())
        return;
    const QString name =
        LayoutFileChooser::copyIn(this, folder(), what, QStringLiteral("Png Image (*.png *.PNG)"));
    if (name.isEmpty())
        return;
    m_session->setFile(member, name);
    FillPalette();
    showTab(tab);
}

void TPalette::chooseTrajectory()
{
    if (!object())
        return;
    const QString name = LayoutFileChooser::copyIn(this, folder(), QStringLiteral("trajectory"),
                                                   QStringLiteral("Trajectory (*.traj)"));
    if (!name.isEmpty())
        m_session->setFile(&TLayoutObject::trajectoryFile, name);
}

QString TPalette::videoName(bool selection) const
{
    const FixedFile *video = FixedFiles::video(selection ? QString() : object()->name);
    return video ? QLatin1String(video->name) : QString();
}

void TPalette::importVideo(bool selection)
{
    if (!object() || videoName(selection).isEmpty())
        return;
    LayoutFileChooser::copyIn(this, folder(), QStringLiteral("video"),
                              QStringLiteral("AVI Video (*.avi *.AVI)"), videoName(selection));
}

void TPalette::deleteVideo(bool selection)
{
    if (!object() || videoName(selection).isEmpty())
        return;
    const QString path = filePath(videoName(selection));
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile()) {
        MessageBox::information(
            this, QStringLiteral("There is no video %1 in the layout folder: nothing to delete.")
                      .arg(videoName(selection)));
        return;
    }
    if (!MessageBox::confirm(this,
                             QStringLiteral("The  file ") + shown + QStringLiteral(" will be deleted .")))
        return;
    QFile video(path);
    if (!video.remove())
        MessageBox::error(this,
                          QStringLiteral("%1 could not be deleted (%2).").arg(shown, video.errorString()));
}

void TPalette::openListEditor(ListEditorItems::Mode mode)
{
    if (!object() || !m_listEditor)
        return;
    // The editor starts from the object's own list, parsed as it stands; parsing
    // changes no stored value, so it is no step of the history.
    TLayoutObject list = *object();
    QString error;
    const bool parsed = mode == ListEditorItems::Mode::Free ? list.ParseListItemsPositions(&error)
                                                            : list.ParseDynamicOffset(&error);
    if (!parsed) {
        MessageBox::error(this, error + QLatin1Char('.'));
        return;
    }
    const LayoutDocument &document = m_session->document();
    m_listEditor->run(list, mode, document.resolutionX(), document.resolutionY());
}

void TPalette::listEditorApplied(ListEditorItems::Mode mode, const QString &text, bool runApply)
{
    if (mode == ListEditorItems::Mode::Free)
        m_c.positions->setPlainText(PaletteApply::positionLines(text).join(QLatin1Char('\n')));
    else
        m_c.dynamicOffset->setText(text);
    if (runApply)
        Apply();
}
