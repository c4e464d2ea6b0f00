/*
 * Builds the properties window: a tab widget of eleven pages and a ControlBinder made from
 * PaletteBindings::all(). Each bound control is tied either to a field of m_fields, which waits
 * for Apply, or through the session straight to an attribute of the selected object. FillPalette
 * copies the object into m_fields and m_shown, refreshes the binder and the pages, then shows only
 * the tabs the object's kind uses. m_filling is raised around every refresh and every session
 * change so the attribute setters never write back what is only being shown. A group whose
 * m_fields differs from m_shown is typed but not yet applied.
 */
#include "layout/ui/palettedlg.h"

#include "common/frontendpath.h"
#include "common/safename.h"
#include "common/ui/controlbinder.h"
#include "common/ui/messagebox.h"
#include "layout/layoutattributes.h"
#include "layout/layoutmessages.h"
#include "layout/layoutobject.h"
#include "layout/layoutsession.h"
#include "layout/palettebindings.h"
#include "layout/render/picturecache.h"
#include "layout/ui/actionpage.h"
#include "layout/ui/displayeventpage.h"
#include "layout/ui/effectspage.h"
#include "layout/ui/fontpage.h"
#include "layout/ui/imagespage.h"
#include "layout/ui/layoutfilechooser.h"
#include "layout/ui/listeditor.h"
#include "layout/ui/listeditorpage.h"
#include "layout/ui/maskpage.h"
#include "layout/ui/palettegeneralpage.h"
#include "layout/ui/reflectionpage.h"
#include "layout/ui/scrolltextpage.h"
#include "layout/ui/trajectorypage.h"

#include <algorithm>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using Binding = PaletteBindings::Binding;
using Control = PaletteBindings::Control;

// Maps a binding's control type to the binder's kind. Choice and Keyword both become a choice,
// because a keyword binding is shown as an index into its keyword list (see bind).
ControlBinder::Kind kindOf(Control control)
{
    switch (control) {
    case Control::Check:
        return ControlBinder::Kind::Check;
    case Control::Number:
        return ControlBinder::Kind::Number;
    case Control::Text:
        return ControlBinder::Kind::Text;
    case Control::Choice:
    case Control::Keyword:
        return ControlBinder::Kind::Choice;
    case Control::TextChoice:
        return ControlBinder::Kind::TextChoice;
    case Control::Radio:
        return ControlBinder::Kind::Radio;
    }
    // Reached only by a value that none of the cases above names.
    return ControlBinder::Kind::Text;
}

// The value of a field of the Apply group, and back. A memo's lines are the
// field's lines, each without the blanks around it.
ControlBinder::Access fieldAccess(PaletteFields *fields, const PaletteBindings::Field &field)
{
    // The field is a pointer to a member of PaletteFields held in a variant. std::monostate, a
    // binding with no field, gives an empty access.
    return std::visit(
        [fields](auto member) -> ControlBinder::Access {
            using Member = decltype(member);
            if constexpr (std::is_same_v<Member, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<Member, QStringList PaletteFields::*>) {
                return {[fields, member] { return QVariant((fields->*member).join(QLatin1Char('\n'))); },
                        [fields, member](const QVariant &value) {
                            QStringList lines;
                            for (const QString &line : value.toString().split(QLatin1Char('\n')))
                                lines.append(line.trimmed());
                            fields->*member = lines;
                        }};
            } else {
                // Any other member type uses the binder's plain read and write of that member.
                return ControlBinder::member(fields, member);
            }
        },
        field);
}

QVariant attributeValue(const TLayoutObject &object, const LayoutAttribute &attribute)
{
    // Wraps whichever TLayoutObject member the attribute's variant holds in a QVariant of that
    // member's own type.
    return std::visit([&object](auto member) { return QVariant::fromValue(object.*member); },
                      attribute.member);
}

void storeAttribute(TLayoutObject &object, const LayoutAttribute &attribute, const QVariant &value)
{
    std::visit(
        [&](auto member) {
            using Value = std::remove_reference_t<decltype(object.*member)>;
            // QVariant::value<T>() yields T's default-constructed value when the QVariant does not
            // convert to T.
            object.*member = value.value<Value>();
        },
        attribute.member);
}

} // namespace

TPalette::TPalette(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
      m_tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("TPalette"));
    setWindowTitle(noObjectCaption());
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    // Every tab of the object shows at once: the window is as wide as its tabs.
    m_tabs->setUsesScrollButtons(false);
    // setListEditor and showTabsFor use a tab index both as an index into m_pages and as a
    // PaletteTab, so this list must stay in the order of that enumeration.
    m_pages = {new PaletteGeneralPage(*this), new EffectsPage(*this),      new ImagesPage(*this),
               new FontPage(*this),           new MaskPage(*this),         new ListEditorPage(*this),
               new ActionPage(*this),         new DisplayEventPage(*this), new ScrollTextPage(*this),
               new TrajectoryPage(*this),     new ReflectionPage(*this)};
    for (PalettePage *page : std::as_const(m_pages))
        m_tabs->addTab(page, page->windowTitle());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_tabs);
    // The item choosers follow Nb Items whenever their tab comes up.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        // currentChanged sends -1 when no tab is current, and the range check covers it. Without
        // an object, a page has nothing to refresh.
        if (index >= 0 && index < m_pages.size() && object())
            m_pages.at(index)->shown();
    });

    // Runs after every page is built, since each row names a control on some page. Then no object
    // is selected yet, so every tab starts hidden.
    bind();
    hideAllTabs();
    // The starting size, grown to whatever the layout needs at least.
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

void TPalette::bind()
{
    // Builds one row per binding. A row without a key goes to m_fields and waits for Apply. A row
    // with a key reads and writes the selected object's attribute at once, each write being one
    // history step made through change.
    QList<ControlBinder::Row> rows;
    for (const Binding &binding : PaletteBindings::all()) {
        ControlBinder::Row row{QString(binding.control), kindOf(binding.type), {}, binding.value};
        // Every number a layout holds, and none beyond (see LayoutAttributes::NumberLimit).
        if (binding.type == Control::Number)
            row.range = std::pair(-LayoutAttributes::NumberLimit, LayoutAttributes::NumberLimit);
        row.step = binding.step;
        if (!binding.key) {
            row.access = fieldAccess(&m_fields, binding.field);
        } else {
            const LayoutAttribute *attribute = LayoutAttributes::find(QString::fromLatin1(binding.key));
            // Every key in the bindings table must name a known attribute.
            Q_ASSERT(attribute);
            const QString step =
                LayoutMessages::text(LayoutMessages::stepChange).arg(QLatin1String(attribute->key));
            // Typing a number, or holding a spin box's arrow, is one step.
            const QString mergeKey =
                binding.type == Control::Number ? QLatin1String(attribute->key) : QString();
            // For a keyword control the value is the position of the attribute's text in the list.
            // With {"LEFT", "RIGHT"} and "RIGHT" stored, the control gets 1; a text not in the
            // list reads as -1.
            const QList<QLatin1String> keywords = binding.keywords;
            row.access.get = [this, attribute, keywords]() -> QVariant {
                const TLayoutObject *selected = object();
                if (!selected)
                    return {};
                const QVariant value = attributeValue(*selected, *attribute);
                return keywords.isEmpty() ? value : QVariant(int(keywords.indexOf(value.toString())));
            };
            row.access.set = [this, attribute, keywords, step, mergeKey](const QVariant &value) {
                // Refreshing the controls during a fill or a change fires this setter; m_filling
                // keeps it from recording the shown value as a new step.
                if (!object() || m_filling)
                    return;
                QVariant stored = value;
                if (!keywords.isEmpty()) {
                    const int index = value.toInt();
                    // An index outside the keyword list, such as -1 from a choice with nothing
                    // selected, changes nothing.
                    if (index < 0 || index >= keywords.size())
                        return;
                    stored = QString(keywords.at(index));
                }
                // The edit only stores the converted value and always reports success.
                change(
                    step,
                    [&](TLayoutObject &edited, QString *) {
                        storeAttribute(edited, *attribute, stored);
                        return true;
                    },
                    nullptr, mergeKey);
            };
        }
        rows.append(row);
    }
    m_binder = new ControlBinder(this, rows);
}

QStringList TPalette::missingControls() const
{
    return m_binder->missingControls();
}

void TPalette::setSession(LayoutSession *session)
{
    m_session = session;
    // Another object, or none, is about to be selected: what was typed for this one
    // is applied rather than dropped.
    if (m_session)
        m_session->setLeaveCheck([this] { return applyPending(); });
}

void TPalette::setListEditor(TListEditorDlg *listEditor)
{
    m_listEditor = listEditor;
    // The page is found by its tab index, so this depends on the order of m_pages.
    auto *page = qobject_cast<ListEditorPage *>(m_pages.at(int(PaletteTab::ListEditor)));
    connect(listEditor, &TListEditorDlg::applied, page, &ListEditorPage::listEditorApplied);
}

const TLayoutObject *TPalette::object() const
{
    // The selection is asked for on each call, never cached; with no session there is none.
    return m_session ? m_session->current() : nullptr;
}

// Callers check object() first, which also ensures m_session is set. The previous m_filling is
// restored rather than cleared, so a change made inside a fill leaves the fill's flag raised.
bool TPalette::change(const QString &step, const std::function<bool(TLayoutObject &, QString *)> &edit,
                      QString *error, const QString &mergeKey)
{
    // The canvas follows the session's change; this window's fields already show it.
    const bool filling = m_filling;
    m_filling = true;
    const bool done = m_session->changeCurrent(step, edit, error, mergeKey);
    m_filling = filling;
    return done;
}

QString TPalette::folder() const
{
    return m_session ? m_session->document().layoutFolder() : QString();
}

QString TPalette::filePath(const QString &name) const
{
    // An empty or unsafe name gives an empty path before the folder is touched; otherwise the name
    // is joined to the layout folder and matched regardless of case.
    if (name.isEmpty() || !SafeName::isSafe(name))
        return {};
    return FrontEndPath::findCaseInsensitive(FrontEndPath::join(folder(), name));
}

void TPalette::showPreview(QLabel *preview, const QString &file)
{
    const QString path = filePath(file);
    const std::optional<PictureCache::Stamp> stamp =
        path.isEmpty() ? std::nullopt : PictureCache::stampOf(path);
    // No file, or no stamp for it, clears the preview.
    if (!stamp) {
        preview->setPixmap(QPixmap());
        return;
    }
    // A preview is made once per picture: decoding a large picture again at every
    // change of the object would make each change wait for it.
    const QString key = path + QLatin1Char('|') + PictureCache::stampText(*stamp) +
                        QStringLiteral("|%1x%2").arg(preview->width()).arg(preview->height());
    auto found = m_previews.constFind(key);
    if (found == m_previews.constEnd()) {
        // A picture that fails to load is kept as an empty pixmap under its key, so it is not read
        // again. A loaded one is scaled to 2 pixels less each way than the label, keeping its
        // proportions: 94x58 at most inside a 96x60 preview.
        const QImage picture(path);
        found = m_previews.insert(
            key, picture.isNull()
                     ? QPixmap()
                     : QPixmap::fromImage(picture.scaled(preview->size() - QSize(2, 2), Qt::KeepAspectRatio,
                                                         Qt::SmoothTransformation)));
    }
    preview->setPixmap(*found);
}

void TPalette::showHelp(THelpBox::Topic topic)
{
    if (m_helpBox)
        m_helpBox->showTopic(topic);
}

void TPalette::showTab(PaletteTab tab)
{
    const int index = int(tab);
    // Switches only to a tab the object's kind shows; a hidden tab stays hidden.
    if (m_tabs->isTabVisible(index))
        m_tabs->setCurrentIndex(index);
}

void TPalette::chooseFile(QString TLayoutObject::*member, const QString &filter, PaletteTab tab)
{
    if (!object())
        return;
    // An empty result from the chooser leaves everything as it was. Otherwise the whole window is
    // refilled, which also replaces values typed and not applied, and the tab comes back to the
    // front.
    if (LayoutFileChooser::bringIn(this, *m_session, filter, member).isEmpty())
        return;
    FillPalette();
    showTab(tab);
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
    // Controls and pages are filled under m_filling. m_shown is copied only afterwards, so right
    // after a fill no group counts as pending.
    m_filling = true;
    m_fields = PaletteApply::fieldsOf(*selected);
    m_binder->refresh();
    for (PalettePage *page : std::as_const(m_pages))
        page->fill(*selected);
    m_filling = false;
    m_shown = m_fields;
    showFields();
}

void TPalette::objectChanged()
{
    const TLayoutObject *selected = object();
    if (!selected) {
        FillPalette();
        return;
    }
    // The change came from this window, whose controls already show it.
    if (m_filling)
        return;
    // The place and size follow a drag or a nudge; the other fields of the Apply
    // group keep what the user typed.
    m_filling = true;
    const PaletteFields now = PaletteApply::fieldsOf(*selected);
    // Stored in both copies, so the new place and size do not count as typed.
    m_fields.x = m_shown.x = now.x;
    m_fields.y = m_shown.y = now.y;
    m_fields.w = m_shown.w = now.w;
    m_fields.h = m_shown.h = now.h;
    m_binder->refresh();
    for (PalettePage *page : std::as_const(m_pages))
        page->follow(*selected);
    m_filling = false;
    showFields();
}

void TPalette::showFields()
{
    const TLayoutObject *selected = object();
    const int slot = selected ? LayoutSlots::find(selected->name) : -1;
    // A hidden object, or one whose name has no layout slot, shows no tab. Otherwise the slot's
    // kind picks the controls on each page and the visible tabs.
    if (!selected || !selected->visible || slot < 0) {
        hideAllTabs();
        return;
    }
    const LayoutKind kind = LayoutSlots::at(slot).kind;
    for (PalettePage *page : std::as_const(m_pages))
        page->showKind(kind);
    showTabsFor(kind);
}

void TPalette::showGeometry(const TLayoutObject &shown)
{
    // Unlike objectChanged, only X, Y, W and H are refreshed: the pages are not asked to follow,
    // and the tabs stay as they are.
    const PaletteFields now = PaletteApply::fieldsOf(shown);
    m_fields.x = m_shown.x = now.x;
    m_fields.y = m_shown.y = now.y;
    m_fields.w = m_shown.w = now.w;
    m_fields.h = m_shown.h = now.h;
    const bool filling = m_filling;
    m_filling = true;
    m_binder->refresh();
    m_filling = filling;
}

void TPalette::hideAllTabs()
{
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->setTabVisible(i, false);
    // The tab widget itself is hidden as well, so an empty window shows only its caption.
    m_tabs->setVisible(false);
}

void TPalette::showTabsFor(LayoutKind kind)
{
    const int active = m_tabs->currentIndex();
    // The current tab stays if it is visible and the kind still uses it. Otherwise the first tab
    // the kind uses becomes current: for a kind with tabs 0 and 4 while tab 2 is current, tabs 0
    // and 4 show and tab 0 is chosen.
    const bool activeStays =
        active >= 0 && m_tabs->isTabVisible(active) && LayoutSlots::hasTab(kind, PaletteTab(active));
    int first = -1;
    for (int i = 0; i < m_tabs->count(); ++i) {
        const bool shown = LayoutSlots::hasTab(kind, PaletteTab(i));
        m_tabs->setTabVisible(i, shown);
        if (shown && first < 0)
            first = i;
    }
    // A kind that uses no tab hides the tab widget.
    m_tabs->setVisible(first >= 0);
    if (!activeStays && first >= 0)
        m_tabs->setCurrentIndex(first);
    // Every tab of the object in view, without scroll arrows.
    if (width() < minimumSizeHint().width() || height() < minimumSizeHint().height()) {
        resize(size().expandedTo(minimumSizeHint()));
        keepOnScreen();
    }
}

void TPalette::keepOnScreen()
{
    const QScreen *shownOn = screen();
    // A window not yet shown has no frame to place.
    if (!shownOn || !isVisible())
        return;
    const QRect available = shownOn->availableGeometry();
    const QRect frame = frameGeometry();
    // The max keeps the upper bound at or above the area's left or top edge, so clamp always gets
    // lo <= hi. Example: area 0..1919, frame 400 wide at x 1700, moves to x 1520 (1919 - 400 + 1).
    const int x = std::clamp(frame.left(), available.left(),
                             std::max(available.left(), available.right() - frame.width() + 1));
    const int y = std::clamp(frame.top(), available.top(),
                             std::max(available.top(), available.bottom() - frame.height() + 1));
    if (QPoint(x, y) != frame.topLeft())
        move(QPoint(x, y));
}

QPoint TPalette::placeBeside(const QRect &mainFrame, QSize size, const QRect &available)
{
    constexpr int gap = 4;
    constexpr int belowMenu = 60; // level with the top of the canvas
    // Example: main frame 0..999, window 300 wide, area right edge 1919: x = 1004, which fits
    // because 1004 + 299 = 1303.
    int x = mainFrame.right() + 1 + gap;
    if (x + size.width() - 1 > available.right()) {
        const int left = mainFrame.left() - gap - size.width();
        // Beside on the left, or, with no room on either side, over the main
        // window's right edge, far from the object list.
        x = left >= available.left() ? left : available.right() - size.width() + 1;
    }
    int y = mainFrame.top() + belowMenu;
    // Clamped as in keepOnScreen, so a window larger than the area starts at its left or top edge.
    x = std::clamp(x, available.left(), std::max(available.left(), available.right() - size.width() + 1));
    y = std::clamp(y, available.top(), std::max(available.top(), available.bottom() - size.height() + 1));
    return {x, y};
}

bool TPalette::Apply(bool showErrors)
{
    // With no object there is nothing to write, which counts as success.
    if (!object())
        return true;
    // Each page first puts its own pending values into m_fields.
    for (PalettePage *page : std::as_const(m_pages))
        page->beforeApply();
    QString error;
    // What was written shows, even when a field stopped the rest; the fields keep
    // what the user typed.
    const bool filling = m_filling;
    m_filling = true;
    const bool applied = m_session->apply(m_fields, &error);
    m_filling = filling;
    // On success the General group of m_shown is updated, so it no longer counts as pending. On
    // failure m_shown keeps the old values, so the group stays pending and the fields keep the
    // typed text.
    if (applied)
        PaletteApply::copyGroup(PaletteApply::FieldGroup::General, m_fields, m_shown);
    else if (showErrors)
        MessageBox::error(this, error);
    return applied;
}

bool TPalette::ApplyScrollText()
{
    if (!object())
        return true;
    // The edit always succeeds, so the ScrollText group is then marked as shown and true is
    // returned.
    change(LayoutMessages::text(LayoutMessages::stepApply), [this](TLayoutObject &edited, QString *) {
        PaletteApply::applyScrollText(edited, m_fields);
        return true;
    });
    PaletteApply::copyGroup(PaletteApply::FieldGroup::ScrollText, m_fields, m_shown);
    return true;
}

bool TPalette::ApplyReflection(bool showErrors)
{
    if (!object())
        return true;
    QString error;
    const bool applied = change(
        LayoutMessages::text(LayoutMessages::stepApply),
        [this](TLayoutObject &edited, QString *why) {
            // applySource converts the source fields and reports why one failed through `why`,
            // which ends up in `error`.
            return PaletteApply::applySource(edited, m_fields.sourceX, m_fields.sourceY, m_fields.sourceW,
                                             m_fields.sourceH, why);
        },
        &error);
    if (applied)
        PaletteApply::copyGroup(PaletteApply::FieldGroup::Source, m_fields, m_shown);
    else if (showErrors)
        MessageBox::error(this, error);
    return applied;
}

bool TPalette::hasPendingValues() const
{
    if (!object())
        return false;
    // Pending means any field group differs between what is typed and what was shown.
    for (PaletteApply::FieldGroup group : PaletteApply::fieldGroups) {
        if (PaletteApply::differ(group, m_fields, m_shown))
            return true;
    }
    return false;
}

bool TPalette::applyPending(bool showErrors)
{
    if (!object())
        return true;
    bool applied = true;
    // Groups are applied in the fixed order General, ScrollText, Source, each only when it
    // differs. Each Apply call comes before `&& applied`, so it always runs, and a false from an
    // earlier group is still kept.
    if (PaletteApply::differ(PaletteApply::FieldGroup::General, m_fields, m_shown))
        applied = Apply(showErrors) && applied;
    if (PaletteApply::differ(PaletteApply::FieldGroup::ScrollText, m_fields, m_shown))
        applied = ApplyScrollText() && applied;
    if (PaletteApply::differ(PaletteApply::FieldGroup::Source, m_fields, m_shown))
        applied = ApplyReflection(showErrors) && applied;
    return applied;
}

void TPalette::settleAlpha()
{
    // Both copies then hold the same alpha, so the new value does not count as typed.
    m_shown.alpha = m_fields.alpha;
}

void TPalette::keyPressEvent(QKeyEvent *event)
{
    // Keys that the field with the focus leaves alone (a memo keeps Enter for its lines).
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter applies every pending group; Escape refills from the object, dropping what was
        // typed.
        applyPending();
        event->accept();
        return;
    case Qt::Key_Escape:
        FillPalette();
        event->accept();
        return;
    default:
        // Every other key goes to QWidget's default handling.
        QWidget::keyPressEvent(event);
    }
}
