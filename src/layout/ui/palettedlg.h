#pragma once

#include <QWidget>

class PaletteGeneralPage;
class PalettePage;
class QTabWidget;
class TLayoutObject;
enum class LayoutKind;

// The "Tools" window beside the editor: the attributes of the current object, on
// the tabs that its kind uses. A hidden object shows no tab at all.
class TPalette : public QWidget
{
    Q_OBJECT

public:
    explicit TPalette(QWidget *parent = nullptr);

    static QString noObjectCaption(); // "No Object Selected."
    static QString captionFor(const QString &objectName);

    // Copies the object into every tab and shows the tabs of its kind; null (no
    // current object) shows no tab and the "No Object Selected." caption.
    void FillPalette(const TLayoutObject *object);
    void hideAllTabs();
    // The X, Y, W, H fields of the "General" tab.
    void showGeometry(const TLayoutObject &object);

    QTabWidget *tabs() const { return m_tabs; }

private:
    // Adds a tab in its place among the others.
    void addPage(PalettePage *page);
    void showTabsFor(LayoutKind kind);

    QTabWidget *m_tabs;
    PaletteGeneralPage *m_general;
};
