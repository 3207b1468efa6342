// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The least window that asks the platform to move it on a press: the
// Wayland scenario drags it first, to show that its way of driving the
// compositor moves a window at all before it judges the utility.

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QTextStream>

namespace {

class ProbeWindow : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(QRect(QPoint(), size()), QColor(0x08, 0x45, 0x76));
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        const bool moving = startSystemMove();
        QTextStream(stdout) << "press " << event->pos().x() << ' ' << event->pos().y()
                            << (moving ? " moved by the platform" : " not moved") << Qt::endl;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    ProbeWindow window;
    // A fixed size, so that a tiling compositor floats the window.
    const QSize size(400, 300);
    window.resize(size);
    window.setMinimumSize(size);
    window.setMaximumSize(size);
    window.show();
    return app.exec();
}
