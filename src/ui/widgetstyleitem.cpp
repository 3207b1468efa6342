// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgetstyleitem.h"

#include <QApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

// With a plain QGuiApplication this returns null, and every caller then answers empty, zero or
// "none" instead of drawing.
QStyle *widgetStyle()
{
    // Without a QApplication there is no widget style to draw with.
    return qobject_cast<QApplication *>(QCoreApplication::instance()) ? QApplication::style() : nullptr;
}

// Only the slider's two names are known; any other name, "up" included, gives SC_None, which
// subControlRect turns into an empty rectangle.
QStyle::SubControl sliderPart(const QString &part)
{
    if (part == QLatin1String("groove"))
        return QStyle::SC_SliderGroove;
    if (part == QLatin1String("handle"))
        return QStyle::SC_SliderHandle;
    return QStyle::SC_None;
}

QStyle::SubControl scrollBarPart(const QString &part)
{
    if (part == QLatin1String("groove"))
        return QStyle::SC_ScrollBarGroove;
    if (part == QLatin1String("handle"))
        return QStyle::SC_ScrollBarSlider;
    if (part == QLatin1String("up"))
        return QStyle::SC_ScrollBarSubLine;
    if (part == QLatin1String("down"))
        return QStyle::SC_ScrollBarAddLine;
    if (part == QLatin1String("upPage"))
        return QStyle::SC_ScrollBarSubPage;
    if (part == QLatin1String("downPage"))
        return QStyle::SC_ScrollBarAddPage;
    return QStyle::SC_None;
}

// The reverse of scrollBarPart for hitTest, except that the groove and anything unlisted read as
// "none", so a hit on the bare groove reports no part.
QString scrollBarPartName(QStyle::SubControl part)
{
    switch (part) {
    case QStyle::SC_ScrollBarSlider:
        return QStringLiteral("handle");
    case QStyle::SC_ScrollBarSubLine:
        return QStringLiteral("up");
    case QStyle::SC_ScrollBarAddLine:
        return QStringLiteral("down");
    case QStyle::SC_ScrollBarSubPage:
        return QStringLiteral("upPage");
    case QStyle::SC_ScrollBarAddPage:
        return QStringLiteral("downPage");
    default:
        return QStringLiteral("none");
    }
}

} // namespace

// Every change of look emits lookChanged, which schedules a polish. updatePolish then repaints the
// image and calls update(), and updatePaintNode uploads it. Size, enabled and visibility changes
// take the same route, so the picture follows the item.
WidgetStyleItem::WidgetStyleItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without ItemHasContents the scene graph never calls updatePaintNode.
    setFlag(ItemHasContents, true);
    connect(this, &WidgetStyleItem::lookChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::widthChanged, this, &WidgetStyleItem::changeLook);
    connect(this, &QQuickItem::heightChanged, this, &WidgetStyleItem::changeLook);
    connect(this, &QQuickItem::enabledChanged, this, &WidgetStyleItem::changeLook);
    connect(this, &QQuickItem::visibleChanged, this, &WidgetStyleItem::changeLook);
}

WidgetStyleItem::~WidgetStyleItem() = default;

void WidgetStyleItem::changeLook()
{
    emit lookChanged();
}

namespace {

// Whether `member` took a new `value`.
template<typename T, typename V>
bool assign(T &member, const V &value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace

// The element and the orientation change the size the style asks for, so they also notify extent
// and frameWidth; the other setters only repaint.
void WidgetStyleItem::setElement(Element element)
{
    if (assign(m_element, element)) {
        changeLook();
        emit extentChanged();
    }
}

void WidgetStyleItem::setHorizontal(bool horizontal)
{
    if (assign(m_horizontal, horizontal)) {
        changeLook();
        emit extentChanged();
    }
}

// Calling setMinimum(5) twice repaints once, because assign returns false on the second call.
void WidgetStyleItem::setMinimum(int minimum) { if (assign(m_minimum, minimum)) changeLook(); }
void WidgetStyleItem::setMaximum(int maximum) { if (assign(m_maximum, maximum)) changeLook(); }
void WidgetStyleItem::setValue(int value) { if (assign(m_value, value)) changeLook(); }
void WidgetStyleItem::setStep(int step) { if (assign(m_step, step)) changeLook(); }
void WidgetStyleItem::setSunken(bool sunken) { if (assign(m_sunken, sunken)) changeLook(); }
void WidgetStyleItem::setHover(bool hover) { if (assign(m_hover, hover)) changeLook(); }
void WidgetStyleItem::setHasFocus(bool hasFocus) { if (assign(m_hasFocus, hasFocus)) changeLook(); }
void WidgetStyleItem::setKeyboardFocus(bool keyboardFocus) { if (assign(m_keyboardFocus, keyboardFocus)) changeLook(); }
void WidgetStyleItem::setActiveControl(const QString &activeControl)
{
    if (assign(m_activeControl, activeControl))
        changeLook();
}

// Shared by all three elements. The rect starts at the origin with the item's size truncated, so a
// width of 120.7 gives 120, and every part rectangle comes out in item coordinates.
void WidgetStyleItem::fillCommon(QStyleOption &option) const
{
    // The application's palette, which follows the desktop's where the
    // platform gives one.
    option.palette = QGuiApplication::palette();
    // QStyleOption holds a non-const pointer here; the item itself is not modified.
    option.styleObject = const_cast<WidgetStyleItem *>(this);
    option.direction = QGuiApplication::layoutDirection();
    option.rect = QRect(0, 0, int(width()), int(height()));
    option.state = QStyle::State_Active;
    if (isEnabled()) {
        option.state |= QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Active);
    } else {
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    if (m_sunken)
        option.state |= QStyle::State_Sunken;
    if (m_hasFocus)
        option.state |= QStyle::State_HasFocus;
    if (m_hover)
        option.state |= QStyle::State_MouseOver;
    if (m_horizontal)
        option.state |= QStyle::State_Horizontal;
    if (m_keyboardFocus)
        option.state |= QStyle::State_KeyboardFocusChange;
}

// Fills the range, position and orientation for both sliders and scroll bars; the step, tick and
// active-part fields then depend on the element.
void WidgetStyleItem::fillOption(QStyleOptionSlider &option) const
{
    fillCommon(option);
    option.orientation = m_horizontal ? Qt::Horizontal : Qt::Vertical;
    option.minimum = m_minimum;
    option.maximum = m_maximum;
    option.sliderPosition = m_value;
    option.sliderValue = m_value;
    if (m_element == Slider) {
        option.upsideDown = !m_horizontal;
        option.singleStep = m_step;
        // Tick marks (not drawn) at least five pixels apart.
        if (m_step) {
            // With a range of 0..100, a step of 1 and a width of 200, there are 100 steps of 2 px
            // each. That is under 5 px, so the interval is qRound(2.5 + 0.5) * 1 = 3 steps, or 6
            // px. At a width of 1000 each step is 10 px and the interval is simply the step.
            const qreal steps = qreal(m_maximum - m_minimum) / m_step;
            const qreal length = m_horizontal ? width() : height();
            if (steps > 0 && length / steps < 5)
                option.tickInterval = qRound(5 * steps / length + 0.5) * m_step;
            else
                option.tickInterval = m_step;
        } else {
            // With no step the interval is 1200 divided by the range, so 0..100 gives 12; an empty
            // range gives 0 instead of dividing by zero.
            option.tickInterval = m_maximum != m_minimum ? 1200 / (m_maximum - m_minimum) : 0;
        }
        option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
        option.tickPosition = QSlider::NoTicks;
        option.activeSubControls = QStyle::SC_SliderHandle;
    } else {
        // One page is the bar's own length in pixels; a negative size is clamped to 0.
        option.pageStep = qMax(0, int(m_horizontal ? width() : height()));
        option.subControls = QStyle::SC_All;
        // "upPage", "downPage" and "none" are not lit; they fall through to the groove while
        // hovering and to nothing otherwise.
        option.activeSubControls = m_activeControl == QLatin1String("up")       ? QStyle::SC_ScrollBarSubLine
                                   : m_activeControl == QLatin1String("down")   ? QStyle::SC_ScrollBarAddLine
                                   : m_activeControl == QLatin1String("handle") ? QStyle::SC_ScrollBarSlider
                                   : m_hover                                    ? QStyle::SC_ScrollBarGroove
                                                                                : QStyle::SC_None;
    }
}

// For a slider, the rect is cleared and a fixed 200x22 content is asked for, so the answer does
// not depend on the item's current size; only the cross size is returned. Scroll bars and the
// corner both return the scroll bar thickness metric.
int WidgetStyleItem::extent() const
{
    QStyle *style = widgetStyle();
    if (!style)
        return 0;
    if (m_element == Slider) {
        // The size asked for does not depend on the size given.
        QStyleOptionSlider option;
        fillOption(option);
        option.rect = QRect();
        const QSize content = m_horizontal ? QSize(200, 22) : QSize(22, 200);
        const QSize size = style->sizeFromContents(QStyle::CT_Slider, &option, content);
        return m_horizontal ? size.height() : size.width();
    }
    return style->pixelMetric(QStyle::PM_ScrollBarExtent);
}

int WidgetStyleItem::frameWidth() const
{
    QStyle *style = widgetStyle();
    return style ? style->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
}

// The corner has no parts, so it returns an empty rectangle, as do unknown names.
QRectF WidgetStyleItem::subControlRect(const QString &part) const
{
    QStyle *style = widgetStyle();
    if (!style || m_element == ScrollCorner)
        return QRectF();
    QStyleOptionSlider option;
    fillOption(option);
    const bool slider = m_element == Slider;
    const QStyle::SubControl sub = slider ? sliderPart(part) : scrollBarPart(part);
    if (sub == QStyle::SC_None)
        return QRectF();
    return style->subControlRect(slider ? QStyle::CC_Slider : QStyle::CC_ScrollBar, &option, sub);
}

QString WidgetStyleItem::hitTest(qreal x, qreal y) const
{
    QStyle *style = widgetStyle();
    if (!style || m_element == ScrollCorner)
        return QStringLiteral("none");
    QStyleOptionSlider option;
    fillOption(option);
    // Coordinates are truncated, so (3.9, 2.1) tests the pixel at (3, 2).
    const QPoint point{int(x), int(y)};
    if (m_element == Slider) {
        // For a slider only the handle is reported; a hit on the groove answers "none".
        return style->hitTestComplexControl(QStyle::CC_Slider, &option, point) == QStyle::SC_SliderHandle
            ? QStringLiteral("handle")
            : QStringLiteral("none");
    }
    return scrollBarPartName(style->hitTestComplexControl(QStyle::CC_ScrollBar, &option, point));
}

void WidgetStyleItem::updatePolish()
{
    QStyle *style = widgetStyle();
    const int w = int(width());
    const int h = int(height());
    // Nothing can be drawn here. An existing image is dropped so that the next paint removes the
    // node; if the image is already null, nothing is scheduled.
    if (!style || w < 1 || h < 1 || !isVisible()) {
        if (!m_image.isNull()) {
            m_image = QImage();
            m_imageChanged = true;
            update();
        }
        return;
    }
    // Outside a window, the application's ratio is used instead.
    const qreal ratio = window() ? window()->devicePixelRatio() : qApp->devicePixelRatio();
    // The image is sized in device pixels: a 100x20 item at ratio 1.5 gives 150x30.
    // setDevicePixelRatio lets the style paint in item units.
    m_image = QImage(int(w * ratio), int(h * ratio), QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(ratio);
    // Parts the style leaves unpainted must stay see-through in the premultiplied image.
    m_image.fill(Qt::transparent);
    QPainter painter(&m_image);
    painter.setLayoutDirection(QGuiApplication::layoutDirection());
    switch (m_element) {
    case Slider:
    case ScrollBar: {
        QStyleOptionSlider option;
        fillOption(option);
        style->drawComplexControl(m_element == Slider ? QStyle::CC_Slider : QStyle::CC_ScrollBar, &option, &painter);
        break;
    }
    case ScrollCorner: {
        QStyleOption option;
        fillCommon(option);
        style->drawPrimitive(QStyle::PE_PanelScrollAreaCorner, &option, &painter);
        break;
    }
    }
    painter.end();
    m_imageChanged = true;
    update();
}

// A null image removes the content: the old node is deleted and null is returned.
QSGNode *WidgetStyleItem::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    if (m_image.isNull()) {
        delete node;
        return nullptr;
    }
    // The node passed in is either null or the image node created below, so the cast holds.
    auto *imageNode = static_cast<QSGImageNode *>(node);
    if (!imageNode) {
        imageNode = window()->createImageNode();
        // The node owns the textures set on it, so it frees them without the item's help.
        imageNode->setOwnsTexture(true);
        // One image pixel per device pixel: nothing to smooth.
        imageNode->setFiltering(QSGTexture::Nearest);
        // A new node has no texture yet, so an upload is forced even if the image is unchanged.
        m_imageChanged = true;
    }
    if (m_imageChanged) {
        QSGTexture *texture = window()->createTextureFromImage(m_image, QQuickWindow::TextureCanUseAtlas);
        imageNode->setTexture(texture);
        imageNode->setSourceRect(QRectF(QPointF(0, 0), texture->textureSize()));
        m_imageChanged = false;
    }
    // Over the whole item: at fractional scales the image (whole device
    // pixels) is stretched over the last partial pixel.
    imageNode->setRect(boundingRect());
    return imageNode;
}

// Moving to another window or changing the pixel ratio needs an image painted at the new ratio.
void WidgetStyleItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        changeLook();
}
