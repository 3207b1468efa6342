// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef ARRANGEMENTMODEL_H
#define ARRANGEMENTMODEL_H

// The layout editor's state: the 121 cells of the grid (one row of this
// model each, in row-major order, a row's number being its cell's id), the
// ports and their use, the resolution list and its current entry, the
// selection, the pointer settings that travel with an arrangement, and the
// modified flag. Every editing rule is applied here; the screens show the
// roles and properties and call the invokables.
//
// One rule is kept by construction rather than by hand: a port record is
// disabled exactly while a placed monitor uses the port (portFree), and
// record 0 ("Unselected") never is.
//
// Profiles are opened and saved here as well, with the reader and the
// writer the rv480dl tool uses (profilefile.h, outputfile.h): the document
// never passes through a work file, and never has to reach the screens.

#include "arrangement.h"

#include <QAbstractListModel>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class ArrangementModel;

// portModel: one record per port number 0..maxPort, in that order, with the
// roles `port` (the number as text), `name` ("Unselected", "P1".."S4") and
// `enable` (no placed monitor uses the port).
class PortModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { PortRole = Qt::UserRole + 1, NameRole, EnableRole };

    int count() const { return m_count; }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The record of port p as an object with the roles' names, as a list
    // model's get() gives it; empty for a port without record.
    Q_INVOKABLE QVariantMap get(int port) const;

signals:
    void countChanged();

private:
    friend class ArrangementModel;
    explicit PortModel(ArrangementModel *owner);
    void rebuild(int count);
    void usesChanged();

    ArrangementModel *m_owner;
    int m_count = 0;
};

// resModel: the entries of the resolution list, role `resolution`: entry 0
// "Select Resolution", then "W * H" for each resolution of the resource.
class ResolutionModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { ResolutionRole = Qt::UserRole + 1 };

    int count() const { return m_entries.size(); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    Q_INVOKABLE QVariantMap get(int entry) const;
    QString entry(int i) const { return m_entries.value(i); }

signals:
    void countChanged();

private:
    friend class ArrangementModel;
    explicit ResolutionModel(QObject *parent);
    // Replaces the entries in place, so that views keep their position.
    void replace(const QStringList &entries);

    QStringList m_entries;
};

class ArrangementModel : public QAbstractListModel
{
    Q_OBJECT
    // Rows of the grid (11) and cells (121).
    Q_PROPERTY(int matrix_Row READ gridSize CONSTANT)
    Q_PROPERTY(int matrix_Column READ gridSize CONSTANT)
    Q_PROPERTY(int count READ rowCount CONSTANT)
    // Ports offered, and the most monitors that can be placed: 8, or 4 for
    // the one-unit product. Takes effect when the grid is next built.
    Q_PROPERTY(int maxPort READ maxPort WRITE setMaxPort NOTIFY maxPortChanged)
    // Placed monitors.
    Q_PROPERTY(int curmonitornum READ monitorCount NOTIFY curmonitornumChanged)
    // The selected cell's id; -1 when none.
    Q_PROPERTY(int m_index READ selection NOTIFY m_indexChanged)
    // "h" or "v": the orientation the resolution list shows and a newly
    // placed monitor takes (setOrientation changes it).
    Q_PROPERTY(QString s_orientation READ orientation NOTIFY s_orientationChanged)
    // The port lit in the status list: the port of the monitor last
    // selected, placed or given a port; 0 for none.
    Q_PROPERTY(int status_port READ statusPort NOTIFY status_portChanged)
    // The ids of the placed monitors in grid order after a validation that
    // passed; empty after one that failed.
    Q_PROPERTY(QVariantList monitor_list READ monitorListVariant NOTIFY monitor_listChanged)
    Q_PROPERTY(PortModel *portModel READ portModel CONSTANT)
    Q_PROPERTY(ResolutionModel *resModel READ resolutionModel CONSTANT)
    // The resolution list's current entry; -1 while the list is empty.
    Q_PROPERTY(int resolutionIndex READ resolutionIndex NOTIFY resolutionIndexChanged)
    // The text of the resolution resource; "" when it was not read.
    Q_PROPERTY(QString resolutionJson READ resolutionJson WRITE setResolutionJson NOTIFY resolutionJsonChanged)
    // False from the building of a grid and a successful save or upload to
    // the next edit.
    Q_PROPERTY(bool modified READ isModified NOTIFY modifiedChanged)
    // The same as the main window's flag: 1 saved, 0 modified.
    Q_PROPERTY(int is_saved READ isSaved WRITE setSaved NOTIFY modifiedChanged)
    // The document the grid was last built from, as parsed (an array with
    // one object), or "" for a new arrangement. Writing it changes nothing
    // until load(filedata) builds the grid from it.
    Q_PROPERTY(QVariant filedata READ filedata WRITE setFiledata NOTIFY filedataChanged)
    // The pointer settings saved and uploaded with the arrangement.
    Q_PROPERTY(int acceleration_flag READ acceleration WRITE setAcceleration NOTIFY acceleration_flagChanged)
    Q_PROPERTY(int mouse_speed READ speed WRITE setSpeed NOTIFY mouse_speedChanged)
    Q_PROPERTY(int mouse_position READ position WRITE setPosition NOTIFY mouse_positionChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        RowRole,
        ColRole,
        WidthRole,
        HeightRole,
        OrientationRole,
        PortnumRole,
        PortnameRole,
        DisplayRole,
        BgcolorRole,
        ShowborderRole,
        BordercolorRole,
        EnableRole,
        RelativeRowRole,
        RelativeColRole,
    };

    // Why a validation failed. The first two are the select dialog's kinds.
    enum Fault { PortMissing = 0, ResolutionMissing = 1, NoMonitors = 2 };
    Q_ENUM(Fault)

    // How opening or saving a profile ended.
    enum Status { Ok, Unreadable, Invalid, Unwritable };
    Q_ENUM(Status)

    static constexpr int CellCount = arrangement::GridSize * arrangement::GridSize;

    explicit ArrangementModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int gridSize() const { return arrangement::GridSize; }
    int maxPort() const { return m_maxPort; }
    void setMaxPort(int ports);
    int monitorCount() const { return m_monitorCount; }
    int selection() const { return m_selection; }
    QString orientation() const { return m_orientation; }
    int statusPort() const { return m_statusPort; }
    QVector<int> monitorList() const { return m_monitorList; }
    PortModel *portModel() const { return m_ports; }
    ResolutionModel *resolutionModel() const { return m_resolutions; }
    int resolutionIndex() const { return m_resolutionIndex; }
    QString resolutionJson() const { return m_resolutionJson; }
    void setResolutionJson(const QString &text);
    bool isModified() const { return m_modified; }
    int isSaved() const { return m_modified ? 0 : 1; }
    void setSaved(int saved) { setModified(saved == 0); }
    QVariant filedata() const { return m_filedata; }
    void setFiledata(const QVariant &document);
    int acceleration() const { return m_acceleration; }
    void setAcceleration(int value);
    int speed() const { return m_speed; }
    void setSpeed(int value);
    int position() const { return m_position; }
    void setPosition(int value);

    // The port-in-use rule: port p may be given to a monitor (its record is
    // enabled) exactly while no placed monitor uses it; port 0 always.
    bool portFree(int port) const;

    // The monitors of monitor_list, in its order, and the pointer settings:
    // what an upload sends.
    arrangement::Document listedDocument() const;

    // The cell with this id as an object with the roles' names, as a list
    // model's get() gives it; empty for an id off the grid.
    Q_INVOKABLE QVariantMap get(int index) const;
    Q_INVOKABLE int cellId(int row, int col) const { return (row - 1) * gridSize() + col - 1; }
    // "Unselected" (translated) for 0, "P1".."P4" and "S1".."S4" for 1..8.
    Q_INVOKABLE QString portName(int port) const;

    // A press on cell `index` (or Enter on it): on an empty cell in reach, a
    // monitor is placed with the lowest free port, the current resolution
    // entry and orientation, once every placed monitor has a port and a
    // resolution (otherwise validation selects the faulty one); on a
    // monitor, the monitor is selected.
    Q_INVOKABLE void place(int index);
    // Selects the monitor in cell `index` as a press does; an empty cell
    // does nothing.
    Q_INVOKABLE void select(int index);
    // Selects the first monitor in grid order that uses `port`, if any.
    Q_INVOKABLE void selectPort(int port);
    // Gives the selected monitor port p (0: none). Refused (false) without
    // a selection, for a port without record, and for a port another
    // monitor uses.
    Q_INVOKABLE bool choosePort(int port);
    // Removes the monitor in cell `index`; an empty cell does nothing.
    Q_INVOKABLE void remove(int index);
    // The user chose entry `entry` of the resolution list: it becomes
    // current, and the selected monitor takes it (entry 0: no resolution);
    // a real resolution also goes to every monitor that has none yet.
    Q_INVOKABLE void chooseResolution(int entry);
    // The user chose orientation "h" or "v": the list shows it, and the
    // selected monitor takes it with the current entry's resolution.
    Q_INVOKABLE void setOrientation(const QString &orientation);

    // Validation before saving (saveMode 0, also when placing) or
    // uploading (1): true when every placed monitor has a port and a
    // resolution; monitor_list then lists them. Otherwise the first faulty
    // monitor in grid order is selected with a red border and
    // validationFailed says why.
    Q_INVOKABLE bool checkDataValid(int saveMode);
    // Fills relative_row/relative_col of the monitors in monitor_list,
    // counted from the top-left corner of all of them.
    Q_INVOKABLE void reCalculationPosition();

    // Builds the grid from a document: JSON text or the value a screen
    // holds (an array with one object), read leniently as the editor
    // always has (see the source); "" builds a new, empty arrangement.
    // The grid is marked saved and filedata holds the document. Returns
    // false for "".
    Q_INVOKABLE bool load(const QVariant &document);
    // A new, empty arrangement.
    Q_INVOKABLE void clear() { load(QString()); }
    // Template 1..12 of the home page; false (nothing changes) otherwise.
    Q_INVOKABLE bool loadTemplate(int number);
    // Opens a profile file (a local path or "file:" URL): read once,
    // decrypted and checked as the tool reads it (profilefile::read), built
    // as load() builds it. Nothing changes unless it returns Ok: Unreadable
    // for a file that cannot be read, Invalid for anything that is not a
    // profile.
    Q_INVOKABLE Status open(const QString &url);
    // The document text of the arrangement, as the tool writes it.
    Q_INVOKABLE QString document() const;
    // Saves the arrangement as a protected profile file (a local path or
    // "file:" URL), replacing it by the one writer's rule (outputfile.h);
    // the relative positions are filled first. Ok marks it saved;
    // Unwritable leaves everything as it was (the reason goes to the log).
    Q_INVOKABLE Status save(const QString &url);
    // Reads the protected resolution resource (default: "resolution.res"
    // beside the executable) into resolutionJson, read once and decrypted
    // in memory; false when it cannot be read or decrypted, resolutionJson
    // then stays as it was.
    Q_INVOKABLE bool loadResolutionResource(const QString &path = QString());

    Q_INVOKABLE void markModified() { setModified(true); }
    Q_INVOKABLE void markSaved() { setModified(false); }

signals:
    void maxPortChanged();
    void curmonitornumChanged();
    void m_indexChanged();
    void s_orientationChanged();
    void status_portChanged();
    void monitor_listChanged();
    void resolutionIndexChanged();
    void resolutionJsonChanged();
    void modifiedChanged();
    void filedataChanged();
    void acceleration_flagChanged();
    void mouse_speedChanged();
    void mouse_positionChanged();
    // A validation failed (the screens show the alert or the select
    // dialog): `fault` a Fault, `saveMode` as given to checkDataValid.
    void validationFailed(int fault, int saveMode);

private:
    struct Cell
    {
        int width = 0;
        int height = 0;
        QString orientation = QStringLiteral("h");
        int portnum = 0;
        bool display = false;
        bool showborder = false;
        int bordercolor = 1;
        bool enable = true;
        int relativeRow = 0;
        int relativeCol = 0;
    };

    bool onGrid(int index) const { return index >= 0 && index < CellCount; }
    int rowOf(int index) const { return index / gridSize() + 1; }
    int colOf(int index) const { return index % gridSize() + 1; }
    arrangement::Monitor monitorOf(int index) const;
    void changed(int index, const QVector<int> &roles);
    void usesChanged(int index, const QVector<int> &roles);

    bool calEffectiveRange(int index);
    void setMonitortStatus(int index, int lastIndex, int borderColor);
    int freePort() const;
    void updateResolutionUI(int index);
    void initResolutionList(const QString &orientation);
    QVector<int> currentResolution() const;
    void setMonitorList(const QVector<int> &ids);
    void setSelection(int index);
    void setStatusPort(int port);
    void setMonitorCount(int count);
    void setOrientationValue(const QString &orientation);
    void setResolutionIndex(int entry);
    void setModified(bool modified);
    QVariantList monitorListVariant() const;

    QVector<Cell> m_cells;
    PortModel *m_ports;
    ResolutionModel *m_resolutions;
    int m_maxPort = arrangement::MaxMonitors;
    int m_monitorCount = 0;
    int m_selection = -1;
    QString m_orientation = QStringLiteral("h");
    int m_statusPort = 0;
    QVector<int> m_monitorList;
    int m_resolutionIndex = -1;
    QString m_resolutionJson;
    bool m_modified = false;
    QVariant m_filedata = QString();
    int m_acceleration = 0;
    int m_speed = 0;
    int m_position = 4;
};

#endif // ARRANGEMENTMODEL_H
