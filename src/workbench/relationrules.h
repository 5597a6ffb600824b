#pragma once

#include "common.h"

#include <QJsonObject>

// The rule file says, for each kind of front-end point, which front-end point names belong to which
// back-end point name. See docs/rule-file.md.

struct RuleKind
{
    Common::FesPtTempType kind;
    /// The member of the rule file that holds the kind's rules.
    QString key;
    QString title;
};

/// In the order in which the editor offers them.
const QVector<RuleKind> &ruleKinds();
/// The rules of one kind; none when the file lacks them or they are not an object.
QJsonObject rulesOfKind(const QJsonObject &rules, Common::FesPtTempType kind);

/// Each returns the reason of a failure. A write that fails leaves the old file.
QString readRuleFile(QJsonObject &rules);
QString writeRuleFile(const QJsonObject &rules);
