// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef WIDGETSTYLEITEM_H
#define WIDGETSTYLEITEM_H

// One part of a control drawn by the desktop's widget style, as the
// desktop's own programs draw it: the zoom slider's groove and handle, a
// scroll bar with its arrows, the corner between two scroll bars. The
// screens put it behind their own control logic (a slider template, the
// grid's scroll view) and ask it where the style puts the parts
// (`subControlRect`, `hitTest`).
//
// It needs the application to be a QApplication, whose style it draws with.
// The picture is painted at the window's device pixel ratio into an image
// and shown unfiltered over the item, so that it is what the style paints.

#include <QImage>
#include <QQuickItem>
#include <QRectF>
#include <QString>

class QStyleOption;
class QStyleOptionSlider;

class WidgetStyleItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(Element element READ element WRITE setElement NOTIFY lookChanged)
    Q_PROPERTY(bool horizontal READ horizontal WRITE setHorizontal NOTIFY lookChanged)
    // The range and position, in the style's integer units.
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum NOTIFY lookChanged)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum NOTIFY lookChanged)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY lookChanged)
    Q_PROPERTY(int step READ step WRITE setStep NOTIFY lookChanged)
    Q_PROPERTY(bool sunken READ sunken WRITE setSunken NOTIFY lookChanged)
    Q_PROPERTY(bool hover READ hover WRITE setHover NOTIFY lookChanged)
    Q_PROPERTY(bool hasFocus READ hasFocus WRITE setHasFocus NOTIFY lookChanged)
    // The focus came by the keyboard (some styles mark only that focus).
    Q_PROPERTY(bool keyboardFocus READ keyboardFocus WRITE setKeyboardFocus NOTIFY lookChanged)
    // Scroll bars: the part under the pointer or pressed ("none", "up",
    // "down", "handle"), which the style lights.
    Q_PROPERTY(QString activeControl READ activeControl WRITE setActiveControl NOTIFY lookChanged)
    // The size the style asks for: a slider's height for its width, a
    // scroll bar's thickness.
    Q_PROPERTY(int extent READ extent NOTIFY extentChanged)
    // The width of the style's frame round a scroll area.
    Q_PROPERTY(int frameWidth READ frameWidth NOTIFY extentChanged)

public:
    enum Element { Slider, ScrollBar, ScrollCorner };
    Q_ENUM(Element)

    explicit WidgetStyleItem(QQuickItem *parent = nullptr);
    ~WidgetStyleItem() override;

    Element element() const { return m_element; }
    void setElement(Element element);
    bool horizontal() const { return m_horizontal; }
    void setHorizontal(bool horizontal);
    int minimum() const { return m_minimum; }
    void setMinimum(int minimum);
    int maximum() const { return m_maximum; }
    void setMaximum(int maximum);
    int value() const { return m_value; }
    void setValue(int value);
    int step() const { return m_step; }
    void setStep(int step);
    bool sunken() const { return m_sunken; }
    void setSunken(bool sunken);
    bool hover() const { return m_hover; }
    void setHover(bool hover);
    bool hasFocus() const { return m_hasFocus; }
    void setHasFocus(bool hasFocus);
    bool keyboardFocus() const { return m_keyboardFocus; }
    void setKeyboardFocus(bool keyboardFocus);
    QString activeControl() const { return m_activeControl; }
    void setActiveControl(const QString &activeControl);
    int extent() const;
    int frameWidth() const;

    // Where the style puts a part, in item coordinates: for a slider
    // "groove" or "handle"; for a scroll bar "groove", "handle", "up",
    // "down", "upPage", "downPage". Empty for other names.
    Q_INVOKABLE QRectF subControlRect(const QString &part) const;
    // The part at (x, y), by the names above, or "none".
    Q_INVOKABLE QString hitTest(qreal x, qreal y) const;

signals:
    void lookChanged();
    void extentChanged();

protected:
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void changeLook();
    // The style's description of the control, as drawn now.
    void fillOption(QStyleOptionSlider &option) const;
    void fillCommon(QStyleOption &option) const;

    Element m_element = Slider;
    bool m_horizontal = true;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_value = 0;
    int m_step = 0;
    bool m_sunken = false;
    bool m_hover = false;
    bool m_hasFocus = false;
    bool m_keyboardFocus = false;
    QString m_activeControl = QStringLiteral("none");
    QImage m_image;
    bool m_imageChanged = false;
};

#endif // WIDGETSTYLEITEM_H
