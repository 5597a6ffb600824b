#pragma once

#include <QObject>
#include <QStringList>

/// Makes back-end devices in the background.
class Control : public QObject
{
    Q_OBJECT

public:
    /// The texts that describe a batch, in this order.
    enum BatchParameter {
        FirstTag,
        Count,
        StartNumber,
        NamePattern,
        DescriptionPattern,
        Reserved,
    };

    ~Control() override;

    /// Returns at once and makes, on a thread of its own, all devices of the batch with their
    /// points, or none. Each is \a device, a row of DEV_INFO.xml, with a numbered name in the place
    /// of the first tag's and a numbered description. Asking for front-end devices too is refused.
    void begingBatchDev(const QStringList &device, const QStringList &parameters,
                        bool withFesDevices);

    /// Takes back a batch that still runs and waits for its thread. Quitting the program and
    /// closing the project do so too.
    void abortBatchDev();

signals:
    /// Emitted once for each batch, on its thread. \a result tells the user whether it is stored.
    void completeBatchDev(const QString &result);
};
