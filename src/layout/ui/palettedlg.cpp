#include "layout/ui/palettedlg.h"

#include "layout/layoutobject.h"
#include "layout/layoutslots.h"
#include "layout/ui/palettegeneralpage.h"

#include <initializer_list>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using K = LayoutKind;

// The tabs in their order, each with the kinds of object that use it. A tab whose
// page is not in the window yet is left out.
const struct
{
    const char *caption;
    std::initializer_list<LayoutKind> kinds;
} tabTable[] = {
    {"General",
     {K::Snap, K::TextList, K::PictureList, K::Marquee, K::InfoZone, K::StaticCustom, K::DynamicCustom,
      K::Background, K::ClickZone, K::Picture, K::ScrollText, K::Reflection}},
    {"Effects",
     {K::Snap, K::TextList, K::PictureList, K::Marquee, K::StaticCustom, K::DynamicCustom, K::Background,
      K::Picture, K::ScrollText, K::Reflection}},
    {"Images",
     {K::Snap, K::TextList, K::PictureList, K::Marquee, K::StaticCustom, K::DynamicCustom, K::Background,
      K::Picture, K::ScrollText, K::Reflection}},
    {"Font", {K::TextList, K::InfoZone}},
    {"Mask",
     {K::Snap, K::TextList, K::PictureList, K::Marquee, K::StaticCustom, K::DynamicCustom, K::Background,
      K::Picture, K::ScrollText, K::Reflection}},
    {"List Editor", {K::TextList, K::PictureList}},
    {"Action", {K::ClickZone}},
    {"Display Event",
     {K::Snap, K::Marquee, K::StaticCustom, K::DynamicCustom, K::Background, K::Picture, K::ScrollText}},
    {"Scroll Text", {K::ScrollText}},
    {"Trajectory", {K::Snap, K::StaticCustom, K::Background, K::Picture, K::ScrollText, K::Reflection}},
    {"Reflection", {K::Reflection}},
};

int tableIndex(const QString &caption)
{
    for (int i = 0; i < int(std::size(tabTable)); ++i) {
        if (caption == QLatin1String(tabTable[i].caption))
            return i;
    }
    return -1;
}

bool usedBy(const QString &caption, LayoutKind kind)
{
    const int index = tableIndex(caption);
    if (index < 0)
        return false;
    for (LayoutKind k : tabTable[index].kinds) {
        if (k == kind)
            return true;
    }
    return false;
}

} // namespace

TPalette::TPalette(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
      m_tabs(new QTabWidget(this)), m_general(new PaletteGeneralPage(this))
{
    setObjectName(QStringLiteral("TPalette"));
    setWindowTitle(noObjectCaption());
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_tabs);
    addPage(m_general);
    hideAllTabs();
    resize(303, 223);
}

QString TPalette::noObjectCaption()
{
    return QStringLiteral("No Object Selected.");
}

QString TPalette::captionFor(const QString &objectName)
{
    return QStringLiteral("Properties for : ") + objectName;
}

void TPalette::addPage(PalettePage *page)
{
    const int order = tableIndex(page->caption());
    int position = 0;
    while (position < m_tabs->count() && tableIndex(m_tabs->tabText(position)) < order)
        ++position;
    m_tabs->insertTab(position, page, page->caption());
}

void TPalette::FillPalette(const TLayoutObject *object)
{
    if (!object) {
        hideAllTabs();
        setWindowTitle(noObjectCaption());
        return;
    }
    setWindowTitle(captionFor(object->name));
    for (int i = 0; i < m_tabs->count(); ++i)
        static_cast<PalettePage *>(m_tabs->widget(i))->fill(*object);
    const int slot = LayoutSlots::find(object->name);
    if (!object->visible || slot < 0)
        hideAllTabs();
    else
        showTabsFor(LayoutSlots::at(slot).kind);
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
    const bool activeStays = active >= 0 && usedBy(m_tabs->tabText(active), kind);
    int first = -1;
    for (int i = 0; i < m_tabs->count(); ++i) {
        const bool shown = usedBy(m_tabs->tabText(i), kind);
        m_tabs->setTabVisible(i, shown);
        if (shown && first < 0)
            first = i;
    }
    m_tabs->setVisible(first >= 0);
    if (!activeStays && first >= 0)
        m_tabs->setCurrentIndex(first);
}

void TPalette::showGeometry(const TLayoutObject &object)
{
    m_general->showGeometry(object.left, object.top, object.width, object.height);
}
