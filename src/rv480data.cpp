#include "rv480data.h"

#include <QDebug>
#include <QMetaType>
#include <QSequentialIterable>
#include <QTimer>

namespace {

constexpr int HeartBeatIntervalMs = 10000;

int intValue(const QVariantMap &map, const QString &key)
{
    bool ok = false;
    const int value = map.value(key).toInt(&ok);
    return ok ? value : 0;
}

unsigned char low8(int value)
{
    return static_cast<unsigned char>(value & 0xFF);
}

} // namespace

RV480Data::RV480Data(QObject *parent)
    : QObject(parent)
{
}

RV480Data::~RV480Data()
{
    for (QTimer *timer : qAsConst(m_heartBeatTimers))
        timer->stop();
    if (m_command.isOpen())
        m_command.closedevice();
}

void RV480Data::registerMetaTypes()
{
    const int listType = qRegisterMetaType<QList<QVariantMap>>("QList<QVariantMap>");
    const int iterableType = qMetaTypeId<QtMetaTypePrivate::QSequentialIterableImpl>();
    if (!QMetaType::hasRegisteredConverterFunction(listType, iterableType)) {
        QMetaType::registerConverter<QList<QVariantMap>, QtMetaTypePrivate::QSequentialIterableImpl>(
            QtMetaTypePrivate::QSequentialIterableConvertFunctor<QList<QVariantMap>>());
    }
}

bool RV480Data::open(ushort VID, ushort PID)
{
    m_command.clearVersion();
    return m_command.opendevice(VID, PID);
}

bool RV480Data::openPath(const QByteArray &path)
{
    m_command.clearVersion();
    return m_command.openPath(path.constData());
}

bool RV480Data::getFWAPProtocolVersion()
{
    const bool ok = m_command.getFWAPProtocolVersion();
    m_versionText = m_command.version();
    return ok;
}

bool RV480Data::sendListAmountOpen(int monitorNum)
{
    return m_command.sendListAmountOpen(monitorNum);
}

bool RV480Data::sendOneListOfPortNum(int serialNum, int portNum, int xCoordinate, int yCoordinate,
                                     int xResolutionL, int xResolutionH, int yResolutionL,
                                     int yResolutionH)
{
    const unsigned char record[8] = {
        low8(serialNum), low8(portNum), low8(xCoordinate), low8(yCoordinate),
        low8(xResolutionL), low8(xResolutionH), low8(yResolutionL), low8(yResolutionH),
    };
    return m_command.sendOneListOfPortNum(record, 8);
}

bool RV480Data::sendOneListOfMouseData(int serialNum, int mode, int level, int position)
{
    const unsigned char record[4] = {low8(serialNum), low8(mode), low8(level), low8(position)};
    return m_command.sendOneListOfMouseData(record, 4);
}

bool RV480Data::sendListAmountClose()
{
    return m_command.sendListAmountClose();
}

void RV480Data::beginHeartBeat()
{
    auto *timer = new QTimer(this);
    m_heartBeatTimers.append(timer);
    timer->setInterval(HeartBeatIntervalMs);
    timer->start();
    connect(timer, &QTimer::timeout, this, &RV480Data::heartBeat);
}

bool RV480Data::heartBeat()
{
    return m_command.heartBeat();
}

bool RV480Data::close()
{
    return m_command.closedevice();
}

bool RV480Data::sendAllCommand(int cmd_Num, QList<QVariantMap> m_info, QVariantMap mouse_info)
{
    qDebug().noquote() << QStringLiteral("sendAllCommand() ") + QString::number(cmd_Num);
    if (!m_command.sendListAmountOpen(cmd_Num))
        return false;

    qDebug().noquote() << "sendAllCommand() finish";
    qDebug() << m_info.size();

    static const char *const portKeys[8] = {"serialNum", "portNum", "x", "y", "w_l", "w_h", "h_l", "h_h"};
    static const char *const portLabels[8] = {"serialNum= ", "portNum= ", "xCoordinate= ", "yCoordinate= ",
                                              "w_l= ", "w_h= ", "h_l= ", "h_h= "};
    for (const QVariantMap &info : qAsConst(m_info)) {
        int values[8];
        for (int i = 0; i < 8; ++i)
            values[i] = intValue(info, QLatin1String(portKeys[i]));
        for (int i = 0; i < 8; ++i)
            qDebug().noquote() << QLatin1String(portLabels[i]) + QString::number(values[i]);
        if (!sendOneListOfPortNum(values[0], values[1], values[2], values[3],
                                  values[4], values[5], values[6], values[7]))
            return false;
    }

    static const char *const mouseKeys[4] = {"mouse_info", "acceleration", "speed", "position"};
    static const char *const mouseLabels[4] = {"s_Num= ", "acceleration= ", "speed= ", "position= "};
    int mouse[4];
    for (int i = 0; i < 4; ++i)
        mouse[i] = intValue(mouse_info, QLatin1String(mouseKeys[i]));
    for (int i = 0; i < 4; ++i)
        qDebug().noquote() << QLatin1String(mouseLabels[i]) + QString::number(mouse[i]);
    if (!sendOneListOfMouseData(mouse[0], mouse[1], mouse[2], mouse[3]))
        return false;

    return m_command.sendListAmountClose();
}
